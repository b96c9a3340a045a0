#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

// Every key of LRRegistry with its stored name, the form of its value and its default. This is
// the one place where defaults live; readers ask here instead of repeating a literal.
class SettingsKeys {
public:
    // The enumerators carry the stored names. The keys of the settings dialog come first, in the
    // order they are saved; the keys kept by other parts of the program follow.
    enum Key {
        SkinID,
        CustomSkin,
        IncreaseColor,
        DecreaseColor,
        Highlight,
        Data_Display,
        Details_Display,
        Sort_Player,
        Training_Perc_Display,
        SeasonNumber,
        Captain_Leadership,
        Captain_Experience,
        Captain_Age,
        Marker1_Name,
        Marker2_Name,
        Marker3_Name,
        Marker4_Name,
        Marker5_Name,
        Marker1_Color,
        Marker2_Color,
        Marker3_Color,
        Marker4_Color,
        Marker5_Color,
        PlayerSort,
        AppSize,
        skill_type,
        skill_prim_perc,
        skill_sec_perc,
        skill_stam_perc,
        skill_form_perc,
        skill_exp_perc,
        skill_pfl_perc,
        Batting_Graph,
        Updates,
        ButtonsMenu,
        RecordsNumInnings,
        RecordsNumWickets,
        TrainingOverflow,
        TrainingOverflowMax,
        AppPosition,
        ScreenSnap,
        LoadAll,
        GraphWeeklyChanges,
        GraphPLayerDismissals,
        GraphBattingChart,
        GraphBowlingCHart,
        GraphGroundInfo,
        GraphMoral,
        GraphLast5OD,
        GraphMembers,
        GraphRanking,
        // Kept by other parts of the program; not shown in the settings dialog.
        TeamNumber,
        Secondary_perc,
        Sort_Col,
        Sort_Dir,
        App_Width,
        App_Height,
        AppPositionLeft,
        AppPositionTop,
        UpdateTraining,
        LastBackupDir,
        PasteID,
        ImportDataChanged,
        Pitch,
        standing_perc,
        uncovered_perc,
        covered_perc,
        members_perc,
        Last_Date,
        CVersion,
        CVUrl,
        PlayersSplit,
        TeamStatsColumns,
        ServiceAddress,
        BrowserDebugPort,
        CsvByteOrderMark,
        ExportFolder,
        KeyCount
    };

    enum class Kind { Integer, Boolean, Text };

    static constexpr int MarkerCount = 5;
    static constexpr int RatingWeightCount = 6;
    using RatingWeights = std::array<int, RatingWeightCount>;

    static QString name(Key key);
    static Kind kind(Key key);
    // The default in its stored form ("-1"/"0" for yes/no, decimal for numbers).
    static QString defaultText(Key key);
    static int defaultInteger(Key key);
    static bool defaultBoolean(Key key);
    // Edited in the settings dialog and saved by it, in this order.
    static bool inDialog(Key key);
    static QList<Key> dialogKeys();

    // Markers are numbered 0 to 4 here (marker 1 to 5 in the stored names).
    static Key markerNameKey(int index);
    static Key markerColorKey(int index);

    // The six rating weights in the order primary, secondary, stamina, form, experience, fitness.
    static const std::array<Key, RatingWeightCount>& ratingWeightKeys();
    // The weights each rating algorithm starts from; none for an unknown algorithm.
    static std::optional<RatingWeights> ratingWeightDefaults(int skillType);
};
