#pragma once

#include <QKeySequence>
#include <QList>
#include <QPoint>
#include <QString>

#include <optional>
#include <variant>

namespace Inspect {

/// One step of an inspector run, as given by --do.
struct Action
{
    enum Kind { Click, Hover, Wait, Type, Shot, Key, Wheel, Press, Release };
    Kind kind = Wait;
    QString name; ///< object name (click, hover, type, key, wheel, press, release)
    std::optional<QPoint> at; ///< relative to the object; its centre when absent
    int milliseconds = 0; ///< wait
    QString text; ///< typed text, or the shot's file
    QKeySequence keys; ///< key: pressed and released one after the other
    int steps = 0; ///< wheel: notches of 120, positive away from the user (up)
};

/// Parses "click:NAME[@X,Y]", "hover:NAME@X,Y", "wait:MS", "type:NAME:TEXT", "shot:FILE.png",
/// "key:NAME:SEQUENCE", "wheel:NAME@X,Y:STEPS", "press:NAME[@X,Y]" or "release:NAME[@X,Y]";
/// the error says what is wrong with the text.
std::variant<Action, QString> parseAction(const QString &text);

} // namespace Inspect
