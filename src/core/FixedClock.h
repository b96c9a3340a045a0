#pragma once

#include "core/Clock.h"

// A clock that stands still at a chosen moment (tests, and the command line's --now).
class FixedClock : public Clock {
public:
    explicit FixedClock(const QDateTime& moment = {}) : m_moment(moment) {}
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime& moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};
