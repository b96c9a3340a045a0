#pragma once

#include <QString>

// Reads a saved page: UTF-8 (a byte order mark is skipped), or Windows-1252 when the bytes are
// not valid UTF-8, as pages saved by older browsers are.
class PageFile {
public:
    // False with a reason in error when the file cannot be read, or holds more than the
    // tokenizer reads (THyperParse::MaxSourceLength): such a file is refused by its size before
    // it is read, or, when it has no size (a pipe, a device), once that much has been read.
    static bool Read(const QString& path, QString& text, QString& error);
    static QString Decode(const QByteArray& bytes);
};
