#pragma once

#include <QWidget>

namespace Controls {

/// A decorative engraved (lowered) or embossed (raised) line or frame, drawn in the palette's
/// dark colour for the shadow and its light colour for the light: the skin style gives them the
/// skin's border colour (GLOBALINFO BORDERCOLOR) and hot colour (HOTCOLOR), so the bevel belongs
/// to whatever skin is active.
class Bevel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(BevelStyle bevelStyle READ bevelStyle WRITE setBevelStyle)

public:
    /// Which edges carry the bevel: all four, or one line along one edge.
    enum Shape { Box, TopLine, BottomLine, LeftLine, RightLine };
    Q_ENUM(Shape)
    enum BevelStyle { Lowered, Raised };
    Q_ENUM(BevelStyle)

    explicit Bevel(QWidget *parent = nullptr);
    ~Bevel() override;
    Q_DISABLE_COPY(Bevel)

    Shape shape() const { return m_shape; }
    void setShape(Shape shape);
    BevelStyle bevelStyle() const { return m_style; }
    void setBevelStyle(BevelStyle style);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Shape m_shape = Box;
    BevelStyle m_style = Lowered;
};

} // namespace Controls
