#include "storage/DbConnection.h"
#include "storage/DbStatement.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun cli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(LONGROOM_CLI_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

} // namespace

TEST(CliInitSetGet, InitCreatesTheTablesAndSettingsRoundTrip) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longroom.db3"));
    ASSERT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    {
        DbConnection connection(db);
        ASSERT_TRUE(connection.open());
        DbStatement tables(connection, QStringLiteral(
            "select count(*) from sqlite_master where type = 'table'"));
        ASSERT_TRUE(tables.step());
        EXPECT_EQ(tables.integer(0), 24);
    }
    const QString name = QStringLiteral("Łukasz O'Brien \"the wall\"");
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("Marker1_Name"), name})
                  .exitCode, 0);
    const CliRun got = cli({QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("Marker1_Name")});
    EXPECT_EQ(got.exitCode, 0);
    EXPECT_EQ(got.out, name + QLatin1Char('\n'));

    const CliRun missing = cli({QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("NoSuchKey")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.out.isEmpty());
}

TEST(CliInitSetGet, RefusesAFileThatIsNotADatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("notes.db3"));
    const QByteArray junk = QByteArray("plain text, not a database\n").repeated(64);
    {
        QFile out(db);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(junk);
    }
    const CliRun run = cli({QStringLiteral("init"), QStringLiteral("--db"), db});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("cannot open the database"))) << run.err.toStdString();
    QFile in(db);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(in.readAll(), junk);
}

TEST(CliInitSetGet, UsageErrors) {
    EXPECT_EQ(cli({}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("frobnicate")}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("get"), QStringLiteral("--db")}).exitCode, 2);
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), QStringLiteral("x.db3"),
                   QStringLiteral("OnlyAKey")}).exitCode, 2);
}

// A mistyped path must not leave an empty database behind: only init makes one.
TEST(CliInitSetGet, OnlyInitMakesADatabaseFile) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("Longrom.db3"));
    const QStringList commands[] = {
        {QStringLiteral("get"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber")},
        {QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber"),
         QStringLiteral("41")},
        {QStringLiteral("import"), QStringLiteral("--db"), db,
         dir.filePath(QStringLiteral("page.html"))},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.first().toStdString());
        const CliRun run = cli(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains(db)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("longroom-cli init --db"))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(db));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
    EXPECT_EQ(cli({QStringLiteral("init"), QStringLiteral("--db"), db}).exitCode, 0);
    EXPECT_TRUE(QFile::exists(db));
    EXPECT_EQ(cli({QStringLiteral("set"), QStringLiteral("--db"), db, QStringLiteral("SeasonNumber"),
                   QStringLiteral("41")}).exitCode, 0);
}

TEST(CliInitSetGet, InitRefusesAnotherProgramsDatabase) {
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("accounts.db"));
    {
        DbConnection connection(db);
        ASSERT_TRUE(connection.open());
        connection.exec(QStringLiteral("CREATE TABLE Invoices (Id integer, Total real); "
                                       "insert into Invoices values (7, 120.5)"));
    }
    QFile file(db);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    const CliRun run = cli({QStringLiteral("init"), QStringLiteral("--db"), db});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("another program's database"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(db)) << run.err.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
