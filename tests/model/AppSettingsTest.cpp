/*
 * Tests AppSettings against a scratch database holding an LRRegistry table of name/data text
 * pairs, which it reads and writes through SettingsStore. Each fixture test creates the table in
 * SetUp and seeds rows with store(). It then calls load, loadForEditing, loadWindowState or save
 * on a fresh AppSettings and checks both the resulting fields and the rows left in the table.
 * storedText gives a value in its stored string form, and keyNamed maps the tests' key strings
 * onto SettingsKeys::Key values. Table-driven tests call clear() before each case so no earlier
 * row leaks into the next load.
 */
#include "model/AppSettings.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsStore.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "support/TempDatabase.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Scans every key index from 0 to KeyCount-1 and compares names. An unknown name records a
// non-fatal failure and returns KeyCount, which is past the last real key, so the test keeps
// running and reports the typo.
SettingsKeys::Key keyNamed(const QString& name) {
    for (int k = 0; k < SettingsKeys::KeyCount; ++k) {
        if (SettingsKeys::name(SettingsKeys::Key(k)) == name)
            return SettingsKeys::Key(k);
    }
    ADD_FAILURE() << "no key " << name.toStdString();
    return SettingsKeys::KeyCount;
}

class AppSettingsTest : public ::testing::Test {
protected:
    // Each test gets its own TempDatabase, so the table starts empty every time; the no-table test
    // at the end skips this fixture on purpose.
    void SetUp() override {
        db.connection().exec(QStringLiteral(
            "CREATE TABLE LRRegistry (REG_Name varchar(250), REG_Data varchar(250))"));
    }
    // Empties the table so each table-driven case reads as if nothing had ever been stored.
    void clear() { db.connection().exec(QStringLiteral("delete from LRRegistry")); }
    // ASSERT_EQ inside a void helper returns only from the helper, not from the test; the failed
    // write still marks the test as failed.
    void store(const char* key, const char* value) {
        ASSERT_EQ(settings.SetSetting(QString::fromLatin1(key), QString::fromUtf8(value)),
                  ResultCode::Ok);
    }
    // Yields nullopt when GetSetting reports anything but Ok, so a missing row never compares
    // equal to an expected empty string.
    std::optional<QString> stored(const QString& key) {
        QString value;
        if (settings.GetSetting(key, value) != ResultCode::Ok)
            return std::nullopt;
        return value;
    }
    // Lists names in rowid order, which the save tests use as the order in which save inserted the
    // rows into the table.
    QStringList storedKeysInOrder() {
        QStringList keys;
        DbStatement query(db.connection(),
                          QStringLiteral("select REG_Name from LRRegistry order by rowid"));
        while (query.step())
            keys.append(query.text(0));
        return keys;
    }

    TempDatabase db;
    // Declared after db so it is built from an already constructed connection; swapping the two
    // members would hand it a connection that does not exist yet.
    SettingsStore settings{db.connection()};
};

} // namespace

// What one stored text (or none) reads as, in the stored form of the value.
TEST_F(AppSettingsTest, TolerantReadingAndDefaults) {
    // An absent row (nullptr) and an empty stored string are separate cases: an empty
    // DecreaseColor or Marker2_Name still falls back to its default.
    struct Case {
        const char* key;
        const char* stored; // nullptr: absent
        const char* expected;
    };
    // For example, SkinID "x3" falls back to 1 while " 7 " is trimmed to 7. For flags, PlayerSort
    // "True" and LoadAll "1" both come out as "-1", while "abc" reads as "0".
    const Case cases[] = {
        {"Data_Display", nullptr, "3"},
        {"Details_Display", nullptr, "3"},
        {"SkinID", nullptr, "1"},
        {"SkinID", "x3", "1"},
        {"SkinID", " 7 ", "7"},
        {"IncreaseColor", nullptr, "65280"},
        {"DecreaseColor", "", "255"},
        {"SeasonNumber", nullptr, "0"},
        {"PlayerSort", "-1", "-1"},
        {"PlayerSort", "abc", "0"},
        {"PlayerSort", "True", "-1"},
        {"ScreenSnap", "0", "0"},
        {"LoadAll", "1", "-1"},
        {"Marker1_Name", "Don't rush", "Don't rush"},
        {"Marker2_Name", "", "Train this next"},
        {"Marker4_Name", nullptr, "Train this when we have a free net"},
        {"Marker3_Color", nullptr, "65535"},
        {"Marker5_Color", "123", "123"},
        {"Secondary_perc", nullptr, "20"},
        {"RecordsNumWickets", "12", "12"},
        {"GraphRanking", "1", "1"},
        {"CustomSkin", "/themes/it's.skn", "/themes/it's.skn"},
    };
    for (const Case& c : cases) {
        clear();
        if (c.stored)
            store(c.key, c.stored);
        // Built afresh in every case so any default comes from the constructor, not from the
        // previous case's load.
        AppSettings values;
        EXPECT_EQ(values.load(settings), ResultCode::Ok) << c.key;
        EXPECT_EQ(values.storedText(keyNamed(QString::fromLatin1(c.key))), QString::fromUtf8(c.expected))
            << c.key << " stored as " << (c.stored ? c.stored : "(absent)");
    }
}

// With no SeasonNumber row, seasonMissing is true even though the field holds 0; once a row
// exists, a reload clears the flag and parses 14.
TEST_F(AppSettingsTest, SeasonMissingUntilSet) {
    AppSettings values;
    values.load(settings);
    EXPECT_TRUE(values.seasonMissing());
    store("SeasonNumber", "14");
    values.load(settings);
    EXPECT_FALSE(values.seasonMissing());
    EXPECT_EQ(values.SeasonNumber, 14);
}

TEST_F(AppSettingsTest, RatingWeightsFollowTheAlgorithm) {
    using W = SettingsKeys::RatingWeights;
    // These weights are set before load so the unknown-algorithm case can show that load left them
    // as they were.
    const W before{1, 2, 3, 4, 5, 6};
    struct Case {
        const char* skillType; // nullptr: absent
        const char* storedSecondary;
        W expected;
    };
    // skill_type 1 and 2 give the same fixed set, and 4 or an absent type gives all 100. Under
    // type 2 a numeric skill_sec_perc such as 75 replaces only the second weight, while "lots" is
    // ignored.
    const Case cases[] = {
        {"2", nullptr, {100, 60, 70, 50, 20, 50}},
        {"1", nullptr, {100, 60, 70, 50, 20, 50}},
        {"4", nullptr, {100, 100, 100, 100, 100, 100}},
        {nullptr, nullptr, {100, 100, 100, 100, 100, 100}},
        {"2", "75", {100, 75, 70, 50, 20, 50}},
        {"2", "lots", {100, 60, 70, 50, 20, 50}},
        // An unknown algorithm leaves the weights as they were.
        {"3", "75", before},
    };
    for (const Case& c : cases) {
        clear();
        if (c.skillType)
            store("skill_type", c.skillType);
        if (c.storedSecondary)
            store("skill_sec_perc", c.storedSecondary);
        AppSettings values;
        values.setRatingWeights(before);
        values.load(settings);
        const W read{values.skill_prim_perc, values.skill_sec_perc,  values.skill_stam_perc,
                     values.skill_form_perc, values.skill_exp_perc, values.skill_pfl_perc};
        EXPECT_EQ(read, c.expected) << (c.skillType ? c.skillType : "(absent)") << " "
                                    << (c.storedSecondary ? c.storedSecondary : "");
    }
}

TEST_F(AppSettingsTest, CaptainWeightsAllZeroAreRepairedAndStored) {
    struct Case {
        const char* leadership;
        const char* experience;
        const char* age;
        int expected[3];
        const char* storedAfter[3];
    };
    // The repair only happens when all three read as zero, giving 70/40/20 and writing those
    // values back. A single nonzero value (age 5) keeps all three as stored. A non-numeric "abc"
    // reads as its default 40, so the set is not all zero and the row keeps "abc".
    const Case cases[] = {
        {"0", "0", "0", {70, 40, 20}, {"70", "40", "20"}},
        {"0", "0", "5", {0, 0, 5}, {"0", "0", "5"}},
        {"0", "abc", "0", {0, 40, 0}, {"0", "abc", "0"}},
    };
    for (const Case& c : cases) {
        clear();
        store("Captain_Leadership", c.leadership);
        store("Captain_Experience", c.experience);
        store("Captain_Age", c.age);
        AppSettings values;
        EXPECT_EQ(values.load(settings), ResultCode::Ok);
        EXPECT_EQ(values.Captain_Leadership, c.expected[0]);
        EXPECT_EQ(values.Captain_Experience, c.expected[1]);
        EXPECT_EQ(values.Captain_Age, c.expected[2]);
        EXPECT_EQ(stored(QStringLiteral("Captain_Leadership")), QString::fromLatin1(c.storedAfter[0]));
        EXPECT_EQ(stored(QStringLiteral("Captain_Experience")), QString::fromLatin1(c.storedAfter[1]));
        EXPECT_EQ(stored(QStringLiteral("Captain_Age")), QString::fromLatin1(c.storedAfter[2]));
    }
}

// loadForEditing makes the same in-memory repair (Leadership becomes 70) but leaves the stored "0"
// untouched.
TEST_F(AppSettingsTest, LoadingForTheDialogStoresNothing) {
    store("Captain_Leadership", "0");
    store("Captain_Experience", "0");
    store("Captain_Age", "0");
    store("ButtonsMenu", "1");
    AppSettings values;
    EXPECT_EQ(values.loadForEditing(settings), ResultCode::Ok);
    EXPECT_EQ(values.Captain_Leadership, 70);
    EXPECT_EQ(values.ButtonsMenu, 1);
    EXPECT_EQ(stored(QStringLiteral("Captain_Leadership")), QStringLiteral("0"));
}

TEST_F(AppSettingsTest, SaveWritesTheDialogKeysInOrderAndReadsBack) {
    AppSettings values;
    values.SkinID = 7;
    // With SkinID 7 a built-in theme is chosen, so save writes CustomSkin as an empty string.
    values.CustomSkin = QStringLiteral("/old/theme.skn"); // dropped: a built-in theme is chosen
    values.SeasonNumber = 21;
    values.markers.set(2, {QStringLiteral("Don't rush"), 0x123456});
    values.PlayerSort = true;
    values.skill_type = 2;
    values.setRatingWeights({90, 61, 71, 51, 21, 51});
    values.ButtonsMenu = 1;
    values.RecordsNumInnings = 10;
    values.LoadAll = true;
    values.GraphMoral = 1;
    ASSERT_EQ(values.save(settings), ResultCode::Ok);

    QStringList expectedKeys;
    for (SettingsKeys::Key key : SettingsKeys::dialogKeys())
        expectedKeys.append(SettingsKeys::name(key));
    // The table was empty, so the rows must be exactly the dialog keys, in dialogKeys order, with
    // no extras.
    EXPECT_EQ(storedKeysInOrder(), expectedKeys);
    EXPECT_EQ(stored(QStringLiteral("CustomSkin")), QString());
    EXPECT_EQ(stored(QStringLiteral("PlayerSort")), QStringLiteral("-1"));
    EXPECT_EQ(stored(QStringLiteral("ScreenSnap")), QStringLiteral("0"));

    AppSettings read;
    ASSERT_EQ(read.loadForEditing(settings), ResultCode::Ok);
    // Cleared to match what save wrote, so the storedText comparison below checks real round-trip
    // loss and not the dropped theme path.
    values.CustomSkin.clear();
    EXPECT_EQ(read.markers, values.markers);
    for (SettingsKeys::Key key : SettingsKeys::dialogKeys())
        EXPECT_EQ(read.storedText(key), values.storedText(key)) << SettingsKeys::name(key).toStdString();

    // An external theme keeps its file name.
    values.SkinID = 0;
    // With SkinID 0 the external theme path is stored as given.
    values.CustomSkin = QStringLiteral("/themes/dark.ini");
    ASSERT_EQ(values.save(settings), ResultCode::Ok);
    EXPECT_EQ(stored(QStringLiteral("CustomSkin")), QStringLiteral("/themes/dark.ini"));
}

TEST_F(AppSettingsTest, SaveStopsAtTheFirstFailingWrite) {
    // The trigger aborts only the insert of SeasonNumber, which makes one write in the middle of
    // save fail.
    db.connection().exec(QStringLiteral(
        "CREATE TRIGGER refuse BEFORE INSERT ON LRRegistry WHEN NEW.REG_Name = 'SeasonNumber' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    AppSettings values;
    values.SeasonNumber = 3;
    // Writes made before the failure stay in the table: the last row is Training_Perc_Display, and
    // keys that come later, such as Captain_Leadership, are never written.
    EXPECT_EQ(values.save(settings), ResultCode::InsertFailed);
    const QStringList keys = storedKeysInOrder();
    ASSERT_FALSE(keys.isEmpty());
    EXPECT_EQ(keys.last(), QStringLiteral("Training_Perc_Display"));
    EXPECT_FALSE(keys.contains(QStringLiteral("Captain_Leadership")));
}

TEST_F(AppSettingsTest, WindowState) {
    AppSettings values;
    // With no rows, the defaults are Sort_Col 0, Sort_Dir true, 816 by 834 and TeamNumber 0;
    // stored rows then override each value on reload.
    EXPECT_EQ(values.loadWindowState(settings), ResultCode::Ok);
    EXPECT_EQ(values.Sort_Col, 0);
    EXPECT_TRUE(values.Sort_Dir);
    EXPECT_EQ(values.App_Width, 816);
    EXPECT_EQ(values.App_Height, 834);
    EXPECT_EQ(values.TeamNumber, 0);
    store("Sort_Dir", "0");
    store("App_Width", "1024");
    store("TeamNumber", "4711");
    values.loadWindowState(settings);
    EXPECT_FALSE(values.Sort_Dir);
    EXPECT_EQ(values.App_Width, 1024);
    EXPECT_EQ(values.TeamNumber, 4711);
}

// Without the LRRegistry table both loaders return CannotOpen and change no fields. The preset
// SeasonNumber 9 survives, and the other fields keep their constructor defaults.
TEST(AppSettingsNoTable, ReadingBeforeTheTablesExistKeepsTheValues) {
    TempDatabase db;
    SettingsStore settings(db.connection());
    AppSettings values;
    values.SeasonNumber = 9;
    EXPECT_EQ(values.load(settings), ResultCode::CannotOpen);
    EXPECT_EQ(values.SeasonNumber, 9);
    EXPECT_EQ(values.SkinID, 1);
    EXPECT_EQ(values.loadWindowState(settings), ResultCode::CannotOpen);
    EXPECT_EQ(values.App_Height, 834);
}
