/*
 * Implements a button's click logic on top of a skinned widget. Mouse events, Space and Enter feed
 * m_logic, whose press, drag and release answers decide when clicked() fires, and each change
 * pushes the control state to the skin through updateSkinState(). Checkable buttons toggle on
 * click. Auto-exclusive checkable siblings under one parent form a group: checking one unchecks
 * the others, and arrow keys move the check. The same control state also fills style options for
 * drawing without a skin.
 */
#include "skinnedbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOption>

namespace Controls {

SkinnedButton::SkinnedButton(QWidget *parent)
    : SkinnedWidget(parent)
{
    setAttribute(Qt::WA_Hover);
    setForegroundRole(QPalette::ButtonText);
}

SkinnedButton::~SkinnedButton() = default;

void SkinnedButton::setCheckable(bool on)
{
    if (on == m_checkable)
        return;
    m_checkable = on;
    if (!on)
        setChecked(false);
}

void SkinnedButton::setChecked(bool checked)
{
    // A button that is not checkable ignores setChecked, and repeating the current state emits
    // nothing.
    if (!m_checkable || checked == m_checked)
        return;
    m_checked = checked;
    if (checked) {
        // Unchecking the others calls their setChecked(false), which skips this loop, so the
        // recursion goes one level deep.
        for (SkinnedButton *other : exclusiveGroup()) {
            if (other != this)
                other->setChecked(false);
        }
    }
    updateSkinState();
    invalidateSkin();
    Q_EMIT toggled(checked);
}

void SkinnedButton::click()
{
    if (!isEnabled())
        return;
    // A checked button of an exclusive group stays checked: one of them always is.
    if (m_checkable && !(m_checked && m_autoExclusive))
        toggle();
    Q_EMIT clicked();
}

Skin::ControlState SkinnedButton::controlState() const
{
    Skin::ControlState state;
    state.enabled = isEnabled();
    state.hovered = m_logic.isHovered();
    state.pressed = m_logic.isDown();
    state.checked = m_checked;
    state.focused = hasFocus();
    return state;
}

void SkinnedButton::initStyleOption(QStyleOption &option) const
{
    SkinnedWidget::initStyleOption(option);
    // All of it, check included, whatever a control's own glyph leaves out of its section.
    const Skin::ControlState state = SkinnedButton::controlState();
    // Hover counts only while the button is enabled.
    option.state.setFlag(QStyle::State_MouseOver, state.enabled && state.hovered);
    option.state.setFlag(QStyle::State_Sunken, state.pressed);
    option.state.setFlag(QStyle::State_On, state.checked);
    option.state.setFlag(QStyle::State_Off, !state.checked);
    // The button is Raised only when it is neither pressed nor checked.
    option.state.setFlag(QStyle::State_Raised, !state.pressed && !state.checked);
}

void SkinnedButton::updateSkinState()
{
    setSkinState(controlState().drawn());
}

QList<SkinnedButton *> SkinnedButton::exclusiveGroup() const
{
    QList<SkinnedButton *> group;
    // A button that is not exclusive, or has no parent, gets an empty group, so checking it
    // touches nobody.
    if (!m_autoExclusive || !parentWidget())
        return group;
    for (auto *sibling :
        parentWidget()->findChildren<SkinnedButton *>(Qt::FindDirectChildrenOnly)) {
        // The group holds only the parent's direct children, this button included.
        if (sibling->m_autoExclusive && sibling->m_checkable)
            group.append(sibling);
    }
    return group;
}

// Arrow keys move through an exclusive group as they do through radio buttons: the next one
// takes the keyboard and is checked.
void SkinnedButton::moveInGroup(int step)
{
    QList<SkinnedButton *> group = exclusiveGroup();
    group.removeIf([this](const SkinnedButton *b) {
        // This button is kept even when it is hidden or disabled, so its index can still be found
        // to step from.
        return b != this && (!b->isEnabled() || !b->isVisibleTo(parentWidget()));
    });
    const qsizetype at = group.indexOf(this);
    if (group.size() < 2 || at < 0)
        return;
    // Adding the size before the modulo wraps backwards: at 0 with step -1 in a group of 3, (0 - 1
    // + 3) % 3 = 2.
    SkinnedButton *next = group.at((at + step + group.size()) % group.size());
    next->setFocus(Qt::TabFocusReason);
    // The click checks the next button, and through setChecked it unchecks the rest.
    next->click();
}

bool SkinnedButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        // Hover follows hitButton rather than the whole widget rectangle.
        m_logic.setHovered(hitButton(static_cast<QHoverEvent *>(event)->position().toPoint()));
        updateSkinState();
        break;
    case QEvent::HoverLeave:
        m_logic.setHovered(false);
        updateSkinState();
        break;
    default:
        break;
    }
    return SkinnedWidget::event(event);
}

void SkinnedButton::mousePressEvent(QMouseEvent *event)
{
    // Ignored presses propagate to the parent widget.
    if (event->button() != Qt::LeftButton || !hitButton(event->position().toPoint())) {
        event->ignore();
        return;
    }
    // Hover is set along with the press so the pressed state draws at once.
    m_logic.setHovered(true);
    m_logic.press();
    updateSkinState();
    Q_EMIT pressed();
}

void SkinnedButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_logic.isPressed()) {
        event->ignore();
        return;
    }
    const bool inside = hitButton(event->position().toPoint());
    // The logic learns whether the pointer is still inside, and the hover follows the same answer.
    m_logic.drag(inside);
    m_logic.setHovered(inside);
    updateSkinState();
}

void SkinnedButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_logic.isPressed()) {
        event->ignore();
        return;
    }
    // release() reports whether this counts as a click, given where the button was let go.
    const bool clicked = m_logic.release(hitButton(event->position().toPoint()));
    updateSkinState();
    // released() fires before click(), even when the release is outside and no click follows.
    Q_EMIT released();
    if (clicked)
        click();
}

void SkinnedButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Auto-repeated presses of a held Space are swallowed, so pressed() fires once.
        if (!event->isAutoRepeat()) {
            m_logic.pressKey();
            updateSkinState();
            Q_EMIT pressed();
        }
        return;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // Enter clicks at once, without pressed() or released().
        click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        // Only exclusive checkable buttons handle arrow keys; other buttons pass them to the base
        // class.
        if (m_autoExclusive && m_checkable) {
            moveInGroup(event->key() == Qt::Key_Up || event->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        break;
    default:
        break;
    }
    SkinnedWidget::keyPressEvent(event);
}

void SkinnedButton::keyReleaseEvent(QKeyEvent *event)
{
    // Only a real Space release completes a key press; auto-repeat releases are passed on.
    if (event->key() != Qt::Key_Space || event->isAutoRepeat()) {
        SkinnedWidget::keyReleaseEvent(event);
        return;
    }
    const bool clicked = m_logic.releaseKey();
    updateSkinState();
    // released() and click() follow only when releaseKey() reports that the key press counts.
    if (clicked) {
        Q_EMIT released();
        click();
    }
}

void SkinnedButton::focusInEvent(QFocusEvent *event)
{
    updateSkinState();
    SkinnedWidget::focusInEvent(event);
}

void SkinnedButton::focusOutEvent(QFocusEvent *event)
{
    // A key held while the keyboard moves elsewhere must not leave the button down.
    m_logic.releaseKey();
    updateSkinState();
    SkinnedWidget::focusOutEvent(event);
}

void SkinnedButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Enabling or disabling cancels any press in progress and re-reads the hover from where
        // the pointer is.
        m_logic.cancel();
        m_logic.setHovered(isEnabled() && underMouse());
        updateSkinState();
    }
    SkinnedWidget::changeEvent(event);
}

} // namespace Controls
