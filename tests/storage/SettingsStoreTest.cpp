/*
 * Checks SettingsStore over the LRRegistry table. The raw GetSetting, SetSetting and UpdateSetting
 * calls are keyed by name strings. The typed readers and writers are keyed by SettingsKeys and
 * fall back to each key's default. The tests also cover the static toBoolean parser and how reads
 * and writes behave when the table is missing.
 */
#include "storage/SettingsStore.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"
#include "storage/DbStatement.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

namespace {
class SettingsStoreTest : public ::testing::Test {
protected:
    // The fixture makes only LRRegistry, so these tests need no full schema.
    void SetUp() override {
        db.connection().exec(QStringLiteral(
            "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data varchar(250))"));
    }
    TempDatabase db;
    // store is declared after db, so it is built on an already open connection.
    SettingsStore store{db.connection()};
};
} // namespace

TEST_F(SettingsStoreTest, TextRoundTripsUnchanged) {
    // Quotes, a non-ASCII name, SQL-looking text and a null QString must each be stored and read
    // back as given.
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
    // A missing key also clears the output string rather than leaving the stale value in it.
    EXPECT_TRUE(value.isEmpty());
    // UpdateSetting changes only an existing row; it adds no row for an unknown key.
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
    // '-1', '1' and 'True' read as true, while '0' and 'false' read as false. 'abc' gives
    // whichever fallback is passed.
    const Case cases[] = {{"-1", false, true}, {"0", true, false},   {"1", false, true},
                          {"True", false, true}, {"false", true, false}, {"abc", false, false},
                          {"abc", true, true},  {"", false, false}};
    for (const Case& c : cases)
        EXPECT_EQ(SettingsStore::toBoolean(QString::fromLatin1(c.text), c.fallback), c.expected) << c.text;
    store.SetSetting(QStringLiteral("SkinID"), QStringLiteral("x3"));
    // Unreadable 'x3' makes integer return 1 for SkinID, while number reports no value at all.
    EXPECT_EQ(store.integer(SettingsKeys::SkinID), 1);
    EXPECT_EQ(store.integer(SettingsKeys::App_Width), 816);
    EXPECT_EQ(store.number(SettingsKeys::SkinID), std::nullopt);
}

TEST_F(SettingsStoreTest, ReadsByKeyWithTheTableDefaults) {
    // Absent keys give the table's default in the key's form.
    EXPECT_TRUE(store.boolean(SettingsKeys::ImportDataChanged));
    EXPECT_TRUE(store.boolean(SettingsKeys::Sort_Dir));
    EXPECT_EQ(store.integer(SettingsKeys::Secondary_perc), 20);
    EXPECT_EQ(store.text(SettingsKeys::Marker1_Name), QStringLiteral("Train this first"));
    // Writers store the key's form, and readers take it back.
    EXPECT_EQ(store.setBoolean(SettingsKeys::ImportDataChanged, false), ResultCode::Ok);
    EXPECT_EQ(store.setInteger(SettingsKeys::TeamNumber, 4321), ResultCode::Ok);
    EXPECT_EQ(store.setText(SettingsKeys::PasteID, QStringLiteral("1")), ResultCode::Ok);
    QString raw;
    store.GetSetting(QStringLiteral("ImportDataChanged"), raw);
    // setBoolean stores false as the text '0'.
    EXPECT_EQ(raw, QStringLiteral("0"));
    EXPECT_FALSE(store.boolean(SettingsKeys::ImportDataChanged));
    EXPECT_EQ(store.integer(SettingsKeys::TeamNumber), 4321);
    EXPECT_EQ(store.text(SettingsKeys::PasteID), QStringLiteral("1"));
}

TEST(SettingsStoreNoTable, ReadBeforeTablesExistThrows) {
    TempDatabase db;
    SettingsStore store(db.connection());
    QString value;
    EXPECT_THROW(store.GetSetting(QStringLiteral("SkinID"), value), DbError);
    // A read that fails is an error, never the default: team 0 or season 0 would be stored.
    EXPECT_THROW(store.integer(SettingsKeys::TeamNumber), DbError);
    EXPECT_THROW(store.text(SettingsKeys::PasteID), DbError);
    EXPECT_THROW(store.boolean(SettingsKeys::LoadAll), DbError);
    // A failed write says why.
    EXPECT_EQ(store.setInteger(SettingsKeys::TeamNumber, 1), ResultCode::InsertFailed);
    EXPECT_TRUE(store.lastError().contains(QStringLiteral("LRRegistry"))) << store.lastError().toStdString();
}
