#include "pagecontrol.h"

#include "accessibility.h"
#include "layoutsettings.h"
#include "tabsheet.h"

#include "style/skinlook.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

#include <algorithm>

namespace Controls {

PageControl::PageControl(QWidget *parent)
    : QWidget(parent)
{
    installAccessibility();
    setMouseTracking(true);
    m_nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this, [this] { stepPage(1); });
    m_previousPage = new QShortcut(
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this, [this] { stepPage(-1); });
    for (QShortcut *shortcut : { m_nextPage, m_previousPage }) {
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setEnabled(false);
    }
}

PageControl::~PageControl() = default;

void PageControl::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
    invalidatePicture();
}

int PageControl::fontPixelSize() const
{
    return Controls::fontPixelSize(this);
}

void PageControl::setFontPixelSize(int px)
{
    Controls::setFontPixelSize(this, px);
}

bool PageControl::keepsPicture() const
{
    return m_ownerDraw && isSkinned();
}

void PageControl::updatePictureKeeping()
{
    // The picture covers the control whole, its section included: nothing under it needs
    // painting. Without one the control is drawn over its parents' pixels.
    setAttribute(Qt::WA_OpaquePaintEvent, keepsPicture());
    if (!keepsPicture())
        m_picture = {};
    invalidatePicture();
}

bool PageControl::isSkinned() const
{
    return ::Style::SkinLook().isActive();
}

QColor PageControl::captionColor() const
{
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void PageControl::invalidatePicture()
{
    m_pictureValid = false;
    update();
}

QList<TabSheet *> PageControl::pages() const
{
    QList<TabSheet *> result;
    for (QObject *child : m_children) {
        if (auto *page = qobject_cast<TabSheet *>(child))
            result.append(page);
    }
    return result;
}

TabSheet *PageControl::activePage() const
{
    if (m_activeName.isEmpty())
        return nullptr;
    for (TabSheet *page : pages()) {
        if (page->objectName() == m_activeName)
            return page;
    }
    return nullptr;
}

int PageControl::activePageIndex() const
{
    return int(pages().indexOf(activePage()));
}

void PageControl::setActivePage(TabSheet *page)
{
    if (page && !pages().contains(page))
        return;
    setActivePageName(page ? page->objectName() : QString());
}

void PageControl::setActivePageName(const QString &name)
{
    if (name == m_activeName)
        return;
    m_activeName = name;
    layoutPages();
    Q_EMIT activePageChanged();
}

void PageControl::selectPage(int index)
{
    const QList<TabSheet *> all = pages();
    if (index < 0 || index >= all.size() || all.at(index)->tabType() != TabSheet::Tab)
        return;
    setActivePage(all.at(index));
}

void PageControl::userSelects(int pageIndex)
{
    const int before = activePageIndex();
    selectPage(pageIndex);
    if (activePageIndex() != before)
        Q_EMIT changed();
}

void PageControl::stepPage(int step)
{
    const QList<PageTab> shown = tabs();
    const auto at = std::find_if(shown.cbegin(), shown.cend(),
        [this](const PageTab &tab) { return tab.pageIndex == activePageIndex(); });
    const qsizetype from = at == shown.cend() ? 0 : at - shown.cbegin();
    userSelects(shown.at((from + step + shown.size()) % shown.size()).pageIndex);
}

void PageControl::setStyle(Style style)
{
    if (style == m_style)
        return;
    m_style = style;
    layoutPages();
}

void PageControl::setTabPosition(TabPosition position)
{
    if (position == m_tabPosition)
        return;
    m_tabPosition = position;
    layoutPages();
}

void PageControl::setOwnerDraw(bool on)
{
    if (on == m_ownerDraw)
        return;
    m_ownerDraw = on;
    updatePictureKeeping();
}

void PageControl::setTabHeight(int px)
{
    if (px == m_tabHeight)
        return;
    m_tabHeight = px;
    layoutPages();
}

void PageControl::setTabPadding(int px)
{
    if (px == m_tabPadding)
        return;
    m_tabPadding = px;
    layoutPages();
}

void PageControl::setHotTrack(bool on)
{
    m_hotTrack = on;
    if (!on)
        setHotTab(-1);
}

PageControlLayout PageControl::layout() const
{
    const QFontMetrics metrics(font());
    QList<int> widths;
    for (const TabSheet *page : pages()) {
        if (page->isTabVisible())
            widths.append(metrics.horizontalAdvance(page->caption()) + 2 * m_tabPadding);
    }
    return PageControlLayout(rect(), PageControlLayout::Edge(m_tabPosition), m_tabHeight, widths,
        m_style == Tabs ? PageControlLayout::Tabs : PageControlLayout::Buttons);
}

int PageControl::shownTabCount() const
{
    const QList<TabSheet *> all = pages();
    return int(std::count_if(
        all.cbegin(), all.cend(), [](const TabSheet *page) { return page->isTabVisible(); }));
}

// The pages' place depends on whether tabs are shown, not on how wide their captions are; not
// measuring them keeps fonts unloaded while a window is being built.
QRect PageControl::pageRect() const
{
    return PageControlLayout(rect(), PageControlLayout::Edge(m_tabPosition), m_tabHeight,
        QList<int>(shownTabCount(), 0),
        m_style == Tabs ? PageControlLayout::Tabs : PageControlLayout::Buttons)
        .pageRect();
}

QList<PageTab> PageControl::tabs() const
{
    const QList<QRect> rects = layout().tabRects();
    QList<PageTab> result;
    const QList<TabSheet *> all = pages();
    for (qsizetype i = 0; i < all.size() && result.size() < rects.size(); ++i) {
        if (all.at(i)->isTabVisible())
            result.append({ int(i), all.at(i)->caption(), rects.at(result.size()) });
    }
    return result;
}

bool PageControl::tracksPointer() const
{
    return m_hotTrack || m_style != Tabs;
}

void PageControl::layoutPages()
{
    const QRect area = pageRect();
    TabSheet *active = activePage();
    // Hiding the page that holds the keyboard would pass it on as a Tab press does, lighting
    // keyboard cues on the page shown; it goes to that page's first stop as a click would.
    QWidget *focus = QApplication::focusWidget();
    const QList<TabSheet *> all = pages();
    const bool focusHidden = focus && std::any_of(all.cbegin(), all.cend(), [&](TabSheet *page) {
        return page != active && page->isAncestorOf(focus);
    });
    if (focusHidden)
        focus->clearFocus();
    for (TabSheet *page : all) {
        page->setGeometry(area);
        page->setVisible(page == active);
    }
    if (focusHidden && active) {
        if (QWidget *first = firstFocusStop(active))
            first->setFocus(Qt::OtherFocusReason);
    }
    // Shown tabs are a stop of the keyboard's round, as in every tabbed window; a control with
    // hidden tabs leaves the keys to the one inside it that shows them.
    const bool tabsShown = shownTabCount() > 0;
    setFocusPolicy(tabsShown ? Qt::TabFocus : Qt::NoFocus);
    m_nextPage->setEnabled(tabsShown);
    m_previousPage->setEnabled(tabsShown);
    invalidatePicture();
}

QWidget *PageControl::firstFocusStop(QWidget *page)
{
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisibleTo(page) && w->isEnabled()
            && (w->focusPolicy() & Qt::TabFocus))
            return w;
    }
    return nullptr;
}

void PageControl::setHotTab(int tab)
{
    if (tab == m_hotTab)
        return;
    const QList<PageTab> shown = tabs();
    for (const int changed : { m_hotTab, tab }) {
        if (changed >= 0 && changed < shown.size())
            update(tabReach(shown.at(changed).rect));
    }
    m_hotTab = tab;
}

void PageControl::mousePressEvent(QMouseEvent *event)
{
    const int tab = layout().tabAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || tab < 0) {
        event->ignore();
        return;
    }
    userSelects(tabs().at(tab).pageIndex);
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    const bool across = m_tabPosition == Top || m_tabPosition == Bottom;
    const int back = across ? Qt::Key_Left : Qt::Key_Up;
    const int on = across ? Qt::Key_Right : Qt::Key_Down;
    if (tabs().isEmpty() || (event->key() != back && event->key() != on)) {
        QWidget::keyPressEvent(event);
        return;
    }
    stepPage(event->key() == on ? 1 : -1);
}

void PageControl::mouseMoveEvent(QMouseEvent *event)
{
    if (tracksPointer())
        setHotTab(layout().tabAt(event->position().toPoint()));
    event->ignore();
}

void PageControl::leaveEvent(QEvent *event)
{
    setHotTab(-1);
    QWidget::leaveEvent(event);
}

bool PageControl::event(QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        m_children.append(static_cast<QChildEvent *>(event)->child());
        m_children.last()->installEventFilter(this);
    } else if (event->type() == QEvent::ChildRemoved) {
        m_children.removeAll(static_cast<QChildEvent *>(event)->child());
    } else if (event->type() == QEvent::ChildPolished) {
        layoutPages();
    } else if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange) {
        updatePictureKeeping();
    }
    return QWidget::event(event);
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    // The pointer can reach a page straight from a tab; the move over the page is not ours.
    if (event->type() == QEvent::Enter && m_children.contains(watched))
        setHotTab(-1);
    return QWidget::eventFilter(watched, event);
}

void PageControl::showEvent(QShowEvent *event)
{
    layoutPages();
    QWidget::showEvent(event);
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

// What lies behind the control moves with it.
void PageControl::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    invalidatePicture();
}

} // namespace Controls
