#include "import/PageDisplay.h"
#include "support/QStringPrinter.h"

#include <QStringList>

#include <gtest/gtest.h>

TEST(PageDisplay, CountsHowDeepElementsNest) {
    const struct {
        const char* html;
        int depth;
    } cases[] = {
        {"", 0},
        {"plain text", 0},
        {"<div><div><b>x</b></div></div>", 3},
        {"<div></div><div></div>", 1},
        // Void elements and self-closed tags hold nothing.
        {"<p>a<br>b<img src=x><hr><input></p>", 1},
        {"<div/><div/><div/>", 0},
        // An end tag closes what was left open inside its element.
        {"<div><span><b>x</div><div>y</div>", 3},
        {"</div></span>text", 0},
        // Cells, rows, items and paragraphs close the open one of their kind.
        {"<table><tr><td>a<td>b<td>c<tr><td>d</table>", 3},
        {"<ul><li>a<li>b<li><ul><li>c<li>d</ul></ul>", 4},
        {"<p>a<p>b<p>c", 1},
        // Comments, declarations, scripts and quoted ">" nest nothing.
        {"<!DOCTYPE html><!-- <div><div> --><div title='a>b'>x</div>", 1},
        {"<script>if (a<b) { x = '<div>'; }</script><style>p > b {}</style>", 0},
        {"a < b and c > d", 0},
        {"<DIV><Div><div>x</DIV></div></div>", 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageDisplay::NestingDepth(QString::fromUtf8(c.html), 100), c.depth) << c.html;
    // The count stops just above the depth asked for.
    const QString deep = QStringLiteral("<div>").repeated(100000);
    EXPECT_EQ(PageDisplay::NestingDepth(deep, 512), 513);
}

TEST(PageDisplay, FindsTheLongestWordOfTheText) {
    const struct {
        const char* html;
        qsizetype longest;
    } cases[] = {
        {"", 0},
        {"one three\tfive", 5},
        {"<a href='a-very-long-address-that-is-no-text'>ab</a> cd", 2},
        {"<b>ab</b><i>cd</i> e", 4}, // tags do not break a word
        {"ab\ncdef\r\ng", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageDisplay::LongestWord(QString::fromUtf8(c.html)), c.longest) << c.html;
}

TEST(PageDisplay, ShowsAsHtmlOnlyWithinItsLimits) {
    const QString word = QString(PageDisplay::MaxWordLength, QLatin1Char('w'));
    const QString filler = QStringLiteral("<p>some words of a page</p>\n");
    const struct {
        const char* what;
        QString html;
        bool html_;
    } cases[] = {
        {"a small page", QStringLiteral("<html><body><div>x</div></body></html>"), true},
        {"nested to the limit",
         QStringLiteral("<div>").repeated(PageDisplay::MaxHtmlDepth) + QStringLiteral("x"), true},
        {"nested one deeper",
         QStringLiteral("<div>").repeated(PageDisplay::MaxHtmlDepth + 1) + QStringLiteral("x"),
         false},
        {"the longest word allowed", word, true},
        {"a word one longer", word + QLatin1Char('w'), false},
        {"the largest page", filler.repeated(PageDisplay::MaxHtmlLength / filler.size()), true},
        {"a larger page", filler.repeated(PageDisplay::MaxHtmlLength / filler.size() + 1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageDisplay::ShowAsHtml(c.html), c.html_) << c.what;
}

TEST(PageDisplay, BreaksOnlyTheLinesThatAreTooLong) {
    const qsizetype max = PageDisplay::MaxLineLength;
    // Short lines are kept as they are, the very same text.
    const QString shortLines = QStringLiteral("<p>a</p>\r\n<p>b</p>\n").repeated(1000);
    EXPECT_EQ(PageDisplay::SourceLines(shortLines), shortLines);

    const struct {
        const char* what;
        QString source;
    } cases[] = {
        {"tags on one line", QStringLiteral("<div>").repeated(5000)},
        {"letters on one line", QString(3 * max + 7, QLatin1Char('x'))},
        {"a long line between short ones", QStringLiteral("head\n") +
                                               QString(max + 1, QLatin1Char('y')) +
                                               QStringLiteral("\ntail\n")},
    };
    for (const auto& c : cases) {
        const QString lines = PageDisplay::SourceLines(c.source);
        // Nothing is lost or added but line breaks, and no line is too long.
        EXPECT_EQ(QString(lines).remove(QLatin1Char('\n')),
                  QString(c.source).remove(QLatin1Char('\n')))
            << c.what;
        for (const QString& line : lines.split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), max) << c.what;
    }
    // Tags are broken after their ">".
    for (const QString& line : PageDisplay::SourceLines(QStringLiteral("<div>").repeated(5000))
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        EXPECT_TRUE(line.endsWith(QLatin1Char('>'))) << line.left(20).toStdString();
}
