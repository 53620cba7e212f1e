/*
 * Turns one --do argument into an Action, or into an error message that quotes the whole argument.
 * parseAction splits off the verb at the first colon and hands the rest to helpers (parseTarget,
 * parseKeys, parseSteps). Each helper fills fields of the same Action and returns an empty string
 * on success. Helpers may already have written fields when they fail; the caller drops the action
 * whenever an error comes back. A last check requires an object name for every kind except wait
 * and shot.
 */
#include "actions.h"

#include <QRegularExpression>
#include <QStringList>

namespace Inspect {

namespace {

// A wheel action sends one event per notch, so its length is bounded.
constexpr int maximumWheelSteps = 1000;

std::optional<QPoint> parsePoint(const QString &text)
{
    // The pattern is compiled once, on the first call. It accepts only two integers, each with an
    // optional minus, and no spaces, so "12,-3" gives (12, -3) while "12, 3" is refused.
    static const QRegularExpression pattern(QStringLiteral("^(-?\\d+),(-?\\d+)$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

// Reads "NAME" or "NAME@X,Y" into the action; the error, if any, says what is wrong.
QString parseTarget(const QString &text, const QString &target, bool needsPoint, Action &action)
{
    // The last '@' is taken, so a name may contain '@': "a@b@3,4" gives the name "a@b" and the
    // point "3,4".
    const qsizetype at = target.lastIndexOf(QLatin1Char('@'));
    action.name = at < 0 ? target : target.left(at);
    if (at < 0) {
        if (needsPoint)
            return QStringLiteral("action \"%1\": %2 needs @X,Y")
                .arg(text, text.left(text.indexOf(QLatin1Char(':'))));
        return {};
    }
    // An empty point, as in "list@", fails the pattern and is reported as not X,Y.
    action.at = parsePoint(target.mid(at + 1));
    if (!action.at)
        return QStringLiteral("action \"%1\": \"%2\" is not X,Y").arg(text, target.mid(at + 1));
    return {};
}

// The keys of a sequence text as QKeySequence::fromString splits them (at a comma, with or
// without a space after it; ",," is the comma key and then a separator), so that the part it
// cannot read can be named and a fifth key, which it would drop, refused.
QStringList sequenceParts(QString text)
{
    QStringList parts;
    while (!text.isEmpty()) {
        qsizetype split = text.indexOf(QLatin1Char(','));
        qsizetype space = 0;
        // A trailing comma is the comma key itself, so "A," stays one part.
        if (split == text.size() - 1) {
            split = -1;
        } else if (split >= 0) {
            if (text.at(split + 1) == QLatin1Char(','))
                ++split;
            if (split + 1 < text.size() && text.at(split + 1) == QLatin1Char(' ')) {
                space = 1;
                // Trace of "Ctrl+A, B": split goes from 6 to 7 with space = 1. The part is
                // left(6), which is "Ctrl+A", and the text continues from "B".
                ++split;
            }
        }
        parts.append(split < 0 ? text : text.left(split - space));
        text = split < 0 ? QString() : text.mid(split + 1);
    }
    return parts;
}

QString parseKeys(const QString &text, const QString &sequence, Action &action)
{
    if (sequence.isEmpty())
        return QStringLiteral("action \"%1\": no key sequence after NAME:").arg(text);
    const QStringList parts = sequenceParts(sequence);
    for (const QString &part : parts) {
        const QKeySequence key = QKeySequence::fromString(part, QKeySequence::PortableText);
        // Each part is checked alone before the count check, so the message names the first
        // unreadable part rather than the whole sequence.
        if (key.count() != 1 || key[0].key() == Qt::Key_unknown)
            return QStringLiteral("action \"%1\": \"%2\" is not a key (Up, Tab, Space, Return, "
                                  "Ctrl+A...)")
                .arg(text, part);
    }
    // QKeySequence holds at most four keys, so a fifth part is refused here instead of being
    // dropped silently.
    if (parts.size() > 4)
        return QStringLiteral("action \"%1\": %2 keys; a key sequence holds at most 4")
            .arg(text)
            .arg(parts.size());
    action.keys = QKeySequence::fromString(sequence, QKeySequence::PortableText);
    // The whole text is parsed again. If Qt splits it into a different number of keys than
    // sequenceParts did, the sequence is refused.
    if (action.keys.count() != parts.size())
        return QStringLiteral("action \"%1\": \"%2\" is not a key sequence").arg(text, sequence);
    return {};
}

QString parseSteps(const QString &text, const QString &steps, Action &action)
{
    bool ok = false;
    action.steps = steps.toInt(&ok);
    // A non-number, zero, or a magnitude over 1000 is refused. "wheel:list@5,5:-3" gives -3, which
    // is three notches toward the user.
    if (!ok || action.steps == 0 || qAbs(action.steps) > maximumWheelSteps)
        return QStringLiteral("action \"%1\": \"%2\" is not a number of wheel steps (-%3 to %3, "
                              "not 0)")
            .arg(text, steps)
            .arg(maximumWheelSteps);
    return {};
}

} // namespace

std::variant<Action, QString> parseAction(const QString &text)
{
    // Only the first colon splits off the verb; the rest may hold more colons for the name, the
    // text, the sequence or the steps.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return QStringLiteral("action \"%1\" has no ':'").arg(text);
    const QString verb = text.left(colon);
    const QString rest = text.mid(colon + 1);
    Action action;
    QString error;
    if (verb == QLatin1String("click") || verb == QLatin1String("hover")) {
        action.kind = verb == QLatin1String("click") ? Action::Click : Action::Hover;
        // A click without a point goes to the object's centre, while a hover must name its point.
        error = parseTarget(text, rest, action.kind == Action::Hover, action);
    } else if (verb == QLatin1String("press") || verb == QLatin1String("release")) {
        action.kind = verb == QLatin1String("press") ? Action::Press : Action::Release;
        error = parseTarget(text, rest, false, action);
    } else if (verb == QLatin1String("wait")) {
        bool ok = false;
        action.kind = Action::Wait;
        action.milliseconds = rest.toInt(&ok);
        // An empty or non-numeric value fails toInt, and a negative wait is refused.
        if (!ok || action.milliseconds < 0)
            return QStringLiteral("action \"%1\": \"%2\" is not a number of milliseconds")
                .arg(text, rest);
    } else if (verb == QLatin1String("type") || verb == QLatin1String("key")) {
        // The first colon after the verb ends the name, so "type:edit:a:b" types "a:b" into
        // "edit".
        const qsizetype split = rest.indexOf(QLatin1Char(':'));
        if (split < 0)
            return QStringLiteral("action \"%1\": %2 needs NAME:%3")
                .arg(text, verb,
                    verb == QLatin1String("type") ? QStringLiteral("TEXT")
                                                  : QStringLiteral("SEQUENCE"));
        action.kind = verb == QLatin1String("type") ? Action::Type : Action::Key;
        action.name = rest.left(split);
        if (action.kind == Action::Type)
            action.text = rest.mid(split + 1);
        else if (!action.name.isEmpty())
            error = parseKeys(text, rest.mid(split + 1), action);
    } else if (verb == QLatin1String("wheel")) {
        // The last colon starts the steps, so in "list@1,2:3" the target is "list@1,2" and the
        // steps are "3".
        const qsizetype split = rest.lastIndexOf(QLatin1Char(':'));
        if (split < 0)
            return QStringLiteral("action \"%1\": wheel needs NAME@X,Y:STEPS").arg(text);
        action.kind = Action::Wheel;
        error = parseTarget(text, rest.left(split), true, action);
        // The steps are read only when the target is valid, so only the first problem is reported.
        if (error.isEmpty())
            error = parseSteps(text, rest.mid(split + 1), action);
    } else if (verb == QLatin1String("shot")) {
        action.kind = Action::Shot;
        action.text = rest;
        // The suffix test ignores case, so ".PNG" is accepted.
        if (!rest.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
            return QStringLiteral("action \"%1\": a shot is saved as .png").arg(text);
    } else {
        return QStringLiteral("unknown action \"%1\"").arg(verb);
    }
    if (!error.isEmpty())
        return error;
    // This check runs after the verb-specific errors, so their messages come first.
    if (action.kind != Action::Wait && action.kind != Action::Shot && action.name.isEmpty())
        return QStringLiteral("action \"%1\" names no object").arg(text);
    return action;
}

} // namespace Inspect
