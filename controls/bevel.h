#pragma once

#include "skinnedwidget.h"

namespace Controls {

/// A decorative engraved (lowered) or embossed (raised) line or frame, drawn in the skin's
/// border colour (GLOBALINFO BORDERCOLOR) for the shadow and its hot colour (HOTCOLOR) for the
/// light, so it belongs to whatever skin is active.
class Bevel : public SkinnedWidget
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

    /// The shadow and light colours of the active skin; the palette's dark and light without
    /// one.
    std::pair<QColor, QColor> colors() const;

protected:
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;

private:
    Shape m_shape = Box;
    BevelStyle m_style = Lowered;
};

} // namespace Controls
