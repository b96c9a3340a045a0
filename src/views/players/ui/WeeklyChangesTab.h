#pragma once

#include "views/players/WeeklyChangesSeries.h"

#include <QWidget>

#include <array>
#include <vector>

class AxisTicks;
class PlayerHistory;
class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QLineSeries;
class QValueAxis;
class SeasonChooser;

// The "Weekly Changes" tab: a line per value over the selected player's weeks, a tick box per
// line that shows or hides it ("RVR" starts hidden), a "3D" box (the flat drawing marks every
// point) and a season chooser that starts on "Current and Previous".
class WeeklyChangesTab : public QWidget {
    Q_OBJECT
public:
    explicit WeeklyChangesTab(QWidget* parent = nullptr);

    // The history to draw (null: none) and the current season; the chooser is refilled with the
    // history's seasons and set back to "Current and Previous".
    void setHistory(const PlayerHistory* history, int currentSeason);
    // Empties the chart; the season chooser keeps only "Current and Previous".
    void clear();
    // "GraphWeeklyChanges": 0 ticks the "3D" box.
    void setGraphSetting(int graphWeeklyChanges);

    QChart* chart() const { return m_chart; }
    QLineSeries* series(int series) const { return m_series[std::size_t(series)]; }
    QValueAxis* valueAxis() const { return m_yAxis; }
    QCategoryAxis* dateAxis() const { return m_xAxis; }
    SeasonChooser* seasonChooser() const { return m_seasons; }

private:
    void createChart();
    void createControls(QWidget* panel);
    void fill();
    void setThreeD(bool threeD);
    void updateAxes();
    void setYTicks(const AxisTicks& ticks);

    const PlayerHistory* m_history = nullptr;
    int m_currentSeason = 0;
    int m_graphSetting = 0;
    QChart* m_chart = nullptr;
    QChartView* m_view = nullptr;
    QCategoryAxis* m_xAxis = nullptr;
    QValueAxis* m_yAxis = nullptr;
    std::array<QLineSeries*, WeeklyChangesSeries::Count> m_series{};
    std::array<QCheckBox*, WeeklyChangesSeries::Count> m_boxes{};
    QCheckBox* m_threeD = nullptr;
    SeasonChooser* m_seasons = nullptr;
    std::vector<WeeklyChangesSeries::Label> m_labels;
};
