#pragma once

#include <cstdint>
#include <QString>

#include <optional>
#include <vector>

// One series of a chart as the data gives it: its name, how it is drawn, and its points. A
// point carries a colour only where the data decides it (a batting bar coloured by how the
// batsman got out); otherwise the chart's own colour for the series applies. A hidden series
// is kept with its points but not shown.
struct ChartSeries {
    // Red, green and blue as 0xRRGGBB.
    using Colour = std::uint32_t;

    enum class Style { Line, Bar, Marker };

    struct Point {
        double x = 0;
        double y = 0;
        QString label; // the row's date as a short date
        std::optional<Colour> colour;
        bool operator==(const Point&) const = default;
    };

    QString name;
    Style style = Style::Line;
    std::vector<Point> points;
    bool hidden = false;

    // Shown when it has points and the data does not hide it.
    bool hasData() const { return !hidden && !points.empty(); }
};

using ChartSeriesList = std::vector<ChartSeries>;
