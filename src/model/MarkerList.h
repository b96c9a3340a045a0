#pragma once

#include <QString>

#include <array>

// The five named, coloured markers a manager can set on a player's skills. Colours are Windows
// colour values (0x00BBGGRR). A new list holds the default names and colours.
class MarkerList {
public:
    struct Marker {
        QString name;
        int color = 0;
        bool operator==(const Marker&) const = default;
    };

    static constexpr int Count = 5;

    MarkerList();

    // Markers are numbered 0 to 4 (marker 1 to 5 in the settings keys).
    const Marker& at(int index) const { return m_markers.at(index); }
    void set(int index, const Marker& marker) { m_markers.at(index) = marker; }
    void setName(int index, const QString& name) { m_markers.at(index).name = name; }
    void setColor(int index, int color) { m_markers.at(index).color = color; }

    static Marker defaultMarker(int index);

    bool operator==(const MarkerList&) const = default;

private:
    std::array<Marker, Count> m_markers;
};
