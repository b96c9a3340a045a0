#pragma once

#include <QDate>

class Clock;
class Prompts;
class SettingsStore;
class TLRDB;

// What a writer needs to store one imported page: the data access object and settings on the
// one connection, the clock that dates the weekly rows, and the values the import window knows.
struct ImportContext {
    TLRDB& db;
    SettingsStore& settings;
    Prompts& prompts;
    const Clock& clock;
    int teamId = 0;       // the user's team ("TeamNumber")
    int seasonNumber = 0; // "SeasonNumber"
    bool botOpponent = false;
    QDate netsWeek; // the training week chosen for a nets page
};
