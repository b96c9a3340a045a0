#pragma once

#include <QSize>
#include <QString>

// The picture of the user's team: "TeamLogo." plus an extension in the working folder, the
// extensions tried in a fixed order.
namespace TeamLogo {

// The first existing logo file in the folder, or empty.
QString find(const QString& folder);

// Whether a picture of this size is scaled proportionally to fit its frame instead of being
// drawn at natural size.
bool needsScaling(const QSize& picture);

// Replaces the logo with a copy of the chosen picture, saved as "TeamLogo" plus the chosen
// file's extension. The chosen file is read first, so a failure leaves the old logo in place.
// Returns the new file's path, or empty on failure.
QString replace(const QString& folder, const QString& chosenFile);

} // namespace TeamLogo
