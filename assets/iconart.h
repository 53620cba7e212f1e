#pragma once

#include <QImage>
#include <QList>

namespace Assets {

/// The sizes of the program's icon in the desktop's icon theme.
inline const QList<int> appIconSizes = { 16, 22, 24, 32, 48, 64, 128, 256 };

/// The program's icon at `size` × `size`: a white receipt on a blue glass tile, drawn with fewer
/// details at small sizes so it stays crisp.
QImage appIcon(int size);

} // namespace Assets
