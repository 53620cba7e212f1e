/*
 * A page of a PageControl that reports changes to its caption, tab skin and tab visibility to the
 * control through pageTabChanged. It finds that control through its parent chain. The tab type is
 * stored without notifying the control.
 */
#include "tabsheet.h"

#include "layoutsettings.h"
#include "pagecontrol.h"

namespace Controls {

TabSheet::TabSheet(QWidget *parent)
    : QWidget(parent)
{
    // Only a page created with the control itself as its parent is handed to adoptPage; a page
    // created under any other parent is left alone.
    if (auto *control = qobject_cast<PageControl *>(parent))
        control->adoptPage(this);
}

TabSheet::~TabSheet() = default;

void TabSheet::setSkinSection(const QString &section)
{
    changeSkinSection(this, m_section, section);
}

void TabSheet::setCaption(const QString &caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // Outside a page control the new caption is only stored.
    if (PageControl *control = pageControl())
        control->pageTabChanged(this);
}

void TabSheet::setTabSkin(const QString &section)
{
    if (section == m_tabSkin)
        return;
    m_tabSkin = section;
    if (PageControl *control = pageControl())
        control->pageTabChanged(this);
}

void TabSheet::setTabVisible(bool visible)
{
    if (visible == m_tabVisible)
        return;
    m_tabVisible = visible;
    if (PageControl *control = pageControl())
        control->pageTabChanged(this);
}

int TabSheet::pageIndex() const
{
    const PageControl *control = pageControl();
    // Returns -1 when the page is not held by a page control.
    return control ? control->indexOf(this) : -1;
}

PageControl *TabSheet::pageControl() const
{
    // Pages lie in the tab widget's page stack.
    QWidget *stack = parentWidget();
    // The grandparent must be a PageControl that also lists this page; a widget merely placed
    // under the control's stack is not taken for a page.
    auto *control = stack ? qobject_cast<PageControl *>(stack->parentWidget()) : nullptr;
    return control && control->indexOf(this) >= 0 ? control : nullptr;
}

} // namespace Controls
