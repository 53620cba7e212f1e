#include "pagecontrol.h"

#include "picturebehind.h"
#include "tabsheet.h"

#include "style/skinlook.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>

// How a page control draws itself: its picture with a skin, its tabs with or without one.
namespace Controls {

namespace {

// Drawn tabs reach past their rectangle: the active one widens and all rise into the page.
constexpr QMargins tabOverhang(4, 7, 6, 0);

// The skin's tab section for each edge, when a page names none.
const char *tabSection(PageControl::TabPosition position)
{
    switch (position) {
    case PageControl::Top:
        return "TABTOP";
    case PageControl::Bottom:
        return "TABBOTTOM";
    case PageControl::Left:
        return "TABLEFT";
    case PageControl::Right:
        return "TABRIGHT";
    }
    return "TABTOP";
}

// Margins reaching `px` from a tab towards the page.
QMargins towardPage(PageControl::TabPosition position, int px)
{
    switch (position) {
    case PageControl::Top:
        return { 0, 0, 0, px };
    case PageControl::Bottom:
        return { 0, px, 0, 0 };
    case PageControl::Left:
        return { 0, 0, px, 0 };
    case PageControl::Right:
        return { px, 0, 0, 0 };
    }
    return {};
}

QTabBar::Shape tabShape(PageControl::TabPosition position)
{
    switch (position) {
    case PageControl::Top:
        return QTabBar::RoundedNorth;
    case PageControl::Bottom:
        return QTabBar::RoundedSouth;
    case PageControl::Left:
        return QTabBar::RoundedWest;
    case PageControl::Right:
        return QTabBar::RoundedEast;
    }
    return QTabBar::RoundedNorth;
}

} // namespace

QRect PageControl::tabReach(const QRect &rect)
{
    return rect.marginsAdded(tabOverhang);
}

const QImage &PageControl::picture()
{
    if (m_pictureValid && m_picture.size() == size())
        return m_picture;
    m_pictureValid = true;
    m_picture = pictureBehind(this);
    if (m_picture.isNull())
        return m_picture;
    QPainter painter(&m_picture);
    ::Style::SkinLook().paintSection(painter, m_section, Skin::State::Normal, pageRect());
    painter.setFont(font());
    drawTabs(painter, rect(), true, true);
    return m_picture;
}

void PageControl::drawTabs(QPainter &painter, const QRect &area, bool whole, bool intoPicture)
{
    const QList<PageTab> shown = tabs();
    const int active = activePageIndex();
    QList<qsizetype> order;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).pageIndex != active)
            order.append(i);
    }
    // On screen only the tabs whose look follows the pointer are drawn again.
    for (qsizetype i = 0; i < shown.size() && whole; ++i) {
        if (shown.at(i).pageIndex == active)
            order.append(i);
    }
    for (const qsizetype i : order) {
        const PageTab &tab = shown.at(i);
        if (!tabReach(tab.rect).intersects(area))
            continue;
        const bool isActive = tab.pageIndex == active;
        // Owner drawing is made for a skin's art; without one the style's tab stays under it,
        // so the tabs show whatever the owner draws or leaves out.
        if (!m_ownerDraw || !isSkinned())
            drawDefaultTab(painter, tab, isActive, int(i) == m_hotTab);
        if (!m_ownerDraw)
            continue;
        painter.save();
        m_tabCanvas = { &painter, intoPicture, &m_picture };
        Q_EMIT drawTab(this, int(i), tab.rect, isActive);
        m_tabCanvas = {};
        painter.restore();
    }
}

void PageControl::drawDefaultTab(QPainter &painter, const PageTab &tab, bool active, bool hot) const
{
    if (!isSkinned()) {
        drawStyledTab(painter, tab, active, hot);
        return;
    }
    const TabSheet *page = pages().at(tab.pageIndex);
    QString section = page->tabSkin();
    if (section.isEmpty())
        section = m_style == Tabs ? QString::fromLatin1(tabSection(m_tabPosition))
                                  : QStringLiteral("BUTTON");
    const Skin::State state = active ? Skin::State::Active
        : hot                        ? Skin::State::Hot
                                     : Skin::State::Normal;
    const ::Style::SkinLook look;
    look.paintSection(painter, section, state, tab.rect);
    painter.setPen(look.textColor(this, section, state));
    painter.drawText(tab.rect, Qt::AlignCenter, tab.caption);
}

void PageControl::paintStyledFrame(QPainter &painter) const
{
    // Pages without tabs stack as plain widgets do; buttons stand apart from the page.
    if (m_style != Tabs || shownTabCount() == 0)
        return;
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = pageRect();
    option.shape = tabShape(m_tabPosition);
    option.tabBarRect = layout().tabStripRect();
    for (const PageTab &tab : tabs()) {
        if (tab.pageIndex == activePageIndex())
            option.selectedTabRect = tab.rect;
    }
    option.lineWidth = QWidget::style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    QWidget::style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void PageControl::drawStyledTab(QPainter &painter, const PageTab &tab, bool active, bool hot) const
{
    if (m_style != Tabs) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = tab.rect;
        option.text = tab.caption;
        option.state.setFlag(QStyle::State_MouseOver, hot);
        option.state.setFlag(QStyle::State_On, active);
        option.state.setFlag(QStyle::State_Sunken, active);
        option.state.setFlag(QStyle::State_Raised, !active);
        option.state.setFlag(QStyle::State_HasFocus, active && hasFocus());
        QWidget::style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        return;
    }
    const QList<PageTab> shown = tabs();
    const qsizetype at = shown.indexOf(tab);
    QStyleOptionTab option;
    option.initFrom(this);
    // The selected tab reaches over the page's frame line, joining the page as a tab widget's
    // does.
    const QMargins join = towardPage(m_tabPosition,
        active ? QWidget::style()->pixelMetric(QStyle::PM_TabBarBaseOverlap, &option, this) : 0);
    const QRect shape = tab.rect.marginsAdded(join);
    // Styles turn bottom and side tabs about their bar's origin, as a tab bar's tabs lie at it.
    option.rect = QRect(QPoint(), shape.size());
    option.text = tab.caption;
    option.shape = tabShape(m_tabPosition);
    option.position = shown.size() == 1 ? QStyleOptionTab::OnlyOneTab
        : at == 0                       ? QStyleOptionTab::Beginning
        : at == shown.size() - 1        ? QStyleOptionTab::End
                                        : QStyleOptionTab::Middle;
    const int selected = activePageIndex();
    option.selectedPosition = at > 0 && shown.at(at - 1).pageIndex == selected
        ? QStyleOptionTab::PreviousIsSelected
        : at + 1 < shown.size() && shown.at(at + 1).pageIndex == selected
        ? QStyleOptionTab::NextIsSelected
        : QStyleOptionTab::NotAdjacent;
    option.state.setFlag(QStyle::State_Selected, active);
    option.state.setFlag(QStyle::State_MouseOver, hot);
    option.state.setFlag(QStyle::State_HasFocus, active && hasFocus());
    painter.save();
    // Kept in the strip as a tab bar keeps them: a selected tab's fill reaches beyond its shape.
    painter.setClipRect(layout().tabStripRect().marginsAdded(join), Qt::IntersectClip);
    painter.translate(shape.topLeft());
    QWidget::style()->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, this);
    QWidget::style()->drawControl(QStyle::CE_TabBarTabLabel, &option, &painter, this);
    painter.restore();
}

void PageControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.setFont(font());
    if (!isSkinned()) {
        // The style draws the control on every paint, as Qt's own widgets are drawn.
        paintStyledFrame(painter);
        drawTabs(painter, rect(), true, false);
        return;
    }
    if (!keepsPicture()) {
        // Drawn over what its parents painted, as every control is.
        ::Style::SkinLook().paintSection(painter, m_section, Skin::State::Normal, pageRect());
        drawTabs(painter, rect(), true, false);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect().topLeft(), picture(), event->rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // The tabs the pointer lights are drawn again over the picture.
    if (!tracksPointer()
        || !event->rect().intersects(layout().tabStripRect().marginsAdded(tabOverhang)))
        return;
    painter.setClipRegion(event->region());
    drawTabs(painter, event->rect(), false, false);
}

} // namespace Controls
