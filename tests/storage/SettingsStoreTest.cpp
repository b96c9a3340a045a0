#include "storage/SettingsStore.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/DbStatement.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        db.connection().exec(QStringLiteral(
            "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data varchar(250))"));
    }
    TempDatabase db;
    SettingsStore store{db.connection()};
};
} // namespace

TEST_F(SettingsStoreTest, TextRoundTripsUnchanged) {
    const QStringList values = {QStringLiteral("Don't rush"), QStringLiteral("Łukasz O'Brien"),
                                QStringLiteral("'; drop table LRRegistry; --"), QString()};
    for (const QString& value : values) {
        ASSERT_EQ(store.SetSetting(QStringLiteral("Marker1_Name"), value), ResultCode::Ok);
        QString read;
        ASSERT_EQ(store.GetSetting(QStringLiteral("Marker1_Name"), read), ResultCode::Ok);
        EXPECT_EQ(read, value);
    }
    // At most one row per key.
    DbStatement count(db.connection(), QStringLiteral("select count(*) from LRRegistry"));
    ASSERT_TRUE(count.step());
    EXPECT_EQ(count.integer(0), 1);
}

TEST_F(SettingsStoreTest, MissingKeyAndFailedUpdate) {
    QString value = QStringLiteral("stale");
    EXPECT_EQ(store.GetSetting(QStringLiteral("SeasonNumber"), value), ResultCode::NoRow);
    EXPECT_TRUE(value.isEmpty());
    EXPECT_EQ(store.UpdateSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3")),
              ResultCode::UpdateFailed);
    // Keys are compared exactly.
    store.SetSetting(QStringLiteral("LoadAll"), QStringLiteral("-1"));
    EXPECT_EQ(store.GetSetting(QStringLiteral("loadall"), value), ResultCode::NoRow);
}

TEST_F(SettingsStoreTest, TolerantReading) {
    struct Case {
        const char* text;
        bool fallback;
        bool expected;
    };
    const Case cases[] = {{"-1", false, true}, {"0", true, false},   {"1", false, true},
                          {"True", false, true}, {"false", true, false}, {"abc", false, false},
                          {"abc", true, true},  {"", false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SettingsStore::toBoolean(QString::fromLatin1(c.text), c.fallback), c.expected) << c.text;
    store.SetSetting(QStringLiteral("SkinID"), QStringLiteral("x3"));
    EXPECT_EQ(store.integer(QStringLiteral("SkinID"), 1), 1);
    EXPECT_EQ(store.integer(QStringLiteral("Absent"), 816), 816);
}

TEST(SettingsStoreNoTable, ReadBeforeTablesExistThrows) {
    TempDatabase db;
    SettingsStore store(db.connection());
    QString value;
    EXPECT_THROW(store.GetSetting(QStringLiteral("SkinID"), value), DbError);
    EXPECT_EQ(store.integer(QStringLiteral("SkinID"), 1), 1);
}
