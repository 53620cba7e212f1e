#include "skinstyle.h"

#include "elements_p.h"
#include "skinmanager.h"
#include "stateanimations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace Style {

SkinStyle::SkinStyle(SkinManager *manager)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_manager(manager)
    , m_animations(std::make_unique<StateAnimations>())
{
    setObjectName(QStringLiteral("tamo"));
}

SkinStyle::~SkinStyle() = default;

void SkinStyle::install()
{
    if (!qobject_cast<SkinStyle *>(QApplication::style()))
        QApplication::setStyle(new SkinStyle);
}

void SkinStyle::restyle(QWidget *widget)
{
    QStyle *style = widget->style();
    if (!qobject_cast<SkinStyle *>(style)) {
        widget->update();
        return;
    }
    const auto again = [style](QWidget *w) {
        style->unpolish(w);
        style->polish(w);
        w->update();
    };
    again(widget);
    for (QWidget *inner : widget->findChildren<QWidget *>())
        again(inner);
}

SkinLook SkinStyle::look() const
{
    SkinManager *manager = m_manager ? m_manager.data() : SkinManager::defaultManager();
    if (manager != m_attached) {
        if (m_attached)
            disconnect(m_attached, nullptr, this, nullptr);
        m_attached = manager;
        if (manager)
            connect(manager, &SkinManager::skinChanged, this, &SkinStyle::skinChanged);
    }
    return SkinLook(manager);
}

bool SkinStyle::isFading(const QWidget *widget) const
{
    return m_animations->isFading(widget);
}

void SkinStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Controls that still draw themselves are left as they are.
    if (widget->inherits("Controls::SkinnedWidget"))
        return;
    if (qobject_cast<QAbstractButton *>(widget))
        widget->setAttribute(Qt::WA_Hover);
    // Sections with parts that are not opaque show their parent through them.
    if (widget->property("skinSection").isValid() && !widget->isWindow())
        widget->setAttribute(Qt::WA_StyledBackground);
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    polishPalette(widget);
}

void SkinStyle::unpolish(QWidget *widget)
{
    widget->removeEventFilter(this);
    m_animations->forget(widget);
    QProxyStyle::unpolish(widget);
}

bool SkinStyle::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Destroy)
        m_animations->forget(static_cast<QWidget *>(watched));
    // A section named at run time restyles as a style sheet's property selector would.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == "skinSection")
        restyle(static_cast<QWidget *>(watched));
    return QProxyStyle::eventFilter(watched, event);
}

void SkinStyle::polishPalette(QWidget *widget) const
{
    const SkinLook look = this->look();
    if (!look.isActive())
        return;
    // Widgets that draw their own text (labels, edits) read it from the palette.
    QPalette palette = widget->palette();
    const QColor own = widget->property("fontColor").value<QColor>();
    const QColor text
        = own.isValid() ? own : look.textColor(widget, sectionOf(widget), Skin::State::Normal);
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Active, role, text),
            palette.setColor(QPalette::Inactive, role, text);
    // Lines cut into a surface take the skin's border colour for the shadow and its hot colour
    // for the light.
    if (const QColor shadow = look.globalColor("BORDERCOLOR"); shadow.isValid())
        palette.setColor(QPalette::Dark, shadow);
    if (const QColor light = look.globalColor("HOTCOLOR"); light.isValid())
        palette.setColor(QPalette::Light, light);
    widget->setPalette(palette);
}

void SkinStyle::skinChanged()
{
    for (QWidget *widget : QApplication::allWidgets()) {
        if (widget->style() == this) {
            unpolish(widget);
            polish(widget);
            widget->update();
        }
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this };
    if (element == PE_Widget && context.look.isActive() && widget) {
        // A widget that names a section has it as its background.
        if (const QString section = sectionOf(widget); !section.isEmpty()) {
            context.look.paintSection(*painter, section, Skin::State::Normal, option->rect);
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
    const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this };
    switch (element) {
    case CE_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && Buttons::drawPushButton(context, button, painter, widget))
            return;
        break;
    case CE_CheckBox:
    case CE_RadioButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option); button
            && Buttons::drawToggle(context, button, painter, widget, element == CE_RadioButton))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this };
    switch (control) {
    case CC_ToolButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            button && Buttons::drawToolButton(context, button, painter, widget))
            return;
        break;
    default:
        break;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect SkinStyle::subElementRect(
    SubElement element, const QStyleOption *option, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this };
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
    case SE_CheckBoxClickRect:
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            const bool radio
                = element >= SE_RadioButtonIndicator && element <= SE_RadioButtonLayoutItem;
            if (const QRect rect = Buttons::toggleRect(context, element, button, widget, radio);
                rect.isValid())
                return rect;
        }
        break;
    default:
        break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
    SubControl subControl, const QWidget *widget) const
{
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
    const QSize &contents, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this };
    QSize size;
    switch (type) {
    case CT_PushButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            size = Buttons::pushButtonSize(context, button, contents, widget);
        break;
    case CT_ToolButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option))
            size = Buttons::toolButtonSize(context, button, widget);
        break;
    case CT_CheckBox:
    case CT_RadioButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            size = Buttons::toggleSize(context, button, widget, type == CT_RadioButton);
        break;
    default:
        break;
    }
    return size.isValid() ? size : QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int SkinStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Style
