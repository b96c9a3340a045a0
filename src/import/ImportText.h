#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

// Small text operations the importers share when they read values out of page text.
namespace ImportText {

// The characters "0" to "9" of s, in order, after trimming ("3rd" gives "3"; every digit after
// a key is joined).
QString DigitsOnly(QStringView s);
// DigitsOnly as a number; 0 when there are no digits or they do not fit.
qint64 DigitsValue(QStringView s);
// DigitsOnly as an int; 0 when there are no digits or they do not fit.
int DigitsInt(QStringView s);
// DigitsOnly as an int, 0 without digits; false (and 0) when they make a number larger than an
// int holds, the width every stored number is read back with: such a page is refused rather
// than stored with a 0.
bool DigitsToInt(QStringView s, int& value);
// The part of a page title that names the page: what follows the first "»" and the character
// after it, or, when that part holds "FC Match", what stands before the "»". A title without
// "»" is kept whole.
QString PageTitlePart(QStringView title);
// The part of s after the first occurrence of key; empty when key does not occur.
QStringView After(QStringView s, QStringView key);
QStringView After(QStringView s, QLatin1String key);
// The identifier a link carries after key (found ignoring the case of A to Z): the digits that
// follow the key directly, up to the first other character, so "team.asp?teamID=5150&p=2"
// gives "5150" and not the digits of the rest of the link. Empty when the key is missing or no
// digit follows it.
QString IdDigitsAfter(QStringView link, QLatin1String key);
// IdDigitsAfter as an int, 0 without digits; false (and 0) when they make a number too large
// for an int.
bool IdAfter(QStringView link, QLatin1String key, int& id);
// The same, 0 when too large.
int IdAfter(QStringView link, QLatin1String key);
// The match ID of a heading "Home v Away (123456)": the digits after its last "(", as a team's
// name may hold brackets of its own ("Tigers (2) v Lions (123456)"). 0 without "(" or when the
// digits are too large for an int.
int HeadingMatchId(QStringView heading);
// Equality ignoring the case of the letters A to Z only.
bool EqualsIgnoringAsciiCase(QStringView a, QLatin1String b);
bool EqualsIgnoringAsciiCase(QStringView a, QStringView b);
// Whether s contains key ignoring the case of the letters A to Z only.
bool ContainsIgnoringAsciiCase(QStringView s, QLatin1String key);

} // namespace ImportText
