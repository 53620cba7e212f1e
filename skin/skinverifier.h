#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace Skin {

class SkinData;

/// A fault found in a skin, and what it does to the window the skin dresses.
struct SkinProblem
{
    enum Severity {
        /// The skin cannot dress the window: its geometry is wrong or a named section is absent.
        Refusal,
        /// Only a part is left undrawn: a picture the skin names is absent or unreadable.
        Warning,
    };
    Severity severity = Refusal;
    QString message;

    bool operator==(const SkinProblem &) const = default;
};

/// The sections a program names: those it cannot do without, and those whose absence only
/// leaves a part of it undrawn; and the GLOBALINFO pictures it draws, without which it draws a
/// plain stand-in.
struct SectionDemands
{
    QList<QByteArray> required;
    QList<QByteArray> optional;
    QList<QByteArray> globalPictures;
};

/// Checks a skin's consistency: every picture rectangle lies inside the master bitmap, state and
/// mask counts fit their rectangles, borders fit a state picture, every reference and pattern
/// resolves to a readable picture and every demanded section exists. Problems come in file order,
/// missing sections last.
QList<SkinProblem> verifySkin(const SkinData &skin, const SectionDemands &demands = {});

/// The first refusal among `problems`, or nullptr when the skin is usable.
const SkinProblem *firstRefusal(const QList<SkinProblem> &problems);

} // namespace Skin
