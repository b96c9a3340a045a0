/*
 * Converts between stored codes and page words over the fixed WordTable lists, and builds small
 * display strings. code trims the page text with trimmedPageText and scans the table from code 0.
 * word maps a code back to its text and gives blank text outside the table. experienceWord,
 * levelChoiceLabel, levelText and tossText build their text on top of word.
 */
#include "model/Vocabulary.h"

namespace Vocabulary {

namespace {
// Blanks and control characters, the characters a page leaves around its words.
bool isPadding(QChar c) {
    // Every character up to and including a space counts, as do control characters and any
    // character Qt reports as whitespace.
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control || c.isSpace();
}
} // namespace

QString word(const WordTable& table, int code) {
    if (code < 0 || code >= table.size())
        return {};
    return QString::fromLatin1(table.words[std::size_t(code)]);
}

QString trimmedPageText(const QString& pageText) {
    qsizetype begin = 0;
    qsizetype end = pageText.size();
    while (begin < end && isPadding(pageText.at(begin)))
        ++begin;
    // This loop stops at begin, so text made only of padding gives an empty string.
    while (end > begin && isPadding(pageText.at(end - 1)))
        --end;
    return pageText.mid(begin, end - begin);
}

int code(const WordTable& table, const QString& pageText) {
    const QString text = trimmedPageText(pageText);
    for (int i = 0; i < table.size(); ++i) {
        // When the match is the alias entry, the code of the entry it stands for is returned. For
        // example, "c. &" in DismissalShort matches entry 13 and yields 6.
        if (text.compare(QLatin1String(table.words[std::size_t(i)]), table.lookupCase) == 0)
            return i == table.alias ? table.aliasOf : i;
    }
    // Text that matches nothing gives 0, the same as a match on entry 0.
    return 0;
}

QString experienceWord(int experience) {
    const int top = SkillWords.size() - 1;
    // SkillWords has 21 entries, so top is 20 and experience 23 gives "elite+3".
    if (experience > top)
        return word(SkillWords, top) + QLatin1Char('+') + QString::number(experience - top);
    return word(SkillWords, experience);
}

QString levelChoiceLabel(const WordTable& table, int code) {
    return word(table, code) + QLatin1String(" (") + QString::number(code) + QLatin1Char(')');
}

QString levelText(int mode, int number, const QString& word) {
    const QString n = QString::number(number);
    switch (mode) {
    case 0:
        return n;
    case 1:
        return word;
    case 2:
        return n + QLatin1String(" (") + word + QLatin1Char(')');
    default:
        return word + QLatin1String(" (") + n + QLatin1Char(')');
    }
}

bool isTwoInnings(int matchType) {
    return matchType == MatchTypeFirstClass || matchType == MatchTypeFCFriendly;
}

bool isDismissal(int howOut) {
    return howOut > 0 && howOut != DismissalNotOut && howOut != DismissalDidNotBat;
}

QString resultWord(int matchType, int winnerId, int ownTeamId) {
    // Winner 0 means no winner. Two-innings types read "Draw"; every other type reads "Tie".
    if (winnerId == 0)
        return isTwoInnings(matchType) ? QStringLiteral("Draw") : QStringLiteral("Tie");
    return winnerId == ownTeamId ? QStringLiteral("Win") : QStringLiteral("Loss");
}

QString tossText(const QString& winningTeam, int decision) {
    return winningTeam + QLatin1String(" won the toss and elected to ") + word(TossWords, decision);
}

} // namespace Vocabulary
