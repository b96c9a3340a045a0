/*
 * Reads one player at a time from a squad page by walking the tokens forward with m_walker, which
 * never goes back. Each Read therefore finds the parts in the page's order: the next player block,
 * the identity, the labelled spans, the fitness and the seven skills. All of them are gathered as
 * text in a PlayerText, and Build then converts and checks that text into a TPlayerDetails. Fail
 * records a message and a result code and returns false, so the && chains stop at the first
 * missing part. The reader keeps that record while the Outcome tells the caller whether the player
 * was read, the list ended or the page failed.
 */
#include "import/SquadPlayerReader.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "import/TagTests.h"
#include "import/TokenWalker.h"
#include "model/TPlayerDetails.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"

namespace {

// The skills of the page, as its labels read after lower-casing, in the order they follow
// each other.
constexpr std::array<const char*, 7> SkillLabels = {
    "stamina:", "wicket keeping:", "batting:", "concentration:",
    "bowling:", "consistency:",    "fielding:"};

// How the messages name the skills, in the order of SkillLabels.
constexpr std::array<const char*, 7> SkillNames = {
    "Player Stamina", "Player Wicket Keeping", "Player Batting", "Player Concentration",
    "Player Bowling", "Player Consistency",    "Player Fielding"};

// The fitness code the game shows as a changing fitness instead of a level.
constexpr int ChangeableFitness = 11;

// Gives the invalid-data message followed by the detail in parentheses.
QString invalid(const char* detail) {
    return ImportMessages::InvalidImportData() + QStringLiteral(" (") + QLatin1String(detail) +
           QLatin1Char(')');
}

// Gives the invalid-data message with "(<field> is too large)" appended.
QString tooLarge(const char* field) {
    return ImportMessages::InvalidImportData() + QStringLiteral(" (") + QLatin1String(field) +
           QStringLiteral(" is too large)");
}

// The numbers of a player that the page shows as digits, with how the messages name them.
struct DigitsField {
    const char* name;
    QString text;
    // Points into the player being built; DigitsToInt writes the number there.
    int* value;
};

// The tag name is compared without regard to ASCII case; the class only has to contain the marker.
bool isSpanWithClass(const THtmlInfo& token, QLatin1String marker) {
    return token.IsTag() &&
           ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("span")) &&
           token.ParamValue(QLatin1String("class")).contains(marker);
}

// Only the href is checked; callers that need an a tag check the name themselves.
bool isLevelLink(const THtmlInfo& tag) {
    return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("showLevels"));
}

} // namespace

// A tag counts as a player link when its href contains "playerID" anywhere.
bool SquadPlayerReader::IsPlayerLink(const THtmlInfo& tag) {
    return tag.ParamValue(QLatin1String("href")).contains(QLatin1String("playerID"));
}

// A title whose level cannot be read gives 0.
int SquadPlayerReader::LevelOf(QStringView title) {
    int level = 0;
    return LevelOf(title, level) ? level : 0;
}

// The level is the number before the first "of", so the stamina title "Level 11 of 10" set in
// ReadSkill gives 11. A title without "of" gives true with level 0. False means DigitsToInt
// refused the number.
bool SquadPlayerReader::LevelOf(QStringView title, int& level) {
    const qsizetype of = title.indexOf(QLatin1String("of"));
    level = 0;
    return of < 0 || ImportText::DigitsToInt(title.left(of), level);
}

// The parts are read in the order they appear, because the walker only moves forward.
SquadPlayerReader::Outcome SquadPlayerReader::Read(TPlayerDetails& player) {
    if (!NextPlayerBlock())
        return Outcome::ListEnded;
    PlayerText text;
    const Outcome identity = ReadIdentity(text);
    if (identity != Outcome::Read)
        return identity;
    // Each of these has already recorded its message through Fail.
    if (!ReadSpans(text) || !ReadFitness(text) || !ReadSkills(text))
        return Outcome::Failed;
    return Build(text, player);
}

// The next player's block; the end of the page or the menu section after the list ends it.
bool SquadPlayerReader::NextPlayerBlock() {
    bool menu = false;
    // FindTag stops at the first div that passes the test, so menu tells whether that div was the
    // menu section.
    const bool found = m_walker.FindTag(QLatin1String("div"), [&menu](const THtmlInfo& tag) {
        const QStringView cls = tag.ParamValue(QLatin1String("class"));
        menu = cls == QLatin1String("menusect");
        return menu || cls.contains(QLatin1String("player"));
    });
    return found && !menu;
}

// Shirt number, name and the link to the player's page. A block whose player link never comes
// ends the list with the players read so far.
SquadPlayerReader::Outcome SquadPlayerReader::ReadIdentity(PlayerText& text) {
    if (!FindSpan(QLatin1String("player_shirtnumber"))) {
        Fail(invalid("No Shirt Number Found"));
        return Outcome::Failed;
    }
    // The shirt number is taken only when the token right after the span is text; otherwise
    // text.shirt stays empty.
    const int after = m_walker.Index() + 1;
    if (after < m_tokens.Count() && !m_tokens.Items(after).IsTag())
        text.shirt = TextAfter();
    if (!FindSpan(QLatin1String("player_name"))) {
        Fail(invalid("No Player Name Found"));
        return Outcome::Failed;
    }
    // A missing player link is the end of the list, not a failure.
    if (!m_walker.FindTag(QLatin1String("a"), IsPlayerLink))
        return Outcome::ListEnded;
    // The ID is the href text after "playerID=", so "...playerID=1234" gives "1234".
    text.id = ImportText::After(m_walker.Token().ParamValue(QLatin1String("href")),
                                QLatin1String("playerID="))
                  .toString();
    text.name = TextAfter();
    return Outcome::Read;
}

bool SquadPlayerReader::ReadSpans(PlayerText& text) {
    // Wage, experience, preference and trait fail with the bare message, without a detail.
    const QString invalidData = ImportMessages::InvalidImportData();
    QString experienceTitle;
    const bool read =
        SpanText(QLatin1String("player_age"), text.age, invalid("No Player Age Found")) &&
        SpanText(QLatin1String("player_rvr"), text.rating, invalid("No Player RVR Found")) &&
        SpanText(QLatin1String("player_wage"), text.wage, invalidData) &&
        LevelLinkText(QLatin1String("player_aggression"), text.batAggression,
                      invalid("No Player Aggression Found")) &&
        SpanText(QLatin1String("player_bathand"), text.batHand,
                 invalid("No Player BatHand Found")) &&
        LevelLinkText(QLatin1String("player_aggressionbowl"), text.bowlAggression,
                      invalid("No Player Aggression Found")) &&
        SpanText(QLatin1String("player_bowlhand"), text.bowlHand,
                 invalid("No Player BowlHand Found")) &&
        SpanText(QLatin1String("player_bowltype"), text.bowlType,
                 invalid("No Player Bowl Type Found")) &&
        LevelLinkText(QLatin1String("player_leadership"), text.leadership,
                      invalid("No Player Leadership Found"));
    if (!read)
        return false;
    // Experience is stored as its level, read from the link's title.
    if (!FindSpan(QLatin1String("player_experience")))
        return Fail(invalid("No Player Experience Found"));
    if (!FindLevelLink())
        return Fail(invalidData);
    // The experience level comes from the link's title, not from its text.
    if (!LevelOf(m_walker.Token().ParamValue(QLatin1String("title")), text.experience))
        return Fail(tooLarge("Player Experience"));
    return SpanText(QLatin1String("player_preference"), text.preference, invalidData) &&
           SpanText(QLatin1String("player_trait"), text.trait, invalidData) &&
           LevelLinkText(QLatin1String("player_batform"), text.batForm,
                         invalid("No Player Bat Form Found")) &&
           LevelLinkText(QLatin1String("player_bowlform"), text.bowlForm,
                         invalid("No Player Bowl Form Found"));
}

// The fitness span (or a mention of a changeable fitness), then either a level link or the
// word "changeable", whichever comes first.
bool SquadPlayerReader::ReadFitness(PlayerText& text) {
    // This finds either the fitness span or a text mentioning "changeable fitness".
    for (; !m_walker.AtEnd(); m_walker.Next()) {
        const THtmlInfo& token = m_walker.Token();
        if (isSpanWithClass(token, QLatin1String("player_fitness")) ||
            (!token.IsTag() && token.Text().contains(QLatin1String("changeable fitness"))))
            break;
    }
    if (m_walker.AtEnd())
        return Fail(invalid("No Player Fitness Found"));
    // The search starts at the token found above, so a "changeable fitness" text is taken at once
    // as a changeable fitness.
    for (; !m_walker.AtEnd(); m_walker.Next()) {
        const THtmlInfo& token = m_walker.Token();
        // A "changeable" text before any level link marks the fitness as changeable and leaves
        // text.fitness empty.
        if (!token.IsTag() && token.Text().contains(QLatin1String("changeable"))) {
            text.changeableFitness = true;
            return true;
        }
        if (token.IsTag() &&
            ImportText::EqualsIgnoringAsciiCase(token.TagName(), QLatin1String("a")) &&
            isLevelLink(token)) {
            text.fitness = TextAfter();
            return true;
        }
    }
    return Fail(ImportMessages::InvalidImportData());
}

bool SquadPlayerReader::ReadSkills(PlayerText& text) {
    for (size_t i = 0; i < SkillLabels.size(); ++i) {
        QStringView title;
        // Only the first label, stamina, gets the check for the maximum mark.
        if (!ReadSkill(QLatin1String(SkillLabels[i]), i == 0, title))
            return Fail(ImportMessages::InvalidImportData());
        // LevelOf writes straight into the skill slot with the same index as the label.
        if (!LevelOf(title, text.skills[i]))
            return Fail(tooLarge(SkillNames[i]));
    }
    return true;
}

// The label, the next level link and its title. A stamina at the top of its scale carries a
// span titled "Maximum" right after its word, and counts one level above the scale.
bool SquadPlayerReader::ReadSkill(QLatin1String label, bool stamina, QStringView& title) {
    // A label is looked for in the texts from here on, not in one read before.
    m_walker.RememberText(QStringView());
    // The label is found in a text token without regard to ASCII case.
    if (!m_walker.FindText([label](QStringView text) {
            return ImportText::ContainsIgnoringAsciiCase(text, label);
        }))
        return false;
    if (!FindLevelLink())
        return false;
    title = m_walker.Token().ParamValue(QLatin1String("title"));
    // Two tokens past the link: the link's word, then the mark.
    const int afterWord = m_walker.Index() + 2;
    if (stamina && afterWord < m_tokens.Count()) {
        const THtmlInfo& mark = m_tokens.Items(afterWord);
        if (mark.IsTag() &&
            ImportText::EqualsIgnoringAsciiCase(mark.TagName(), QLatin1String("span")) &&
            mark.ParamValue(QLatin1String("title")) == QLatin1String("Maximum"))
            title = u"Level 11 of 10";
    }
    return true;
}

SquadPlayerReader::Outcome SquadPlayerReader::Build(const PlayerText& text,
                                                    TPlayerDetails& player) {
    // When SetId refuses the ID, a non-empty ID made only of digits counts as too large
    // (ZeroArgument), and anything else counts as not a number (CannotOpen). "12a" has digits
    // "12", which differ from "12a", so it is not a number.
    if (!player.SetId(text.id)) {
        const QString id = Vocabulary::trimmedPageText(text.id);
        const bool digits = !id.isEmpty() && ImportText::DigitsOnly(id) == id;
        Fail(digits ? tooLarge("Player ID") : invalid("Player ID is not a number"),
             digits ? ResultCode::ZeroArgument : ResultCode::CannotOpen);
        return Outcome::Failed;
    }
    if (player.id < 0) {
        Fail(invalid("Player ID is negative"));
        return Outcome::Failed;
    }
    player.SetName(text.name);
    // Age and rating must hold at least one digit before any number is converted.
    if (ImportText::DigitsOnly(text.age).isEmpty()) {
        Fail(invalid("Player Age is not a number"), ResultCode::CannotOpen);
        return Outcome::Failed;
    }
    if (ImportText::DigitsOnly(text.rating).isEmpty()) {
        Fail(invalid("Player RVR is not a number"), ResultCode::CannotOpen);
        return Outcome::Failed;
    }
    // A number too large for its column would be stored as 0.
    const DigitsField numbers[] = {
        {"Player Shirt Number", text.shirt, &player.shirtNumber},
        {"Player Age", text.age, &player.age},
        {"Player RVR", text.rating, &player.rating},
        {"Player Wage", text.wage, &player.wages},
    };
    // The first number DigitsToInt refuses ends the build with the default result of Fail.
    for (const DigitsField& number : numbers) {
        if (!ImportText::DigitsToInt(number.text, *number.value)) {
            Fail(tooLarge(number.name));
            return Outcome::Failed;
        }
    }
    player.SetBattingAggression(text.batAggression);
    // The page shows the hand as "R" or "L".
    player.SetBattingHand(Vocabulary::trimmedPageText(text.batHand) + QLatin1Char('H'));
    player.SetBowlingAggression(text.bowlAggression);
    // Hand and type are joined as they stand, without trimming.
    player.SetBowlingType(text.bowlHand + text.bowlType);
    player.SetLeadership(text.leadership);
    player.experience = text.experience;
    player.SetPreference(text.preference);
    player.SetTrait(text.trait);
    player.SetBattingForm(text.batForm);
    player.SetBowlingForm(text.bowlForm);
    // A changeable fitness is stored as its own code instead of a level read from the page.
    if (text.changeableFitness)
        player.fitness = ChangeableFitness;
    else
        player.SetFitness(text.fitness);
    // The indexes follow the order of SkillLabels.
    player.stamina = text.skills[0];
    player.wicket = text.skills[1];
    player.batting = text.skills[2];
    player.concentration = text.skills[3];
    player.bowling = text.skills[4];
    player.consistency = text.skills[5];
    player.fielding = text.skills[6];
    return Outcome::Read;
}

// The span's class only has to contain the marker, not equal it.
bool SquadPlayerReader::FindSpan(QLatin1String marker) {
    return m_walker.FindTag(QLatin1String("span"), [marker](const THtmlInfo& tag) {
        return tag.ParamValue(QLatin1String("class")).contains(marker);
    });
}

bool SquadPlayerReader::FindLevelLink() {
    return m_walker.FindTag(QLatin1String("a"), isLevelLink);
}

// On a missing span the given message is recorded and false returned; otherwise the text after the
// span is kept.
bool SquadPlayerReader::SpanText(QLatin1String marker, QString& text, const QString& message) {
    if (!FindSpan(marker))
        return Fail(message);
    text = TextAfter();
    return true;
}

// The span must come first; the level link is the next one after it, and its text is kept.
bool SquadPlayerReader::LevelLinkText(QLatin1String marker, QString& text,
                                      const QString& spanMessage) {
    if (!FindSpan(marker))
        return Fail(spanMessage);
    if (!FindLevelLink())
        return Fail(ImportMessages::InvalidImportData());
    text = TextAfter();
    return true;
}

QString SquadPlayerReader::TextAfter() const {
    // The view is copied into a QString so that PlayerText owns the text.
    return m_walker.TextAfter().toString();
}

// The return value lets Fail end a bool method or an && chain; in the methods that return an
// Outcome it is ignored.
bool SquadPlayerReader::Fail(const QString& message, int result) {
    m_message = message;
    m_result = result;
    return false;
}
