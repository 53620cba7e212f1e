#include "framebar.h"

#include "style/animationclock.h"
#include "titleitem.h"

#include <QAccessible>
#include <QChildEvent>
#include <QScrollBar>

namespace Controls {

namespace {

// Long enough to follow with the eye (ten frames at 60 Hz), short enough not to wait for.
constexpr int glideMs = 160;

// The widgets inside `container` that Tab can reach, in the order of the window's Tab chain.
QList<QWidget *> fieldsIn(QWidget *container)
{
    QList<QWidget *> fields;
    for (QWidget *w = container->nextInFocusChain(); w != container; w = w->nextInFocusChain()) {
        if (container->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !w->focusProxy())
            fields.append(w);
    }
    return fields;
}

// A screen reader hears an item open or close as its title bar's expanded state changing.
void announceOpening(TitleItem *item)
{
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.expanded = true;
    changed.collapsed = true;
    QAccessibleStateChangeEvent event(item, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

FrameBar::FrameBar(QWidget *parent)
    : ScrollBox(parent)
{
    setHorizontalScrollBarEnabled(false);
    // Its title bars take the keyboard; the bar itself would be a stop with nothing to do.
    setFocusPolicy(Qt::NoFocus);
    setWidget(new QWidget);
}

FrameBar::~FrameBar()
{
    stopTicking();
    // Frames die with the bar; their end must not lay out a bar that is half gone.
    if (QWidget *column = widget()) {
        for (QObject *child : column->children())
            disconnect(child, &QObject::destroyed, this, nullptr);
    }
}

QList<TitleItem *> FrameBar::items() const
{
    return widget() ? widget()->findChildren<TitleItem *>(Qt::FindDirectChildrenOnly)
                    : QList<TitleItem *>();
}

bool FrameBar::isOpen(const TitleItem *item) const
{
    return m_states.value(item).open;
}

QWidget *FrameBar::frameOf(const TitleItem *item) const
{
    return m_states.value(item).frame;
}

void FrameBar::setTitleHeight(int px)
{
    if (px == m_settings.titleHeight)
        return;
    m_settings.titleHeight = px;
    relayout();
}

void FrameBar::setSpacing(int px)
{
    if (px == m_settings.spacing)
        return;
    m_settings.spacing = px;
    relayout();
}

void FrameBar::setAutoFrameSize(bool on)
{
    if (on == m_settings.autoFrameSize)
        return;
    m_settings.autoFrameSize = on;
    relayout();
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
    for (const TitleItem *item : items()) {
        const ItemState state = m_states.value(item);
        list.append({ state.open, state.frame ? state.frameHeight : -1 });
    }
    return list;
}

AccordionLayout FrameBar::targetLayout() const
{
    const QSize view = viewport()->size();
    return AccordionLayout(view.width(), view.height(), layoutItems(), m_settings);
}

QList<QRect> FrameBar::shownTitles() const
{
    return m_animating ? m_shown : targetLayout().titleRects();
}

void FrameBar::relayout()
{
    QWidget *column = widget();
    if (!column)
        return;
    // The layout's contents widget may replace the bar's own; the bar follows its children.
    if (m_watched != column) {
        if (m_watched)
            m_watched->removeEventFilter(this);
        m_watched = column;
        column->installEventFilter(this);
    }
    // The column takes the view's width and is as high as its titles and frames; the height does
    // not depend on the width, so the view's whole width will do.
    const QSize view = viewport()->size();
    column->resize(view.width(), std::max(view.height(), targetLayout().contentHeight()));
    placeContent();
}

void FrameBar::placeContent()
{
    const bool wasPlacing = std::exchange(m_placing, true);
    const AccordionLayout target = targetLayout();
    const QList<TitleItem *> titles = items();
    const QList<QRect> shown = m_animating ? m_shown : target.titleRects();
    for (qsizetype i = 0; i < titles.size(); ++i) {
        TitleItem *item = titles.at(i);
        const QRect title = shown.value(i);
        item->setGeometry(title);
        // A frame follows its title bar while the bars glide, at the size it ends with.
        if (QWidget *frame = frameOf(item)) {
            frame->setGeometry(
                title.left(), title.bottom() + 1, title.width(), target.frameRect(int(i)).height());
        }
    }
    for (const Closing &closing : std::as_const(m_closing)) {
        if (closing.frame && closing.item)
            closing.frame->move(closing.frame->x(), closing.item->geometry().bottom() + 1);
    }
    m_placing = wasPlacing;
}

bool FrameBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && !m_placing) {
        switch (event->type()) {
        case QEvent::Resize:
            placeContent();
            break;
        case QEvent::ChildPolished:
        case QEvent::ChildRemoved:
            if (qobject_cast<TitleItem *>(static_cast<QChildEvent *>(event)->child()))
                relayout();
            break;
        default:
            break;
        }
    }
    return ScrollBox::eventFilter(watched, event);
}

bool FrameBar::viewportEvent(QEvent *event)
{
    // A bar shown or hidden narrows or widens the view, and with it the column.
    if (event->type() == QEvent::Resize && !m_placing)
        relayout();
    return ScrollBox::viewportEvent(event);
}

void FrameBar::showEvent(QShowEvent *event)
{
    ScrollBox::showEvent(event);
    relayout();
}

void FrameBar::itemClicked(TitleItem *item)
{
    const QPointer<TitleItem> clicked(item);
    bool canChange = true;
    Q_EMIT changing(item, &canChange);
    if (!canChange || !clicked)
        return;
    const int index = int(items().indexOf(item));
    if (!isOpen(item)) {
        open(index, m_animation);
        return;
    }
    const QList<TitleItem *> all = items();
    const auto open
        = std::count_if(all.cbegin(), all.cend(), [this](auto *i) { return isOpen(i); });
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
    if (!isOpen(item)) {
        if (!m_states.contains(item))
            connect(item, &QObject::destroyed, this, [this, item] { m_states.remove(item); });
        m_states[item].open = true;
        announceOpening(item);
        QWidget *frame = nullptr;
        Q_EMIT item->createFrame(&frame);
        if (frame && isOpen(item))
            adoptFrame(item, frame);
    }
    transition(before, animate);
}

void FrameBar::close(int index, bool animate)
{
    const QList<TitleItem *> all = items();
    if (index < 0 || index >= all.size() || !isOpen(all.at(index)))
        return;
    const QList<QRect> before = shownTitles();
    closeItem(all.at(index));
    m_activeFrameIndex = -1;
    for (qsizetype i = all.size() - 1; i >= 0 && m_activeFrameIndex < 0; --i) {
        if (isOpen(all.at(i)))
            m_activeFrameIndex = int(i);
    }
    transition(before, animate);
}

void FrameBar::closeItem(TitleItem *item)
{
    auto state = m_states.find(item);
    if (state == m_states.end() || !state->open)
        return;
    state->open = false;
    announceOpening(item);
    // Kept in sight under its title bar until the bars have glided over it.
    if (state->frame)
        m_closing.append({ state->frame, item });
    state->frame = nullptr;
}

void FrameBar::adoptFrame(TitleItem *item, QWidget *frame)
{
    if (frame->parentWidget() != widget())
        frame->setParent(widget());
    ItemState &state = m_states[item];
    state.frameHeight = frame->height();
    state.frame = frame;
    // A frame freed by someone else leaves its room to the others.
    connect(frame, &QObject::destroyed, this, [this] { relayout(); });
    // A new frame's fields join the end of the Tab chain; they belong right after its title bar.
    QWidget *previous = item;
    for (QWidget *field : fieldsIn(frame)) {
        QWidget::setTabOrder(previous, field);
        previous = field;
    }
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
    relayout();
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
    relayout();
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
    relayout();
}

} // namespace Controls
