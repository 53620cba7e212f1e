/*
 * Implements a top-level window whose outer size is a client size plus frame margins. Each setter
 * stores its value, returns early when nothing changed, and then re-applies either the window
 * flags or the size. applySize fixes or frees the outer size, places a direct FormClient child
 * inside the margins, and emits frameChanged. It runs again whenever children are added or
 * polished, so a client added later is placed too. showEvent centres the window once, on the first
 * show.
 */
#include "form.h"

#include "accessibility.h"
#include "formclient.h"

#include <QEvent>
#include <QScreen>

#include <algorithm>

namespace Controls {

Form::Form(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    installAccessibility();
    applyWindowFlags();
}

Form::~Form() = default;

void Form::setResizable(bool on)
{
    if (on == m_resizable)
        return;
    m_resizable = on;
    applySize();
}

void Form::setMinimizeBox(bool on)
{
    if (on == m_minimizeBox)
        return;
    m_minimizeBox = on;
    applyWindowFlags();
}

void Form::setMaximizeBox(bool on)
{
    if (on == m_maximizeBox)
        return;
    m_maximizeBox = on;
    applyWindowFlags();
}

void Form::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
}

int Form::fontPixelSize() const
{
    return QFontInfo(font()).pixelSize();
}

void Form::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
}

void Form::setClientSize(const QSize &size)
{
    if (size == m_clientSize)
        return;
    m_clientSize = size;
    applySize();
}

void Form::setFrameMargins(const QMargins &margins)
{
    if (margins == m_frame)
        return;
    m_frame = margins;
    applySize();
}

void Form::setSkinnedFrame(bool on)
{
    if (on == m_skinnedFrame)
        return;
    m_skinnedFrame = on;
    applyWindowFlags();
}

void Form::showEvent(QShowEvent *event)
{
    // Centred once, on the first show, so a later restore keeps where the user moved it.
    if (m_centerOnScreen && !m_centred) {
        m_centred = true;
        if (const QScreen *s = screen()) {
            const QRect available = s->availableGeometry();
            QRect frame(QPoint(), size());
            frame.moveCenter(available.center());
            // On a screen smaller than the window its title bar stays on screen, to be moved by.
            move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
        }
    }
    QWidget::showEvent(event);
}

bool Form::event(QEvent *event)
{
    // Runs on both events, so a FormClient added or polished after the size was set still gets its
    // place.
    if (event->type() == QEvent::ChildPolished || event->type() == QEvent::ChildAdded)
        applySize();
    return QWidget::event(event);
}

void Form::applyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags |= m_skinnedFrame ? Qt::FramelessWindowHint : Qt::WindowTitleHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, m_minimizeBox);
    flags.setFlag(Qt::WindowMaximizeButtonHint, m_maximizeBox);
    // setWindowFlags hides a visible widget, so one that was visible is shown again; before the
    // first show it stays hidden.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void Form::applySize()
{
    // A client size with a negative width or height leaves the window's size untouched.
    if (!m_clientSize.isValid())
        return;
    // grownBy adds left plus right and top plus bottom: client 400×300 with margins 4, 30, 4, 4
    // gives 408×334.
    const QSize outer = m_clientSize.grownBy(m_frame);
    if (m_resizable) {
        // The limits are lifted first, so a window fixed by an earlier setFixedSize can be resized
        // again.
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    } else {
        setFixedSize(outer);
    }
    // Only a direct FormClient child is placed, offset by the left and top margins and sized to
    // the client size.
    if (auto *client = findChild<FormClient *>(QString(), Qt::FindDirectChildrenOnly))
        client->setGeometry(QRect(QPoint(m_frame.left(), m_frame.top()), m_clientSize));
    Q_EMIT frameChanged();
}

} // namespace Controls
