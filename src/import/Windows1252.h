#pragma once

#include <QByteArrayView>
#include <QString>

// The Windows Latin-1 code page of older pages and files: codes 128 to 159 hold typographic
// characters (euro sign, quotes, dashes) where Latin-1 has control codes.
namespace Windows1252 {
// The Unicode character of one code (0 to 255).
char16_t toUnicode(unsigned char code);
QString decode(QByteArrayView bytes);
} // namespace Windows1252
