#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/team/TeamMatchInfo.h"

#include <QTimer>

class QBoxLayout;
class QComboBox;
class QPushButton;
class QTableWidget;
class TLRDB;

// The "Match Stats" tab of the "Team" page: the club's match record and toss record per
// competition under five match filters. A change of a filter (or "Reset") restarts a one-second
// timer, and the tables are computed once when it fires.
class TFrameTeamMatchInfo : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RecalculationDelayMs = 1000;
    static constexpr int LoadStep = 14;

    explicit TFrameTeamMatchInfo(TLRDB& db, QWidget* parent = nullptr);

    // Refills the choosers (each on its first entry) and starts the timer.
    void ShowTeamMatchInfo();
    // The timer's work: stops it and computes both tables from the choosers. A database that
    // cannot be read leaves the numbers shown before.
    void TimerMatchInfoTimer();
    TeamMatchFilter filter() const;

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;

    QTimer& timer() { return m_timer; }
    QTableWidget* matchTable() const { return m_match; }
    QTableWidget* tossTable() const { return m_toss; }

private:
    QComboBox* newChooser(const QString& name, const QString& label, QBoxLayout* layout);
    void writeLabels();
    void reset();

    TLRDB& m_db;
    QTimer m_timer;
    bool m_filling = false;
    QComboBox* m_games = nullptr;
    QComboBox* m_pitch = nullptr;
    QComboBox* m_weather = nullptr;
    QComboBox* m_teamOrders = nullptr;
    QComboBox* m_season = nullptr;
    QPushButton* m_reset = nullptr;
    QTableWidget* m_match = nullptr;
    QTableWidget* m_toss = nullptr;
};
