#pragma once

#include "skinlook.h"

#include <QStyle>

class QStyleOption;
class QStyleOptionButton;
class QStyleOptionToolButton;
class QStyleOptionFrame;
class QStyleOptionSpinBox;
class QStyleOptionSlider;
class QStyleOptionComboBox;
class QStyleOptionProgressBar;
class QStyleOptionTab;
class QStyleOptionTabWidgetFrame;

namespace Style {

class StateAnimations;
class TextPictures;

/// What an element's drawing, sizing and hit-testing read: the skin, the fades, the kept
/// captions and the style they are drawn for (its base draws what the skin has no section for).
struct ElementContext
{
    SkinLook look;
    StateAnimations &animations;
    const QStyle *style;
    TextPictures &texts;
};

/// The state a section is drawn in for `option`: at rest when disabled, active when sunken or
/// on, hot under the pointer. `onCounts`: off for parts whose own glyph shows the check.
Skin::State stateOf(const QStyleOption *option, bool onCounts = true);

/// Draws `section` and `content` in the option's state with the section's fade, keyed by the
/// widget and `part`; false when the skin has no such section (the base style draws then).
bool drawFading(const ElementContext &context, QPainter *painter, const QWidget *widget,
    quintptr part, const QRect &rect, const QString &section, Skin::State state,
    const std::function<void(QPainter &, Skin::State, const QRect &)> &content);

/// Marks what has the keyboard: a dotted frame in `color` inside `rect`.
void drawFocusFrame(QPainter &painter, const QRect &rect, const QColor &color);

namespace Buttons {

bool drawPushButton(const ElementContext &context, const QStyleOptionButton *option,
    QPainter *painter, const QWidget *widget);
QSize pushButtonSize(const ElementContext &context, const QStyleOptionButton *option,
    const QSize &contents, const QWidget *widget);

bool drawToolButton(const ElementContext &context, const QStyleOptionToolButton *option,
    QPainter *painter, const QWidget *widget);
QSize toolButtonSize(
    const ElementContext &context, const QStyleOptionToolButton *option, const QWidget *widget);

/// Check and radio boxes: the skin's glyph at the left, the caption beside it.
bool drawToggle(const ElementContext &context, const QStyleOptionButton *option, QPainter *painter,
    const QWidget *widget, bool radio);
/// Where a toggle's parts lie; an invalid rectangle for elements it leaves to the base style.
QRect toggleRect(const ElementContext &context, QStyle::SubElement element,
    const QStyleOptionButton *option, const QWidget *widget, bool radio);
QSize toggleSize(const ElementContext &context, const QStyleOptionButton *option,
    const QWidget *widget, bool radio);

/// An accordion's title bar: its section, the caption indented past the section's borders and
/// the skin's text shadow, softened into a halo by its blur, while hot.
bool drawAccordionTitle(const ElementContext &context, const QStyleOptionButton *option,
    QPainter *painter, const QWidget *widget);

/// The small solid triangle of an arrow button, centred in `rect`, sunk a pixel when pressed.
void drawArrow(QPainter &painter, const QRect &rect, Qt::ArrowType arrow, bool sunken,
    const QColor &color, bool enabled);

} // namespace Buttons

namespace Edits {

/// The field's section as an edit is lit: hot under the pointer or while it has the keyboard.
Skin::State editState(const QStyleOption *option);
/// An edit's frame: its section over the field; false for frameless editors (inside a spin
/// box) and when the base style draws.
bool drawPanel(const ElementContext &context, const QStyleOptionFrame *option, QPainter *painter,
    const QWidget *widget);
/// Where an edit's text goes: inside the section's borders, a pixel in from them.
QRect contentsRect(
    const ElementContext &context, const QStyleOption *option, const QWidget *widget);

bool drawSpinBox(const ElementContext &context, const QStyleOptionSpinBox *option,
    QPainter *painter, const QWidget *widget);
QRect spinBoxRect(const ElementContext &context, const QStyleOptionSpinBox *option,
    QStyle::SubControl subControl, const QWidget *widget);

} // namespace Edits

namespace Scrolls {

/// A scroll bar: the skin's arrows at both ends, the track's two halves meeting under the
/// slider, the slider; each part hot under the pointer and active while pressed.
bool draw(const ElementContext &context, const QStyleOptionSlider *option, QPainter *painter,
    const QWidget *widget);
/// Where a scroll bar's part lies (empty where it has none); nothing when the base style lays
/// it out.
std::optional<QRect> rect(const ElementContext &context, const QStyleOptionSlider *option,
    QStyle::SubControl subControl, const QWidget *widget);
/// The bar's thickness: the skin's scroll button width.
int extent(const ElementContext &context);

} // namespace Scrolls

namespace Combos {

/// A combo box: its field as an edit is lit, the drop-down arrow on the skin's up-down button.
bool drawComboBox(const ElementContext &context, const QStyleOptionComboBox *option,
    QPainter *painter, const QWidget *widget);
/// Where a combo box's parts lie; an invalid rectangle for parts it leaves to the base style.
QRect comboBoxRect(const ElementContext &context, const QStyleOptionComboBox *option,
    QStyle::SubControl subControl, const QWidget *widget);
/// The chosen item's icon and text inside the field, in the field section's text colour.
bool drawLabel(const ElementContext &context, const QStyleOptionComboBox *option, QPainter *painter,
    const QWidget *widget);

} // namespace Combos

namespace Progress {

/// A progress bar and its parts: the section as the groove, its LRGN picture as the filled part.
bool draw(const ElementContext &context, QStyle::ControlElement element,
    const QStyleOptionProgressBar *option, QPainter *painter, const QWidget *widget);

} // namespace Progress

namespace Tabs {

/// A tab: the section its bar names for it, or its edge's (TABTOP, TABBOTTOM …); selected:
/// active, under the pointer: hot.
bool drawTabShape(const ElementContext &context, const QStyleOptionTab *option, QPainter *painter,
    const QWidget *widget);
/// A tab's caption, centred, in its section's text colour.
bool drawTabLabel(const ElementContext &context, const QStyleOptionTab *option, QPainter *painter,
    const QWidget *widget);
/// The page area of a tab widget: the section it names, or its edge's (PAGECONTROL …).
bool drawPageFrame(const ElementContext &context, const QStyleOptionTabWidgetFrame *option,
    QPainter *painter, const QWidget *widget);

} // namespace Tabs

} // namespace Style
