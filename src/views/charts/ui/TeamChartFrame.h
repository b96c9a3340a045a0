#pragma once

#include "storage/SettingsKeys.h"
#include "views/charts/ChartSeries.h"
#include "views/charts/ui/SeriesChartView.h"
#include "views/common/ui/MainWindowPage.h"

#include <QTimer>

#include <vector>

class QCheckBox;
class QComboBox;
class TLRDB;

// A chart of the "Team" page: an optional chooser ("Season No" or "Game Type :"), a tick box per
// series that may be hidden, a "3D" box (or a context menu item) and the chart. A change of the
// chooser restarts a timer that draws once it fires; a tick box shows or hides its series at
// once; every draw shows a series when it has data and its box is ticked.
class TeamChartFrame : public MainWindowPage {
    Q_OBJECT
public:
    enum class Chooser { None, Season, GameType };

    struct TickBox {
        QString caption;
        int series;
    };

    struct Setup {
        const char* objectName = "";
        SettingsKeys::Key threeDSetting = SettingsKeys::GraphGroundInfo;
        Chooser chooser = Chooser::None;
        int delayMs = 500;
        std::vector<TickBox> tickBoxes;
        bool threeDBox = true; // otherwise a "3D" item of the context menu
        int loadStep = 0;
        bool afterMatchImports = false;
        bool afterClubImports = false;
    };

    TeamChartFrame(TLRDB& db, Setup setup, QWidget* parent = nullptr);

    // Refills the chooser on its first entry, sets "3D" from its setting and draws.
    void showChart();
    // The timer's work: stops it and draws under the chooser.
    void draw();

    void load(int step) override;
    void reloadAfterImport(const ImportedKinds& imported) override;

    SeriesChartView* chartView() const { return m_chart; }
    QComboBox* chooser() const { return m_chooser; }
    QCheckBox* threeDBox() const { return m_threeD; }
    QCheckBox* tickBox(int index) const { return m_ticks[std::size_t(index)]; }
    QTimer& timer() { return m_timer; }
    const ChartSeriesList& series() const { return m_series; }

protected:
    // The series under the chooser's value (0 for none). Throws DbError.
    virtual ChartSeriesList compute(TLRDB& db, int chosen) = 0;
    // How the series are drawn, besides 3D.
    virtual SeriesChartView::Look look() const;

private:
    void fillChooser();
    bool threeD() const;
    void setThreeD(bool on);
    void render();
    std::vector<bool> ticked() const;

    TLRDB& m_db;
    Setup m_setup;
    SeriesChartView* m_chart = nullptr;
    QComboBox* m_chooser = nullptr;
    QCheckBox* m_threeD = nullptr;
    std::vector<QCheckBox*> m_ticks;
    QTimer m_timer;
    ChartSeriesList m_series;
};
