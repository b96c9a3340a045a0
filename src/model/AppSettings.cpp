/*
 * Keeps the application's settings as plain members and moves them to and from a SettingsStore by
 * key. Two tables pair each integer or yes/no key with a pointer to its member, so the
 * constructor, the reads and the generic accessors all work from the same mapping; marker keys are
 * turned into an index from their first key, and CustomSkin is handled by name. A Reader asks for
 * one key at a time and stops at the first store failure. load and loadForEditing share one read
 * and differ only in writing back repaired captain weights and in reading ButtonsMenu.
 */
#include "model/AppSettings.h"

#include "storage/SettingsStore.h"
#include "storage/DbError.h"
#include "storage/ResultCode.h"

#include <optional>

using Key = SettingsKeys::Key;

namespace {

// One table row: a settings key and the AppSettings member that holds its value, so code can reach
// a field through its key alone.
template <typename T>
struct Field {
    Key key;
    T AppSettings::*member;
};

// The fields of the integer and yes/no keys; markers and text keys are handled apart.
const Field<int> kIntegerFields[] = {
    {SettingsKeys::SkinID, &AppSettings::SkinID},
    {SettingsKeys::IncreaseColor, &AppSettings::IncreaseColor},
    {SettingsKeys::DecreaseColor, &AppSettings::DecreaseColor},
    {SettingsKeys::Highlight, &AppSettings::Highlight},
    {SettingsKeys::Data_Display, &AppSettings::Data_Display},
    {SettingsKeys::Details_Display, &AppSettings::Details_Display},
    {SettingsKeys::Sort_Player, &AppSettings::Sort_Player},
    {SettingsKeys::Training_Perc_Display, &AppSettings::Training_Perc_Display},
    {SettingsKeys::SeasonNumber, &AppSettings::SeasonNumber},
    {SettingsKeys::Captain_Leadership, &AppSettings::Captain_Leadership},
    {SettingsKeys::Captain_Experience, &AppSettings::Captain_Experience},
    {SettingsKeys::Captain_Age, &AppSettings::Captain_Age},
    {SettingsKeys::skill_type, &AppSettings::skill_type},
    {SettingsKeys::skill_prim_perc, &AppSettings::skill_prim_perc},
    {SettingsKeys::skill_sec_perc, &AppSettings::skill_sec_perc},
    {SettingsKeys::skill_stam_perc, &AppSettings::skill_stam_perc},
    {SettingsKeys::skill_form_perc, &AppSettings::skill_form_perc},
    {SettingsKeys::skill_exp_perc, &AppSettings::skill_exp_perc},
    {SettingsKeys::skill_pfl_perc, &AppSettings::skill_pfl_perc},
    {SettingsKeys::Batting_Graph, &AppSettings::Batting_Graph},
    {SettingsKeys::Updates, &AppSettings::Updates},
    {SettingsKeys::ButtonsMenu, &AppSettings::ButtonsMenu},
    {SettingsKeys::Secondary_perc, &AppSettings::Secondary_perc},
    {SettingsKeys::RecordsNumInnings, &AppSettings::RecordsNumInnings},
    {SettingsKeys::RecordsNumWickets, &AppSettings::RecordsNumWickets},
    {SettingsKeys::TrainingOverflow, &AppSettings::TrainingOverflow},
    {SettingsKeys::TrainingOverflowMax, &AppSettings::TrainingOverflowMax},
    {SettingsKeys::AppPosition, &AppSettings::AppPosition},
    {SettingsKeys::AppPositionLeft, &AppSettings::AppPositionLeft},
    {SettingsKeys::AppPositionTop, &AppSettings::AppPositionTop},
    {SettingsKeys::GraphWeeklyChanges, &AppSettings::GraphWeeklyChanges},
    {SettingsKeys::GraphPLayerDismissals, &AppSettings::GraphPLayerDismissals},
    {SettingsKeys::GraphBattingChart, &AppSettings::GraphBattingChart},
    {SettingsKeys::GraphBowlingCHart, &AppSettings::GraphBowlingCHart},
    {SettingsKeys::GraphGroundInfo, &AppSettings::GraphGroundInfo},
    {SettingsKeys::GraphMoral, &AppSettings::GraphMoral},
    {SettingsKeys::GraphLast5OD, &AppSettings::GraphLast5OD},
    {SettingsKeys::GraphMembers, &AppSettings::GraphMembers},
    {SettingsKeys::GraphRanking, &AppSettings::GraphRanking},
    {SettingsKeys::Sort_Col, &AppSettings::Sort_Col},
    {SettingsKeys::App_Width, &AppSettings::App_Width},
    {SettingsKeys::App_Height, &AppSettings::App_Height},
    {SettingsKeys::TeamNumber, &AppSettings::TeamNumber},
};

const Field<bool> kBooleanFields[] = {
    {SettingsKeys::PlayerSort, &AppSettings::PlayerSort},
    {SettingsKeys::AppSize, &AppSettings::AppSize},
    {SettingsKeys::ScreenSnap, &AppSettings::ScreenSnap},
    {SettingsKeys::LoadAll, &AppSettings::LoadAll},
    {SettingsKeys::Sort_Dir, &AppSettings::Sort_Dir},
};

// Linear search of a table. It gives a null member pointer for a key that is not listed; integer()
// and setInteger() check for that, but the lambdas in read() dereference the result at once, so
// every key passed to them must be in the matching table.
template <typename T, std::size_t N>
auto memberOf(const Field<T> (&fields)[N], Key key) -> T AppSettings::* {
    for (const Field<T>& field : fields) {
        if (field.key == key)
            return field.member;
    }
    return nullptr;
}

// Relies on Marker1_Name to Marker5_Name being consecutive keys; callers take key - Marker1_Name
// as the marker index, so Marker3_Name gives 2.
bool isMarkerName(Key key) {
    return key >= SettingsKeys::Marker1_Name && key <= SettingsKeys::Marker5_Name;
}

bool isMarkerColor(Key key) {
    return key >= SettingsKeys::Marker1_Color && key <= SettingsKeys::Marker5_Color;
}

// Reads keys one by one with the defaults of SettingsKeys. The first failure (the database
// cannot be opened, or the settings table cannot be read) ends the reading: later keys are
// not asked for, so the caller's values stay as they were.
class Reader {
public:
    explicit Reader(SettingsStore& store) : m_store(store) {}

    int result() const { return m_result; }
    bool failed() const { return m_result != ResultCode::Ok; }

    // The stored text, empty when absent; nothing once reading has failed.
    std::optional<QString> text(Key key) {
        if (failed())
            return std::nullopt;
        QString value;
        int rc = ResultCode::Ok;
        // A DbError thrown by the store is counted as CannotOpen, so it stops the reading the same
        // way a returned error code does.
        try {
            rc = m_store.GetSetting(SettingsKeys::name(key), value);
        } catch (const DbError&) {
            rc = ResultCode::CannotOpen;
        }
        // A missing row is not a failure: the caller receives an empty text, and integer() then
        // falls back because an empty string does not parse.
        if (rc == ResultCode::NoRow)
            return QString();
        if (rc != ResultCode::Ok) {
            m_result = rc;
            return std::nullopt;
        }
        return value;
    }

    // Example: a stored " 12 " is trimmed and gives 12, while "abc" or a missing row gives
    // fallback. Once reading has failed, target is left untouched.
    void integer(Key key, int& target, int fallback) {
        const std::optional<QString> value = text(key);
        if (!value)
            return;
        bool ok = false;
        const int number = value->trimmed().toInt(&ok);
        target = ok ? number : fallback;
    }
    void integer(Key key, int& target) { integer(key, target, SettingsKeys::defaultInteger(key)); }

    void boolean(Key key, bool& target) {
        if (const std::optional<QString> value = text(key))
            target = SettingsStore::toBoolean(*value, SettingsKeys::defaultBoolean(key));
    }

    // An empty stored text also gives the default.
    void nonEmptyText(Key key, QString& target) {
        if (const std::optional<QString> value = text(key))
            target = value->isEmpty() ? SettingsKeys::defaultText(key) : *value;
    }

private:
    SettingsStore& m_store;
    int m_result = ResultCode::Ok;
};

} // namespace

// Sets every field in both tables, plus CustomSkin, to its SettingsKeys default, so a later read
// that fails part way still leaves usable values. Markers are not set here.
AppSettings::AppSettings() {
    for (const Field<int>& field : kIntegerFields)
        this->*field.member = SettingsKeys::defaultInteger(field.key);
    for (const Field<bool>& field : kBooleanFields)
        this->*field.member = SettingsKeys::defaultBoolean(field.key);
    CustomSkin = SettingsKeys::defaultText(SettingsKeys::CustomSkin);
}

int AppSettings::load(SettingsStore& store) {
    return read(store, false);
}

int AppSettings::loadForEditing(SettingsStore& store) {
    return read(store, true);
}

// Keys are read group by group in a fixed order. If a read fails, the groups after it are never
// asked for and keep their current values.
int AppSettings::read(SettingsStore& store, bool forEditing) {
    Reader reader(store);
    auto integers = [&](std::initializer_list<Key> keys) {
        for (Key key : keys)
            reader.integer(key, this->*memberOf(kIntegerFields, key));
    };
    auto booleans = [&](std::initializer_list<Key> keys) {
        for (Key key : keys)
            reader.boolean(key, this->*memberOf(kBooleanFields, key));
    };

    // 1. The theme.
    integers({SettingsKeys::SkinID});
    // Unlike marker names, an empty stored file name is kept as empty and does not fall back to a
    // default.
    if (const std::optional<QString> file = reader.text(SettingsKeys::CustomSkin))
        CustomSkin = *file;
    // 2. How squad values are shown.
    integers({SettingsKeys::IncreaseColor, SettingsKeys::DecreaseColor, SettingsKeys::Highlight,
              SettingsKeys::Data_Display, SettingsKeys::Details_Display, SettingsKeys::Sort_Player,
              SettingsKeys::Training_Perc_Display});
    // 3. and 4. Season and captain weights.
    integers({SettingsKeys::SeasonNumber, SettingsKeys::Captain_Leadership,
              SettingsKeys::Captain_Experience, SettingsKeys::Captain_Age});
    // 5. Markers.
    for (int i = 0; i < MarkerList::Count; ++i) {
        // Works on a copy and stores it back with set(). When reading has already failed, the copy
        // is unchanged, so writing it back changes nothing.
        MarkerList::Marker marker = markers.at(i);
        reader.nonEmptyText(SettingsKeys::markerNameKey(i), marker.name);
        reader.integer(SettingsKeys::markerColorKey(i), marker.color);
        markers.set(i, marker);
    }
    // Stops before the captain repair, so a failed read never writes anything to the store.
    if (reader.failed())
        return reader.result();

    // 6. Captain weights that are all 0 cannot choose a captain: back to the defaults.
    int result = ResultCode::Ok;
    // Example: weights of 0, 0 and 0 are replaced by their defaults in memory. For load they are
    // also written to the store; for loadForEditing the write is skipped and saving is left to the
    // caller.
    if (Captain_Leadership == 0 && Captain_Experience == 0 && Captain_Age == 0) {
        for (Key key : {SettingsKeys::Captain_Leadership, SettingsKeys::Captain_Experience,
                        SettingsKeys::Captain_Age}) {
            setInteger(key, SettingsKeys::defaultInteger(key));
            if (forEditing)
                continue;
            const int rc = store.SetSetting(SettingsKeys::name(key), storedText(key));
            // The first write error is kept, but the loop still tries to write the remaining
            // weights.
            if (result == ResultCode::Ok)
                result = rc;
        }
    }

    // 7. What is kept on exit.
    booleans({SettingsKeys::PlayerSort, SettingsKeys::AppSize});
    // 8. Rating algorithm and its weights; an unknown algorithm leaves the weights as they are.
    integers({SettingsKeys::skill_type});
    // ratingWeightDefaults gives nothing for an unknown skill_type, and then the weights are not
    // read at all. For a known algorithm, a weight that is missing or does not parse takes that
    // algorithm's default instead of the key's own default.
    if (const std::optional<SettingsKeys::RatingWeights> defaults =
            SettingsKeys::ratingWeightDefaults(skill_type)) {
        for (int i = 0; i < SettingsKeys::RatingWeightCount; ++i) {
            const Key key = SettingsKeys::ratingWeightKeys()[i];
            reader.integer(key, this->*memberOf(kIntegerFields, key), (*defaults)[i]);
        }
    }
    // 9. The rest, charts last.
    integers({SettingsKeys::Batting_Graph, SettingsKeys::Updates, SettingsKeys::Secondary_perc,
              SettingsKeys::RecordsNumInnings, SettingsKeys::RecordsNumWickets,
              SettingsKeys::TrainingOverflow, SettingsKeys::TrainingOverflowMax,
              SettingsKeys::AppPosition});
    booleans({SettingsKeys::ScreenSnap});
    integers({SettingsKeys::AppPositionLeft, SettingsKeys::AppPositionTop});
    booleans({SettingsKeys::LoadAll});
    // Relies on the chart keys forming one consecutive range, from GraphWeeklyChanges to
    // GraphRanking.
    for (int key = SettingsKeys::GraphWeeklyChanges; key <= SettingsKeys::GraphRanking; ++key)
        integers({Key(key)});
    // ButtonsMenu is only read when the settings are loaded for editing.
    if (forEditing)
        integers({SettingsKeys::ButtonsMenu});

    // A read failure takes priority over the result of writing the captain weights; with no read
    // failure, that write result is returned, which is Ok when no repair was needed.
    if (reader.failed())
        return reader.result();
    return result;
}

// Reads the sort column and direction, the window size and the team number on their own, apart
// from read(). The first failure leaves the fields after it unchanged, and its code is returned.
int AppSettings::loadWindowState(SettingsStore& store) {
    Reader reader(store);
    reader.integer(SettingsKeys::Sort_Col, Sort_Col);
    reader.boolean(SettingsKeys::Sort_Dir, Sort_Dir);
    reader.integer(SettingsKeys::App_Height, App_Height);
    reader.integer(SettingsKeys::App_Width, App_Width);
    reader.integer(SettingsKeys::TeamNumber, TeamNumber);
    return reader.result();
}

// Writes each dialog key in the order dialogKeys() lists them and returns at the first failing
// write. Keys written before that failure stay written.
int AppSettings::save(SettingsStore& store) const {
    for (Key key : SettingsKeys::dialogKeys()) {
        QString value = storedText(key);
        // The file name only means something for an external theme.
        if (key == SettingsKeys::CustomSkin && SkinID != 0)
            value.clear();
        const int rc = store.SetSetting(SettingsKeys::name(key), value);
        if (rc != ResultCode::Ok)
            return rc;
    }
    return ResultCode::Ok;
}

// Marker colours are looked up by their offset from Marker1_Color. A key found in no table gives
// 0.
int AppSettings::integer(Key key) const {
    if (isMarkerColor(key))
        return markers.at(key - SettingsKeys::Marker1_Color).color;
    if (auto member = memberOf(kIntegerFields, key))
        return this->*member;
    return 0;
}

void AppSettings::setInteger(Key key, int value) {
    if (isMarkerColor(key))
        markers.setColor(key - SettingsKeys::Marker1_Color, value);
    else if (auto member = memberOf(kIntegerFields, key))
        this->*member = value;
}

bool AppSettings::boolean(Key key) const {
    if (auto member = memberOf(kBooleanFields, key))
        return this->*member;
    return false;
}

void AppSettings::setBoolean(Key key, bool value) {
    if (auto member = memberOf(kBooleanFields, key))
        this->*member = value;
}

QString AppSettings::text(Key key) const {
    if (isMarkerName(key))
        return markers.at(key - SettingsKeys::Marker1_Name).name;
    if (key == SettingsKeys::CustomSkin)
        return CustomSkin;
    return {};
}

void AppSettings::setText(Key key, const QString& value) {
    if (isMarkerName(key))
        markers.setName(key - SettingsKeys::Marker1_Name, value);
    else if (key == SettingsKeys::CustomSkin)
        CustomSkin = value;
}

// Gives the text form in which a value is kept in the store. Yes/no values become "-1" or "0", and
// integers become decimal text.
QString AppSettings::storedText(Key key) const {
    switch (SettingsKeys::kind(key)) {
    case SettingsKeys::Kind::Integer:
        return QString::number(integer(key));
    case SettingsKeys::Kind::Boolean:
        return boolean(key) ? QStringLiteral("-1") : QStringLiteral("0");
    case SettingsKeys::Kind::Text:
        return text(key);
    }
    return {};
}

// weights[i] goes to ratingWeightKeys()[i], the same index order read() uses when it fills in
// missing weights from an algorithm's defaults.
void AppSettings::setRatingWeights(const SettingsKeys::RatingWeights& weights) {
    for (int i = 0; i < SettingsKeys::RatingWeightCount; ++i)
        setInteger(SettingsKeys::ratingWeightKeys()[i], weights[i]);
}
