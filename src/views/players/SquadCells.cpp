/*
 * Turns one loaded player and a column number into the cell's text, change direction, marker and
 * hint. SquadColumns maps the column to the player's value or skill. Text and hint depend on the
 * display mode passed in.
 */
#include "views/players/SquadCells.h"

#include "model/MarkerList.h"
#include "model/PlayerRatings.h"
#include "model/Vocabulary.h"
#include "views/players/SquadColumns.h"

using Value = TPlayerClass::Value;
using Change = TPlayerClass::Change;
using C = SquadColumns;

namespace {
QString ratingText(double rating) {
    // Six decimals, as the C "%f" format writes them.
    return QString::number(rating, 'f', 6);
}

QString firstLetterUpper(const QString& word) {
    if (word.isEmpty())
        return word;
    // Only the first character is raised, so "slow" gives "Slow"; an empty word comes back as it
    // is.
    return word.left(1).toUpper() + word.mid(1);
}

const QString LineBreak = QStringLiteral("\r\n");
} // namespace

QString SquadCells::aggressionText(const TPlayerClass& player, Value value, int displayMode) {
    return Vocabulary::levelText(displayMode, player.CurrentValue(value),
                                 firstLetterUpper(player.Word(value)));
}

QString SquadCells::text(const TPlayerClass& player, int column, int displayMode) {
    using Kind = PlayerRatings::Kind;
    // Reads the ratings array kept in the player, so the player's four rating methods must have
    // run first, as SquadList::computeCells ensures.
    auto rating = [&player](Kind kind) { return ratingText(player.ratings[std::size_t(kind)]); };
    switch (column) {
    case C::Name:
        return player.name;
    case C::Age:
        return player.AgeText();
    case C::Rating:
        return player.RatingText();
    case C::BatType:
        return player.BattingHandShortText();
    case C::BowlingType:
    case C::Preference:
    case C::Trait:
        return player.Word(*C::value(column));
    case C::BatAggression:
    case C::BowlAggression:
        return aggressionText(player, *C::value(column), displayMode);
    case C::BattingRating:
        return rating(Kind::Batting);
    case C::BowlingRating:
        return rating(Kind::Bowling);
    case C::FieldingRating:
        return rating(Kind::Fielding);
    case C::WicketRating:
        return rating(Kind::Wicket);
    case C::ShirtNumber:
        return player.ShirtNumberText();
    case C::Wages:
        return player.WagesText();
    default:
        // The remaining columns with a value show its level text in the display mode; the others,
        // and numbers outside the columns, give empty text.
        if (const std::optional<Value> value = C::value(column))
            return player.LevelText(*value, displayMode);
        return {};
    }
}

Change SquadCells::change(const TPlayerClass& player, int column) {
    const std::optional<Value> value = C::changeValue(column);
    return value ? player.ChangeOf(*value) : Change::None;
}

int SquadCells::marker(const TPlayerClass& player, int column) {
    const std::optional<Skill> skill = C::skill(column);
    if (!skill)
        return 0;
    const int marker = player.markers[*skill];
    // Any stored value outside 1 to MarkerList::Count counts as no marker.
    return marker >= 1 && marker <= MarkerList::Count ? marker : 0;
}

QString SquadCells::hint(const TPlayerClass& player, int column, int displayMode,
                         const MarkerList& markers) {
    // The name column, negative numbers and numbers from Count up give no hint.
    if (column <= C::Name || column >= C::Count)
        return {};
    QString hint = QLatin1String("Name: ") + player.name + LineBreak + C::caption(column) +
                   QLatin1String(" : ") + text(player, column, displayMode);
    if (change(player, column) != Change::None) {
        const Value value = *C::changeValue(column);
        if (value == Value::Rating) {
            // For example, a rating of 1040 after 1000 gives "move : 40".
            const int move = player.CurrentValue(value) - player.PreviousValue(value);
            hint += LineBreak + QLatin1String("prev : ") + player.PreviousRatingText() + LineBreak +
                    QLatin1String("move : ") + QString::number(move);
        } else {
            hint +=
                LineBreak + QLatin1String("prev : ") + player.PreviousLevelText(value, displayMode);
        }
    }
    if (const int m = marker(player, column))
        hint += LineBreak + markers.at(m - 1).name;
    return hint;
}
