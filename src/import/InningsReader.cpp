/*
 * Reads one innings from a token range by walking a TokenWalker forward in page order: the heading
 * with the batting team, eleven batting rows, extras, total, fall of wickets and the bowling rows.
 * Each search steps past the current token before it looks, so every read starts where the
 * previous one stopped. Numbers go through Number, Id and Overs, which record a value too large
 * for an int in m_tooLarge instead of failing at once. Read checks that flag only after every part
 * has been found, so a missing marker is reported before an oversized number. The static helpers
 * parse the extras, total and overs texts without the walker.
 */
#include "import/InningsReader.h"

#include "import/ImportMessages.h"
#include "import/ImportText.h"
#include "model/Vocabulary.h"
#include "storage/ResultCode.h"

#include <QList>

#include <algorithm>

namespace {

bool isTag(const THtmlInfo& token) {
    return token.IsTag();
}

bool isPlayerLink(const THtmlInfo& token) {
    return token.IsTag() && ImportText::ContainsIgnoringAsciiCase(
                                token.ParamValue(QLatin1String("href")), QLatin1String("playerid"));
}

bool tagIs(const THtmlInfo& token, const char* lowerName) {
    return token.IsTag() && ImportText::EqualsIgnoringAsciiCase(token.TagName(),
                                                                QLatin1String(lowerName));
}

// The code of a word in a table, ignoring case: the scorecard writes orders in either case.
int codeIgnoringCase(const Vocabulary::WordTable& table, QStringView text) {
    // Trimmed before comparing. The index is the code, so 0 means both that no word matched and
    // that the table's first word matched.
    const QString word = Vocabulary::trimmedPageText(text.toString());
    for (int i = 0; i < table.size(); ++i) {
        if (word.compare(QLatin1String(table.words[size_t(i)]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

// The part of text after the first from, up to the next to after it. An empty from starts at 0,
// and a missing to takes the rest. For example, "201 (49.3 overs, 8 wickets)" with "(" and "overs"
// gives "49.3 ". A missing from gives an empty view.
QStringView between(QStringView text, QStringView from, QStringView to) {
    const qsizetype start = from.isEmpty() ? 0 : text.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype begin = start + from.size();
    const qsizetype end = to.isEmpty() ? -1 : text.indexOf(to, begin);
    return end < 0 ? text.mid(begin) : text.mid(begin, end - begin);
}

// The text before the first "(", for example "12 " from "12 (4 b, 3 lb)". Text without a bracket
// is kept whole.
QStringView beforeBracket(QStringView text) {
    const qsizetype open = text.indexOf(u'(');
    return open < 0 ? text : text.left(open);
}

} // namespace

InningsReader::InningsReader(const THyperParse& tokens, int begin, int end)
    : m_walker(tokens, begin, end) {}

bool InningsReader::Fail(const QString& message) {
    m_message = message;
    return false;
}

namespace {

// A count of the scorecard; 0, with tooLarge set, when it does not fit an int.
int countOf(QStringView text, bool* tooLarge) {
    // tooLarge may be null, which lets the static readers run without tracking overflow.
    int value = 0;
    if (!ImportText::DigitsToInt(text, value) && tooLarge)
        *tooLarge = true;
    return value;
}

// OversInTenths returns 0 both for a zero figure and for one that overflows. Digits that are not
// all zeros, yet still give 0, must therefore have overflowed. For example, "0.0" has the digits
// "00" and is not flagged, while eleven nines fail toInt and are flagged.
int oversOf(QStringView figure, bool* tooLarge) {
    const int overs = InningsReader::OversInTenths(figure);
    const QString digits = ImportText::DigitsOnly(figure);
    if (overs == 0 && tooLarge && !digits.isEmpty() && digits.count(QLatin1Char('0')) != digits.size())
        *tooLarge = true;
    return overs;
}

} // namespace

// Steps past the current token first, so calls with successive needles find markers in page order,
// and a marker already reached is not found again.
bool InningsReader::NextText(QLatin1String needle) {
    m_walker.Next();
    m_walker.RememberText({});
    return m_walker.FindTextContaining(needle);
}

bool InningsReader::NextTag(QLatin1String name) {
    m_walker.Next();
    return m_walker.FindTag(name, isTag);
}

bool InningsReader::NextPlayerLink() {
    m_walker.Next();
    return m_walker.FindTag(QLatin1String("a"), isPlayerLink);
}

// A cell without digits still counts as read and gives 0. Only the lack of a further td in the
// range gives false.
bool InningsReader::NextCellNumber(int& value) {
    if (!NextTag(QLatin1String("td")))
        return false;
    value = Number(m_walker.TextAfter());
    return true;
}

int InningsReader::Number(QStringView text) {
    return countOf(text, &m_tooLarge);
}

int InningsReader::Id(QStringView href, QLatin1String key) {
    int id = 0;
    if (!ImportText::IdAfter(href, key, id))
        m_tooLarge = true;
    return id;
}

int InningsReader::Overs(QStringView figure) {
    return oversOf(figure, &m_tooLarge);
}

// Everything is reset first, so a reused reader or a failed read never leaves values from an
// earlier innings in place.
int InningsReader::Read(bool firstClass, MatchInnings& innings) {
    m_message.clear();
    m_tooLarge = false;
    innings = {};
    if (!ReadHeading(innings))
        return ResultCode::ZeroArgument;
    // Batting rows are searched after the heading cell "6s", which ends the batting table's
    // header.
    bool ok = NextText(QLatin1String("6s"));
    // Positions are given in row order, 1 to 11, before each row is read. The loop stops at the
    // first row that fails.
    for (int k = 0; ok && k < MatchInnings::Players; ++k) {
        innings.batting[size_t(k)].position = k + 1;
        ok = ReadBatsman(innings, innings.batting[size_t(k)]);
    }
    ok = ok && NextText(QLatin1String("Extras")) && NextTag(QLatin1String("td"));
    if (ok)
        ReadExtras(m_walker.TextAfter(), innings, &m_tooLarge);
    ok = ok && NextText(QLatin1String("Total")) && NextTag(QLatin1String("td"));
    if (ok)
        ReadTotal(m_walker.TextAfter(), innings, &m_tooLarge);
    // The total must be read before the fall of wickets: a first-class innings sizes its
    // fall-of-wicket cells from innings.wickets, which ReadTotal sets.
    ok = ok && ReadFallOfWickets(firstClass, innings) && ReadBowling(innings);
    if (!ok) {
        if (m_message.isEmpty())
            m_message = ImportMessages::InvalidImportData();
        return ResultCode::ZeroArgument;
    }
    // Overflow is checked only after every part was found. The innings is then refused as a whole,
    // rather than stored with a 0.
    if (m_tooLarge) {
        m_message = ImportMessages::InvalidImportData() +
                    QStringLiteral(" (a number of the scorecard is too large)");
        return ResultCode::ZeroArgument;
    }
    return ResultCode::Ok;
}

// "First Innings of:" or "Second Innings of:", the team's link and, in the text after the
// link, the orders the team played under.
bool InningsReader::ReadHeading(MatchInnings& innings) {
    m_walker.RememberText({});
    if (!m_walker.FindText([](QStringView text) {
            return text.contains(QLatin1String("First Innings of:")) ||
                   text.contains(QLatin1String("Second Innings of:"));
        }))
        return Fail(ImportMessages::InvalidImportData() +
                    QStringLiteral(" (Unable to Find Innings of)"));
    m_walker.Next();
    // The team link is the first a tag whose href contains "teamID" in exactly that case. The ID
    // itself is then taken after "teamID=", ignoring case.
    if (!m_walker.FindTag(QLatin1String("a"), [](const THtmlInfo& tag) {
            return tag.IsTag() && tag.ParamValue(QLatin1String("href"))
                                      .contains(QLatin1String("teamID"));
        }))
        return Fail(ImportMessages::InvalidImportData());
    innings.teamId = Id(m_walker.Token().ParamValue(QLatin1String("href")),
                        QLatin1String("teamID="));
    innings.teamName = m_walker.TextAfter().toString();
    // The link's text, its closing tag, then "(Play as Normal)".
    TokenWalker orders = m_walker;
    for (int k = 0; k < 3 && !orders.AtEnd(); ++k)
        orders.Next();
    QString word = orders.Token().Text().toString();
    // The brackets are dropped before the lookup, so "(Play as Normal)" is looked up as "Play as
    // Normal". A word the table lacks gives 0.
    word.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    innings.teamOrders = codeIgnoringCase(Vocabulary::TeamOrderWords, word);
    return true;
}

bool InningsReader::ReadBatsman(MatchInnings& innings, TBat& bat) {
    if (!NextTag(QLatin1String("tr")) || !NextPlayerLink())
        return false;
    const THtmlInfo& link = m_walker.Token();
    bat.id = Id(link.ParamValue(QLatin1String("href")), QLatin1String("playerID="));
    bat.name = m_walker.TextAfter().toString();
    // The batsman's orders come from the link's title attribute, not from its text.
    bat.orders = codeIgnoringCase(Vocabulary::OrderWords, link.ParamValue(QLatin1String("title")));
    // The captain's and the keeper's marks stand in the name cell, after the link.
    for (m_walker.Next(); !m_walker.AtEnd() && !tagIs(m_walker.Token(), "td"); m_walker.Next()) {
        const THtmlInfo& token = m_walker.Token();
        if (token.IsTag())
            continue;
        if (token.Text().contains(QLatin1String("(*)")))
            innings.captainId = bat.id;
        if (token.Text().contains(QLatin1String("(+)")))
            innings.keeperId = bat.id;
    }
    // Reaching the end of the range here means the row has no dismissal cell. The four numeric
    // cells then follow in the order runs, balls, fours, sixes.
    if (m_walker.AtEnd() || !ReadDismissal(bat))
        return false;
    return NextCellNumber(bat.runs) && NextCellNumber(bat.balls) && NextCellNumber(bat.fours) &&
           NextCellNumber(bat.sixes);
}

// The dismissal cell: its first text gives the how-out code; a player link after a text
// holding "b." is the bowler, the first other link of a catch or a stumping the fielder. A
// cell without text is a batsman who did not bat.
bool InningsReader::ReadDismissal(TBat& bat) {
    bool haveText = false;
    QStringView before;
    // The did-not-bat code stays in place when the cell holds no non-blank text.
    bat.howOut = Vocabulary::DismissalDidNotBat;
    for (m_walker.Next(); !m_walker.AtEnd(); m_walker.Next()) {
        const THtmlInfo& token = m_walker.Token();
        if (tagIs(token, "/td") || tagIs(token, "/tr"))
            return true;
        // A page serialised without end tags closes the cell with the next one: that cell is
        // the next to be read.
        if (tagIs(token, "td") || tagIs(token, "tr")) {
            // The walker is stepped back one token, because the next NextTag steps forward before
            // it searches. Without this, the td just seen would be skipped and every later cell
            // would shift by one.
            m_walker.SetIndex(m_walker.Index() - 1);
            return true;
        }
        if (isPlayerLink(token)) {
            const int id = Id(token.ParamValue(QLatin1String("href")),
                              QLatin1String("playerID="));
            const QString name = m_walker.TextAfter().toString();
            // before holds the last text seen since the previous link. For example, a link
            // straight after "b." is taken as the bowler, whatever the first text of the cell
            // said.
            if (before.contains(QLatin1String("b."))) {
                bat.bowlerId = id;
                bat.bowlerName = name;
            } else if ((bat.howOut == 1 || bat.howOut == 3) && bat.fielderId == 0) {
                bat.fielderId = id;
                bat.fielderName = name;
            }
            m_walker.Next(); // the link's text is a name, not a dismissal
            // The text is cleared so that a later link is judged only by text standing between it
            // and this link.
            before = {};
            continue;
        }
        if (token.IsTag())
            continue;
        before = token.Text();
        // Only the first non-blank text sets the code. Later texts, such as "b." before the
        // bowler, only feed before.
        if (!haveText && !token.Text().trimmed().isEmpty()) {
            haveText = true;
            bat.howOut = HowOutCode(token.Text());
        }
    }
    // The range ended inside the cell, so the row is incomplete.
    return false;
}

bool InningsReader::ReadFallOfWickets(bool firstClass, MatchInnings& innings) {
    // For example, a first-class total with 8 wickets reads 8 cells, and one with 0 wickets reads
    // 1. Other types read 10. Cells that are not read stay 0 from the reset in Read.
    const int cells = firstClass ? std::clamp(innings.wickets, 1, int(MatchInnings::Wickets))
                                 : int(MatchInnings::Wickets);
    // The runs row is labelled "Total", searched after "FOW"; the positions follow the "Batsman
    // Out" label.
    if (!NextText(QLatin1String("FOW")) || !NextText(QLatin1String("Total")))
        return false;
    for (int k = 0; k < cells; ++k) {
        if (!NextCellNumber(innings.fowRuns[size_t(k)]))
            return false;
    }
    if (!NextText(QLatin1String("Batsman Out")))
        return false;
    for (int k = 0; k < cells; ++k) {
        if (!NextCellNumber(innings.fowBatsman[size_t(k)]))
            return false;
    }
    return true;
}

// Bowling lines until the innings' part of the page ends; a side has eleven players, so no
// more than eleven are kept.
bool InningsReader::ReadBowling(MatchInnings& innings) {
    // Rows are searched after the heading cell "wd". The loop ends normally when the range holds
    // no further tr, but a row without a player link fails the innings.
    if (!NextText(QLatin1String("wd")))
        return false;
    while (NextTag(QLatin1String("tr"))) {
        if (!NextPlayerLink())
            return false;
        const THtmlInfo& link = m_walker.Token();
        TBowl bowl;
        bowl.id = Id(link.ParamValue(QLatin1String("href")), QLatin1String("playerID="));
        bowl.name = m_walker.TextAfter().toString();
        bowl.orders =
            codeIgnoringCase(Vocabulary::OrderWords, link.ParamValue(QLatin1String("title")));
        if (!NextTag(QLatin1String("td")))
            return false;
        bowl.overs = Overs(m_walker.TextAfter());
        if (!NextCellNumber(bowl.maidens) || !NextCellNumber(bowl.runs) ||
            !NextCellNumber(bowl.wickets) || !NextCellNumber(bowl.noBalls) ||
            !NextCellNumber(bowl.wides))
            return false;
        // Rows past the eleventh are still read, so the walker advances and their numbers are
        // checked for overflow, but they are not stored. Stored positions are 1 to 11 in row
        // order.
        if (innings.bowling.size() < size_t(MatchInnings::Players)) {
            bowl.position = int(innings.bowling.size()) + 1;
            innings.bowling.push_back(bowl);
        }
    }
    return true;
}

int InningsReader::OversInTenths(QStringView figure) {
    const QStringView trimmed = figure.trimmed();
    QString digits = ImportText::DigitsOnly(trimmed);
    if (digits.isEmpty())
        return 0;
    // A figure without "." is whole overs, so a 0 is appended: "10" becomes "100", while "9.3"
    // joins to "93". The result is 0 when there are no digits or the value does not fit an int.
    if (!trimmed.contains(u'.'))
        digits += QLatin1Char('0');
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

int InningsReader::HowOutCode(QStringView text) {
    const QStringView trimmed = text.trimmed();
    int best = 0;
    qsizetype bestLength = 0;
    const Vocabulary::WordTable& table = Vocabulary::DismissalShort;
    // Index 0 is skipped, since it is also the "none" result. The match is case-sensitive, and the
    // longest word that starts the text wins. For example, when both "c." and "c. & b." start "c.
    // & b. Smith", the longer one gives the code.
    for (int i = 1; i < table.size(); ++i) {
        const QLatin1String word(table.words[size_t(i)]);
        if (word.size() <= bestLength || !trimmed.startsWith(word))
            continue;
        // A word counts only as a whole: "not" in "not out", never in "nothing".
        const QChar next = trimmed.size() > word.size() ? trimmed.at(word.size()) : QChar(u' ');
        if (next.isLetterOrNumber())
            continue;
        best = Vocabulary::code(table, QString(word));
        bestLength = word.size();
    }
    return best;
}

void InningsReader::ReadExtras(QStringView text, MatchInnings& innings, bool* tooLarge) {
    innings.extras = countOf(beforeBracket(text), tooLarge);
    const QStringView inside = between(text, u"(", u")");
    // For example, "4 b, 3 lb, 4 w, 1 nb" splits into four parts. Each part's letters, lowercased,
    // give the label "b", "lb", "w" or "nb", and all of its digits give the value. Unknown labels
    // are ignored, and kinds that are not listed keep their previous values. Text without a
    // bracket yields one empty part, which matches nothing.
    for (QStringView part : inside.split(u',')) {
        QString label;
        for (const QChar c : part) {
            if (c.isLetter())
                label += c.toLower();
        }
        const int value = countOf(part, tooLarge);
        if (label == QLatin1String("b"))
            innings.byes = value;
        else if (label == QLatin1String("lb"))
            innings.legByes = value;
        else if (label == QLatin1String("w"))
            innings.wides = value;
        else if (label == QLatin1String("nb"))
            innings.noBalls = value;
    }
}

void InningsReader::ReadTotal(QStringView text, MatchInnings& innings, bool* tooLarge) {
    innings.runs = countOf(beforeBracket(text), tooLarge);
    // For example, "201 (49.3 overs, 8 wickets)" gives 201 runs, 493 tenths from "49.3 ", and 8
    // wickets from " 8 ".
    innings.overs = oversOf(between(text, u"(", u"overs"), tooLarge);
    QStringView wickets = between(text, u"overs,", u"wickets");
    // Without "wickets", between takes the rest of the text. Cutting at ")" then keeps digits
    // after the bracket out of the count: " 7)" gives 7.
    if (wickets.contains(u')'))
        wickets = wickets.left(wickets.indexOf(u')'));
    innings.wickets = countOf(wickets, tooLarge);
}

