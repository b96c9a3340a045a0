#include "import/PageFile.h"
#include "import/ImportMessages.h"
#include "import/THyperParse.h"
#include "support/QStringPrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// A page file is read up to the tokenizer's limit: a larger file is refused by its size before
// it is read, and a device without a size (which may never end) once that much has been read.
TEST(PageFile, RefusesWhatIsLargerThanAPageMayBe) {
    QTemporaryDir folder;
    const auto sized = [&folder](const char* name, qint64 size) {
        const QString path = QDir(folder.path()).filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size)) << name;
        return path;
    };
    const struct {
        const char* what;
        QString path;
        bool read;
        qsizetype length;
    } cases[] = {
        {"a file of the largest size", sized("largest.html", THyperParse::MaxSourceLength), true,
         THyperParse::MaxSourceLength},
        {"a file one byte larger", sized("larger.html", THyperParse::MaxSourceLength + 1), false,
         0},
        {"a device that never ends", QStringLiteral("/dev/zero"), false, 0},
        {"an empty device", QStringLiteral("/dev/null"), true, 0},
    };
    for (const auto& c : cases) {
        QString text = QStringLiteral("stale");
        QString error;
        EXPECT_EQ(PageFile::Read(c.path, text, error), c.read) << c.what;
        EXPECT_EQ(text.size(), c.length) << c.what;
        EXPECT_EQ(error, c.read ? QString() : ImportMessages::PageTooLarge()) << c.what;
    }
}
