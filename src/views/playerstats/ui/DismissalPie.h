#pragma once

#include <QChartView>
#include <QColor>
#include <QString>

#include <vector>

class QPieSeries;

// One pie of the "Player Dismissals" tab: a slice per way of getting out, in a fixed order and
// colour even when its count is 0; no title, axes or slice labels. In 3D the slices are shaded
// as if lit from above, flat they are plain colours.
class DismissalPie : public QChartView {
    Q_OBJECT
public:
    struct Slice {
        QString label;
        QColor colour;
        int count = 0;
    };

    explicit DismissalPie(QWidget* parent = nullptr);

    // Removes every slice.
    void clear();
    void setSlices(const std::vector<Slice>& slices, bool threeD);
    QPieSeries* series() const { return m_series; }
    bool isThreeD() const { return m_threeD; }

private:
    QPieSeries* m_series = nullptr;
    bool m_threeD = false;
};
