#include "import/THyperParse.h"
#include "support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>
#include <new>
#include <utility>
#include <vector>

namespace {

// One line per token: "T:text" for text, "<NAME [full|name|value] ...>" for a tag.
QString describe(const THtmlInfo& token) {
    if (!token.IsTag())
        return QStringLiteral("T:") + token.Text();
    QString line = QStringLiteral("<") + token.TagName();
    for (int i = 0; i < token.ParamCount(); ++i) {
        const THtmlParameter param = token.GetParam(i);
        line += QStringLiteral(" [") + param.Full + QLatin1Char('|') + param.Name +
                QLatin1Char('|') + param.Value + QLatin1Char(']');
    }
    return line + QLatin1Char('>');
}

QStringList tokenize(const QString& source) {
    THyperParse parser;
    parser.Source = source;
    parser.Execute();
    QStringList tokens;
    for (int i = 0; i < parser.Count(); ++i)
        tokens << describe(parser.Items(i));
    return tokens;
}

struct TokenCase {
    const char16_t* source;
    std::vector<const char*> expected; // UTF-8
};

QStringList fromUtf8(const std::vector<const char*>& lines) {
    QStringList list;
    for (const char* line : lines)
        list << QString::fromUtf8(line);
    return list;
}

QString text(const char16_t* s) {
    return QString::fromUtf16(s);
}

} // namespace

TEST(THyperParse, TokenizesByTheImportersRules) {
    const TokenCase cases[] = {
        // Tags, text and closing tags; nothing pairs them.
        {u"<b>x</b>", {"<B>", "T:x", "</B>"}},
        {u"<br/><br />", {"<BR/>", "<BR [/|/|]>"}},
        {u"<>", {"<>"}},
        {u"<a<b>", {"<AB>"}},
        {u"<div class=x", {"<DIV [class=x|class|x]>"}},
        // Attributes: quoted, empty, unquoted, without value, "=" standing alone.
        {u"<td class='pagetitle' id=x>", {"<TD [class='pagetitle'|class|pagetitle] [id=x|id|x]>"}},
        {u"<td class='' align='left'>", {"<TD [class=''|class|] [align='left'|align|left]>"}},
        {u"<option value=3 selected>", {"<OPTION [value=3|value|3] [selected|selected|]>"}},
        {u"<a x = y>", {"<A [x|x|] [=||] [y|y|]>"}},
        {u"<td  >", {"<TD>"}},
        {u"<a title=\"one two\">", {"<A [title=\"one two\"|title|one two]>"}},
        // A value ends at the first quote of either kind; quotes anywhere are dropped from it.
        {u"<a href=\"x'y\" b>", {"<A [href=\"x'|href|x] [y\"|y\"|] [b|b|]>"}},
        {u"<a title=it's>", {"<A [title=it's|title|its]>"}},
        // Line breaks inside a tag are dropped, not turned into spaces.
        {u"<td\r\n class=x>", {"<TD [class=x|class|x]>"}},
        {u"<td\nclass=x>", {"<TDCLASS=X>"}},
        // Comments keep their text; a ">" inside ends them.
        {u"<!-- note -->", {"<!-- [note||]>"}},
        {u"<!---->", {"<!---- [||]>"}},
        {u"<!-- a > b -->", {"<!-- [a||]>", "T:b --"}},
        // Text: a ">" ends it, the first space or "!" after a tag starts a token unstored.
        {u"x > y", {"T:x ", "T:y"}},
        {u"<b>!x", {"<B>", "T:x"}},
        {u"</td>\r\n    <td>", {"</TD>", "T:   ", "<TD>"}},
        {u"</td>\r\n\t\t<td>", {"</TD>", "<TD>"}},
        {u"<b> </b>", {"<B>", "T:", "</B>"}},
        {u"General\r\nManager:", {"T:GeneralManager:"}},
        {u"<b>\x01x", {"<B>", "T:x"}},
        {u"Łukasz\u00a0Nowak", {"T:Łukasz\u00a0Nowak"}},
        {u"", {}},
        // References: named only with ";", numeric up to four characters, decoded once.
        {u"&nbsp;", {"T: "}},
        {u"&eacute;&raquo;", {"T:é»"}},
        {u"&#x41;&#65;&#X42;", {"T:AAB"}},
        {u"&#322;&#1087;&#1030;", {"T:lnI"}},
        {u"&#12345; &copy x", {"T:&#12345; &copy x"}},
        {u"&AMP; &amp;lt; &#65 b", {"T:&AMP; &lt; Ab"}},
        {u"a&b&amp;c", {"T:a&b&c"}},
        {u"&#; &#x; &#xG1; &#-5; &#9; &#160;", {"T:&#; &#x; &#xG1; &#-5;    "}},
        {u"&quot;&lt;&gt;&yuml;", {"T:\"<>ÿ"}},
        {u"a&", {"T:a&"}},
        // Codes 128 to 159 as the old code page shows them; other codes above 255 as Unicode.
        {u"&#150;&#8364;&#x263;", {"T:\u2013\u20ac\u0263"}},
        // Attribute values and tag texts are never decoded.
        {u"<a title='&amp;'>&amp;", {"<A [title='&amp;'|title|&amp;]>", "T:&"}},
    };
    for (const TokenCase& c : cases)
        EXPECT_EQ(tokenize(text(c.source)), fromUtf8(c.expected)) << text(c.source).toStdString();
}

TEST(THyperParse, AttributeLookupIgnoresAsciiCaseOnly) {
    THyperParse parser;
    parser.Source = QStringLiteral("<td CLASS='pagetitle' id=x Id=second>");
    parser.Execute();
    ASSERT_EQ(parser.Count(), 1);
    const THtmlInfo& tag = parser.Items(0);
    EXPECT_EQ(tag.ParamValue(QLatin1String("class")), QLatin1String("pagetitle"));
    EXPECT_EQ(tag.ParamValue(QLatin1String("ID")), QLatin1String("x"));
    EXPECT_TRUE(tag.HasParam(QStringLiteral("iD")));
    EXPECT_FALSE(tag.HasParam(QLatin1String("align")));
    EXPECT_TRUE(tag.ParamValue(QLatin1String("align")).isEmpty());
    EXPECT_EQ(tag.GetParam(0).Value, QStringLiteral("pagetitle"));
    EXPECT_TRUE(tag.GetParam(3).Full.isEmpty());
    EXPECT_TRUE(tag.GetParam(-1).Full.isEmpty());
}

TEST(THyperParse, RunsAgainFromAnEmptyListAndOutlivesItsSource) {
    THyperParse parser;
    parser.Source = QStringLiteral("<p class=a>one&amp;two</p>\n<p>three</p>");
    parser.Execute();
    QStringList first;
    for (int i = 0; i < parser.Count(); ++i)
        first << describe(parser.Items(i));
    parser.Execute();
    QStringList second;
    for (int i = 0; i < parser.Count(); ++i)
        second << describe(parser.Items(i));
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.size(), 6);

    // Tokens stay readable after the caller changes or drops its text.
    const QString copy = parser.Source;
    EXPECT_TRUE(parser.IsParsedFrom(copy));
    parser.Source = QStringLiteral("other");
    parser.Source.squeeze();
    EXPECT_EQ(parser.Items(1).Text(), QLatin1String("one&two"));
    EXPECT_FALSE(parser.IsParsedFrom(QString(copy).append(QLatin1Char(' ')).chopped(1)));
}

TEST(THyperParse, ReportsProgressUpToTheWholeText) {
    QString page;
    for (int i = 0; i < 20000; ++i)
        page += QStringLiteral("<td class=\"player_name\">Player &amp; %1</td>\n").arg(i);
    THyperParse parser;
    qint64 last = -1;
    qint64 total = 0;
    int calls = 0;
    parser.setProgress(
        [&](qint64 done, qint64 all) {
            EXPECT_GE(done, last);
            last = done;
            total = all;
            ++calls;
        },
        0);
    parser.Source = page;
    parser.Execute();
    EXPECT_GT(calls, 1);
    EXPECT_EQ(last, page.size());
    EXPECT_EQ(total, page.size());
    EXPECT_EQ(parser.Count(), 60000);
}

namespace {

QStringList describeAll(const THyperParse& parser) {
    QStringList tokens;
    for (int i = 0; i < parser.Count(); ++i)
        tokens << describe(parser.Items(i));
    return tokens;
}

} // namespace

// Memory that runs out in the middle of a page (here the progress hook stands in for the
// allocation that fails) leaves no tokens behind: their attributes were never filled in.
TEST(THyperParse, ARunCutShortLeavesNoTokensBehind) {
    QString page;
    for (int i = 0; i < 3000; ++i)
        page += QStringLiteral("<span class='s%1' title=x>word</span>").arg(i);
    THyperParse parser;
    parser.Source = QStringLiteral("<p class=earlier>run</p>");
    ASSERT_TRUE(parser.Execute());
    bool fail = true;
    parser.setProgress(
        [&fail](qint64, qint64) {
            if (std::exchange(fail, false))
                throw std::bad_alloc();
        },
        0);
    parser.Source = page;
    EXPECT_FALSE(parser.Execute());
    EXPECT_EQ(parser.LastFailure(), THyperParse::Failure::OutOfMemory);
    EXPECT_EQ(parser.Count(), 0);
    EXPECT_FALSE(parser.IsParsedFrom(parser.Source));

    // The next run starts afresh and gives the whole page.
    EXPECT_TRUE(parser.Execute());
    EXPECT_EQ(parser.LastFailure(), THyperParse::Failure::None);
    EXPECT_TRUE(parser.IsParsedFrom(parser.Source));
    THyperParse fresh;
    fresh.Source = page;
    fresh.Execute();
    EXPECT_EQ(describeAll(parser), describeAll(fresh));
    EXPECT_EQ(parser.Count(), 9000);
}

TEST(THyperParse, RefusesASourceAboveItsLimitWhole) {
    THyperParse parser;
    parser.Source = QStringLiteral("<b>x</b>");
    ASSERT_TRUE(parser.Execute());
    const struct {
        qsizetype length;
        bool parsed;
    } cases[] = {{THyperParse::MaxSourceLength, true}, {THyperParse::MaxSourceLength + 1, false}};
    for (const auto& c : cases) {
        parser.Source = QString(c.length, QLatin1Char('<'));
        EXPECT_EQ(parser.Execute(), c.parsed) << c.length;
        EXPECT_EQ(parser.LastFailure(),
                  c.parsed ? THyperParse::Failure::None : THyperParse::Failure::TooLarge);
        EXPECT_EQ(parser.Count(), c.parsed ? 1 : 0) << c.length;
        EXPECT_EQ(parser.IsParsedFrom(parser.Source), c.parsed) << c.length;
    }
}
