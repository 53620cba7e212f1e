#include "pagecontrol.h"

#include "layoutsettings.h"
#include "pagetabbar.h"
#include "tabsheet.h"

#include "style/skinlook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStackedWidget>

#include <algorithm>

namespace Controls {

PageControl::PageControl(QWidget *parent)
    : QTabWidget(parent)
    , m_bar(new PageTabBar(this))
{
    setTabBar(m_bar);
    m_bar->keepTabsAsLaidOut();
    connect(this, &QTabWidget::currentChanged, this, &PageControl::currentPageChanged);
    connect(m_bar, &PageTabBar::hotTabChanged, this, [this](int previous, int current) {
        if (!keepsPicture())
            return;
        updateTab(previous);
        updateTab(current);
    });
    // Owner-drawn tabs show the keyboard on the current tab, which only the picture holds.
    connect(m_bar, &PageTabBar::focusChanged, this, [this] {
        if (keepsPicture())
            invalidatePicture();
    });
}

// The tab widget's base reports its pages' removal, and the bar its lost focus, while they are
// deleted after this part of it is gone.
PageControl::~PageControl()
{
    disconnect(this, &QTabWidget::currentChanged, this, nullptr);
    disconnect(m_bar, nullptr, this, nullptr);
}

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

QWidget *PageControl::pageStack() const
{
    return findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

bool PageControl::isSkinned() const
{
    return ::Style::SkinLook().isActive();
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
    m_bar->update();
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

void PageControl::adoptPage(TabSheet *page)
{
    // The tab widget shows the first page it is given.
    choose([&] { addTab(page, page->caption()); });
    // A page is named after it is made; the one the layout names is shown once it has its name.
    connect(page, &QObject::objectNameChanged, this, [this, page](const QString &name) {
        if (!m_wantedPage.isEmpty() && name == m_wantedPage)
            setActivePage(page);
    });
}

void PageControl::pageTabChanged(TabSheet *page)
{
    const int index = indexOf(page);
    if (index < 0)
        return;
    setTabText(index, page->caption());
    // A page without its tab stays selectable by the program; the bar goes when no tab shows.
    if (shownTabCount() > 0)
        choose([&] { m_bar->setTabVisible(index, page->isTabVisible()); });
    placeParts();
}

QList<TabSheet *> PageControl::pages() const
{
    QList<TabSheet *> result;
    for (int i = 0; i < count(); ++i) {
        if (auto *page = qobject_cast<TabSheet *>(widget(i)))
            result.append(page);
    }
    return result;
}

TabSheet *PageControl::activePage() const
{
    return m_showsNoPage ? nullptr : qobject_cast<TabSheet *>(currentWidget());
}

int PageControl::activePageIndex() const
{
    return activePage() ? currentIndex() : -1;
}

QString PageControl::activePageName() const
{
    const TabSheet *page = activePage();
    return page ? page->objectName() : QString();
}

void PageControl::setActivePage(TabSheet *page)
{
    if (page && indexOf(page) < 0)
        return;
    m_wantedPage.clear();
    choose([&] {
        if (page)
            setCurrentWidget(page);
        setShowsNoPage(!page);
    });
}

void PageControl::setActivePageName(const QString &name)
{
    if (name.isEmpty()) {
        setActivePage(nullptr);
        return;
    }
    const QList<TabSheet *> all = pages();
    const auto named = std::find_if(
        all.cbegin(), all.cend(), [&](const TabSheet *page) { return page->objectName() == name; });
    if (named != all.cend())
        setActivePage(*named);
    else
        m_wantedPage = name;
}

void PageControl::setShowsNoPage(bool none)
{
    if (none == m_showsNoPage)
        return;
    QWidget *stack = pageStack();
    // Hiding the page that holds the keyboard would pass it on as a Tab press does; with no
    // page shown nothing of the pages keeps it.
    if (QWidget *focus = QApplication::focusWidget(); none && focus && stack->isAncestorOf(focus))
        focus->clearFocus();
    m_showsNoPage = none;
    stack->setVisible(!none);
    invalidatePicture();
}

void PageControl::currentPageChanged()
{
    invalidatePicture();
    if (m_choosing)
        return;
    // Nothing but the user's click or key changes the page without the program choosing.
    setShowsNoPage(false);
    Q_EMIT activePageChanged();
    Q_EMIT changed();
}

void PageControl::choose(const std::function<void()> &change)
{
    const TabSheet *before = activePage();
    m_choosing = true;
    change();
    m_choosing = false;
    if (activePage() != before)
        Q_EMIT activePageChanged();
}

void PageControl::selectPage(int index)
{
    const QList<TabSheet *> all = pages();
    if (index < 0 || index >= all.size() || all.at(index)->tabType() != TabSheet::Tab)
        return;
    setActivePage(all.at(index));
}

void PageControl::setTabStyle(TabStyle style)
{
    if (style == m_tabStyle)
        return;
    m_tabStyle = style;
    placeParts();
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
    placeParts();
}

void PageControl::setTabPadding(int px)
{
    if (px == m_tabPadding)
        return;
    m_tabPadding = px;
    placeParts();
}

void PageControl::setHotTrack(bool on)
{
    m_hotTrack = on;
    m_bar->update();
}

int PageControl::shownTabCount() const
{
    const QList<TabSheet *> all = pages();
    return int(std::count_if(
        all.cbegin(), all.cend(), [](const TabSheet *page) { return page->isTabVisible(); }));
}

namespace {

PageControlLayout::Edge edgeOf(QTabWidget::TabPosition position)
{
    switch (position) {
    case QTabWidget::North:
        return PageControlLayout::Top;
    case QTabWidget::South:
        return PageControlLayout::Bottom;
    case QTabWidget::West:
        return PageControlLayout::Left;
    case QTabWidget::East:
        return PageControlLayout::Right;
    }
    return PageControlLayout::Top;
}

} // namespace

PageControlLayout PageControl::layout() const
{
    QList<int> lengths;
    const QList<TabSheet *> all = pages();
    for (int i = 0; i < all.size(); ++i) {
        if (all.at(i)->isTabVisible())
            lengths.append(m_bar->tabLength(i));
    }
    return PageControlLayout(rect(), edgeOf(tabPosition()), m_tabHeight, lengths,
        m_tabStyle == Tabs ? PageControlLayout::Tabs : PageControlLayout::Buttons);
}

// The pages' place depends on whether tabs are shown, not on how long their captions are; not
// measuring them keeps fonts unloaded while a window is being built.
QRect PageControl::pageRect() const
{
    return PageControlLayout(rect(), edgeOf(tabPosition()), m_tabHeight,
        QList<int>(shownTabCount(), 0),
        m_tabStyle == Tabs ? PageControlLayout::Tabs : PageControlLayout::Buttons)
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

void PageControl::placeParts()
{
    const bool tabsShown = shownTabCount() > 0;
    if (QWidget *stack = pageStack()) {
        stack->setGeometry(pageRect());
        // The pages take the stack's size now, not when its layout's turn comes.
        for (TabSheet *page : pages())
            page->setGeometry(QRect(QPoint(), stack->size()));
    }
    m_bar->setVisible(tabsShown);
    // Shown tabs are a stop of the keyboard's round, as in every tabbed window; a control with
    // hidden tabs leaves the keys to the one inside it that shows them.
    setFocusPolicy(tabsShown ? Qt::TabFocus : Qt::NoFocus);
    if (tabsShown) {
        const PageControlLayout placed = layout();
        const QRect strip = placed.tabStripRect();
        const QRect first = placed.tabRects().constFirst();
        // The bar starts at the first tab; the tabs inside it lie end to end from its start.
        const bool across = tabPosition() == North || tabPosition() == South;
        m_bar->setGeometry(across ? strip.adjusted(first.left() - strip.left(), 0, 0, 0)
                                  : strip.adjusted(0, first.top() - strip.top(), 0, 0));
    }
    invalidatePicture();
}

void PageControl::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Tab steps through the tabs the user sees; pages without them are the program's.
    if (!m_bar->isVisible()) {
        QWidget::keyPressEvent(event);
        return;
    }
    QTabWidget::keyPressEvent(event);
}

void PageControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    placeParts();
}

void PageControl::tabRemoved(int index)
{
    QTabWidget::tabRemoved(index);
    placeParts();
}

bool PageControl::event(QEvent *event)
{
    const bool handled = QTabWidget::event(event);
    if (event->type() == QEvent::LayoutRequest)
        placeParts();
    return handled;
}

void PageControl::changeEvent(QEvent *event)
{
    QTabWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::PaletteChange) {
        placeParts();
        updatePictureKeeping();
    }
}

void PageControl::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    placeParts();
}

void PageControl::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    placeParts();
}

// What lies behind the control moves with it.
void PageControl::moveEvent(QMoveEvent *event)
{
    QTabWidget::moveEvent(event);
    invalidatePicture();
}

} // namespace Controls
