/*
 * Watches each row button through an event filter. Focusing a button makes it the tab stop. Arrow,
 * Home and End keys move focus among enabled, visible buttons, and Enter clicks the focused one.
 * Only the tab stop keeps TabFocus, so the whole row is a single Tab stop.
 */
#include "buttonrow.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace Controls {

ButtonRow::ButtonRow(const QList<QAbstractButton *> &buttons, QObject *parent)
    : QObject(parent)
{
    for (QAbstractButton *button : buttons) {
        m_buttons.append(button);
        button->installEventFilter(this);
    }
    // An empty list gives a null tab stop, which leaves no button in the Tab chain.
    setTabStop(buttons.value(0));
}

ButtonRow::~ButtonRow() = default;

void ButtonRow::setTabStop(QAbstractButton *button)
{
    m_tabStop = button;
    // Only the tab stop is in the Tab chain; the others are reached by the arrow keys.
    for (QAbstractButton *b : std::as_const(m_buttons)) {
        if (b)
            b->setFocusPolicy(b == button ? Qt::TabFocus : Qt::NoFocus);
    }
}

bool ButtonRow::canTakeFocus(const QAbstractButton *button)
{
    return button && button->isEnabled() && button->isVisible();
}

QAbstractButton *ButtonRow::neighbour(QAbstractButton *from, int steps) const
{
    const auto count = m_buttons.size();
    const auto start = m_buttons.indexOf(from);
    for (qsizetype n = 1; n <= count; ++n) {
        // The double modulo keeps negative steps in range: with four buttons, start 0 and steps -1
        // give index 3. Because n reaches count, `from` itself is the last candidate.
        QAbstractButton *b = m_buttons.at(((start + n * steps) % count + count) % count);
        if (canTakeFocus(b))
            return b;
    }
    return from;
}

bool ButtonRow::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (event->type() == QEvent::FocusIn && button) {
        setTabStop(button);
    } else if (event->type() == QEvent::KeyPress && button) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Any modifier other than the keypad's leaves the key to the button.
        if (key->modifiers() & ~(Qt::KeypadModifier))
            return false;
        QAbstractButton *next = nullptr;
        switch (key->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            next = neighbour(button, -1);
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            next = neighbour(button, 1);
            break;
        case Qt::Key_Home:
            // Home scans forward from the last button, so it lands on the first button that can
            // take focus; End does the same in the other direction.
            next = neighbour(m_buttons.last(), 1);
            break;
        case Qt::Key_End:
            next = neighbour(m_buttons.first(), -1);
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!key->isAutoRepeat())
                button->click();
            return true;
        default:
            return false;
        }
        // As by Tab, so the focus frame shows where the keyboard went.
        next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Controls
