#include "elements_p.h"
#include "propertyread.h"

#include <QPainter>
#include <QStyleOptionTab>
#include <QTabBar>
#include <QTabWidget>

namespace Style::Tabs {

namespace {

bool vertical(QTabBar::Shape shape)
{
    return shape == QTabBar::RoundedWest || shape == QTabBar::RoundedEast
        || shape == QTabBar::TriangularWest || shape == QTabBar::TriangularEast;
}

// The skin's section for tabs along each edge.
QString edgeTabSection(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return QStringLiteral("TABBOTTOM");
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return QStringLiteral("TABLEFT");
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return QStringLiteral("TABRIGHT");
    default:
        return QStringLiteral("TABTOP");
    }
}

// The skin's section for the page area beside tabs along each edge.
QString edgePageSection(QTabBar::Shape shape)
{
    switch (shape) {
    case QTabBar::RoundedSouth:
    case QTabBar::TriangularSouth:
        return QStringLiteral("PAGECONTROLBOTTOM");
    case QTabBar::RoundedWest:
    case QTabBar::TriangularWest:
        return QStringLiteral("PAGECONTROLLEFT");
    case QTabBar::RoundedEast:
    case QTabBar::TriangularEast:
        return QStringLiteral("PAGECONTROLRIGHT");
    default:
        return QStringLiteral("PAGECONTROL");
    }
}

// A tab's section: the one its bar names for it in "tabSections", else the one it names for all
// its tabs in "tabSection", else its edge's.
std::optional<QString> tabSection(
    const ElementContext &context, const QStyleOptionTab *option, const QWidget *widget)
{
    if (!context.look.isActive())
        return std::nullopt;
    if (const auto *bar = qobject_cast<const QTabBar *>(widget)) {
        const QStringList named = bar->property("tabSections").toStringList();
        const int index = bar->tabAt(option->rect.center());
        if (index >= 0 && index < named.size() && !named.at(index).isEmpty())
            return named.at(index);
        if (const QString all = bar->property("tabSection").toString(); !all.isEmpty())
            return all;
    }
    return context.look.sectionFor(widget, edgeTabSection(option->shape));
}

Skin::State tabState(const QStyleOption *option)
{
    if (!(option->state & QStyle::State_Enabled))
        return Skin::disabledState;
    if (option->state & QStyle::State_Selected)
        return Skin::State::Active;
    if (option->state & QStyle::State_MouseOver)
        return Skin::State::Hot;
    return Skin::State::Normal;
}

} // namespace

bool drawTabShape(const ElementContext &context, const QStyleOptionTab *option, QPainter *painter,
    const QWidget *widget)
{
    const auto section = tabSection(context, option, widget);
    if (!section)
        return false;
    context.look.paintSection(*painter, *section, tabState(option), option->rect);
    return true;
}

bool drawTabLabel(const ElementContext &context, const QStyleOptionTab *option, QPainter *painter,
    const QWidget *widget)
{
    // Upright captions on side tabs are the base style's: it turns them with the tab.
    const auto section = tabSection(context, option, widget);
    if (!section || vertical(option->shape))
        return false;
    const QColor color = context.look.textColor(widget, *section, tabState(option));
    painter->save();
    painter->setPen(color);
    painter->drawText(option->rect, Qt::AlignCenter | Qt::TextShowMnemonic, option->text);
    painter->restore();
    if (option->state & QStyle::State_HasFocus && option->state & QStyle::State_KeyboardFocusChange)
        drawFocusFrame(*painter, option->rect.adjusted(3, 3, -3, -3), color);
    return true;
}

bool drawPageFrame(const ElementContext &context, const QStyleOptionTabWidgetFrame *option,
    QPainter *painter, const QWidget *widget)
{
    const auto section = context.look.sectionFor(widget, edgePageSection(option->shape));
    if (!section)
        return false;
    // A control that keeps a picture of itself draws its page area into it once; the area's
    // layer, as large as the control, would be kept twice.
    const bool keptElsewhere = readProperty(widget, "keepsPicture").toBool();
    context.look.paintSection(
        *painter, *section, Skin::State::Normal, option->rect, !keptElsewhere);
    return true;
}

} // namespace Style::Tabs
