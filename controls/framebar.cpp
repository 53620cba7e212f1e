#include "framebar.h"

#include "style/animationclock.h"
#include "titleitem.h"

#include <QChildEvent>

namespace Controls {

namespace {

// Long enough to follow with the eye (ten frames at 60 Hz), short enough not to wait for.
constexpr int glideMs = 160;

} // namespace

FrameBar::FrameBar(QWidget *parent)
    : ScrollBox(parent)
{
    setHorizontalScrollBarEnabled(false);
}

FrameBar::~FrameBar()
{
    stopTicking();
    // Frames die with the bar; their end must not lay out a bar that is half gone.
    for (QObject *child : children())
        disconnect(child, &QObject::destroyed, this, nullptr);
}

QList<TitleItem *> FrameBar::items() const
{
    return findChildren<TitleItem *>(Qt::FindDirectChildrenOnly);
}

void FrameBar::setTitleHeight(int px)
{
    if (px == m_settings.titleHeight)
        return;
    m_settings.titleHeight = px;
    updateScrollBars();
}

void FrameBar::setSpacing(int px)
{
    if (px == m_settings.spacing)
        return;
    m_settings.spacing = px;
    updateScrollBars();
}

void FrameBar::setAutoFrameSize(bool on)
{
    if (on == m_settings.autoFrameSize)
        return;
    m_settings.autoFrameSize = on;
    updateScrollBars();
}

void FrameBar::setActiveFrameIndex(int index)
{
    if (index >= 0) {
        open(index, false);
        return;
    }
    const QList<QRect> before = shownTitles();
    for (TitleItem *item : items())
        closeItem(item);
    m_activeFrameIndex = -1;
    transition(before, false);
}

QList<AccordionLayout::Item> FrameBar::layoutItems() const
{
    QList<AccordionLayout::Item> list;
    for (const TitleItem *item : items())
        list.append({ item->isOpen(), item->frame() ? item->m_frameHeight : -1 });
    return list;
}

AccordionLayout FrameBar::targetLayout() const
{
    const QRect view = viewportRect();
    return AccordionLayout(view.width(), view.height(), layoutItems(), m_settings);
}

// The height does not depend on the width, so the view's whole width will do.
QSize FrameBar::contentSize(const QSize &view) const
{
    return { 0,
        AccordionLayout(view.width(), view.height(), layoutItems(), m_settings).contentHeight() };
}

QList<QRect> FrameBar::shownTitles() const
{
    return m_animating ? m_shown : targetLayout().titleRects();
}

void FrameBar::placeContent()
{
    const AccordionLayout target = targetLayout();
    const QList<TitleItem *> titles = items();
    const QList<QRect> shown = m_animating ? m_shown : target.titleRects();
    const QPoint origin = viewportRect().topLeft() - scrollPosition();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        TitleItem *item = titles.at(i);
        const QRect title = shown.value(i).translated(origin);
        item->setGeometry(title);
        // A frame follows its title bar while the bars glide, at the size it ends with.
        if (QWidget *frame = item->frame()) {
            frame->setGeometry(
                title.left(), title.bottom() + 1, title.width(), target.frameRect(int(i)).height());
        }
    }
    for (const Closing &closing : std::as_const(m_closing)) {
        if (closing.frame && closing.item)
            closing.frame->move(closing.frame->x(), closing.item->geometry().bottom() + 1);
    }
}

void FrameBar::childEvent(QChildEvent *event)
{
    ScrollBox::childEvent(event);
    if (event->polished() && qobject_cast<TitleItem *>(event->child()))
        updateScrollBars();
}

void FrameBar::itemClicked(TitleItem *item)
{
    const QPointer<TitleItem> clicked(item);
    bool canChange = true;
    Q_EMIT changing(item, &canChange);
    if (!canChange || !clicked)
        return;
    const int index = int(items().indexOf(item));
    if (!item->isOpen()) {
        open(index, m_animation);
        return;
    }
    const QList<TitleItem *> all = items();
    const auto open = std::count_if(all.cbegin(), all.cend(), [](auto *i) { return i->isOpen(); });
    if (m_allowAllClose || (m_allowAllOpen && open > 1))
        close(index, m_animation);
}

void FrameBar::open(int index, bool animate)
{
    const QList<TitleItem *> all = items();
    if (index < 0 || index >= all.size())
        return;
    const QList<QRect> before = shownTitles();
    TitleItem *item = all.at(index);
    if (!m_allowAllOpen) {
        for (TitleItem *other : all) {
            if (other != item)
                closeItem(other);
        }
    }
    m_activeFrameIndex = index;
    if (!item->m_open) {
        item->m_open = true;
        QWidget *frame = nullptr;
        Q_EMIT item->createFrame(&frame);
        if (frame && item->m_open)
            adoptFrame(item, frame);
    }
    transition(before, animate);
}

void FrameBar::close(int index, bool animate)
{
    const QList<TitleItem *> all = items();
    if (index < 0 || index >= all.size() || !all.at(index)->isOpen())
        return;
    const QList<QRect> before = shownTitles();
    closeItem(all.at(index));
    m_activeFrameIndex = -1;
    for (qsizetype i = all.size() - 1; i >= 0 && m_activeFrameIndex < 0; --i) {
        if (all.at(i)->isOpen())
            m_activeFrameIndex = int(i);
    }
    transition(before, animate);
}

void FrameBar::closeItem(TitleItem *item)
{
    if (!item->m_open)
        return;
    item->m_open = false;
    // Kept in sight under its title bar until the bars have glided over it.
    if (item->m_frame)
        m_closing.append({ item->m_frame, item });
    item->m_frame = nullptr;
}

void FrameBar::adoptFrame(TitleItem *item, QWidget *frame)
{
    if (frame->parentWidget() != this)
        frame->setParent(this);
    item->m_frameHeight = frame->height();
    item->m_frame = frame;
    // A frame freed by someone else leaves its room to the others.
    connect(frame, &QObject::destroyed, this, [this] { updateScrollBars(); });
    frame->lower();
    frame->show();
}

void FrameBar::transition(const QList<QRect> &before, bool animate)
{
    if (!animate || !m_animation || !isVisible()) {
        stopTicking();
        finishAnimation();
        return;
    }
    m_from = before;
    m_shown = before;
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    m_animationStart = clock->now();
    if (!m_animating) {
        m_animating = true;
        connect(
            clock, &Style::AnimationClock::ticked, this, &FrameBar::onTick, Qt::UniqueConnection);
        clock->acquire();
    }
    updateScrollBars();
}

void FrameBar::onTick()
{
    if (!m_animating)
        return;
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    const qreal progress = qreal(clock->now() - m_animationStart) / glideMs;
    if (progress >= 1) {
        stopTicking();
        finishAnimation();
        return;
    }
    m_shown = AccordionLayout::between(m_from, targetLayout().titleRects(), progress);
    updateScrollBars();
}

void FrameBar::stopTicking()
{
    if (!m_animating)
        return;
    m_animating = false;
    Style::AnimationClock *clock = Style::AnimationClock::instance();
    disconnect(clock, &Style::AnimationClock::ticked, this, &FrameBar::onTick);
    clock->release();
}

void FrameBar::finishAnimation()
{
    for (const Closing &closing : std::as_const(m_closing)) {
        if (!closing.frame)
            continue;
        // Later, not now: the frame may be inside one of its own event handlers.
        closing.frame->hide();
        closing.frame->deleteLater();
    }
    m_closing.clear();
    updateScrollBars();
}

} // namespace Controls
