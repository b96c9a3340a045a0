#pragma once

#include <QDateTime>

// The one source of the current local date and time, so that import dates, training weeks and
// season weeks can be pinned in tests and from the command line.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
