#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace App {

/// What tamo is asked to run with.
struct RunOptions
{
    /// A packed skin file to use instead of the internal skin; empty for none.
    QString skinFile;
    /// Reload the skin file whenever it changes.
    bool watch = false;
};

/// What the command line says: run with these options, or print a text and end.
struct CommandLine
{
    std::optional<RunOptions> run;
    /// For standard output (help, version) when not running.
    QString output;
    /// For standard error when the command line is wrong.
    QString error;
    int exitCode = 0;
};

/// Reads tamo's command line (`arguments` with the program name first); needs an application
/// object for the program's name and version.
CommandLine parseCommandLine(const QStringList &arguments);

/// Why no window can be shown (no display to show it on), naming what would give one; empty
/// when there is one or a platform that needs none is chosen.
QString missingDisplay();

} // namespace App
