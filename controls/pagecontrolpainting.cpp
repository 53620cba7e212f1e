#include "pagecontrol.h"

#include "pagetabbar.h"
#include "picturebehind.h"
#include "tabsheet.h"

#include "style/skinlook.h"

#include <QPaintEvent>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>

// How a page control draws its page area, and the owner's tabs over its picture.
namespace Controls {

namespace {

// Drawn tabs reach past their rectangle: the active one widens and all rise into the page.
constexpr QMargins tabOverhang(4, 7, 6, 0);

} // namespace

QRect PageControl::tabReach(const QRect &rect)
{
    return rect.marginsAdded(tabOverhang);
}

void PageControl::updateTab(int tab)
{
    const QList<PageTab> shown = tabs();
    if (tab >= 0 && tab < shown.size())
        update(tabReach(shown.at(tab).rect));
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
    paintFrame(painter);
    painter.setFont(font());
    drawOwnerTabs(painter, rect(), true);
    return m_picture;
}

void PageControl::drawOwnerTabs(QPainter &painter, const QRect &area, bool intoPicture)
{
    const QList<PageTab> shown = tabs();
    const int active = activePageIndex();
    QList<qsizetype> order;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).pageIndex != active)
            order.append(i);
    }
    // On screen only the tabs whose look follows the pointer are drawn again.
    for (qsizetype i = 0; i < shown.size() && intoPicture; ++i) {
        if (shown.at(i).pageIndex == active)
            order.append(i);
    }
    for (const qsizetype i : order) {
        const PageTab &tab = shown.at(i);
        if (!tabReach(tab.rect).intersects(area))
            continue;
        painter.save();
        m_tabCanvas = { &painter, intoPicture, &m_picture };
        Q_EMIT drawTab(this, int(i), tab.rect, tab.pageIndex == active);
        m_tabCanvas = {};
        painter.restore();
    }
}

void PageControl::paintFrame(QPainter &painter) const
{
    // Without a skin, pages without tabs stack as plain widgets do and buttons stand apart from
    // the page; only joined tabs have the style's frame. A skin's section is the page's look.
    if (!isSkinned() && (m_tabStyle != Tabs || shownTabCount() == 0))
        return;
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    option.rect = pageRect();
    option.tabBarRect = m_bar->isVisible() ? m_bar->geometry() : QRect();
    option.selectedTabRect = {};
    for (const PageTab &tab : tabs()) {
        if (tab.pageIndex == activePageIndex())
            option.selectedTabRect = tab.rect;
    }
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, this);
}

void PageControl::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    if (!keepsPicture()) {
        // Drawn over what its parents painted, as every control is.
        paintFrame(painter);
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
    painter.setFont(font());
    drawOwnerTabs(painter, event->rect(), false);
}

} // namespace Controls
