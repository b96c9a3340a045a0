#include "model/TeamLogo.h"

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

