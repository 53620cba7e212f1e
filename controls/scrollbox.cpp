#include "scrollbox.h"

#include "scrollbar.h"
#include "scrollcorner.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QPainter>
#include <QScrollEvent>
#include <QScrollPrepareEvent>
#include <QScroller>
#include <QWheelEvent>

namespace Controls {

namespace {

constexpr int lineStep = 16;

} // namespace

ScrollBox::ScrollBox(QWidget *parent)
    : SkinnedWidget(parent)
{
    m_horizontal = new ScrollBar(Qt::Horizontal, this);
    m_vertical = new ScrollBar(Qt::Vertical, this);
    m_corner = new ScrollCorner(this);
    // Only now are the parts known apart from the contents.
    m_watchingChildren = true;
    m_corner->hide();
    for (ScrollBar *bar : { m_horizontal, m_vertical }) {
        bar->hide();
        bar->setSingleStep(lineStep);
        connect(bar, &ScrollBar::valueChanged, this,
            [this] { scrollTo(QPoint(m_horizontal->value(), m_vertical->value())); });
    }
    QScroller::grabGesture(this, QScroller::TouchGesture);
}

ScrollBox::~ScrollBox() = default;

bool ScrollBox::horizontalTracking() const
{
    return m_horizontal->hasTracking();
}

void ScrollBox::setHorizontalTracking(bool on)
{
    m_horizontal->setTracking(on);
}

bool ScrollBox::verticalTracking() const
{
    return m_vertical->hasTracking();
}

void ScrollBox::setVerticalTracking(bool on)
{
    m_vertical->setTracking(on);
}

void ScrollBox::setHorizontalScrollBarEnabled(bool on)
{
    if (on == m_horizontalEnabled)
        return;
    m_horizontalEnabled = on;
    updateScrollBars();
}

void ScrollBox::setBorderWidth(int px)
{
    if (px == m_borderWidth)
        return;
    m_borderWidth = std::max(0, px);
    updateScrollBars();
}

QPoint ScrollBox::maximumScroll() const
{
    return { m_horizontal->maximum(), m_vertical->maximum() };
}

void ScrollBox::scrollTo(const QPoint &pos)
{
    const QPoint clamped(std::clamp(pos.x(), 0, m_horizontal->maximum()),
        std::clamp(pos.y(), 0, m_vertical->maximum()));
    m_horizontal->setValue(clamped.x());
    m_vertical->setValue(clamped.y());
    if (clamped == m_scroll)
        return;
    m_scroll = clamped;
    place();
}

void ScrollBox::place()
{
    const bool wasUpdating = std::exchange(m_updating, true);
    placeContent();
    m_updating = wasUpdating;
}

bool ScrollBox::isContent(const QObject *child) const
{
    return child->isWidgetType() && child != m_horizontal && child != m_vertical
        && child != m_corner && !static_cast<const QWidget *>(child)->isWindow();
}

QSize ScrollBox::contentSize(const QSize &) const
{
    QRect extent;
    for (const QObject *child : children()) {
        if (!isContent(child))
            continue;
        const auto *widget = static_cast<const QWidget *>(child);
        if (!widget->isHidden())
            extent |= widget->geometry().translated(m_placed);
    }
    if (extent.isEmpty())
        return {};
    const QPoint origin
        = m_viewport.isValid() ? m_viewport.topLeft() : QPoint(m_borderWidth, m_borderWidth);
    return { extent.right() + 1 - origin.x(), extent.bottom() + 1 - origin.y() };
}

void ScrollBox::placeContent()
{
    const QPoint delta = m_scroll - m_placed;
    m_placed = m_scroll;
    if (delta.isNull())
        return;
    for (QObject *child : children()) {
        if (isContent(child)) {
            auto *widget = static_cast<QWidget *>(child);
            widget->move(widget->pos() - delta);
        }
    }
}

void ScrollBox::updateScrollBars()
{
    if (m_updating || !m_horizontal || !m_vertical)
        return;
    m_updating = true;
    const QRect inner
        = rect().adjusted(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    const QSize content = contentSize(inner.size());
    const int t = m_vertical->thickness();
    bool vertical = content.height() > inner.height();
    bool horizontal = m_horizontalEnabled && content.width() > inner.width() - (vertical ? t : 0);
    if (horizontal && !vertical)
        vertical = content.height() > inner.height() - t;
    m_viewport = inner.adjusted(0, 0, vertical ? -t : 0, horizontal ? -t : 0);
    m_vertical->setGeometry(m_viewport.right() + 1, inner.top(), t, m_viewport.height());
    m_horizontal->setGeometry(inner.left(), m_viewport.bottom() + 1, m_viewport.width(), t);
    m_vertical->setRange(0, vertical ? content.height() - m_viewport.height() : 0);
    m_horizontal->setRange(0, horizontal ? content.width() - m_viewport.width() : 0);
    m_vertical->setPageStep(std::max(1, m_viewport.height()));
    m_horizontal->setPageStep(std::max(1, m_viewport.width()));
    m_vertical->setVisible(vertical);
    m_horizontal->setVisible(horizontal);
    m_vertical->raise();
    m_horizontal->raise();
    m_updating = false;
    scrollTo(m_scroll);
    place();
    m_corner->setGeometry(m_viewport.right() + 1, m_viewport.bottom() + 1, t, t);
    m_corner->setVisible(vertical && horizontal);
    m_corner->raise();
}

bool ScrollBox::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ScrollPrepare: {
        auto *prepare = static_cast<QScrollPrepareEvent *>(event);
        const QPoint start = prepare->startPos().toPoint();
        const QPoint range = maximumScroll();
        // A finger on a bar works the bar; contents that fit do not move.
        if (range.isNull() || !m_viewport.contains(start)) {
            prepare->ignore();
            return true;
        }
        prepare->setViewportSize(m_viewport.size());
        prepare->setContentPosRange(QRectF(0, 0, range.x(), range.y()));
        prepare->setContentPos(m_scroll);
        prepare->accept();
        return true;
    }
    case QEvent::Scroll:
        scrollTo(static_cast<QScrollEvent *>(event)->contentPos().toPoint());
        return true;
    case QEvent::LayoutRequest:
        updateScrollBars();
        break;
    default:
        break;
    }
    return SkinnedWidget::event(event);
}

bool ScrollBox::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_updating && watched->parent() == this && isContent(watched)) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::Hide:
            updateScrollBars();
            break;
        default:
            break;
        }
    }
    return SkinnedWidget::eventFilter(watched, event);
}

void ScrollBox::childEvent(QChildEvent *event)
{
    SkinnedWidget::childEvent(event);
    if (event->added() && m_watchingChildren)
        event->child()->installEventFilter(this);
    if (event->polished() || event->removed())
        updateScrollBars();
}

void ScrollBox::resizeEvent(QResizeEvent *event)
{
    SkinnedWidget::resizeEvent(event);
    updateScrollBars();
}

void ScrollBox::wheelEvent(QWheelEvent *event)
{
    const bool across = event->angleDelta().y() == 0 || event->modifiers() & Qt::ShiftModifier;
    ScrollBar *bar = across || !m_vertical->isVisibleTo(this) ? m_horizontal : m_vertical;
    if (!bar->isVisibleTo(this)) {
        event->ignore();
        return;
    }
    QWheelEvent forwarded(event->position(), event->globalPosition(), event->pixelDelta(),
        across && event->angleDelta().y() != 0 ? event->angleDelta().transposed()
                                               : event->angleDelta(),
        event->buttons(), event->modifiers() & ~Qt::ShiftModifier, event->phase(),
        event->inverted());
    QCoreApplication::sendEvent(bar, &forwarded);
    event->accept();
}

} // namespace Controls
