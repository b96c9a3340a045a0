#pragma once

#include "model/MarkerList.h"
#include "storage/SettingsKeys.h"

#include <QString>

class SettingsStore;

// The values the main window keeps from the settings. The fields carry the names of their keys;
// a new object holds the defaults of SettingsKeys.
struct AppSettings {
    AppSettings();

    int SkinID;
    QString CustomSkin;
    int IncreaseColor;
    int DecreaseColor;
    int Highlight;
    int Data_Display;
    int Details_Display;
    int Sort_Player;
    int Training_Perc_Display;
    int SeasonNumber;
    int Captain_Leadership;
    int Captain_Experience;
    int Captain_Age;
    MarkerList markers;
    bool PlayerSort;
    bool AppSize;
    int skill_type;
    int skill_prim_perc;
    int skill_sec_perc;
    int skill_stam_perc;
    int skill_form_perc;
    int skill_exp_perc;
    int skill_pfl_perc;
    int Batting_Graph;
    int Updates;
    int ButtonsMenu;
    int Secondary_perc;
    int RecordsNumInnings;
    int RecordsNumWickets;
    int TrainingOverflow;
    int TrainingOverflowMax;
    int AppPosition;
    bool ScreenSnap;
    int AppPositionLeft;
    int AppPositionTop;
    bool LoadAll;
    int GraphWeeklyChanges;
    int GraphPLayerDismissals;
    int GraphBattingChart;
    int GraphBowlingCHart;
    int GraphGroundInfo;
    int GraphMoral;
    int GraphLast5OD;
    int GraphMembers;
    int GraphRanking;
    // Read when the main window is prepared, not by load().
    int Sort_Col;
    bool Sort_Dir;
    int App_Width;
    int App_Height;
    int TeamNumber;

    // Reads the settings in the order the main window's settings load uses. Absent keys and
    // values that are not numbers give the defaults. When all three captain weights are stored
    // as 0 they become 70, 40 and 20 and are stored. Returns 0, 4 when the settings cannot be
    // read (the values not read keep what they held), or the code of a failed store.
    int load(SettingsStore& store);
    // Every value of the settings dialog, as load() reads them but without storing anything,
    // plus the dialog's own "ButtonsMenu".
    int loadForEditing(SettingsStore& store);
    // "Sort_Col", "Sort_Dir", "App_Height", "App_Width" and "TeamNumber": 0 or 4 as load().
    int loadWindowState(SettingsStore& store);
    // Stores the values of the settings dialog in the order of its keys; stops at the first
    // failing write and returns its code. "CustomSkin" is written empty for a built-in theme.
    int save(SettingsStore& store) const;

    // The season warning of the main window is due.
    bool seasonMissing() const { return SeasonNumber == 0; }

    // Access by key, for code that handles many keys alike (the settings dialog, save()).
    int integer(SettingsKeys::Key key) const;
    void setInteger(SettingsKeys::Key key, int value);
    bool boolean(SettingsKeys::Key key) const;
    void setBoolean(SettingsKeys::Key key, bool value);
    QString text(SettingsKeys::Key key) const;
    void setText(SettingsKeys::Key key, const QString& value);
    // The value as it is stored: decimal numbers, "-1"/"0" for yes/no.
    QString storedText(SettingsKeys::Key key) const;

    // Sets the six rating weights in the order of SettingsKeys::ratingWeightKeys().
    void setRatingWeights(const SettingsKeys::RatingWeights& weights);

private:
    int read(SettingsStore& store, bool forEditing);
};
