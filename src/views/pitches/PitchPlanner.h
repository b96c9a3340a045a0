#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DbConnection;

// The pitch changer's data: the pitch kinds, the stored change plans (all, or those from one
// kind), how many days a change takes, which players each kind favours, and the current pitch
// kept as a setting.
class PitchPlanner {
public:
    struct Favour {
        const char* pitch;
        const char* favouredBy;
    };
    static const QList<Favour>& favours();
    // The notes shown beside the changer.
    static QString notes();

    // One stored plan as the table shows it: the kind now and after each of four days.
    struct PlanRow {
        QString current;
        QStringList days; // four, empty where the change is complete
    };

    explicit PitchPlanner(DbConnection& connection) : m_connection(connection) {}

    // The distinct kinds stored as a plan's start, in the order the table returns them.
    QStringList kinds();
    // Every stored plan, or only the plans whose start is `current`.
    QList<PlanRow> plans(const std::optional<QString>& current = std::nullopt);
    // The days the change takes by the stored plan from current to desired: the last day whose
    // kind is the desired one (0 when none is). Nothing when no plan is stored for the pair.
    std::optional<int> changeDays(const QString& current, const QString& desired);
    // What the page says for a choice. Nothing chosen on either side: empty; the same kind:
    // 0 days; no stored plan: that there is none.
    QString changeText(const std::optional<QString>& current,
                       const std::optional<QString>& desired);

    // The stored index of the current pitch: nothing when absent or beyond `count` kinds, 0
    // when it is not a number.
    std::optional<int> storedPitch(int count);
    // 0 when stored.
    int savePitch(int index);

private:
    DbConnection& m_connection;
};
