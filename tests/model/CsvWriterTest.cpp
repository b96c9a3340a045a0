/*
 * Tests CsvWriter by reading its output back through the support readCsv and by comparing exact
 * encoded strings. Rows go in through addTextRow, where every cell is text, or addRow, whose Field
 * pairs a value with a flag; text() and utf8() return the whole document. Fields holding the
 * separator, a quote or a line break are quoted, with inner quotes doubled. Text fields that start
 * like a formula get a leading apostrophe, while fields flagged false, such as "-3", are written
 * as they are.
 */
#include "model/CsvWriter.h"

#include "support/CsvReader.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// Tables written as CSV and tab-separated text and read back as a spreadsheet reads them.
namespace {

using Field = CsvWriter::Field;

struct RoundTripCase {
    const char* what;
    QString text;
};

// gtest parameter names may hold only letters, digits and underscores, so "line break" becomes
// "line_break". The unsigned char cast keeps isalnum defined for bytes above 127.
std::string caseName(const ::testing::TestParamInfo<RoundTripCase>& info) {
    std::string name;
    for (const char* c = info.param.what; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

class CsvRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// Every text comes back identical, whatever it holds, through both separators.
TEST_P(CsvRoundTrip, ReadsBackIdentical) {
    const QString text = GetParam().text;
    // Every text is tried with both the comma and the tab as separator.
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('\t')}) {
        CsvWriter writer(separator);
        writer.addTextRow({QStringLiteral("Name"), QStringLiteral("Runs")});
        // None of these texts begins with a character the formula guard would prefix, so each
        // should read back unchanged.
        writer.addRow({{text, true}, {QStringLiteral("112"), false}});
        writer.addRow({{QStringLiteral("Last"), true}, {QStringLiteral("7"), false}});
        const CsvReadResult read = readCsv(QString::fromUtf8(writer.utf8()), separator);
        ASSERT_TRUE(read.ok) << GetParam().what;
        // Three rows means the header plus two data rows; an embedded line break that split a
        // record would change this count.
        ASSERT_EQ(read.rows.size(), 3) << GetParam().what;
        EXPECT_EQ(read.rows.at(1), QStringList({text, QStringLiteral("112")})) << GetParam().what;
        EXPECT_EQ(read.rows.at(2), QStringList({QStringLiteral("Last"), QStringLiteral("7")}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, CsvRoundTrip,
    ::testing::Values(
        RoundTripCase{"plain", QStringLiteral("John Smith")},
        RoundTripCase{"comma", QStringLiteral("Smith, John")},
        RoundTripCase{"quote", QStringLiteral("John \"Jack\" Smith")},
        RoundTripCase{"apostrophe", QStringLiteral("Seán O'Brien")},
        RoundTripCase{"line break", QStringLiteral("first line\nsecond line")},
        RoundTripCase{"carriage return and line feed", QStringLiteral("one\r\ntwo")},
        RoundTripCase{"tab", QStringLiteral("left\tright")},
        RoundTripCase{"non-Latin letters",
                      QStringLiteral("Рахул Дравид राहुल द्रविड़ ராகுல் 拉胡尔")},
        RoundTripCase{"all at once",
                      QStringLiteral("D'Souza, \"Raj\"\nराज, Ω \"\"")},
        RoundTripCase{"quote at both ends", QStringLiteral("\"quoted\"")},
        RoundTripCase{"empty", QString()},
        RoundTripCase{"spaces kept", QStringLiteral("  padded  ")}),
    caseName);

// The text as written, for fields whose bytes matter.
struct EncodeCase {
    const char* what;
    Field field;
    QString written;
};

TEST(CsvWriterTest, EncodesFieldsByTheRules) {
    // "guarded and quoted" shows the apostrophe being added first, with quoting then wrapping the
    // apostrophe together with the doubled quotes.
    const EncodeCase cases[] = {
        {"plain text", {QStringLiteral("Smith"), true}, QStringLiteral("Smith")},
        {"comma quoted", {QStringLiteral("a,b"), true}, QStringLiteral("\"a,b\"")},
        {"quotes doubled", {QStringLiteral("say \"hi\""), true},
         QStringLiteral("\"say \"\"hi\"\"\"")},
        {"line break quoted", {QStringLiteral("a\nb"), true}, QStringLiteral("\"a\nb\"")},
        {"apostrophe left alone", {QStringLiteral("O'Brien"), true}, QStringLiteral("O'Brien")},
        {"formula note guarded", {QStringLiteral("=SUM(A1:A9)"), true},
         QStringLiteral("'=SUM(A1:A9)")},
        {"plus guarded", {QStringLiteral("+44 1234"), true}, QStringLiteral("'+44 1234")},
        {"minus text guarded", {QStringLiteral("-2+3"), true}, QStringLiteral("'-2+3")},
        {"at guarded", {QStringLiteral("@cmd"), true}, QStringLiteral("'@cmd")},
        {"tab guarded", {QStringLiteral("\t=1"), true}, QStringLiteral("'\t=1")},
        {"guarded and quoted", {QStringLiteral("=HYPERLINK(\"x\",\"y\")"), true},
         QStringLiteral("\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\"")},
        {"negative number kept", {QStringLiteral("-3"), false}, QStringLiteral("-3")},
        {"decimal number kept", {QStringLiteral("-0.5"), false}, QStringLiteral("-0.5")},
        {"equals inside text", {QStringLiteral("a=b"), true}, QStringLiteral("a=b")},
    };
    // Default-constructed, so fields are encoded with the comma separator.
    const CsvWriter writer;
    for (const EncodeCase& c : cases)
        EXPECT_EQ(writer.encode(c.field), c.written) << c.what;
}

// The guarded cell reads back with its apostrophe, and that text no longer counts as formula-like.
TEST(CsvWriterTest, FormulaNoteReadsBackAsTextNotFormula) {
    CsvWriter writer;
    writer.addTextRow({QStringLiteral("Note")});
    writer.addRow({{QStringLiteral("=1+1"), true}});
    const CsvReadResult read = readCsv(writer.text());
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.rows.size(), 2);
    const QString cell = read.rows.at(1).at(0);
    EXPECT_EQ(cell, QStringLiteral("'=1+1"));
    EXPECT_FALSE(CsvWriter::startsLikeFormula(cell));
}

// The default line end is CR LF after every row, including the last. The clipboard writer uses tab
// and "\n", and there "b,c" is not quoted because the comma is not its separator.
TEST(CsvWriterTest, RowsEndWithTheChosenLineEnd) {
    CsvWriter file;
    file.addTextRow({QStringLiteral("a"), QStringLiteral("b")});
    file.addTextRow({QStringLiteral("c"), QStringLiteral("d")});
    EXPECT_EQ(file.text(), QStringLiteral("a,b\r\nc,d\r\n"));

    CsvWriter clipboard(QLatin1Char('\t'), QStringLiteral("\n"));
    clipboard.addTextRow({QStringLiteral("a"), QStringLiteral("b,c")});
    EXPECT_EQ(clipboard.text(), QStringLiteral("a\tb,c\n"));
}

// utf8() with no argument emits no byte order mark, while utf8(true) puts the three-byte mark in
// front of the same bytes.
TEST(CsvWriterTest, ByteOrderMarkOnlyWhenAsked) {
    CsvWriter writer;
    writer.addTextRow({QStringLiteral("é")});
    EXPECT_EQ(writer.utf8(), QByteArray("\xC3\xA9\r\n"));
    EXPECT_EQ(writer.utf8(true), QByteArray("\xEF\xBB\xBF\xC3\xA9\r\n"));
}

// Accepted: an optional sign, a decimal point with digits on at least one side, thousands commas
// in groups of three, and a trailing percent. Rejected: "1,23" for its bad grouping, "12-1",
// "1.2.3", and a bare sign, point or percent.
TEST(CsvWriterTest, TellsNumbersFromText) {
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        {"0", true},      {"-3", true},     {"+7", true},      {"12.5", true},
        {"-0.5", true},   {".5", true},     {"1,234", true},   {"1,234,567.25", true},
        {"45%", true},    {"", false},      {"-", false},      {".", false},
        {"12-1", false},  {"=1", false},    {"1,23", false},   {"Smith", false},
        {"-2+3", false},  {"3 (1)", false}, {"%", false},      {"1.2.3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvWriter::looksLikeNumber(QString::fromUtf8(c.text)), c.number) << c.text;
}

} // namespace
