#pragma once

#include <QStringList>

#include <vector>

class DbConnection;
struct SchemaColumn;

// Compares the schema of an open database file with the one CreateDatabase makes. A database
// from elsewhere (a backup to restore) may carry schema objects that act on their own once the
// file is in use: a trigger deletes or refuses rows at every import, a constraint or a unique
// index makes the program's writes fail, a generated column or a view shows what no import
// wrote. Only the program's own tables, columns and indexes pass.
class SchemaCheck {
public:
    explicit SchemaCheck(DbConnection& connection) : m_connection(connection) {}

    // Whether the file holds tables and none of them is one of the program's: another
    // program's database, chosen by mistake.
    bool holdsOnlyOtherTables();

    // What the file holds that CreateDatabase does not make: "the trigger t", "the view v",
    // "the table t", "the index i" (an index of the program's name counts only in the
    // program's own form). Empty when there is nothing.
    QStringList foreignObjects();

    // How the tables differ from those CreateDatabase leaves: a table or column missing, a
    // column too many or generated, a column or table declared with a constraint. Tables an
    // upgrade still has to add or change count as missing, so this is for a file that has been
    // brought up to date. The page archive may be missing; when present it is checked like the
    // others. Empty when every table is the program's.
    QStringList tableProblems();

private:
    bool isProgramsIndex(const QString& name, const QString& table);
    QStringList problemsOfTable(const char* table, const std::vector<SchemaColumn>& expected);
    QStringList declarationProblems(const char* table, const QString& sql);

    DbConnection& m_connection;
};
