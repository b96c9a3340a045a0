#include "model/SettingsTrainingWeeks.h"

#include "model/Vocabulary.h"

#include "storage/DbConnection.h"
#include "storage/DbError.h"
#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/TLRDB.h"

SettingsTrainingWeeks::Weeks SettingsTrainingWeeks::load(int kind) {
    Weeks weeks{};
    DbConnection& connection = m_db.connection();
    if (!connection.isOpen() && !connection.open())
        return weeks;
    DbStatement query(connection,
                      QStringLiteral("Select * from LRTraining where LRT_Age = ? AND LRT_Type = ?"));
    for (int age = FirstAge; age <= LastAge; ++age) {
        query.reset();
        query.bind(1, age).bind(2, kind);
        if (query.step())
            weeks[age - FirstAge] = query.real(QStringLiteral("LRT_Weeks"));
    }
    return weeks;
}

int SettingsTrainingWeeks::save(int kind, const Weeks& weeks) {
    int result = ResultCode::Ok;
    for (int age = FirstAge; age <= LastAge; ++age) {
        int rc = ResultCode::Ok;
        try {
            rc = m_db.UpdateTrainingWeeks(kind, age, weeks[age - FirstAge]);
        } catch (const DbError&) {
            rc = ResultCode::UpdateFailed;
        }
        if (result == ResultCode::Ok)
            result = rc;
    }
    return result;
}

QStringList SettingsTrainingWeeks::kindNames() {
    QStringList names;
    for (int kind = 0; kind < Vocabulary::TrainingKinds.size(); ++kind)
        names << Vocabulary::word(Vocabulary::TrainingKinds, kind);
    return names;
}
