#pragma once

#include <QString>
#include <QStringList>

// Where the program, its data and its working files live.
//
// The data folder holds DB/Longroom.db3. It is, in this order: --data-dir DIR; the environment
// variable LONGROOM_HOME; the program folder when a DB folder already stands beside the program
// (portable use); otherwise Longroom's folder in the user's data location (on Linux
// ~/.local/share/Longroom). So a rebuilt or reinstalled program never loses a user's data.
class AppPaths {
public:
    AppPaths() = default;
    AppPaths(const QString& programDir, const QString& dataDir, const QString& workingDir);

    // The data folder of the user's data location: <generic data location>/Longroom.
    static QString defaultDataDir();
    // Where earlier builds kept the data by default (<generic data location>/Longroom/Longroom).
    static QString legacyDefaultDataDir();

    // Resolves the folders from the command-line arguments and the environment.
    static AppPaths resolve(const QStringList& arguments);
    // Finds the value of --data-dir DIR (or --data-dir=DIR) in the arguments; empty when absent.
    static QString dataDirArgument(const QStringList& arguments);

    QString programDir() const { return m_programDir; }
    QString dataDir() const { return m_dataDir; }
    QString workingDir() const { return m_workingDir; }
    // True when the data folder is the default one (no --data-dir, LONGROOM_HOME or portable
    // DB folder chose it): only then may data of an earlier default place be moved here.
    bool usesDefaultDataDir() const { return m_defaultDataDir; }

    // The existing database folder ("DB" in any case), or "<data>/DB" when there is none yet.
    QString dbFolder() const;
    // The existing database folder of a data folder (any case); empty when there is none.
    static QString existingDbFolder(const QString& dataDir);
    QString databaseFile() const;
    // Creates the data folder and the database folder when missing; false when that fails.
    bool ensureDbFolder() const;
    // The folder that keeps the database from being kept: the database folder when it exists
    // and no file can be made in it, else its nearest existing parent folder when that one
    // refuses a new folder. Empty when neither is so.
    QString unwritableFolder() const;

private:
    QString m_programDir;
    QString m_dataDir;
    QString m_workingDir;
    bool m_defaultDataDir = false;
};
