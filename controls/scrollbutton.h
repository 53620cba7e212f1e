#pragma once

#include "repeatbutton.h"

namespace Controls {

/// A scroll bar's arrow: the skin's scroll button section for its direction, whose art carries
/// the arrow; it repeats while held, as an edit's buttons do.
class ScrollButton : public RepeatButton
{
    Q_OBJECT

public:
    enum Direction { Left, Right, Up, Down };

    explicit ScrollButton(Direction direction, QWidget *parent = nullptr);
    ~ScrollButton() override;
    Q_DISABLE_COPY(ScrollButton)

    Direction direction() const { return m_direction; }

protected:
    bool hasContent() const override { return false; }
    void paintContent(QPainter &painter, Skin::State state) const override;
    QStyle::PrimitiveElement arrowElement() const override;

private:
    Direction m_direction;
};

} // namespace Controls
