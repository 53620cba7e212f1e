#pragma once

#include "buttonlogic.h"
#include "skinnedwidget.h"

namespace Controls {

/// Base of everything pressed or toggled (speed buttons, buttons, check and radio boxes, arrows,
/// title items, tabs). A release over it clicks it; a press may be dragged out and back in;
/// Space, Enter and Return work it while it has the keyboard. Checkable buttons toggle on a
/// click, and auto-exclusive ones keep one checked among their siblings. Its section follows
/// hover and press, with the section's fade.
class SkinnedButton : public SkinnedWidget
{
    Q_OBJECT
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked NOTIFY toggled)
    Q_PROPERTY(bool autoExclusive READ autoExclusive WRITE setAutoExclusive)
    Q_PROPERTY(bool down READ isDown)

public:
    explicit SkinnedButton(QWidget *parent = nullptr);
    ~SkinnedButton() override;
    Q_DISABLE_COPY(SkinnedButton)

    bool isCheckable() const { return m_checkable; }
    void setCheckable(bool on);
    bool isChecked() const { return m_checked; }
    bool autoExclusive() const { return m_autoExclusive; }
    /// Checking one auto-exclusive button unchecks its auto-exclusive siblings.
    void setAutoExclusive(bool on) { m_autoExclusive = on; }
    /// True while the button is drawn pressed.
    bool isDown() const { return m_logic.isDown(); }
    /// True while the pointer is over the button.
    bool isHovered() const { return m_logic.isHovered(); }

public Q_SLOTS:
    /// Acts as a full click of the user: toggles a checkable button, then emits clicked().
    void click();
    /// Checks or unchecks a checkable button; an auto-exclusive sibling that was checked is
    /// unchecked.
    void setChecked(bool checked);
    /// Flips the checked state.
    void toggle() { setChecked(!m_checked); }

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();
    void toggled(bool checked);

protected:
    /// What the section's state is drawn from; controls with their own glyphs (check boxes)
    /// leave out what the glyph shows.
    virtual Skin::ControlState controlState() const;
    /// True when `pos` lies on the button; the whole rectangle unless a control says otherwise.
    virtual bool hitButton(const QPoint &pos) const { return rect().contains(pos); }
    /// Sets the drawn state from controlState(); call after anything it reads changes.
    void updateSkinState();
    /// Adds the button's hover, press and check, as the section's state is drawn from them.
    void initStyleOption(QStyleOption &option) const override;

    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<SkinnedButton *> exclusiveGroup() const;
    void moveInGroup(int step);

    ButtonLogic m_logic;
    bool m_checkable = false;
    bool m_checked = false;
    bool m_autoExclusive = false;
};

} // namespace Controls
