/*
 * Draws Qt's widgets from the active skin by overriding QProxyStyle's entry points over a Fusion
 * base. Each drawing, rectangle and size call builds an ElementContext from look(), the fade
 * animations and the caption picture cache. It passes that context to a helper for the element's
 * kind, and falls back to the base style when the option has another type or the helper declines.
 * look() also keeps a connection to whichever manager it draws from, so skinChanged() re-polishes
 * this style's widgets when the skin changes. polish() fills the palette from the skin and
 * installs an event filter, so setting "skinSection" at run time restyles the widget and its
 * children.
 */
#include "skinstyle.h"

#include "elements_p.h"
#include "propertyread.h"
#include "skinmanager.h"
#include "stateanimations.h"
#include "textpictures.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDynamicPropertyChangeEvent>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace Style {

// Fusion is the base that every element the skin does not handle falls to; with no manager,
// m_manager stays null and look() picks the default manager at each call.
SkinStyle::SkinStyle(SkinManager *manager)
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    , m_manager(manager)
    , m_animations(std::make_unique<StateAnimations>())
    , m_texts(std::make_unique<TextPictures>())
{
    setObjectName(QStringLiteral("tamo"));
}

// Defined here, where StateAnimations and TextPictures are complete types, because std::unique_ptr
// needs complete types to delete them.
SkinStyle::~SkinStyle() = default;

void SkinStyle::install()
{
    // Testing the type rather than the instance leaves an installed SkinStyle in place, even one
    // bound to its own manager; QApplication takes ownership of the new style.
    if (!qobject_cast<SkinStyle *>(QApplication::style()))
        QApplication::setStyle(new SkinStyle);
}

void SkinStyle::restyle(QWidget *widget)
{
    QStyle *style = widget->style();
    // A widget drawn by another style is only repainted; unpolishing and polishing it belong to
    // that style.
    if (!qobject_cast<SkinStyle *>(style)) {
        widget->update();
        return;
    }
    // Unpolish then polish rebuilds hover, styled background, event filter and palette from the
    // widget's current section; the StyleChange event then tells the widget its metrics may have
    // changed, as a style switch would.
    const auto again = [style](QWidget *w) {
        style->unpolish(w);
        style->polish(w);
        QEvent changed(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &changed);
        w->update();
    };
    again(widget);
    // findChildren searches recursively, so every descendant is redone, because text colours of
    // inner widgets may follow an outer widget's section.
    for (QWidget *inner : widget->findChildren<QWidget *>())
        again(inner);
}

SkinLook SkinStyle::look() const
{
    // If the given manager has been destroyed, the QPointer is null and the default manager is
    // used. m_attached is mutable because this runs from const drawing calls. The connection moves
    // only when the manager drawn from differs from the last one, so skinChanged() arrives once
    // per change, from the manager being followed.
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

Skin::State SkinStyle::drawnState(const QWidget *widget) const
{
    return m_animations->drawnState(widget).value_or(Skin::State::Normal);
}

QRect SkinStyle::opaqueBackground(const QWidget *widget) const
{
    // Qt draws no styled background for a widget that paints or fills all of itself.
    if (!widget->testAttribute(Qt::WA_StyledBackground)
        || widget->testAttribute(Qt::WA_OpaquePaintEvent)
        || widget->testAttribute(Qt::WA_NoSystemBackground))
        return {};
    // With no active skin Fusion draws the background, so no part is reported opaque.
    const SkinLook look = this->look();
    if (!look.isActive())
        return {};
    // As drawPrimitive() draws PE_Widget.
    return look.opaqueRows(
        sectionOf(widget), Skin::State::Normal, widget->size(), widget->devicePixelRatio());
}

void SkinStyle::polish(QWidget *widget)
{
    QProxyStyle::polish(widget);
    // Hover events let buttons follow the pointer, which the hot state needs.
    if (qobject_cast<QAbstractButton *>(widget))
        widget->setAttribute(Qt::WA_Hover);
    // Sections with parts that are not opaque show their parent through them. A section whose
    // painting does nothing at rest gets no background: Qt then spares the painter it opens.
    if (widget->property("skinSection").isValid() && !widget->isWindow()) {
        widget->setAttribute(Qt::WA_StyledBackground,
            look().paintsOrReports(sectionOf(widget), Skin::State::Normal));
    }
    // Removing first leaves a single installation when restyle() or skinChanged() polishes a
    // widget again.
    widget->removeEventFilter(this);
    widget->installEventFilter(this);
    // UniqueConnection keeps repeated polishes from stacking connections; a destroyed widget's
    // fade state is dropped even if unpolish() never ran.
    connect(widget, &QObject::destroyed, m_animations.get(), &StateAnimations::forgetObject,
        Qt::UniqueConnection);
    polishPalette(widget);
}

void SkinStyle::unpolish(QWidget *widget)
{
    widget->removeEventFilter(this);
    // The skin's colours go with the skin: the widget takes its parent's palette again.
    if (widget->testAttribute(Qt::WA_SetPalette))
        widget->setPalette(QPalette());
    // With its fade state gone, drawnState() reports the widget at rest until it is drawn again.
    m_animations->forget(widget);
    QProxyStyle::unpolish(widget);
}

bool SkinStyle::eventFilter(QObject *watched, QEvent *event)
{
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
    // A valid "fontColor" property on the widget wins over the section's text colour.
    const QColor own = widget->property("fontColor").value<QColor>();
    const QColor text
        = own.isValid() ? own : look.textColor(widget, sectionOf(widget), Skin::State::Normal);
    // Only the Active and Inactive groups change, so disabled text keeps the palette's own colour.
    for (const QPalette::ColorRole role :
        { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Active, role, text),
            palette.setColor(QPalette::Inactive, role, text);
    // Selected items and text take the skin's selection colours.
    if (const QColor selection = look.ownFillColor(QStringLiteral("SELECTION"));
        selection.isValid())
        palette.setColor(QPalette::Highlight, selection);
    // Each colour the skin lacks comes back invalid and leaves the palette's value as it was.
    if (const QColor selected = look.ownTextColor(QStringLiteral("SELECTION"), Skin::State::Normal);
        selected.isValid())
        palette.setColor(QPalette::HighlightedText, selected);
    // Runs after the shared roles are set, so an edit's Text colour replaces the one set above.
    if (qobject_cast<QLineEdit *>(widget))
        polishEditPalette(look, widget, palette);
    // Lines cut into a surface take the skin's border colour for the shadow and its hot colour
    // for the light.
    if (const QColor shadow = look.globalColor("BORDERCOLOR"); shadow.isValid())
        palette.setColor(QPalette::Dark, shadow);
    if (const QColor light = look.globalColor("HOTCOLOR"); light.isValid())
        palette.setColor(QPalette::Light, light);
    // setPalette() marks the widget with WA_SetPalette, which unpolish() checks before giving the
    // inherited palette back.
    widget->setPalette(palette);
}

// An edit's text is its own section's colour, else the application's: inherited light captions
// would vanish on a white field. The section shows through.
void SkinStyle::polishEditPalette(const SkinLook &look, QWidget *edit, QPalette &palette) const
{
    QWidget *parent = edit->parentWidget();
    const bool inCombo = qobject_cast<QComboBox *>(parent);
    // A line edit inside a combo box or spin box takes its colour from that outer widget: inside a
    // QComboBox, sectionOf is asked about the combo with COMBOBOX; inside a spin box, about the
    // spin box with EDIT; a lone edit, about itself with EDIT.
    QWidget *field = inCombo || qobject_cast<QAbstractSpinBox *>(parent) ? parent : edit;
    const QColor own = look.ownTextColor(
        sectionOf(field, inCombo ? QStringLiteral("COMBOBOX") : QStringLiteral("EDIT")),
        Skin::State::Normal);
    const QColor text
        = own.isValid() ? own : QApplication::palette(edit).color(QPalette::Active, QPalette::Text);
    for (const auto group : { QPalette::Active, QPalette::Inactive })
        palette.setColor(group, QPalette::Text, text);
    palette.setBrush(QPalette::Base, Qt::transparent);
    palette.setBrush(QPalette::Window, Qt::transparent);
}

void SkinStyle::skinChanged()
{
    // Metrics follow the skin as they would a new style. Qt polishes a widget it has not
    // polished yet when the widget is first shown, by then with this skin: polishing it here too
    // would do that work twice.
    for (QWidget *widget : QApplication::allWidgets()) {
        // Only widgets drawn by this instance are touched; another SkinStyle handles its own
        // widgets.
        if (widget->style() == this) {
            if (widget->testAttribute(Qt::WA_WState_Polished)) {
                unpolish(widget);
                polish(widget);
            }
            // Every widget of this style, polished or not, gets the StyleChange and a repaint.
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(widget, &changed);
            widget->update();
        }
    }
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
    QPainter *painter, const QWidget *widget) const
{
    // Built per call; look() here also moves the skin-change connection if the followed manager
    // changed.
    const ElementContext context { look(), *m_animations, this, *m_texts };
    if (element == PE_PanelLineEdit) {
        if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            frame && Edits::drawPanel(context, frame, painter, widget))
            return;
    }
    // A pop-up window's panel: its section over the section's own colour, as nothing lies
    // behind a window.
    if ((element == PE_PanelMenu || element == PE_FrameMenu) && context.look.isActive() && widget) {
        // When the skin has no section for this pop-up, Fusion draws both elements.
        if (const QString section = sectionOf(widget); context.look.indexOf(section) >= 0) {
            // PE_FrameMenu returns with nothing drawn: the section painted for PE_PanelMenu is the
            // whole look, with no frame line over it.
            if (element == PE_PanelMenu) {
                painter->fillRect(option->rect, context.look.ownFillColor(section));
                context.look.paintSection(*painter, section, Skin::State::Normal, option->rect);
            }
            return;
        }
    }
    // A selected item (a calendar's day) lies on the skin's selection section.
    if (element == PE_PanelItemViewItem && option->state & State_Selected
        && context.look.paintSection(
            *painter, QStringLiteral("SELECTION"), Skin::State::Normal, option->rect))
        return;
    if (element == PE_FrameTabWidget) {
        if (const auto *frame = qstyleoption_cast<const QStyleOptionTabWidgetFrame *>(option);
            frame && Tabs::drawPageFrame(context, frame, painter, widget))
            return;
    }
    // Skinned tabs join their page with no base line of their own.
    if (element == PE_FrameTabBarBase && context.look.isActive())
        return;
    // The focus rectangle takes WindowText, which polishPalette() fills from the skin's text
    // colour.
    if (element == PE_FrameFocusRect && context.look.isActive()) {
        drawFocusFrame(*painter, option->rect, option->palette.color(QPalette::WindowText));
        return;
    }
    // An empty section name leaves the background to the base style.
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
    const ElementContext context { look(), *m_animations, this, *m_texts };
    // The base style does not know this custom element. With no skin or a declining helper, it is
    // drawn as a push button from the same option, and the return keeps the base style from ever
    // being asked for CE_AccordionTitle.
    if (element == CE_AccordionTitle) {
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
            button && Buttons::drawAccordionTitle(context, button, painter, widget))
            return;
        // Without the skin the title bar is a push button.
        QProxyStyle::drawControl(CE_PushButton, option, painter, widget);
        return;
    }
    switch (element) {
    // Only a widget for which readProperty() finds "skinSection" drops the frame; a widget drawn
    // from its kind's section alone keeps Fusion's frame line.
    case CE_ShapedFrame:
        // A widget drawn from a section has no frame line of its own; the section is its look.
        if (context.look.isActive() && readProperty(widget, "skinSection").isValid())
            return;
        break;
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
    case CE_TabBarTabShape:
    case CE_TabBarTabLabel:
        if (const auto *tab = qstyleoption_cast<const QStyleOptionTab *>(option); tab
            && (element == CE_TabBarTabShape ? Tabs::drawTabShape(context, tab, painter, widget)
                                             : Tabs::drawTabLabel(context, tab, painter, widget)))
            return;
        break;
    case CE_ComboBoxLabel:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            combo && Combos::drawLabel(context, combo, painter, widget))
            return;
        break;
    case CE_ProgressBar:
    case CE_ProgressBarGroove:
    case CE_ProgressBarContents:
    case CE_ProgressBarLabel:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionProgressBar *>(option);
            bar && Progress::draw(context, element, bar, painter, widget))
            return;
        break;
    default:
        break;
    }
    // Also reached by every case whose option has another type or whose helper returns false.
    QProxyStyle::drawControl(element, option, painter, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this, *m_texts };
    switch (control) {
    case CC_SpinBox:
        if (const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option);
            spin && Edits::drawSpinBox(context, spin, painter, widget))
            return;
        break;
    case CC_ScrollBar:
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
            bar && Scrolls::draw(context, bar, painter, widget))
            return;
        break;
    case CC_ToolButton:
        if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
            button && Buttons::drawToolButton(context, button, painter, widget))
            return;
        break;
    case CC_ComboBox:
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option);
            combo && Combos::drawComboBox(context, combo, painter, widget))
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
    const ElementContext context { look(), *m_animations, this, *m_texts };
    switch (element) {
    case SE_LineEditContents:
        if (const QRect rect = Edits::contentsRect(context, option, widget); rect.isValid())
            return rect;
        break;
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
    case SE_CheckBoxClickRect:
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
    case SE_RadioButtonClickRect:
        if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option)) {
            // In Qt's SubElement enum the check-box elements come before SE_RadioButtonIndicator,
            // and the four radio cases lie inside the range, so of the eight cases only the radio
            // ones test true.
            const bool radio
                = element >= SE_RadioButtonIndicator && element <= SE_RadioButtonLayoutItem;
            // An invalid rect from the helper leaves the element to Fusion's geometry.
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
    const ElementContext context { look(), *m_animations, this, *m_texts };
    if (control == CC_ScrollBar) {
        if (const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option)) {
            // Scrolls::rect answers with an optional rather than an invalid rect, so any rect it
            // returns, even an empty one, is used.
            if (const auto rect = Scrolls::rect(context, bar, subControl, widget))
                return *rect;
        }
    }
    if (control == CC_SpinBox) {
        if (const auto *spin = qstyleoption_cast<const QStyleOptionSpinBox *>(option)) {
            // The spin box and combo box helpers signal no answer with an invalid rect instead.
            if (const QRect rect = Edits::spinBoxRect(context, spin, subControl, widget);
                rect.isValid())
                return rect;
        }
    }
    if (control == CC_ComboBox) {
        if (const auto *combo = qstyleoption_cast<const QStyleOptionComboBox *>(option)) {
            if (const QRect rect = Combos::comboBoxRect(context, combo, subControl, widget);
                rect.isValid())
                return rect;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
    const QSize &contents, const QWidget *widget) const
{
    const ElementContext context { look(), *m_animations, this, *m_texts };
    // A default QSize is invalid, so a case whose cast fails or whose helper returns an invalid
    // size falls to the base style below.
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

void SkinStyle::drawItemText(QPainter *painter, const QRect &rect, int flags,
    const QPalette &palette, bool enabled, const QString &text, QPalette::ColorRole textRole) const
{
    // Labels' and the base style's captions are kept as pictures. A disabled caption may take
    // more of the palette than its role's colour, so it is drawn as it is.
    const QBrush brush = textRole == QPalette::NoRole ? QBrush() : palette.brush(textRole);
    // These captions are drawn by the base style without a cached picture: a disabled caption, a
    // missing painter, or a role whose brush is not a solid colour that could key the picture.
    if (!enabled || !painter
        || (textRole != QPalette::NoRole && brush.style() != Qt::SolidPattern)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The text, flags and brush colour as RGBA key the picture that m_texts keeps; the lambda lets
    // it have the base style draw the caption onto the painter and rect it passes.
    m_texts->draw(
        *painter, rect, { text, flags, brush.color().rgba() }, [&](QPainter &p, const QRect &r) {
            QProxyStyle::drawItemText(&p, r, flags, palette, enabled, text, textRole);
        });
}

int SkinStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    // Every metric comes from the base style; the skin changes none here.
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    // A held button steps once, then after a pause again and again.
    if (look().isActive()) {
        // Both values are milliseconds: held for one second, a spin button steps at the press,
        // then from 400 ms every 50 ms, about twelve more steps in all.
        if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
            return 400;
        if (hint == SH_SpinBox_ClickAutoRepeatRate)
            return 50;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace Style
