#include "storage/SettingsKeys.h"

namespace {

using Key = SettingsKeys::Key;
using Kind = SettingsKeys::Kind;

struct Entry {
    Key key;
    const char* name;
    Kind kind;
    const char* defaultText;
};

constexpr Kind I = Kind::Integer;
constexpr Kind B = Kind::Boolean;
constexpr Kind T = Kind::Text;

// The table of keys, in the order of the Key enumeration (checked below).
constexpr Entry kEntries[] = {
    {SettingsKeys::SkinID, "SkinID", I, "1"},
    {SettingsKeys::CustomSkin, "CustomSkin", T, ""},
    {SettingsKeys::IncreaseColor, "IncreaseColor", I, "65280"}, // green
    {SettingsKeys::DecreaseColor, "DecreaseColor", I, "255"},   // red
    {SettingsKeys::Highlight, "Highlight", I, "0"},
    {SettingsKeys::Data_Display, "Data_Display", I, "3"},
    {SettingsKeys::Details_Display, "Details_Display", I, "3"},
    {SettingsKeys::Sort_Player, "Sort_Player", I, "0"},
    {SettingsKeys::Training_Perc_Display, "Training_Perc_Display", I, "0"},
    {SettingsKeys::SeasonNumber, "SeasonNumber", I, "0"},
    {SettingsKeys::Captain_Leadership, "Captain_Leadership", I, "70"},
    {SettingsKeys::Captain_Experience, "Captain_Experience", I, "40"},
    {SettingsKeys::Captain_Age, "Captain_Age", I, "20"},
    {SettingsKeys::Marker1_Name, "Marker1_Name", T, "Train this first"},
    {SettingsKeys::Marker2_Name, "Marker2_Name", T, "Train this next"},
    {SettingsKeys::Marker3_Name, "Marker3_Name", T, "Don't Train this at all"},
    {SettingsKeys::Marker4_Name, "Marker4_Name", T, "Train this when we have a free net"},
    {SettingsKeys::Marker5_Name, "Marker5_Name", T, "Look at this next season"},
    {SettingsKeys::Marker1_Color, "Marker1_Color", I, "16711680"}, // blue
    {SettingsKeys::Marker2_Color, "Marker2_Color", I, "16776960"}, // aqua
    {SettingsKeys::Marker3_Color, "Marker3_Color", I, "65535"},    // yellow
    {SettingsKeys::Marker4_Color, "Marker4_Color", I, "8388736"},  // purple
    {SettingsKeys::Marker5_Color, "Marker5_Color", I, "16711935"}, // fuchsia
    {SettingsKeys::PlayerSort, "PlayerSort", B, "0"},
    {SettingsKeys::AppSize, "AppSize", B, "0"},
    {SettingsKeys::skill_type, "skill_type", I, "4"},
    // The weights of the default algorithm (4); other algorithms start from ratingWeightDefaults.
    {SettingsKeys::skill_prim_perc, "skill_prim_perc", I, "100"},
    {SettingsKeys::skill_sec_perc, "skill_sec_perc", I, "100"},
    {SettingsKeys::skill_stam_perc, "skill_stam_perc", I, "100"},
    {SettingsKeys::skill_form_perc, "skill_form_perc", I, "100"},
    {SettingsKeys::skill_exp_perc, "skill_exp_perc", I, "100"},
    {SettingsKeys::skill_pfl_perc, "skill_pfl_perc", I, "100"},
    {SettingsKeys::Batting_Graph, "Batting_Graph", I, "0"},
    {SettingsKeys::Updates, "Updates", I, "0"},
    {SettingsKeys::ButtonsMenu, "ButtonsMenu", I, "0"},
    {SettingsKeys::RecordsNumInnings, "RecordsNumInnings", I, "0"},
    {SettingsKeys::RecordsNumWickets, "RecordsNumWickets", I, "0"},
    {SettingsKeys::TrainingOverflow, "TrainingOverflow", I, "0"},
    {SettingsKeys::TrainingOverflowMax, "TrainingOverflowMax", I, "0"},
    {SettingsKeys::AppPosition, "AppPosition", I, "0"},
    {SettingsKeys::ScreenSnap, "ScreenSnap", B, "0"},
    {SettingsKeys::LoadAll, "LoadAll", B, "0"},
    {SettingsKeys::GraphWeeklyChanges, "GraphWeeklyChanges", I, "0"},
    {SettingsKeys::GraphPLayerDismissals, "GraphPLayerDismissals", I, "0"},
    {SettingsKeys::GraphBattingChart, "GraphBattingChart", I, "0"},
    {SettingsKeys::GraphBowlingCHart, "GraphBowlingCHart", I, "0"},
    {SettingsKeys::GraphGroundInfo, "GraphGroundInfo", I, "0"},
    {SettingsKeys::GraphMoral, "GraphMoral", I, "0"},
    {SettingsKeys::GraphLast5OD, "GraphLast5OD", I, "0"},
    {SettingsKeys::GraphMembers, "GraphMembers", I, "0"},
    {SettingsKeys::GraphRanking, "GraphRanking", I, "0"},
    {SettingsKeys::TeamNumber, "TeamNumber", I, "0"},
    {SettingsKeys::Secondary_perc, "Secondary_perc", I, "20"},
    {SettingsKeys::Sort_Col, "Sort_Col", I, "0"},
    {SettingsKeys::Sort_Dir, "Sort_Dir", B, "-1"}, // ascending
    {SettingsKeys::App_Width, "App_Width", I, "816"},
    {SettingsKeys::App_Height, "App_Height", I, "834"},
    {SettingsKeys::AppPositionLeft, "AppPositionLeft", I, "0"},
    {SettingsKeys::AppPositionTop, "AppPositionTop", I, "0"},
    // "1" once the question about the training weeks has been asked; absent before.
    {SettingsKeys::UpdateTraining, "UpdateTraining", T, ""},
    // Empty means the program folder, which only the caller knows.
    {SettingsKeys::LastBackupDir, "LastBackupDir", T, ""},
    {SettingsKeys::PasteID, "PasteID", T, ""},
    // Ask before importing a page of another kind than the chosen one; yes when absent.
    {SettingsKeys::ImportDataChanged, "ImportDataChanged", B, "-1"},
    {SettingsKeys::Pitch, "Pitch", I, "0"},
    {SettingsKeys::standing_perc, "standing_perc", I, "45"},
    {SettingsKeys::uncovered_perc, "uncovered_perc", I, "40"},
    {SettingsKeys::covered_perc, "covered_perc", I, "11"},
    {SettingsKeys::members_perc, "members_perc", I, "4"},
    {SettingsKeys::Last_Date, "Last_Date", T, ""},
    {SettingsKeys::CVersion, "CVersion", T, ""},
    {SettingsKeys::CVUrl, "CVUrl", T, ""},
    // The squad list's share of the Players page's height, in thousandths; 0 before it is moved.
    {SettingsKeys::PlayersSplit, "PlayersSplit", I, "0"},
    // The columns hidden in the team player statistics list, by number ("12,23"); empty: none.
    {SettingsKeys::TeamStatsColumns, "TeamStatsColumns", T, ""},
    // The endpoint of the message service (http or https). Empty: the program never contacts
    // the service, since there is no service of its own to send the team's details to.
    {SettingsKeys::ServiceAddress, "ServiceAddress", T, ""},
    // The loopback port on which the user's browser answers for remote debugging; 9222 is the
    // port the browsers' own documentation uses.
    {SettingsKeys::BrowserDebugPort, "BrowserDebugPort", I, "9222"},
    // Whether CSV exports begin with a UTF-8 byte-order mark, which some spreadsheets need to
    // read the names' letters right; the standard form has none.
    {SettingsKeys::CsvByteOrderMark, "CsvByteOrderMark", B, "0"},
    // The folder of the last CSV export, where the next export's save dialog opens.
    {SettingsKeys::ExportFolder, "ExportFolder", T, ""},
};

constexpr bool entriesFollowEnumeration() {
    if (std::size(kEntries) != std::size_t(SettingsKeys::KeyCount))
        return false;
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        if (kEntries[i].key != Key(i))
            return false;
    }
    return true;
}
static_assert(entriesFollowEnumeration(), "kEntries must list every key in enumeration order");

const Entry& entry(Key key) {
    return kEntries[key];
}

} // namespace

QString SettingsKeys::name(Key key) {
    return QString::fromLatin1(entry(key).name);
}

SettingsKeys::Kind SettingsKeys::kind(Key key) {
    return entry(key).kind;
}

QString SettingsKeys::defaultText(Key key) {
    return QString::fromLatin1(entry(key).defaultText);
}

int SettingsKeys::defaultInteger(Key key) {
    return defaultText(key).toInt();
}

bool SettingsKeys::defaultBoolean(Key key) {
    return defaultText(key).toInt() != 0;
}

bool SettingsKeys::inDialog(Key key) {
    return key <= GraphRanking;
}

QList<SettingsKeys::Key> SettingsKeys::dialogKeys() {
    QList<Key> keys;
    for (int k = SkinID; k <= GraphRanking; ++k)
        keys.append(Key(k));
    return keys;
}

SettingsKeys::Key SettingsKeys::markerNameKey(int index) {
    return Key(Marker1_Name + index);
}

SettingsKeys::Key SettingsKeys::markerColorKey(int index) {
    return Key(Marker1_Color + index);
}

const std::array<SettingsKeys::Key, SettingsKeys::RatingWeightCount>&
SettingsKeys::ratingWeightKeys() {
    static const std::array<Key, RatingWeightCount> keys = {
        skill_prim_perc, skill_sec_perc, skill_stam_perc, skill_form_perc, skill_exp_perc,
        skill_pfl_perc};
    return keys;
}

std::optional<SettingsKeys::RatingWeights> SettingsKeys::ratingWeightDefaults(int skillType) {
    switch (skillType) {
    case 1: // "Simple Algo"
    case 2: // "Tarks Algo"
        return RatingWeights{100, 60, 70, 50, 20, 50};
    case 4: { // "Reporters Summary", the default algorithm: the weights of the key table
        RatingWeights weights{};
        for (int i = 0; i < RatingWeightCount; ++i)
            weights[i] = defaultInteger(ratingWeightKeys()[i]);
        return weights;
    }
    default:
        return std::nullopt;
    }
}
