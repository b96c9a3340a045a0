/*
 * Loads and saves the weeks per level for one training kind, one LRTraining row per age from 17 to
 * 35. load reads every age through one statement that is reset between ages. save writes every age
 * inside one transaction and turns the first failure into a message for the editor. kindNames
 * lists the vocabulary's training kind words by code.
 */
#include "model/SettingsTrainingWeeks.h"

#include "model/Vocabulary.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

SettingsTrainingWeeks::Weeks SettingsTrainingWeeks::load(int kind) {
    Weeks weeks{};
    DbConnection& connection = m_db.connection();
    // When the connection cannot be opened, the editor gets all zeros instead of an error.
    if (!connection.isOpen() && !connection.open())
        return weeks;
    DbStatement query(connection,
                      QStringLiteral("Select * from LRTraining where LRT_Age = ? AND LRT_Type = ?"));
    for (int age = FirstAge; age <= LastAge; ++age) {
        // The reset clears the previous age's step and bindings so that the same statement can run
        // again.
        query.reset();
        query.bind(1, age).bind(2, kind);
        // Only the first matching row for an age is read.
        if (query.step())
            weeks[age - FirstAge] = query.real(QStringLiteral("LRT_Weeks"));
    }
    return weeks;
}

QString SettingsTrainingWeeks::save(int kind, const Weeks& weeks) {
    DbConnection& connection = m_db.connection();
    try {
        if (!connection.isOpen() && !connection.open())
            return connection.lastError();
        // Leaving this scope before commit, by an early return or by DbError, is what undoes the
        // ages already written.
        DbTransaction transaction(connection);
        for (int age = FirstAge; age <= LastAge; ++age) {
            // The operation reports a failure as a code; the database's own reason, when it
            // gave one, is left on the connection.
            connection.setLastError(QString());
            const int rc = m_db.UpdateTrainingWeeks(kind, age, weeks[age - FirstAge]);
            if (rc == ResultCode::Ok)
                continue;
            // When the database left no text, only the code is shown, for example "code 5".
            const QString reason = connection.lastError().isEmpty()
                                       ? QStringLiteral("code %1").arg(rc)
                                       : connection.lastError();
            return QStringLiteral("The weeks of age %1 could not be saved (%2).").arg(age).arg(reason);
        }
        transaction.commit();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}

QStringList SettingsTrainingWeeks::kindNames() {
    QStringList names;
    for (int kind = 0; kind < Vocabulary::TrainingKinds.size(); ++kind)
        names << Vocabulary::word(Vocabulary::TrainingKinds, kind);
    return names;
}
