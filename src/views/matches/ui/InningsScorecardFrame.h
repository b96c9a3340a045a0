#pragma once

#include <QWidget>

class InningsScorecard;
class QLabel;
class QTableWidget;

// One innings tab of the matches page: the batting table with the extras and total lines, the
// bowling table and the fall of wickets, as the innings scorecard gives them. Each table shows
// all its rows; the tab scrolls as a whole when it is smaller than the innings.
class InningsScorecardFrame : public QWidget {
    Q_OBJECT
public:
    explicit InningsScorecardFrame(QWidget* parent = nullptr);

    void display(const InningsScorecard& card);

    QTableWidget* batting() const { return m_batting; }
    QTableWidget* bowling() const { return m_bowling; }
    QTableWidget* fallOfWickets() const { return m_fow; }

private:
    QTableWidget* newTable(const QString& name, const QStringList& headers, int rows);
    QLabel* newLabel(const QString& name);
    static void setCell(QTableWidget* table, int row, int column, const QString& text,
                        const QString& hint = {});

    QWidget* m_sheet = nullptr;
    QTableWidget* m_batting = nullptr;
    QLabel* m_extras = nullptr;
    QLabel* m_extrasRuns = nullptr;
    QLabel* m_total = nullptr;
    QLabel* m_totalRuns = nullptr;
    QTableWidget* m_bowling = nullptr;
    QTableWidget* m_fow = nullptr;
};
