// The handbook's pictures, drawn by the window's own code (the board with its
// labels, the battle panel) from a fixed game, so that they always show the
// program as it is. The handbook window draws them when a page shows them;
// kordanth-handbook-pictures writes the same pictures into
// docs/handbook/images/ for readers of the repository.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace kordanth {

// The file names, such as "deal.png", that the pages use under images/.
QStringList HandbookPictureNames();

// The picture of that name with the map of dataFolder; a null image for a
// name that is none of them or a map that cannot be read.
QImage DrawHandbookPicture(const QString &name, const QString &dataFolder);

} // namespace kordanth
