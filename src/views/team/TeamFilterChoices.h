#pragma once

#include "views/common/PlayerFilterChoices.h"

class TLRDB;

// The entries of the choosers of the "Match Stats" team tab and the "Team Player Stats" page.
// Every list starts with "All", value 0, meaning no restriction.
struct TeamFilterChoices {
    using Entry = PlayerFilterChoices::Entry;
    using Entries = PlayerFilterChoices::Entries;

    Entries gameTypes;     // "All", "One Day" (3), "First Class" (4), ... "FC Friendly" (7)
    Entries games;         // "All", "Home" (1), "Away" (2)
    Entries pitch;         // the current pitch kinds of the pitch changes; the text is compared
    Entries weather;       // the WeatherWords entries 1 to 5
    Entries teamOrders;    // the TeamOrderWords entries 1 to 3
    Entries battingOrders; // the OrderWords entries 1 to 5
    Entries bowlingOrders;
    Entries seasons; // "All", "Current", then the seasons begun before now, newest first

    // Reads the pitch kinds and the seasons. Throws DbError.
    static TeamFilterChoices load(TLRDB& db);
};
