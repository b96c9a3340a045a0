/*
 * Reads the pitch change plans stored in LRPitches and keeps the current pitch as a setting. kinds
 * lists the plans' starting kinds, plans turns rows into their first four daily kinds, and
 * changeText builds the page's sentence from changeDays, which looks up the plan for one from/to
 * pair.
 */
#include "views/pitches/PitchPlanner.h"

#include "storage/DbStatement.h"
#include "storage/ResultCode.h"
#include "storage/SettingsStore.h"

namespace {
// The table shows four days of each plan, while changeDays searches five day columns.
constexpr int ShownDays = 4;
constexpr int PlanDays = 5;

QString daysText(int days) {
    return QStringLiteral("It Will Take ") + QString::number(days) +
           QStringLiteral(" Days to change the Current Pitch to your Desired Pitch");
}
} // namespace

const QList<PitchPlanner::Favour>& PitchPlanner::favours() {
    // Built on first use and returned by reference, so every caller shares one list.
    static const QList<Favour> table = {
        {"Uneven", "Seam Bowlers"}, {"Cracked", "Seam Bowlers"}, {"Hard and Fast", "Batsmen"},
        {"Green", "Seam Bowlers"},  {"Flat", "Batsmen"},         {"Dusty", "Spin Bowlers"},
        {"Slow", "All Bowlers"}};
    return table;
}

QString PitchPlanner::notes() {
    return QStringLiteral("Please note that for some pitches it is quite possible to get to the "
                          "desired pitch faster than what is shown.\r\nIn order to accomplish "
                          "this you will need to track the change of the pitch each and every "
                          "day, until it reaches the pitch type that you want, and then select "
                          "the desired pitch to change to.");
}

QStringList PitchPlanner::kinds() {
    QStringList kinds;
    DbStatement query(m_connection,
                      QStringLiteral("Select Distinct LRP_Current as LRP_Current from LRPitches"));
    while (query.step())
        kinds.append(query.text(QStringLiteral("LRP_Current")));
    return kinds;
}

QList<PitchPlanner::PlanRow> PitchPlanner::plans(const std::optional<QString>& current) {
    QString sql = QStringLiteral("Select * from LRPitches");
    // The filter and its bound value are added together, so an unset kind lists every plan.
    if (current)
        sql += QStringLiteral(" Where LRP_Current = ?");
    DbStatement query(m_connection, sql);
    if (current)
        query.bind(1, *current);
    QList<PlanRow> rows;
    while (query.step()) {
        PlanRow row{query.text(QStringLiteral("LRP_Current")), {}};
        for (int day = 1; day <= ShownDays; ++day)
            row.days.append(query.text(QStringLiteral("LRP_Day") + QString::number(day)));
        rows.append(row);
    }
    return rows;
}

std::optional<int> PitchPlanner::changeDays(const QString& current, const QString& desired) {
    DbStatement query(m_connection, QStringLiteral("Select * from LRPitches Where LRP_From = ? "
                                                   "AND LRP_TO = ?"));
    query.bind(1, current).bind(2, desired);
    // Only the first stored row for the pair is used.
    if (!query.step())
        return std::nullopt;
    // Searching from day 5 downward returns the last day that shows the desired kind: with Day1
    // "Flat", Day2 and Day3 "Green" and Day4 and Day5 empty, a change to Green takes 3.
    for (int day = PlanDays; day >= 1; --day) {
        if (query.text(QStringLiteral("LRP_Day") + QString::number(day)) == desired)
            return day;
    }
    // A plan whose days never show the desired kind reports 0, which the page shows the same way
    // as choosing an unchanged pitch.
    return 0;
}

QString PitchPlanner::changeText(const std::optional<QString>& current,
                                 const std::optional<QString>& desired) {
    if (!current || !desired)
        return {};
    // An unchanged pitch is answered without a lookup.
    if (*current == *desired)
        return daysText(0);
    const std::optional<int> days = changeDays(*current, *desired);
    if (!days)
        return QStringLiteral("No pitch change plan is stored for changing ") + *current +
               QStringLiteral(" to ") + *desired;
    return daysText(*days);
}

std::optional<int> PitchPlanner::storedPitch(int count) {
    QString value;
    SettingsStore settings(m_connection);
    if (settings.GetSetting(SettingsKeys::name(SettingsKeys::Pitch), value) != ResultCode::Ok)
        return std::nullopt;
    // Text that is not a number reads as 0, so it passes whenever count is at least 1; a count of
    // 0 rejects every index.
    const int index = value.trimmed().toInt();
    if (index < 0 || index >= count)
        return std::nullopt;
    return index;
}

int PitchPlanner::savePitch(int index) {
    // Returns the store's result code unchanged.
    return SettingsStore(m_connection).setInteger(SettingsKeys::Pitch, index);
}
