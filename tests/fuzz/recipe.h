#pragma once

#include "skin/packedcontainer.h"

// A skin as a fuzz target reads it: not a packed container, whose zlib checksums would stop
// mutations from ever reaching the parsers and the painter, but its entries laid out plainly:
//   OPTIONS TEXT ( SEPARATOR NAME '\n' BYTES )*
namespace Recipe {

inline constexpr char separatorBytes[] = "\n\0\xFFSKIN-ENTRY:";
// Not constexpr: a debug build asserts on the pointer, which is no constant expression.
inline const QByteArrayView separator(separatorBytes, sizeof separatorBytes - 1);

/// The entries a recipe names: the options file first, then each named part.
inline QList<Skin::ContainerEntry> entries(QByteArrayView input)
{
    qsizetype next = input.indexOf(separator);
    QList<Skin::ContainerEntry> result { { Skin::optionsEntryName,
        input.first(next < 0 ? input.size() : next).toByteArray() } };
    while (next >= 0) {
        const qsizetype from = next + separator.size();
        next = input.indexOf(separator, from);
        const QByteArrayView part = input.sliced(from, (next < 0 ? input.size() : next) - from);
        const qsizetype line = part.indexOf('\n');
        if (line > 0)
            result.append({ part.first(line).toByteArray(), part.sliced(line + 1).toByteArray() });
    }
    return result;
}

} // namespace Recipe
