#include "actions.h"
#include "scenedump.h"
#include "screenconfig.h"

#include "app/Unit1.h"
#include "app/environment.h"
#include "app/firstframe.h"
#include "app/startup.h"
#include "app/startupwarmup.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cstdio>

namespace {

constexpr char usage[] = "usage: tamo-inspect [--unskinned | --skin FILE] [--do ACTION]... "
                         "[--dump FILE|-] [--shot FILE.png]\n"
                         "ACTION:  click:NAME[@X,Y]  hover:NAME@X,Y  wait:MS  type:NAME:TEXT  "
                         "shot:FILE.png\n"
                         "         key:NAME:SEQUENCE  wheel:NAME@X,Y:STEPS  press:NAME[@X,Y]  "
                         "release:NAME[@X,Y]\n";

struct Options
{
    QList<Inspect::Action> actions;
    QString dump;
    QString shot;
    QString skinFile;
    bool unskinned = false;
};

int fail(const QString &message, int code = 2)
{
    std::fprintf(stderr, "tamo-inspect: %s\n", qPrintable(message));
    return code;
}

std::variant<Options, QString> parseArguments(const QStringList &args)
{
    Options options;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        if (arg == QLatin1String("--unskinned")) {
            options.unskinned = true;
            continue;
        }
        if (i + 1 >= args.size())
            return QStringLiteral("\"%1\" needs a value").arg(arg);
        const QString &value = args.at(++i);
        if (arg == QLatin1String("--do")) {
            auto action = Inspect::parseAction(value);
            if (auto *error = std::get_if<QString>(&action))
                return *error;
            options.actions.append(std::get<Inspect::Action>(action));
        } else if (arg == QLatin1String("--dump")) {
            options.dump = value;
        } else if (arg == QLatin1String("--shot")) {
            options.shot = value;
        } else if (arg == QLatin1String("--skin")) {
            options.skinFile = value;
        } else {
            return QStringLiteral("unknown argument \"%1\"").arg(arg);
        }
    }
    if (options.unskinned && !options.skinFile.isEmpty())
        return QStringLiteral("--unskinned and --skin exclude each other");
    return options;
}

// Pop-ups open over the window (a calculator) are windows of their own: drawn in where they are.
bool saveShot(QWidget *window, const QString &file)
{
    QPixmap shot = window->grab();
    QPainter painter(&shot);
    for (QWidget *popup : QApplication::topLevelWidgets()) {
        if (popup != window && popup->isVisible() && popup->windowType() == Qt::Popup)
            painter.drawPixmap(popup->pos() - window->pos(), popup->grab());
    }
    painter.end();
    return shot.save(file, "PNG");
}

// The point of `widget` in its window, from a point relative to it (its centre by default).
QPoint windowPoint(QWidget *widget, const std::optional<QPoint> &at)
{
    return widget->mapTo(widget->window(), at.value_or(widget->rect().center()));
}

// Controls that read where the pointer is (hot-tracked tabs) see it there too.
// Wayland lets no client place the pointer; there the moves Qt is given are all there is.
void movePointer(QWindow *handle, QPoint at)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland"))
        QCursor::setPos(handle->mapToGlobal(at));
    QTest::mouseMove(handle, at);
}

// The widget that takes the focus for `widget`: the end of its focus proxies.
QWidget *focusTaker(QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// Keys go to the focus widget of the active window, so the window is activated first. The
// reason is neither a click's nor a Tab's: those would move an edit's cursor or select all its
// text, and the keys are to act on the control as it is.
QString giveFocus(QWidget *window, QWidget *target, const QString &name)
{
    QWidget *taker = focusTaker(target);
    if (taker->focusPolicy() == Qt::NoFocus)
        return QStringLiteral("\"%1\" takes no keyboard focus").arg(name);
    // Qt would focus a hidden control all the same, and Tab would go on from there.
    if (!target->isVisible() || !target->isEnabled())
        return QStringLiteral("\"%1\" is %2: it cannot take the keyboard focus")
            .arg(name, target->isVisible() ? QStringLiteral("disabled") : QStringLiteral("hidden"));
    if (!window->isActiveWindow()) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window, 2000))
            return QStringLiteral("the window could not be activated for the keys to \"%1\"")
                .arg(name);
    }
    target->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
    if (QApplication::focusWidget() != taker)
        return QStringLiteral("\"%1\" did not take the keyboard focus").arg(name);
    return {};
}

// QTest's keys carry the text of the unshifted key; a held Shift gives a capital, as a
// keyboard does.
void pressKeys(QWindow *handle, const QKeySequence &keys)
{
    for (int i = 0; i < keys.count(); ++i) {
        const QKeyCombination key = keys[i];
        const char ascii = QTest::keyToAscii(key.key());
        QString text = ascii ? QString(QLatin1Char(ascii)) : QString();
        if (key.keyboardModifiers() & Qt::ShiftModifier)
            text = text.toUpper();
        QTest::sendKeyEvent(QTest::Click, handle, key.key(), text, key.keyboardModifiers());
    }
}

// QTest has no wheel for a window, and the window system's entry point is private Qt. The
// window's own handler does what the window system would: it gives the event to the widget
// under the point, and its parents get it while none accepts it. Qt propagates only spontaneous
// wheel events, as real ones are, and sendEvent() clears the flag; so, as QTest does with its
// key events, the event is flagged and handed to notify().
void turnWheel(QWindow *handle, QPoint at, int steps)
{
    const QPointF global = handle->mapToGlobal(QPointF(at));
    for (int i = 0; i < qAbs(steps); ++i) {
        QWheelEvent event(QPointF(at), global, QPoint(), QPoint(0, steps > 0 ? 120 : -120),
            QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers(),
            Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        QCoreApplication::instance()->notify(handle, &event);
        QCoreApplication::processEvents();
    }
}

QString run(QWidget *window, const Inspect::Action &action)
{
    using Inspect::Action;
    QWidget *target = nullptr;
    if (action.kind != Action::Wait && action.kind != Action::Shot) {
        QObject *object = Inspect::findNamed(window, action.name);
        target = qobject_cast<QWidget *>(object);
        if (!target)
            return object ? QStringLiteral("\"%1\" is not a control").arg(action.name)
                          : QStringLiteral("no object named \"%1\"").arg(action.name);
    }
    QWindow *handle = window->windowHandle();
    const bool pointing = action.kind == Action::Click || action.kind == Action::Hover
        || action.kind == Action::Wheel || action.kind == Action::Press
        || action.kind == Action::Release;
    static bool pointerInside = false;
    if (!pointerInside && pointing) {
        // Enter events come from a change of widget under the pointer, so the pointer
        // first lands on the window's own frame.
        pointerInside = true;
        QTest::mouseMove(handle, QPoint(0, 0));
    }
    // A press holds the button until its release: moves between them drag.
    static bool buttonHeld = false;
    switch (action.kind) {
    case Action::Click:
        movePointer(handle, windowPoint(target, action.at));
        QTest::mouseClick(handle, Qt::LeftButton, {}, windowPoint(target, action.at));
        break;
    case Action::Hover:
        movePointer(handle, windowPoint(target, action.at));
        break;
    case Action::Press:
        if (buttonHeld)
            return QStringLiteral("press on \"%1\": the button is already held").arg(action.name);
        buttonHeld = true;
        movePointer(handle, windowPoint(target, action.at));
        QTest::mousePress(handle, Qt::LeftButton, {}, windowPoint(target, action.at));
        break;
    case Action::Release:
        if (!buttonHeld)
            return QStringLiteral("release on \"%1\": no press holds the button").arg(action.name);
        buttonHeld = false;
        movePointer(handle, windowPoint(target, action.at));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, windowPoint(target, action.at));
        break;
    case Action::Wheel:
        movePointer(handle, windowPoint(target, action.at));
        turnWheel(handle, windowPoint(target, action.at), action.steps);
        break;
    case Action::Key:
        if (const QString error = giveFocus(window, target, action.name); !error.isEmpty())
            return error;
        pressKeys(handle, action.keys);
        break;
    case Action::Wait:
        QTest::qWait(action.milliseconds);
        break;
    case Action::Type:
        QTest::keyClicks(target, action.text);
        break;
    case Action::Shot:
        if (!saveShot(window, action.text))
            return QStringLiteral("cannot write \"%1\"").arg(action.text);
        break;
    }
    QCoreApplication::processEvents();
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    Inspect::chooseScreen();
    App::prepareEnvironment();
    App::prepareApplication();
    App::StartupWarmUp warmUp;
    QApplication application(argc, argv);
    const auto parsed = parseArguments(QCoreApplication::arguments());
    if (const auto *error = std::get_if<QString>(&parsed)) {
        std::fputs(usage, stderr);
        return fail(*error);
    }
    const Options &options = std::get<Options>(parsed);
    // The look of a window whose skin failed, in the style a plain Qt application has.
    if (options.unskinned)
        QApplication::setStyle(QStringLiteral("Fusion"));
    else if (options.skinFile.isEmpty())
        warmUp.preloadInternalSkin();

    warmUp.waitForFonts();

    TfrmStart frmStart(nullptr,
        options.unskinned ? TfrmStart::Look::Unskinned : TfrmStart::Look::Skinned,
        options.skinFile);
    App::FirstFrame firstFrame(&frmStart);
    QEventLoop waiting;
    QObject::connect(&firstFrame, &App::FirstFrame::painted, &waiting, &QEventLoop::quit);
    QTimer::singleShot(10000, &waiting, &QEventLoop::quit);
    frmStart.show();
    if (!firstFrame.isPainted())
        waiting.exec();
    if (!firstFrame.isPainted())
        return fail(QStringLiteral("the window painted no frame within 10 s"), 1);

    for (const Inspect::Action &action : options.actions) {
        if (const QString error = run(&frmStart, action); !error.isEmpty())
            return fail(error, error.startsWith(QLatin1String("cannot")) ? 1 : 2);
    }
    if (!options.shot.isEmpty() && !saveShot(&frmStart, options.shot))
        return fail(QStringLiteral("cannot write \"%1\"").arg(options.shot), 1);
    if (!options.dump.isEmpty()) {
        const QByteArray json = QJsonDocument(Inspect::dumpScene(&frmStart)).toJson();
        if (options.dump == QLatin1String("-")) {
            std::fwrite(json.constData(), 1, size_t(json.size()), stdout);
        } else {
            QFile file(options.dump);
            if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size())
                return fail(QStringLiteral("cannot write \"%1\"").arg(options.dump), 1);
        }
    }
    return 0;
}
