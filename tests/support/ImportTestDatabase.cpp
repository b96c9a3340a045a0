/*
 * Gives each test a copy of a database that is created once per test program: the first call
 * builds it through DatabaseSchema, running every seed, and each ImportTestDatabase replaces its
 * own temporary file with a copy before reopening the connection. Helpers insert players, matches
 * and nets rows directly, read and write settings, and run a query for a single number.
 */
#include "support/ImportTestDatabase.h"

#include "storage/DatabaseSchema.h"
#include "storage/DatePair.h"
#include "storage/DbStatement.h"

#include <QFile>

namespace {

// Creating a database runs every seed; it is done once per test program and copied for each
// test.
QString createdDatabase() {
    // Static locals keep the created file for the life of the program; the lambda runs only on the
    // first call.
    static TempDatabase created;
    static const bool done = [] {
        FakePrompts prompts;
        prompts.defaultAnswer = {false, false}; // the training question of a new database: No
        TLRDB db(created.connection(), prompts);
        SettingsStore settings(created.connection());
        DatabaseSchema(db, settings, prompts).CreateDatabase();
        // Closing releases the file before it is copied.
        created.connection().close();
        return true;
    }();
    Q_UNUSED(done);
    return created.path();
}

} // namespace

ImportTestDatabase::ImportTestDatabase()
    : m_db(m_temp.connection(), m_setupPrompts), m_settings(m_temp.connection()) {
    // The connection is closed and the file removed first, since QFile::copy does not overwrite an
    // existing file.
    m_temp.connection().close();
    QFile::remove(m_temp.path());
    QFile::copy(createdDatabase(), m_temp.path());
    // Makes the copy readable and writable by its owner, whatever mode the copy carried over.
    QFile::setPermissions(m_temp.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_temp.connection().open();
}

void ImportTestDatabase::setSetting(const QString& key, const QString& value) {
    m_settings.SetSetting(key, value);
}

QString ImportTestDatabase::setting(const QString& key) {
    QString value;
    m_settings.GetSetting(key, value);
    return value;
}

void ImportTestDatabase::addPlayer(int player, int team) {
    DbStatement insert(connection(), QStringLiteral("insert into LRPlayers(PLY_ID, PLY_Name, "
                                                    "PLY_TeamID) values(?, ?, ?)"));
    insert.bind(1, player).bind(2, QStringLiteral("Player %1").arg(player)).bind(3, team);
    insert.execute();
}

void ImportTestDatabase::addMatch(int match, int type) {
    DbStatement insert(
        connection(),
        QStringLiteral("insert into LRMatches(LRM_MatchID, LRM_MatchType) values(?, ?)"));
    insert.bind(1, match).bind(2, type);
    insert.execute();
}

void ImportTestDatabase::addNets(const QDate& week, int player, int bat) {
    DbStatement insert(connection(),
                       QStringLiteral("insert into LRPlayerTraining(PTN_Date1, PTN_PlayerID, "
                                      "PTN_NetsBat) values(?, ?, ?)"));
    // Only PTN_Date1 is filled; PTN_Date and the other nets columns are left to their defaults.
    insert.bind(1, DatePair::toSeconds(week)).bind(2, player).bind(3, bat);
    insert.execute();
}

qint64 ImportTestDatabase::number(const QString& sql) {
    DbStatement query(connection(), sql);
    // Gives -1 when the query yields no row.
    return query.step() ? query.integer(0) : -1;
}
