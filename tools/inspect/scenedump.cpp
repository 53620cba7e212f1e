/*
 * Turns a live window and its object tree into JSON: a "window" object for the window itself and
 * an "objects" array with one entry for each listed descendant. collect walks the tree depth-first
 * in child order, and entryOf builds each entry. An entry's parent is its nearest listed ancestor,
 * or the window, so unnamed containers are skipped while their named descendants still appear.
 * Positions are given relative to that parent, or to the form's client area when the parent is the
 * window. findNamed resolves a name against the same window.
 */
#include "scenedump.h"

#include "kindkeys.h"

#include "controls/form.h"
#include "controls/formclient.h"
#include "controls/windowskinprovider.h"
#include "style/skinstyle.h"

#include <QApplication>
#include <QJsonArray>
#include <QScreen>
#include <QWidget>

namespace Inspect {

namespace {

// The form's client area is part of the window, not an object of its own.
bool isListed(const QObject *object)
{
    // Listed means it has a name, is not the form's client widget, and its name does not begin
    // with "qt_".
    return !object->objectName().isEmpty() && !qobject_cast<const Controls::FormClient *>(object)
        && !object->objectName().startsWith(QLatin1String("qt_"));
}

// Walks up from the parent and stops at the first object that is either the window or listed. The
// window test comes first, so the window is returned whatever its name. Null means neither was
// met, as for the window itself or an object outside it.
const QObject *namedAncestor(const QObject *object, const QWidget *window)
{
    for (const QObject *p = object->parent(); p; p = p->parent()) {
        if (p == window || isListed(p))
            return p;
    }
    return nullptr;
}

QString shortClassName(const QObject *object)
{
    const QString name = QLatin1String(object->metaObject()->className());
    // Drops any namespace qualification. For "Controls::Form" the last ':' is at index 9, so
    // mid(10) gives "Form". With no colon, lastIndexOf gives -1 and mid(0) keeps the whole name.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString textOf(const QObject *object)
{
    // "caption" wins over "text". The first property that exists is returned even if it is empty,
    // and an object with neither gives an empty string.
    for (const char *property : { "caption", "text" }) {
        const QVariant value = object->property(property);
        if (value.isValid())
            return value.toString();
    }
    return {};
}

QJsonObject fontOf(const QWidget *widget)
{
    // QFontInfo reports the resolved font, so pixelSize is filled in even when the font was
    // specified in points.
    const QFontInfo info(widget->font());
    // The colour the text is drawn in: the skin style puts it in the palette.
    const QColor color = widget->palette().color(QPalette::Active, widget->foregroundRole());
    return {
        // The layout's face, which fontconfig may draw with a metric-compatible substitute.
        { QStringLiteral("family"), widget->font().family() },
        { QStringLiteral("pixelSize"), info.pixelSize() },
        { QStringLiteral("bold"), info.bold() },
        { QStringLiteral("color"), color.name() },
    };
}

QJsonObject entryOf(const QObject *object, const QWidget *window)
{
    const QObject *parent = namedAncestor(object, window);
    // A missing ancestor becomes JSON null rather than an empty name.
    QJsonObject entry {
        { QStringLiteral("name"), object->objectName() },
        { QStringLiteral("class"), shortClassName(object) },
        { QStringLiteral("parent"), parent ? QJsonValue(parent->objectName()) : QJsonValue() },
        { QStringLiteral("text"), textOf(object) },
        { QStringLiteral("skinSection"), object->property("skinSection").toString() },
    };
    const auto *widget = qobject_cast<const QWidget *>(object);
    QPoint pos;
    // Only widgets under a widget ancestor get a position. Other objects, and widgets whose listed
    // ancestor is not a widget, stay at (0,0).
    if (widget && parent && parent->isWidgetType()) {
        // Positions in the window are client positions, as the layout gives them.
        const auto *client
            = parent == window ? window->findChild<const Controls::FormClient *>() : nullptr;
        // The target must be an ancestor for mapTo. When the window has no FormClient, the mapping
        // falls back to the window itself.
        pos = widget->mapTo(client ? client : static_cast<const QWidget *>(parent), QPoint());
    }
    entry.insert(QStringLiteral("x"), pos.x());
    entry.insert(QStringLiteral("y"), pos.y());
    // Non-widget objects report zero size, invisible and enabled, so every entry carries the same
    // keys.
    entry.insert(QStringLiteral("width"), widget ? widget->width() : 0);
    entry.insert(QStringLiteral("height"), widget ? widget->height() : 0);
    entry.insert(QStringLiteral("visible"), widget && widget->isVisible());
    entry.insert(QStringLiteral("enabled"), !widget || widget->isEnabled());
    // Non-widgets get a null font.
    entry.insert(QStringLiteral("font"), widget ? QJsonValue(fontOf(widget)) : QJsonValue());
    // The state the skin style draws a control's section in.
    if (const auto *style
        = widget ? qobject_cast<const Style::SkinStyle *>(widget->style()) : nullptr;
        style && object->property("skinSection").isValid())
        entry.insert(QStringLiteral("skinState"), int(style->drawnState(widget)));
    // Called last, so any key addKindKeys inserts under an existing name replaces the common
    // value.
    addKindKeys(object, entry);
    return entry;
}

void collect(const QObject *object, const QWidget *window, QJsonArray &objects)
{
    // Unlisted children are not emitted but are still descended into, so a named widget inside an
    // unnamed container is found. The window itself is never emitted here.
    for (const QObject *child : object->children()) {
        if (isListed(child))
            objects.append(entryOf(child, window));
        collect(child, window, objects);
    }
}

// The minimise, maximise and close buttons the skin provider draws, in window coordinates;
// none while the window system draws the frame.
QJsonArray captionButtons(const QWidget *window)
{
    QJsonArray buttons;
    const auto *provider = Controls::WindowSkinProvider::of(window);
    const auto *form = qobject_cast<const Controls::Form *>(window);
    // The array stays empty unless the window is a Form with a skinned frame and a provider.
    if (!provider || !form || !form->hasSkinnedFrame())
        return buttons;
    const Controls::TitleBarLayout layout = provider->titleBarLayout();
    const std::pair<Controls::TitleBarLayout::Button, const char *> kinds[] = {
        { Controls::TitleBarLayout::Minimize, "minimize" },
        { Controls::TitleBarLayout::Maximize, "maximize" },
        { Controls::TitleBarLayout::Close, "close" },
    };
    // Buttons come in the order minimise, maximise, close. A button with an empty rect is left
    // out, so a layout without a maximise button yields two entries.
    for (const auto &[button, kind] : kinds) {
        const QRect rect = layout.buttonRect(button);
        if (rect.isEmpty())
            continue;
        buttons.append(QJsonObject {
            { QStringLiteral("kind"), QLatin1String(kind) },
            { QStringLiteral("x"), rect.x() },
            { QStringLiteral("y"), rect.y() },
            { QStringLiteral("width"), rect.width() },
            { QStringLiteral("height"), rect.height() },
        });
    }
    return buttons;
}

// The control with the keyboard focus: an editor inside a composite control has no name of its
// own, so the nearest named ancestor stands for it.
QJsonValue focusName(const QWidget *window)
{
    // Starts at the application's focus widget and climbs. The result is null when nothing has
    // focus or no ancestor qualifies.
    for (const QObject *object = QApplication::focusWidget(); object; object = object->parent()) {
        // The window counts when it has any name at all, even one that isListed would reject.
        if (isListed(object) || (object == window && !window->objectName().isEmpty()))
            return object->objectName();
    }
    return QJsonValue::Null;
}

QJsonObject windowEntry(const QWidget *window)
{
    const auto *form = qobject_cast<const Controls::Form *>(window);
    const QMargins frame = form ? form->frameMargins() : QMargins();
    // A window that is not a Form reports no frame and its whole size as the client size.
    const QSize client = form ? form->clientSize() : window->size();
    // With no screen, the screen dimensions are reported as 0.
    const QScreen *screen = window->screen();
    const Qt::WindowFlags flags = window->windowFlags();
    return {
        { QStringLiteral("name"), window->objectName() },
        { QStringLiteral("class"), shortClassName(window) },
        { QStringLiteral("title"), window->windowTitle() },
        { QStringLiteral("x"), window->x() },
        { QStringLiteral("y"), window->y() },
        { QStringLiteral("clientWidth"), client.width() },
        { QStringLiteral("clientHeight"), client.height() },
        { QStringLiteral("frameLeft"), frame.left() },
        { QStringLiteral("frameTop"), frame.top() },
        { QStringLiteral("outerWidth"), window->width() },
        { QStringLiteral("outerHeight"), window->height() },
        { QStringLiteral("screenWidth"), screen ? screen->geometry().width() : 0 },
        { QStringLiteral("screenHeight"), screen ? screen->geometry().height() : 0 },
        { QStringLiteral("resizable"), window->minimumSize() != window->maximumSize() },
        { QStringLiteral("minimizeButton"), flags.testFlag(Qt::WindowMinimizeButtonHint) },
        { QStringLiteral("maximizeButton"), flags.testFlag(Qt::WindowMaximizeButtonHint) },
        { QStringLiteral("captionButtons"), captionButtons(window) },
        { QStringLiteral("focus"), focusName(window) },
    };
}

} // namespace

// The window is the root of the walk, so it appears only under "window" and never in "objects".
QJsonObject dumpScene(const QWidget *window)
{
    QJsonArray objects;
    collect(window, window, objects);
    return { { QStringLiteral("window"), windowEntry(window) },
        { QStringLiteral("objects"), objects } };
}

QObject *findNamed(QWidget *window, const QString &name)
{
    // The window is checked first. findChild searches recursively and returns null when nothing
    // matches; when several objects share the name, one of them is returned.
    if (window->objectName() == name)
        return window;
    return window->findChild<QObject *>(name);
}

} // namespace Inspect
