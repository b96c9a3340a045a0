#include "import/PageFile.h"

#include "import/Windows1252.h"

#include <QFile>
#include <QStringDecoder>

bool PageFile::Read(const QString& path, QString& text, QString& error) {
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    text = Decode(file.readAll());
    return true;
}

QString PageFile::Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return Windows1252::decode(bytes);
}
