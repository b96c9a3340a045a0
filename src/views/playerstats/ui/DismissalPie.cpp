/*
 * A chart view holding a single pie series. setSlices rebuilds the series from scratch on every
 * call, so repeated calls never pile up slices.
 */
#include "views/playerstats/ui/DismissalPie.h"

#include <QChart>
#include <QLinearGradient>
#include <QPieSeries>
#include <QPieSlice>

// The chart is handed to the view's constructor: a view made without one makes its own, which
// setChart would release without deleting.
DismissalPie::DismissalPie(QWidget* parent) : QChartView(new QChart, parent) {
    chart()->legend()->setAlignment(Qt::AlignRight);
    m_series = new QPieSeries(chart());
    chart()->addSeries(m_series);
    setRenderHint(QPainter::Antialiasing);
}

void DismissalPie::clear() {
    m_series->clear();
}

void DismissalPie::setSlices(const std::vector<Slice>& slices, bool threeD) {
    m_series->clear();
    m_threeD = threeD;
    for (const Slice& s : slices) {
        auto* slice = m_series->append(s.label, s.count);
        // Slice labels stay hidden; the legend on the right names the slices instead.
        slice->setLabelVisible(false);
        if (threeD) {
            // In object bounding mode the gradient runs from the top to the bottom of each slice's
            // own box, lighter above and darker below.
            QLinearGradient shade(0, 0, 0, 1);
            shade.setCoordinateMode(QGradient::ObjectBoundingMode);
            shade.setColorAt(0, s.colour.lighter(130));
            shade.setColorAt(0.5, s.colour);
            shade.setColorAt(1, s.colour.darker(170));
            slice->setBrush(shade);
            slice->setBorderColor(s.colour.darker(200));
        } else {
            slice->setBrush(s.colour);
            slice->setBorderColor(Qt::black);
        }
    }
}
