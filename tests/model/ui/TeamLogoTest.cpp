#include "model/TeamLogo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TeamLogo, FindsByExtensionOrderAndScalesLargePictures) {
    QTemporaryDir dir;
    EXPECT_TRUE(TeamLogo::find(dir.path()).isEmpty());
    QImage(10, 10, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("TeamLogo.png")));
    QImage(10, 10, QImage::Format_RGB32).save(dir.filePath(QStringLiteral("TeamLogo.bmp")));
    // "bmp" comes before "png" in the order of extensions.
    EXPECT_EQ(TeamLogo::find(dir.path()), dir.filePath(QStringLiteral("TeamLogo.bmp")));

    EXPECT_TRUE(TeamLogo::needsScaling(QSize(150, 200)));
    EXPECT_TRUE(TeamLogo::needsScaling(QSize(174, 100)));
    EXPECT_FALSE(TeamLogo::needsScaling(QSize(150, 150)));
    EXPECT_FALSE(TeamLogo::needsScaling(QSize(173, 191)));
}

TEST(TeamLogo, ReplaceKeepsTheOldPictureWhenTheNewOneCannotBeRead) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("TeamLogo.jpg"));
    QImage(10, 10, QImage::Format_RGB32).save(old, "JPG");
    EXPECT_TRUE(TeamLogo::replace(dir.path(), dir.filePath(QStringLiteral("missing.png"))).isEmpty());
    EXPECT_TRUE(QFile::exists(old));

    const QString chosen = dir.filePath(QStringLiteral("crest.png"));
    QImage(20, 20, QImage::Format_RGB32).save(chosen);
    const QString saved = TeamLogo::replace(dir.path(), chosen);
    EXPECT_EQ(saved, dir.filePath(QStringLiteral("TeamLogo.png")));
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(QImage(saved).size(), QSize(20, 20));
}


// Pictures often come with an upper-case extension; the logo is found and replaced all the same.
TEST(TeamLogo, UpperCaseExtensionIsFoundAndReplacedCleanly) {
    QTemporaryDir dir;
    const QString upper = dir.filePath(QStringLiteral("TeamLogo.JPG"));
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(upper, "JPG"));
    EXPECT_EQ(TeamLogo::find(dir.path()), upper);

    const QString chosen = dir.filePath(QStringLiteral("crest.PNG"));
    ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(chosen, "PNG"));
    const QString saved = TeamLogo::replace(dir.path(), chosen);
    EXPECT_EQ(saved, dir.filePath(QStringLiteral("TeamLogo.PNG")));
    EXPECT_FALSE(QFile::exists(upper));
    EXPECT_EQ(TeamLogo::find(dir.path()), saved);
    EXPECT_EQ(QImage(TeamLogo::find(dir.path())).size(), QSize(20, 20));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("TeamLogo*")}, QDir::Files),
              QStringList{QStringLiteral("TeamLogo.PNG")});
}

// Every older logo goes once the new one is in place, or an older one of an earlier extension
// would be found instead of it.
TEST(TeamLogo, ReplacingLeavesOnlyTheNewPicture) {
    QTemporaryDir dir;
    for (const char* name : {"TeamLogo.jpg", "TeamLogo.Bmp", "TeamLogo.gif"})
        ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(dir.filePath(QLatin1String(name)), "PNG"));
    const QString chosen = dir.filePath(QStringLiteral("crest.png"));
    ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(chosen));
    const QString saved = TeamLogo::replace(dir.path(), chosen);
    EXPECT_EQ(TeamLogo::find(dir.path()), saved);
    EXPECT_EQ(TeamLogo::findAll(dir.path()), QStringList{saved});
}

// The new picture cannot be written (here a folder stands where it would go): the old one stays.
TEST(TeamLogo, FailedWriteKeepsTheOldPicture) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("TeamLogo.jpg"));
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(old, "JPG"));
    QFile in(old);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("TeamLogo.png")));
    const QString chosen = dir.filePath(QStringLiteral("crest.png"));
    ASSERT_TRUE(QImage(20, 20, QImage::Format_RGB32).save(chosen));

    EXPECT_TRUE(TeamLogo::replace(dir.path(), chosen).isEmpty());
    EXPECT_EQ(TeamLogo::find(dir.path()), old);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), before);
    // No half-written temporary file is left behind.
    QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    files.sort();
    EXPECT_EQ(files, (QStringList{QStringLiteral("TeamLogo.jpg"), QStringLiteral("crest.png")}));
}

// A picture of a kind beyond the fixed list is saved under its own extension, and found again:
// every name a replaced logo can have is a logo. The fixed extensions still come first.
TEST(TeamLogo, EverySavedExtensionIsFoundAgain) {
    struct Case {
        const char* chosen;
        const char* saved;
    };
    const Case cases[] = {
        {"crest.webp", "TeamLogo.webp"},
        {"crest.WEBP", "TeamLogo.WEBP"},
        {"crest.tiff", "TeamLogo.tiff"},
        {"crest", "TeamLogo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        QTemporaryDir dir;
        ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32)
                        .save(dir.filePath(QStringLiteral("TeamLogo.gif")), "PNG"));
        QFile chosen(dir.filePath(QLatin1String(c.chosen)));
        ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
        chosen.write("picture bytes");
        chosen.close();
        const QString saved = TeamLogo::replace(dir.path(), chosen.fileName());
        EXPECT_EQ(saved, dir.filePath(QLatin1String(c.saved)));
        EXPECT_EQ(TeamLogo::find(dir.path()), saved);
        EXPECT_EQ(TeamLogo::findAll(dir.path()), QStringList{saved}) << "the old gif is gone";
    }

    // Beside a logo of a fixed extension, the others follow it; names that only begin alike
    // are no logos.
    QTemporaryDir dir;
    for (const char* name : {"TeamLogo.webp", "TeamLogo.png", "TeamLogo.png.bak", "TeamLogos.jpg",
                             "TeamLogo."}) {
        QFile file(dir.filePath(QLatin1String(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
    }
    EXPECT_EQ(TeamLogo::findAll(dir.path()),
              QStringList({dir.filePath(QStringLiteral("TeamLogo.png")),
                           dir.filePath(QStringLiteral("TeamLogo.webp"))}));
}
