/*
 * Adapts a tab bar to a page control, taking tab size, drawing and clicks from the control's
 * settings. Each tab's size hint includes the gap after it, and drawnRect() takes that gap back
 * off, so clicks, lighting and style drawing all use the drawn part only. The hot tab follows the
 * pointer, and hotTabChanged lets the control redraw the tabs it paints itself. Section names come
 * from the control's tab style and position and from its pages' own skins.
 */
#include "pagetabbar.h"

#include "accessibility.h"
#include "pagecontrol.h"
#include "tabsheet.h"

#include <QMouseEvent>
#include <QStyleOptionTab>

namespace Controls {

namespace {

constexpr int buttonGap = 3;

} // namespace

PageTabBar::PageTabBar(PageControl *control)
    : QTabBar(control)
    , m_control(control)
{
    installAccessibility();
    setObjectName(QStringLiteral("qt_tabwidget_tabbar"));
    // No scroll buttons and no elided captions, so every tab keeps its full length.
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    setMouseTracking(true);
}

PageTabBar::~PageTabBar() = default;

void PageTabBar::keepTabsAsLaidOut()
{
    // A tab widget sets these on the bar it is given; the layout's tabs neither stretch nor sit
    // on a base line.
    setDrawBase(false);
    setExpanding(false);
}

QString PageTabBar::tabSection() const
{
    if (m_control->tabStyle() != PageControl::Tabs)
        return QStringLiteral("BUTTON");
    switch (m_control->tabPosition()) {
    case QTabWidget::South:
        return QStringLiteral("TABBOTTOM");
    case QTabWidget::West:
        return QStringLiteral("TABLEFT");
    case QTabWidget::East:
        return QStringLiteral("TABRIGHT");
    case QTabWidget::North:
        break;
    }
    // North and any other position fall through to the top-tab section.
    return QStringLiteral("TABTOP");
}

QStringList PageTabBar::tabSections() const
{
    QStringList sections;
    for (const TabSheet *page : m_control->pages())
        sections.append(page->tabSkin());
    return sections;
}

int PageTabBar::gap() const
{
    return m_control->tabStyle() == PageControl::Tabs ? 0 : buttonGap;
}

int PageTabBar::tabLength(int index) const
{
    return fontMetrics().horizontalAdvance(tabText(index)) + 2 * m_control->tabPadding();
}

QSize PageTabBar::tabSizeHint(int index) const
{
    // The gap is counted into the hint: a 40-pixel caption with padding 6 gives 52, and 55 for
    // buttons.
    const int along = tabLength(index) + gap();
    const int depth = m_control->tabHeight();
    const bool across = shape() == RoundedNorth || shape() == RoundedSouth;
    return across ? QSize(along, depth) : QSize(depth, along);
}

// Tabs keep their length: the bar is as long as the control allows, never squeezing them.
QSize PageTabBar::minimumTabSizeHint(int index) const
{
    return tabSizeHint(index);
}

QRect PageTabBar::drawnRect(int index) const
{
    const QRect rect = tabRect(index);
    const bool across = shape() == RoundedNorth || shape() == RoundedSouth;
    // Only the trailing gap is removed, on the right across the bar and at the bottom down it, so
    // tabRect() and drawnRect() share their start.
    return across ? rect.adjusted(0, 0, -gap(), 0) : rect.adjusted(0, 0, 0, -gap());
}

int PageTabBar::drawnTabAt(const QPoint &pos) const
{
    const int index = tabAt(pos);
    // tabAt() also reports a tab when the point lies in its gap; this rejects those points.
    return index >= 0 && drawnRect(index).contains(pos) ? index : -1;
}

void PageTabBar::initStyleOption(QStyleOptionTab *option, int tabIndex) const
{
    QTabBar::initStyleOption(option, tabIndex);
    option->rect = drawnRect(tabIndex);
    option->state.setFlag(QStyle::State_MouseOver, tabIndex == m_hotTab);
}

void PageTabBar::paintEvent(QPaintEvent *event)
{
    // When the control keeps a picture, its tabs are part of that picture, so the bar paints
    // nothing of its own.
    if (m_control->keepsPicture())
        return;
    QTabBar::paintEvent(event);
}

void PageTabBar::mousePressEvent(QMouseEvent *event)
{
    const int index = drawnTabAt(event->position().toPoint());
    const QList<TabSheet *> pages = m_control->pages();
    // A left press that lands on a gap, outside every tab, or on a page whose tab type is not Tab
    // is ignored, so QTabBar never makes it current. Presses of other buttons still pass to the
    // base class. The tab index is used as a page index.
    if (event->button() == Qt::LeftButton
        && (index < 0 || index >= pages.size() || pages.at(index)->tabType() != TabSheet::Tab)) {
        event->ignore();
        return;
    }
    QTabBar::mousePressEvent(event);
}

void PageTabBar::mouseMoveEvent(QMouseEvent *event)
{
    QTabBar::mouseMoveEvent(event);
    // The base class handles the move first; when the control does not track the pointer the hot
    // tab stays -1.
    setHotTab(m_control->tracksPointer() ? drawnTabAt(event->position().toPoint()) : -1);
}

void PageTabBar::leaveEvent(QEvent *event)
{
    QTabBar::leaveEvent(event);
    setHotTab(-1);
}

void PageTabBar::focusInEvent(QFocusEvent *event)
{
    QTabBar::focusInEvent(event);
    Q_EMIT focusChanged();
}

void PageTabBar::focusOutEvent(QFocusEvent *event)
{
    QTabBar::focusOutEvent(event);
    Q_EMIT focusChanged();
}

void PageTabBar::setHotTab(int tab)
{
    if (tab == m_hotTab)
        return;
    const int previous = m_hotTab;
    m_hotTab = tab;
    // Both the tab that stopped lighting and the one that started are repainted, and any -1 is
    // skipped.
    for (const int changed : { previous, tab }) {
        if (changed >= 0)
            update(tabRect(changed));
    }
    Q_EMIT hotTabChanged(previous, tab);
}

} // namespace Controls
