/*
 * Draws a ChartSeriesList into a QChart. draw removes the old series and axes, builds one
 * horizontal axis from the points' rounded x places and labels, and a value axis from the y range
 * or from Look's words. It then adds one Qt series per list entry (bars, scatter markers or a
 * line) and records, by index, the drawn Qt series, their legend keys, whether the entry has data
 * and its tick. setSeriesShown uses those records to hide or show an entry without drawing again.
 * The context menu's save items pass through saveAs to savePicture, which renders the scene to PNG
 * or SVG at a given size and then restores the chart's size.
 */
#include "views/charts/ui/SeriesChartView.h"

#include "views/charts/ui/PictureSizeDialog.h"

#include <QAction>
#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QImage>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QScatterSeries>
#include <QStackedBarSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// More labels than this on the horizontal axis would run into each other.
constexpr int MostLabels = 16;

// Categories must differ from each other: two innings on one day, or the labels left out
// between the shown ones, are told apart by invisible zero-width spaces.
QString uniqueLabel(const QString& text, int x) {
    // Text at x = 2 gets three zero-width spaces and at x = 0 gets one, so equal dates stay
    // separate categories.
    return text + QString(x + 1, QChar(0x200B));
}

// The largest rounded x plus one: points at x 0 to 9 give 10, and an empty list gives lround(-1) +
// 1 = 0.
int pointCount(const ChartSeriesList& list) {
    double last = -1;
    for (const ChartSeries& s : list) {
        for (const ChartSeries::Point& p : s.points)
            last = std::max(last, p.x);
    }
    return int(std::lround(last)) + 1;
}

// The label of each x: the first point's at that place.
QStringList labelsOf(const ChartSeriesList& list, int count) {
    QStringList labels;
    for (int i = 0; i < count; ++i)
        labels << QString();
    for (const ChartSeries& s : list) {
        for (const ChartSeries::Point& p : s.points) {
            const int x = int(std::lround(p.x));
            // Only an empty place is filled, so a point with an empty label does not block a later
            // point's label there; places outside 0..count-1 are skipped.
            if (x >= 0 && x < count && labels[x].isEmpty())
                labels[x] = p.label;
        }
    }
    return labels;
}

// Flat bars get the plain colour. In 3D, the gradient runs left to right across each bar's own box
// (ObjectBoundingMode): lighter at the left edge, the base colour at 45% and darker at the right.
QBrush barBrush(const QColor& colour, bool threeD) {
    if (!threeD)
        return colour;
    QLinearGradient shade(0, 0, 1, 0);
    shade.setCoordinateMode(QGradient::ObjectBoundingMode);
    shade.setColorAt(0, colour.lighter(140));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1, colour.darker(170));
    return shade;
}

} // namespace

// The view owns the new chart; the legend sits at the right.
SeriesChartView::SeriesChartView(QWidget* parent) : QChartView(new QChart, parent) {
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignRight);
    chart()->legend()->setVisible(true);
    setMinimumSize(320, 200);
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("ChartMenu"));
    QAction* save = m_menu->addAction(QStringLiteral("&Save Picture..."));
    save->setObjectName(QStringLiteral("ActionSavePicture"));
    // The plain item saves at the size shown; the sized item first asks for a size.
    connect(save, &QAction::triggered, this, [this] { saveAs(false); });
    QAction* sized = m_menu->addAction(QStringLiteral("Save Picture at S&ize..."));
    sized->setObjectName(QStringLiteral("ActionSavePictureSized"));
    connect(sized, &QAction::triggered, this, [this] { saveAs(true); });
}

void SeriesChartView::clearSeries() {
    chart()->removeAllSeries();
    // Removing an axis hands it back to us.
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    // The records point into deleted series, so they are dropped together with the series.
    m_drawn.clear();
    m_keys.clear();
    m_hasData.clear();
    m_ticked.clear();
}

void SeriesChartView::draw(const ChartSeriesList& list, const Look& look,
                           const std::vector<bool>& ticked) {
    clearSeries();
    m_look = look;
    const int count = pointCount(list);
    const QStringList labels = labelsOf(list, count);
    // This is count / MostLabels rounded up and at least 1: 40 places give step 3, so labels
    // appear at 0, 3, 6 ... 39, which is 14 labels.
    const int step = std::max(1, (count + MostLabels - 1) / MostLabels);
    const bool anyBars = std::any_of(list.begin(), list.end(), [](const ChartSeries& s) {
        return s.style == ChartSeries::Style::Bar;
    });

    // The horizontal axis: bar categories when there are bars (lines share them), else
    // labelled places.
    QAbstractAxis* xAxis = nullptr;
    if (anyBars) {
        auto* categories = new QBarCategoryAxis;
        // There is one category per place and at least one even when there are no points; places
        // off the step get empty, unique text.
        for (int x = 0; x < std::max(count, 1); ++x)
            categories->append(uniqueLabel(x % step == 0 && x < count ? labels[x] : QString(), x));
        xAxis = categories;
    } else {
        auto* places = new QCategoryAxis;
        places->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        for (int x = 0; x < count; x += step)
            places->append(uniqueLabel(labels[x], x), x);
        // Half a place beyond each end, so points sit centred as they would on bar categories; no
        // points gives -0.5 to 0.5.
        places->setRange(-0.5, std::max(count, 1) - 0.5);
        xAxis = places;
    }
    xAxis->setLabelsAngle(-60);
    chart()->addAxis(xAxis, Qt::AlignBottom);

    // The value axis.
    double low = 0;
    double high = 1;
    bool first = true;
    for (const ChartSeries& s : list) {
        for (const ChartSeries::Point& p : s.points) {
            // The first point sets both bounds; with no points the range stays 0 to 1.
            low = first ? p.y : std::min(low, p.y);
            high = first ? p.y : std::max(high, p.y);
            first = false;
        }
    }
    QAbstractAxis* yAxis = nullptr;
    if (!look.valueWords.isEmpty()) {
        auto* words = new QCategoryAxis;
        words->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        // Word v sits at value v, so the series' y values are expected to be word indices.
        for (int v = 0; v < look.valueWords.size(); ++v)
            words->append(look.valueWords[v], v);
        words->setRange(-0.5, look.valueWords.size() - 0.5);
        yAxis = words;
    } else {
        auto* values = new QValueAxis;
        if (look.valuesDownwards) {
            // The margin is 5% of the span, but at least 1. Ranks 3 to 203 give a margin of 10 and
            // a range of 0 (low - margin clipped at 0) to 213, reversed so the smallest rank is on
            // top.
            const double margin = std::max(1.0, (high - low) * 0.05);
            values->setRange(std::max(0.0, low - margin), high + margin);
            values->setReverse(true);
        } else {
            // The axis starts at 0, or lower if a value is negative, and reaches 10% above the
            // highest value (1 when nothing is above 0); applyNiceNumbers then rounds it to tidy
            // ticks, e.g. 50 becomes 55 before rounding.
            values->setRange(std::min(0.0, low), high > 0 ? high * 1.1 : 1);
            values->applyNiceNumbers();
        }
        values->setLabelFormat(QStringLiteral("%d"));
        yAxis = values;
    }
    chart()->addAxis(yAxis, Qt::AlignLeft);

    QStackedBarSeries* stack = nullptr;
    m_drawn.assign(list.size(), {});
    m_hasData.assign(list.size(), false);
    m_keys.assign(list.size(), {});
    m_ticked = ticked;
    // Missing ticks default to shown, and extra ticks are cut to the list's length.
    m_ticked.resize(list.size(), true);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ChartSeries& s = list[i];
        // An entry without a colour gets an invalid QColor, which leaves the chart theme's colour
        // in place.
        const QColor colour = i < look.colours.size() ? look.colours[i] : QColor();
        m_hasData[i] = s.hasData();
        QAbstractSeries* drawn = nullptr;
        if (s.style == ChartSeries::Style::Bar) {
            // One set per colour the data gives, stacked so that each place shows one bar.
            std::map<ChartSeries::Colour, std::vector<qreal>> byColour;
            std::vector<qreal> plain(std::size_t(std::max(count, 1)), 0.0);
            bool coloured = false;
            for (const ChartSeries::Point& p : s.points) {
                // Points landing on one place add up. An x at or beyond count, or a negative x
                // (its size_t cast wraps past the size), is skipped.
                const std::size_t x = std::size_t(std::lround(p.x));
                if (x >= plain.size())
                    continue;
                if (p.colour) {
                    coloured = true;
                    auto& values = byColour[*p.colour];
                    // Each colour's values are padded to every place, with 0 where that colour has
                    // no point.
                    values.resize(plain.size(), 0.0);
                    values[x] += p.y;
                } else {
                    plain[x] += p.y;
                }
            }
            QAbstractBarSeries* bars = nullptr;
            if (look.stackedBars || coloured) {
                // Plain series with stackedBars share one stack. Each coloured series starts a new
                // stack, so its colours stack into one bar per place, and later plain stacked
                // series join the newest stack.
                if (!stack || coloured) {
                    stack = new QStackedBarSeries;
                    chart()->addSeries(stack);
                    stack->attachAxis(xAxis);
                    stack->attachAxis(yAxis);
                }
                bars = stack;
            } else {
                // Without stacking, every plain series gets its own bar series.
                bars = new QBarSeries;
                chart()->addSeries(bars);
                bars->attachAxis(xAxis);
                bars->attachAxis(yAxis);
            }
            std::vector<QBarSet*> sets;
            if (!coloured) {
                auto* set = new QBarSet(s.name);
                for (qreal v : plain)
                    set->append(v);
                bars->append(set);
                sets.push_back(set);
                if (colour.isValid())
                    set->setColor(colour);
            } else {
                // The map orders the sets by colour value, so the stacking order follows the
                // numbers, not the order of the points.
                for (const auto& [rgb, values] : byColour) {
                    auto* set = new QBarSet(s.name);
                    for (qreal v : values)
                        set->append(v);
                    bars->append(set);
                    set->setColor(QColor(QRgb(rgb)));
                    sets.push_back(set);
                }
            }
            for (QBarSet* set : sets) {
                // This runs after the colour is set, so the shading starts from the chosen or
                // theme colour; in 3D the border is a darker shade of it, and flat it is black.
                const QColor base = set->color();
                set->setBrush(barBrush(base, look.threeD));
                set->setBorderColor(look.threeD ? base.darker(200) : QColor(Qt::black));
            }
            // A coloured series keeps one key in the legend: its first set's.
            for (QLegendMarker* marker : chart()->legend()->markers(bars)) {
                auto* barMarker = qobject_cast<QBarLegendMarker*>(marker);
                if (!barMarker)
                    continue;
                // A shared stack also holds other entries' sets; those are found in neither branch
                // and left alone.
                if (barMarker->barset() == sets.front())
                    m_keys[i].push_back(marker);
                else if (std::find(sets.begin(), sets.end(), barMarker->barset()) != sets.end())
                    marker->setVisible(false);
            }
            drawn = bars;
        } else if (s.style == ChartSeries::Style::Marker) {
            auto* markers = new QScatterSeries;
            markers->setName(s.name);
            markers->setMarkerSize(look.threeD ? 12 : 9);
            for (const ChartSeries::Point& p : s.points)
                markers->append(p.x, p.y);
            chart()->addSeries(markers);
            if (colour.isValid())
                markers->setColor(colour);
            drawn = markers;
        } else {
            auto* line = new QLineSeries;
            line->setName(s.name);
            for (const ChartSeries::Point& p : s.points)
                line->append(p.x, p.y);
            chart()->addSeries(line);
            QPen pen = line->pen();
            if (colour.isValid())
                pen.setColor(colour);
            pen.setWidth(look.threeD ? 3 : 2);
            line->setPen(pen);
            line->setPointsVisible(!look.threeD);
            drawn = line;
        }
        // Bar series were attached when created, and a reused stack is already attached, so only
        // markers and lines attach here.
        if (!drawn->attachedAxes().contains(xAxis)) {
            drawn->attachAxis(xAxis);
            drawn->attachAxis(yAxis);
        }
        // Bar keys were already collected above, one per entry.
        if (s.style != ChartSeries::Style::Bar) {
            for (QLegendMarker* marker : chart()->legend()->markers(drawn))
                m_keys[i].push_back(marker);
        }
        m_drawn[i].push_back(drawn);
    }
    // Visibility is applied only after every series is built, so the legend keys already exist.
    for (std::size_t i = 0; i < list.size(); ++i)
        setSeriesShown(int(i), m_ticked[i]);
}

void SeriesChartView::setSeriesShown(int index, bool shown) {
    if (index < 0 || std::size_t(index) >= m_drawn.size())
        return;
    m_ticked[std::size_t(index)] = shown;
    // The tick is remembered even for an entry without data, which stays hidden until it has data.
    const bool visible = shown && m_hasData[std::size_t(index)];
    for (QAbstractSeries* s : m_drawn[std::size_t(index)]) {
        s->setVisible(visible);
    }
    for (QLegendMarker* marker : m_keys[std::size_t(index)])
        marker->setVisible(visible);
}

bool SeriesChartView::seriesShown(int index) const {
    if (index < 0 || std::size_t(index) >= m_drawn.size() || m_drawn[std::size_t(index)].empty())
        return false;
    // This reads the actual visibility, so a ticked entry without data reports false.
    return m_drawn[std::size_t(index)].front()->isVisible();
}

std::vector<QAbstractSeries*> SeriesChartView::drawnSeries(int index) const {
    if (index < 0 || std::size_t(index) >= m_drawn.size())
        return {};
    return m_drawn[std::size_t(index)];
}

QAction* SeriesChartView::addThreeDAction() {
    // A second call returns the same action and adds no second menu item.
    if (m_threeD)
        return m_threeD;
    m_threeD = new QAction(QStringLiteral("3D"), this);
    m_threeD->setObjectName(QStringLiteral("Action3D"));
    m_threeD->setCheckable(true);
    // The view itself does not redraw on toggling; it only forwards the state through
    // threeDToggled.
    connect(m_threeD, &QAction::toggled, this, &SeriesChartView::threeDToggled);
    m_menu->addSeparator();
    m_menu->addAction(m_threeD);
    return m_threeD;
}

bool SeriesChartView::savePicture(const QString& path, QSize size) const {
    const QSize shown = chart()->size().toSize();
    // An invalid or empty size means the size shown; with nothing shown, nothing is written and
    // the result is false.
    const QSize target = size.isValid() && !size.isEmpty() ? size : shown;
    if (target.isEmpty())
        return false;
    // The chart is laid out again at the size asked for, drawn, then put back as it was.
    QChart* c = chart();
    // The scene rect is kept, because resizing the chart can change it; the source is the chart's
    // area at the new size.
    const QRectF sceneRect = scene()->sceneRect();
    c->resize(target);
    const QRectF source(c->pos(), QSizeF(target));
    bool ok = false;
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setFileName(path);
        svg.setSize(target);
        svg.setViewBox(QRect(QPoint(0, 0), target));
        svg.setTitle(c->title());
        {
            QPainter painter(&svg);
            ok = painter.isActive();
            if (ok)
                scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(target)), source);
        }
        // The painter's scope has ended, so the SVG is finished before its file size is checked;
        // an empty file counts as a failure.
        ok = ok && QFileInfo(path).size() > 0;
    } else {
        QImage image(target, QImage::Format_ARGB32);
        // The image is filled white first, so uncovered areas are white rather than transparent.
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(target)), source);
        }
        // The image is always written as PNG, whatever the file's suffix.
        ok = image.save(path, "PNG");
    }
    // Size and scene rect are restored so the view looks as it did before the save.
    c->resize(shown);
    scene()->setSceneRect(sceneRect);
    return ok;
}

void SeriesChartView::contextMenuEvent(QContextMenuEvent* event) {
    m_menu->popup(event->globalPos());
}

void SeriesChartView::saveAs(bool chooseSize) {
    QSize size;
    if (chooseSize) {
        // The dialog starts from the current chart size; Cancel ends the save before any file is
        // chosen.
        PictureSizeDialog dialog(chart()->size().toSize(), this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        size = dialog.pictureSize();
    }
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save Picture"), QString(),
        QStringLiteral("PNG picture (*.png);;SVG picture (*.svg)"), &filter);
    if (path.isEmpty())
        return;
    // A name without a suffix gets one from the chosen filter: "chart" under the SVG filter
    // becomes "chart.svg".
    if (QFileInfo(path).suffix().isEmpty())
        path +=
            filter.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    savePicture(path, size);
}
