/*
 * Draws one line per WeeklyChangesSeries value over the weeks of the chosen season. A tick box
 * beside each line shows or hides it, and a "3D" box only changes whether points are marked.
 * setHistory and clear refill the season chooser and call fill. fill replaces every series' points
 * and the date labels with the result of WeeklyChangesSeries::build, then rescales both axes
 * through updateAxes. The value axis starts at 0, and its top takes only the visible lines into
 * account, so ticking or unticking a box rescales it.
 */
#include "views/players/ui/WeeklyChangesTab.h"

#include "views/players/AxisTicks.h"
#include "views/players/PlayerHistory.h"
#include "views/players/ui/SeasonChooser.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

using S = WeeklyChangesSeries;

namespace {
// More date labels than this overlap on a chart of ordinary width.
constexpr int MaxDateLabels = 10;

// The stored colour has no alpha byte, so the top byte is set to make the colour fully opaque.
QColor seriesColour(int series) {
    return QColor::fromRgb(QRgb(0xff000000u | S::colour(series)));
}
} // namespace

WeeklyChangesTab::WeeklyChangesTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TabSheetWeeklyChanges"));
    createChart();
    auto* controls = new QWidget(this);
    createControls(controls);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Show Weekly Changes for Season :"), this));
    top->addWidget(m_seasons);
    top->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_view, 1);
    middle->addWidget(controls);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    clear();
}

void WeeklyChangesTab::createChart() {
    m_chart = new QChart;
    m_chart->legend()->hide();
    m_xAxis = new QCategoryAxis(m_chart);
    // Each label sits on its category's end value, which puts it under the week itself rather than
    // between category bounds.
    m_xAxis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_yAxis = new QValueAxis(m_chart);
    m_yAxis->setLabelFormat(QStringLiteral("%d"));
    m_yAxis->setMinorTickCount(0);
    // Dates stand upright under their weeks, so that none is cut short.
    m_xAxis->setLabelsAngle(-90);
    m_chart->addAxis(m_xAxis, Qt::AlignBottom);
    m_chart->addAxis(m_yAxis, Qt::AlignLeft);
    // Each series is added to the chart before being attached to both axes, because QChart only
    // attaches axes to series it already holds.
    for (int s = 0; s < S::Count; ++s) {
        auto* series = new QLineSeries(m_chart);
        series->setName(S::title(s));
        QPen pen(seriesColour(s));
        pen.setWidth(2);
        series->setPen(pen);
        m_chart->addSeries(series);
        series->attachAxis(m_xAxis);
        series->attachAxis(m_yAxis);
        m_series[std::size_t(s)] = series;
    }
    // RVR starts hidden to match its box, which createControls leaves unticked.
    m_series[S::RVR]->setVisible(false);
    m_view = new QChartView(m_chart, this);
    m_view->setObjectName(QStringLiteral("ChartWeeklyChanges"));
    m_view->setRenderHint(QPainter::Antialiasing);
}

void WeeklyChangesTab::createControls(QWidget* panel) {
    auto* column = new QVBoxLayout(panel);
    for (int s = 0; s < S::Count; ++s) {
        auto* box = new QCheckBox(S::title(s), panel);
        // Object names drop the spaces of the title.
        box->setObjectName(QStringLiteral("CheckBox") + S::title(s).remove(QLatin1Char(' ')));
        box->setChecked(s != S::RVR);
        // The key: the line's colour beside its box.
        QPixmap mark(16, 16);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        painter.fillRect(QRect(1, 6, 14, 4), seriesColour(s));
        painter.end();
        box->setIcon(QIcon(mark));
        // The lambda captures the series index. Hiding or showing a line also refits the axes,
        // since the top of the value axis depends only on the visible lines.
        connect(box, &QCheckBox::toggled, this, [this, s](bool on) {
            m_series[std::size_t(s)]->setVisible(on);
            updateAxes();
        });
        column->addWidget(box);
        m_boxes[std::size_t(s)] = box;
    }
    m_threeD = new QCheckBox(QStringLiteral("3D"), panel);
    m_threeD->setObjectName(QStringLiteral("CheckBox3D"));
    connect(m_threeD, &QCheckBox::toggled, this, &WeeklyChangesTab::setThreeD);
    column->addWidget(m_threeD);
    column->addStretch();
    m_seasons = new SeasonChooser(this);
    m_seasons->setObjectName(QStringLiteral("ComboBoxWeeklySeason"));
    connect(m_seasons, &SeasonChooser::seasonChosen, this, &WeeklyChangesTab::fill);
}

void WeeklyChangesTab::setGraphSetting(int graphWeeklyChanges) {
    m_graphSetting = graphWeeklyChanges;
}

void WeeklyChangesTab::setHistory(const PlayerHistory* history, int currentSeason) {
    m_history = history;
    m_currentSeason = currentSeason;
    m_seasons->setSeasons(history ? history->seasons() : std::vector<int>());
    fill();
}

void WeeklyChangesTab::clear() {
    m_history = nullptr;
    m_seasons->setSeasons({});
    fill();
}

void WeeklyChangesTab::fill() {
    const S data =
        m_history ? S::build(m_history->rows, m_seasons->chosenSeason(), m_currentSeason) : S();
    for (int s = 0; s < S::Count; ++s)
        m_series[std::size_t(s)]->replace(data.points[std::size_t(s)]);
    m_labels = data.labels;
    updateAxes();
    // setChecked emits toggled only when the state actually changes, so setThreeD is also called
    // directly to apply the setting in either case.
    m_threeD->setChecked(m_graphSetting == 0);
    setThreeD(m_threeD->isChecked());
}

void WeeklyChangesTab::setThreeD(bool threeD) {
    // Charts here are flat; the flat drawing marks every data point, the "3D" one does not.
    for (QLineSeries* series : m_series)
        series->setPointsVisible(!threeD);
}

void WeeklyChangesTab::updateAxes() {
    // All old date categories are removed first. categoriesLabels returns its list by value, so
    // removing entries does not disturb this loop.
    for (const QString& label : m_xAxis->categoriesLabels())
        m_xAxis->remove(label);
    // With no weeks, the date axis gets a token range and the value axis gets the ticks AxisTicks
    // picks for a maximum of 0.
    if (m_labels.empty()) {
        m_xAxis->setRange(0, 1);
        setYTicks(AxisTicks::forMaximum(0));
        return;
    }
    // Rounding the division up keeps at most MaxDateLabels labels. For example, 25 weeks give a
    // step of (25 + 9) / 10 = 3, which labels weeks 0, 3, ... 24: nine labels.
    const std::size_t step =
        std::max<std::size_t>(1, (m_labels.size() + MaxDateLabels - 1) / MaxDateLabels);
    for (std::size_t i = 0; i < m_labels.size(); i += step)
        m_xAxis->append(m_labels[i].text, m_labels[i].x);
    // Half a week of margin on each side keeps the first and last points off the ends of the axis;
    // the start value sets where the first category begins.
    m_xAxis->setStartValue(m_labels.front().x - 0.5);
    m_xAxis->setRange(m_labels.front().x - 0.5, m_labels.back().x + 0.5);
    // Only visible lines count toward the top, so hiding the tallest line shrinks the axis.
    double top = 0;
    for (const QLineSeries* series : m_series) {
        if (!series->isVisible())
            continue;
        for (const QPointF& point : series->points())
            top = std::max(top, point.y());
    }
    setYTicks(AxisTicks::forMaximum(top));
}

void WeeklyChangesTab::setYTicks(const AxisTicks& ticks) {
    m_yAxis->setRange(0, ticks.top());
    m_yAxis->setTickCount(ticks.count());
}
