#pragma once

#include "model/PlayerStatsFilter.h"
#include "storage/SettingsKeys.h"
#include "views/charts/ChartSeries.h"
#include "views/charts/ui/SeriesChartView.h"
#include "views/common/ui/PlayerFilterPanel.h"

#include <QTimer>
#include <QWidget>

class QCheckBox;
class QComboBox;
class TLRDB;

// A chart of the player shown in the Players page's tabs: the "Game Type :" chooser, the player
// filter panel of one side (batting or bowling), a "3D" box and the chart. The chart is drawn one
// second after the player is handed over or a chooser changes, once.
class PlayerChartFrame : public QWidget {
    Q_OBJECT
public:
    static constexpr int RedrawDelayMs = 1000;

    enum class Side { Batting, Bowling };

    PlayerChartFrame(TLRDB& db, Side side, SettingsKeys::Key threeDSetting,
                     QWidget* parent = nullptr);

    int playerId() const { return m_playerId; }
    // The filters of the choosers, with the game type.
    PlayerStatsFilter filter() const;

    SeriesChartView* chartView() const { return m_chart; }
    QComboBox* gameType() const { return m_gameType; }
    PlayerFilterPanel* filterPanel() const { return m_panel; }
    QCheckBox* threeDBox() const { return m_threeD; }
    QTimer& timer() { return m_timer; }
    const ChartSeriesList& series() const { return m_series; }

public Q_SLOTS:
    // Clears the chart, refills the choosers for the player (0: none) on their first entries,
    // sets "3D" from its setting and starts the timer.
    void ShowPlayerCharts(int playerId);
    // The timer's work: stops it and draws the player's chart under the choosers.
    void draw();

protected:
    // The series of the player under the filter. Throws DbError.
    virtual ChartSeriesList compute(TLRDB& db, int playerId, const PlayerStatsFilter& filter) = 0;
    virtual SeriesChartView::Look look() const;
    // The filter panel's entries for the player, before they are shown. Throws DbError.
    virtual void adjustChoices(TLRDB& db, int playerId, PlayerFilterPanel& panel);

private:
    void fillGameTypes();
    void render();

    TLRDB& m_db;
    SettingsKeys::Key m_threeDSetting;
    int m_playerId = 0;
    SeriesChartView* m_chart = nullptr;
    QComboBox* m_gameType = nullptr;
    PlayerFilterPanel* m_panel = nullptr;
    QCheckBox* m_threeD = nullptr;
    QTimer m_timer;
    ChartSeriesList m_series;
};
