#include "scrollbox.h"

#include "layoutsettings.h"

#include <QScrollBar>
#include <QScroller>

namespace Controls {

namespace {

constexpr int lineStep = 16;

} // namespace

ScrollBox::ScrollBox(QWidget *parent)
    : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // What lies behind shows through the box and around its contents.
    viewport()->setAutoFillBackground(false);
    // The corner between the two bars continues their track and hides the contents there.
    auto *corner = new QWidget(this);
    corner->setProperty("skinSection", QStringLiteral("SCROLLBAR2V"));
    setCornerWidget(corner);
    for (QScrollBar *bar : { horizontalScrollBar(), verticalScrollBar() }) {
        bar->setSingleStep(lineStep);
        // Unless the layout asks for tracking, dragging the slider scrolls when it is let go.
        bar->setTracking(false);
    }
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
}

ScrollBox::~ScrollBox() = default;

void ScrollBox::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

bool ScrollBox::horizontalTracking() const
{
    return horizontalScrollBar()->hasTracking();
}

void ScrollBox::setHorizontalTracking(bool on)
{
    horizontalScrollBar()->setTracking(on);
}

bool ScrollBox::verticalTracking() const
{
    return verticalScrollBar()->hasTracking();
}

void ScrollBox::setVerticalTracking(bool on)
{
    verticalScrollBar()->setTracking(on);
}

bool ScrollBox::horizontalScrollBarEnabled() const
{
    return horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
}

void ScrollBox::setHorizontalScrollBarEnabled(bool on)
{
    setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void ScrollBox::setBorderWidth(int px)
{
    px = std::max(0, px);
    if (px == m_borderWidth)
        return;
    m_borderWidth = px;
    // The border is the frame's line, so the bars sit inside it; the skin draws no line there.
    setFrameStyle(px > 0 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
    setLineWidth(px);
}

void ScrollBox::showEvent(QShowEvent *event)
{
    // A scroll area fills the widget it is given; what lies behind shows around ours instead.
    if (QWidget *contents = widget())
        contents->setAutoFillBackground(false);
    QScrollArea::showEvent(event);
}

QPoint ScrollBox::scrollPosition() const
{
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

QPoint ScrollBox::maximumScroll() const
{
    return { horizontalScrollBar()->maximum(), verticalScrollBar()->maximum() };
}

QRect ScrollBox::viewportRect() const
{
    return viewport()->geometry();
}

} // namespace Controls
