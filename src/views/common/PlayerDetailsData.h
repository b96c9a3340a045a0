#pragma once

#include <QString>

#include <array>

class TLRDB;
class TPlayerClass;

// The details of one player as the "Details" tab and the start sub-values dialog show them: the
// texts beside each label and twelve gauges, each with its position on its range and its level
// text in a display form (the tab uses "Details_Display", the dialog "Data_Display").
struct PlayerDetailsData {
    enum Gauge {
        Experience,
        Leadership,
        Fitness,
        Stamina,
        WicketKeeping,
        BattingForm,
        BowlingForm,
        Batting,
        Bowling,
        Concentration,
        Consistency,
        Fielding,
        GaugeCount
    };

    struct GaugeValue {
        int value = 0;
        int maximum = 0;
        QString text;
        // The value held to the gauge's range (experience may pass 20).
        int position() const;
    };

    static QString gaugeLabel(int gauge);

    // Country names are read through db; "Unknown" for 0 or a country that is not stored.
    static PlayerDetailsData from(const TPlayerClass& player, TLRDB& db, int detailsDisplay);

    QString name;
    QString batsman;
    QString bowler;
    QString batAggression;
    QString bowlAggression;
    int nationalityId = 0;
    QString nationality;
    int nationality2Id = 0;
    QString nationality2;
    QString age;
    QString rating;
    QString wages;
    QString estimatedWages;
    QString shirtNumber;
    QString preference;
    QString trait;
    std::array<GaugeValue, GaugeCount> gauges{};
};
