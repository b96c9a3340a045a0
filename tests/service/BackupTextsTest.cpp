/*
 * Checks the text helpers used around backups: the one-archive-per-day file name, the elapsed-time
 * text and the shortening of long names by cutting out their middle.
 */
#include "service/BackupTexts.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

TEST(BackupTexts, ArchiveNameIsOnePerDay) {
    EXPECT_EQ(BackupTexts::ArchiveName(QDate(2009, 1, 5)), QStringLiteral("Longroom_20090105.zip"));
}

TEST(BackupTexts, ElapsedTime) {
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {
        {0, "0 s"},          {59, "59 s"},          {60, "1 m 0 s"},       {125, "2 m 5 s"},
        {3599, "59 m 59 s"}, {3600, "1 h 0 m 0 s"}, {3725, "1 h 2 m 5 s"}, {90061, "25 h 1 m 1 s"},
    };
    // Hours are never folded into days: 90061 seconds is 25 h, 1 m and 1 s, and 3725 splits as
    // 3600 + 120 + 5, giving 1 h 2 m 5 s.
    for (const auto& c : cases)
        EXPECT_EQ(BackupTexts::ElapsedText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(BackupTexts, LongNamesAreShortenedInTheMiddle) {
    const QString sixty = QStringLiteral("abcdefghijklmnopqrstuvw") +
                          QString(14, QLatin1Char('x')) + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVW");
    ASSERT_EQ(sixty.size(), 60);
    EXPECT_EQ(BackupTexts::ShortenedName(sixty),
              QStringLiteral("abcdefghijklmnopqrstuvw...ABCDEFGHIJKLMNOPQRSTUVW"));
    const QString fifty(50, QLatin1Char('n'));
    EXPECT_EQ(BackupTexts::ShortenedName(fifty), fifty);
    // One character over fifty is enough to shorten: the result is 23 characters, three dots and
    // 23 characters, 49 in all, the same length as for the sixty-character name.
    EXPECT_EQ(BackupTexts::ShortenedName(fifty + QLatin1Char('!')).size(), 49);
    EXPECT_EQ(BackupTexts::ShortenedName(QStringLiteral("Longroom.db3")),
              QStringLiteral("Longroom.db3"));
}
