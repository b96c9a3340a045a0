#pragma once

#include "views/common/ui/MainWindowPage.h"
#include "views/records/ClubRecords.h"
#include "views/records/RecordsData.h"

#include <QTimer>

#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;
class ReadProblemLine;
class TLRDB;

// The "Records" page: the club's team and player records, top-ten lists, best partnerships and
// fielding and appearance records over the stored matches, under a panel of match filters.
// A filter change recomputes half a second after the last change. A computation that cannot
// read the database keeps the records shown before and says why above them.
class TFrameRecords : public MainWindowPage {
    Q_OBJECT
public:
    static constexpr int RefreshDelayMs = 500;
    // The step of loading all data that computes the records.
    static constexpr int RecordsLoadStep = 29;

    explicit TFrameRecords(TLRDB& db, QWidget* parent = nullptr);

    // Empties every result, puts every chooser back on its first entry, rebuilds the record
    // player list and computes all records.
    void ShowRecords();
    // Computes all records under the current filters, now.
    void Recalculate();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;
    void reloadAfterSettings(const SettingsChanges& changes) override;

    PlayerStatsFilter filter() const;
    const ClubRecords& records() const { return m_records; }
    const RecordsData::Players& recordPlayers() const { return m_players; }
    QTimer& timer() { return m_timer; }
    QTabWidget* tabs() const { return m_tabs; }
    ReadProblemLine* problemLine() const { return m_problem; }

Q_SIGNALS:
    void recalculated();

private:
    QComboBox* newChooser(const QString& name);
    QWidget* buildTab(const ClubRecords::Tab& tab, int index);
    void fillChoosers();
    // The record player list again; when it cannot be read the list stays as it was and the
    // reason is kept for the next computation to tell.
    void rebuildPlayers();
    void filterChanged();
    void allPlayersClicked();
    void showRecords();

    TLRDB& m_db;
    RecordsData m_data;
    QTimer m_timer;
    bool m_filling = false;
    ClubRecords m_records;
    RecordsData::Players m_players;
    QString m_playersProblem; // why the record player list could not be read again

    QComboBox* m_gameType = nullptr;
    QComboBox* m_games = nullptr;
    QComboBox* m_pitch = nullptr;
    QComboBox* m_weather = nullptr;
    QComboBox* m_teamOrders = nullptr;
    QComboBox* m_season = nullptr;
    QCheckBox* m_allPlayers = nullptr;
    QTabWidget* m_tabs = nullptr;
    ReadProblemLine* m_problem = nullptr;
    // Per tab: the result labels in line order, then the list lines in list order.
    std::array<std::vector<QLabel*>, ClubRecords::TabCount> m_results;
    std::array<std::vector<QLabel*>, ClubRecords::TabCount> m_listLines;
};
