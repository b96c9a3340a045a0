/*
 * Writes one training kind's weeks for each age from FirstAge to LastAge inside a single
 * transaction, and reports the first failure as text.
 */
#include "views/training/TrainingWeeksEdit.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbTransaction.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

QString TrainingWeeksEdit::save(TLRDB& db, int kind, const SettingsTrainingWeeks::Weeks& weeks) {
    DbConnection& connection = db.connection();
    try {
        if (!connection.isOpen() && !connection.open())
            return connection.lastError();
        DbTransaction transaction(connection);
        for (int age = SettingsTrainingWeeks::FirstAge; age <= SettingsTrainingWeeks::LastAge; ++age) {
            // The weeks array is indexed from zero, so FirstAge reads index 0 and each later age
            // the next entry.
            const int rc =
                db.UpdateTrainingWeeks(kind, age, weeks[age - SettingsTrainingWeeks::FirstAge]);
            // The first age that fails ends the loop and returns before commit(), so no later age
            // is tried.
            if (rc != ResultCode::Ok)
                return QStringLiteral("The weeks of age %1 could not be saved (code %2).")
                    .arg(age)
                    .arg(rc);
        }
        transaction.commit();
    } catch (const DbError& e) {
        return e.message();
    }
    return {};
}
