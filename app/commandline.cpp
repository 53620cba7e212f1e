/*
 * Turns the command line into either run options or a text to print with an exit code, and tells
 * whether a window has a display to go to. parseCommandLine checks, in order: parse errors, help,
 * version, stray arguments and --watch without --skin. The first that applies decides the result.
 * Only when none applies is run set. Errors end with code 2; help and version end with 0.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace App {

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Point-of-sale and store-management workstation."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption skin(QStringLiteral("skin"),
        QStringLiteral("Use the packed skin in <file> instead of the internal one."),
        QStringLiteral("file"));
    const QCommandLineOption watch(QStringLiteral("watch"),
        QStringLiteral("Load the skin file again whenever it changes (with --skin)."));
    parser.addOption(skin);
    parser.addOption(watch);
    // Qt's own options are taken by the application object later; they are let through here.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // These are Qt's options that take a value. They are declared, and hidden from help, only so
    // that parsing does not fail on them. Their values are never read here.
    for (const char *name :
        { "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
            "qwindowgeometry", "qwindowicon", "qwindowtitle", "style", "stylesheet", "session" }) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }
    // These are Qt's flag options that take no value, let through the same way.
    for (const char *name : { "reverse", "nograb", "dograb", "sync", "widgetcount" }) {
        QCommandLineOption qtOption(QString::fromLatin1(name));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    CommandLine result;
    // parse() is used rather than process(), so the parser never ends the process itself; main
    // prints the texts and returns the code.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText() + QLatin1Char('\n') + parser.helpText();
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(help)) {
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.output = QStringLiteral("%1 %2\n").arg(
            QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return result;
    }
    // For example, "tamo foo" gives: unexpected argument "foo", followed by the help text, with
    // exit code 2.
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("unexpected argument \"%1\"\n%2")
                           .arg(parser.positionalArguments().constFirst(), parser.helpText());
        result.exitCode = 2;
        return result;
    }
    if (parser.isSet(watch) && !parser.isSet(skin)) {
        result.error = QStringLiteral("--watch needs --skin FILE\n");
        result.exitCode = 2;
        return result;
    }
    // When --skin is absent, value() is empty, which means the internal skin is used.
    result.run = RunOptions { parser.value(skin), parser.isSet(watch) };
    return result;
}

// A display is needed when QT_QPA_PLATFORM is unset or starts with xcb or wayland. For example,
// with "offscreen" the result is empty. With the variable unset and neither DISPLAY nor
// WAYLAND_DISPLAY set, the message comes back.
QString missingDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool needsDisplay
        = platform.isEmpty() || platform.startsWith("xcb") || platform.startsWith("wayland");
    if (!needsDisplay || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return QStringLiteral("no display to show the window on: neither DISPLAY nor WAYLAND_DISPLAY "
                          "is set (to run without one, set QT_QPA_PLATFORM=offscreen)");
}

} // namespace App
