#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The picture of the user's team: "TeamLogo." plus an extension in the working folder, the
// extensions of LogoExtensions tried first in their order, then any other extension a replaced
// logo was saved with (".webp"), so every picture saved is found. Names are matched without
// regard to case, as on the systems the picture may have come from ("TeamLogo.JPG" is a jpg
// logo).
namespace TeamLogo {

// The first existing logo file in the folder, or empty.
QString find(const QString& folder);
// Every logo file in the folder: those of the fixed extensions in their order, then the others
// in name order.
QStringList findAll(const QString& folder);

// Whether a picture of this size is scaled proportionally to fit its frame instead of being
// drawn at natural size.
bool needsScaling(const QSize& picture);

// Replaces the logo with a copy of the chosen picture, saved as "TeamLogo" plus the chosen
// file's extension. The copy is written under a temporary name and renamed into place; only
// then are the other logo files removed, so a failure at any point leaves the old logo as it
// was. Returns the new file's path, or empty on failure.
QString replace(const QString& folder, const QString& chosenFile);

} // namespace TeamLogo
