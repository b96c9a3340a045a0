#include "import/PageFile.h"

#include "import/ImportMessages.h"
#include "import/THyperParse.h"
#include "import/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The largest file of a page: a page decodes to at most one character per byte.
constexpr qint64 MaxBytes = THyperParse::MaxSourceLength;

// Reads at most MaxBytes + 1 bytes, a piece at a time: a pipe or a device has no size to check
// first and may never end.
bool readLimited(QFile& file, QByteArray& bytes, QString& error) {
    constexpr qint64 Piece = 1 << 16;
    while (bytes.size() <= MaxBytes) {
        const qsizetype at = bytes.size();
        bytes.resize(at + Piece);
        const qint64 read = file.read(bytes.data() + at, Piece);
        if (read < 0) {
            error = file.errorString();
            return false;
        }
        bytes.resize(at + read);
        if (read == 0)
            return true; // the end of the file
    }
    error = ImportMessages::PageTooLarge();
    return false;
}

} // namespace

bool PageFile::Read(const QString& path, QString& text, QString& error) {
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    // A file that is known to be too large is refused before a byte of it is read.
    if (!file.isSequential() && file.size() > MaxBytes) {
        error = ImportMessages::PageTooLarge();
        return false;
    }
    QByteArray bytes;
    if (!readLimited(file, bytes, error))
        return false;
    text = Decode(bytes);
    return true;
}

QString PageFile::Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Windows1252::decode(bytes);
}
