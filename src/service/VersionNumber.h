#pragma once

#include <QString>

#include <array>

// A program version of four numbers, "major.minor.release.build"; a part that is missing or not
// a number counts as 0.
class VersionNumber {
public:
    explicit VersionNumber(const QString& text);

    // Compared number by number from the major to the build.
    bool isNewerThan(const VersionNumber& other) const { return m_parts > other.m_parts; }

private:
    std::array<int, 4> m_parts{};
};
