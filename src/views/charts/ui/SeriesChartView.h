#pragma once

#include "views/charts/ChartSeries.h"

#include <QChartView>
#include <QColor>
#include <QStringList>

#include <vector>

class QAbstractSeries;
class QAction;
class QLegendMarker;
class QMenu;

// A chart drawn from a list of series: bars (side by side, or stacked), lines and markers over
// one horizontal axis that shows the points' date labels. In 3D the bars are shaded as if lit
// from the side and the lines show no markers; flat, bars are plain and every line point has a
// marker. Its context menu saves the chart as a PNG or SVG picture, at the size shown or at a
// chosen size, and (where the chart offers it) switches 3D.
class SeriesChartView : public QChartView {
    Q_OBJECT
public:
    struct Look {
        bool threeD = true;
        bool stackedBars = false;
        bool valuesDownwards = false; // rank 1 at the top
        QStringList valueWords;       // words for the whole values 0, 1, 2 ... of the value axis
        std::vector<QColor> colours;  // each series' colour by index; invalid: the chart's own
    };

    explicit SeriesChartView(QWidget* parent = nullptr);

    // Removes every series and axis.
    void clearSeries();
    // Draws the series; each is shown when it has data and `ticked` says so (all when empty).
    void draw(const ChartSeriesList& series, const Look& look,
              const std::vector<bool>& ticked = {});
    // Shows or hides the drawn series of that index (a tick box), without drawing again.
    void setSeriesShown(int index, bool shown);
    bool seriesShown(int index) const;
    // The drawn Qt series of one series of the list (several for bars coloured per point).
    std::vector<QAbstractSeries*> drawnSeries(int index) const;
    const Look& look() const { return m_look; }

    // Adds a checkable "3D" item to the context menu.
    QAction* addThreeDAction();
    QAction* threeDAction() const { return m_threeD; }
    QMenu* contextMenu() const { return m_menu; }

    // Writes the chart as a picture: SVG for a name ending in ".svg", PNG otherwise. An empty
    // size is the size shown. False when the file could not be written.
    bool savePicture(const QString& path, QSize size = QSize()) const;

Q_SIGNALS:
    void threeDToggled(bool threeD);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void saveAs(bool chooseSize);

    Look m_look;
    std::vector<std::vector<QAbstractSeries*>> m_drawn;
    // The legend keys of each series (one for a series of bars in several colours).
    std::vector<std::vector<QLegendMarker*>> m_keys;
    std::vector<bool> m_hasData;
    std::vector<bool> m_ticked;
    QAction* m_threeD = nullptr;
    QMenu* m_menu = nullptr;
};
