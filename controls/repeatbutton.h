#pragma once

#include "skinnedbutton.h"

#include <QStyle>

namespace Controls {

/// A button that repeats while held (a scroll bar's arrows): its section with an arrow in the
/// section's text colour. It never takes the keyboard. Besides its click, it emits repeat() when
/// pressed and again and again while held.
class RepeatButton : public SkinnedButton
{
    Q_OBJECT

public:
    enum Arrow { Up, Down };

    explicit RepeatButton(Arrow arrow, QWidget *parent = nullptr);
    ~RepeatButton() override;
    Q_DISABLE_COPY(RepeatButton)

    Arrow arrow() const { return m_arrow; }

Q_SIGNALS:
    /// Pressed, then after 400 ms every 50 ms while held over the button.
    void repeat();

protected:
    bool hasContent() const override { return true; }
    void paintContent(QPainter &painter, Skin::State state) const override;
    void paintStyled(QPainter &painter, Skin::State state) const override;
    /// The style's arrow for the button, drawn when no skin is active.
    virtual QStyle::PrimitiveElement arrowElement() const;
    void timerEvent(QTimerEvent *event) override;

private:
    void startRepeat();
    void stopRepeat();

    Arrow m_arrow;
    int m_repeatTimer = 0;
};

} // namespace Controls
