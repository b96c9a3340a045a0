// Tokenizing a squad-like page, side by side with a full HTML5 parse (libgumbo, when found) and a
// single memchr pass over the same bytes, the floor any tokenizer stands on. Figures are in
// MB/s of the page's UTF-8 bytes.
#include "core/Prompts.h"
#include "storage/SettingsStore.h"
#include "core/SystemClock.h"
#include "import/ImportPipeline.h"
#include "import/THyperParse.h"
#include "storage/DbConnection.h"
#include "storage/TLRDB.h"

#include <QString>
#include <benchmark/benchmark.h>
#include <cstring>

#ifdef LONGROOM_HAVE_GUMBO
#include <gumbo.h>
#endif

namespace {

// One player's block as the squad page shows it, with the site's indentation, line breaks,
// entities and level links.
QString playerBlock(int n) {
    // The three arguments fill the placeholders: n gives the shirt number and name suffix, 100000
    // + n the player id and rating digits, and 17 + n % 20 an age from 17 to 36. For example, n =
    // 3 gives id 100003, rating "1,100003" and age 20.
    return QStringLiteral(
               "<div class=\"player\">\r\n"
               "  <span class=\"player_shirtnumber\">%1</span>\r\n"
               "  <span class=\"player_name\"><a href=\"player.asp?playerID=%2\">J. Smith-%1</a>"
               "</span>\r\n"
               "  <span class=\"player_age\">%3</span> <span class=\"player_rvr\">1,%2</span>\r\n"
               "  <span class=\"player_wage\">&pound;1,500</span>&nbsp;&middot;&nbsp;\r\n"
               "  <span class=\"player_aggression\"><a href=\"showLevels.asp?t=ag\" "
               "title=\"Level 3 of 5\">attacking</a></span>\r\n"
               "  <span class=\"player_bathand\">R</span> <span "
               "class=\"player_bowltype\">M</span>\r\n"
               "  <span class=\"player_leadership\"><a href='showLevels.asp?t=ld' "
               "title='Level 4 of 10'>capable</a></span>\r\n"
               "  <table class=\"skills\" cellspacing=\"0\">\r\n"
               "    <tr><td>Stamina:</td><td><a href=\"showLevels.asp?t=sk\" title=\"Level 10 of "
               "10\">world class</a><span title=\"Maximum\">*</span></td></tr>\r\n"
               "    <tr><td>Batting:</td><td><a href=\"showLevels.asp?t=sk\" title=\"Level 11 of "
               "20\">respectable</a></td></tr>\r\n"
               "    <tr><td>Bowling:</td><td><a href=\"showLevels.asp?t=sk\" title=\"Level 5 of "
               "20\">mediocre</a></td></tr>\r\n"
               "    <tr><td>Fielding:</td><td><a href=\"showLevels.asp?t=sk\" title=\"Level 8 of "
               "20\">reasonable</a></td></tr>\r\n"
               "  </table>\r\n"
               "</div>\r\n")
        .arg(n)
        .arg(100000 + n)
        .arg(17 + n % 20);
}

// After the header, whose script holds "<tr><td>" inside a string, whole player blocks are
// appended until the target is reached. The page therefore ends up to one block plus the footer
// past the target, counted in QString characters.
QString squadPage(qsizetype bytes) {
    QString page = QStringLiteral(
        "<html><head><title>Ravelin &raquo; Squad Details</title>\r\n"
        "<script type=\"text/javascript\">var rows = \"<tr><td>\" + 1;</script></head>\r\n"
        "<body id=\"squad\" onLoad=\"rvDrawLogo()\"><div id=\"page\">\r\n"
        "<div class=\"pagetitle\">Ravelin &raquo; Squad Details</div>\r\n"
        "<h3 class=\"subheadernew squaddetails\">Squad Details</h3>\r\n");
    // Reserves room beyond the target for the block that crosses it and the closing tags.
    page.reserve(bytes + 4096);
    for (int n = 1; page.size() < bytes; ++n)
        page += playerBlock(n);
    page += QStringLiteral("<div class=\"menusect\"></div></div></body></html>\r\n");
    return page;
}

// Both pages are built once, on the first call. Any size below 1 MiB picks the 300 KiB page and
// anything larger the 3 MiB one, which is how the Small and Large arguments pick them.
const QString& page(qsizetype bytes) {
    static const QString small = squadPage(300 * 1024);
    static const QString large = squadPage(3 * 1024 * 1024);
    return bytes < 1024 * 1024 ? small : large;
}

// Total bytes are iterations times the page's UTF-8 size. SetBytesProcessed feeds the library's
// own rate, while the kIsRate counter divides by elapsed time in decimal megabytes (1e6).
void reportRate(benchmark::State& state, qsizetype bytes) {
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["MB/s"] = benchmark::Counter(double(bytes) * double(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BM_THyperParse(benchmark::State& state) {
    const QString& text = page(state.range(0));
    // The UTF-8 size is taken once, outside the timed loop.
    const qsizetype bytes = text.toUtf8().size();
    THyperParse parser;
    for (auto _ : state) {
        // Assigning the source on every run makes each Execute tokenize the whole page again. The
        // "tokens" counter comes from the last run.
        parser.Source = text;
        parser.Execute();
        benchmark::DoNotOptimize(parser.Count());
    }
    state.counters["tokens"] = parser.Count();
    reportRate(state, bytes);
}

#ifdef LONGROOM_HAVE_GUMBO
void BM_GumboFullParse(benchmark::State& state) {
    const QByteArray utf8 = page(state.range(0)).toUtf8();
    for (auto _ : state) {
        // The parse and the freeing of its tree both happen inside the timed loop, so both are
        // counted.
        GumboOutput* output =
            gumbo_parse_with_options(&kGumboDefaultOptions, utf8.constData(), size_t(utf8.size()));
        benchmark::DoNotOptimize(output->root);
        gumbo_destroy_output(&kGumboDefaultOptions, output);
    }
    reportRate(state, utf8.size());
}
#endif

// The floor: one memchr pass finding every "<".
void BM_MemchrFloor(benchmark::State& state) {
    const QByteArray utf8 = page(state.range(0)).toUtf8();
    for (auto _ : state) {
        const char* p = utf8.constData();
        const char* end = p + utf8.size();
        int64_t tags = 0;
        // Each search runs from p to the end. Stepping past the hit makes the next search start
        // after it, and the loop ends when memchr returns null.
        while ((p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)))) != nullptr) {
            ++tags;
            ++p;
        }
        // Keeping the count alive stops the compiler from dropping the scan.
        benchmark::DoNotOptimize(tags);
    }
    reportRate(state, utf8.size());
}

class SilentPrompts : public Prompts {
public:
    // Returns a default answer to every request, so no dialog is shown.
    PromptAnswer ask(const PromptRequest&) override { return {}; }
};

// What a paste costs before the page is shown: cleaning and asking the nine importers.
void BM_CleanAndRecognise(benchmark::State& state) {
    const QString& text = page(state.range(0));
    const qsizetype bytes = text.toUtf8().size();
    // The pipeline is built on a connection that is never opened.
    DbConnection connection;
    SilentPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    SystemClock clock;
    ImportPipeline pipeline(db, settings, prompts, clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(pipeline.LoadSource(text));
    reportRate(state, bytes);
}

// These match the sizes built in page(): Small falls below the 1 MiB threshold and Large above it.
constexpr int64_t Small = 300 * 1024;
constexpr int64_t Large = 3 * 1024 * 1024;

} // namespace

BENCHMARK(BM_THyperParse)->Arg(Small)->Arg(Large)->Unit(benchmark::kMillisecond);
#ifdef LONGROOM_HAVE_GUMBO
BENCHMARK(BM_GumboFullParse)->Arg(Small)->Arg(Large)->Unit(benchmark::kMillisecond);
#endif
BENCHMARK(BM_MemchrFloor)->Arg(Small)->Arg(Large)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CleanAndRecognise)->Arg(Small)->Arg(Large)->Unit(benchmark::kMillisecond);

// Google Benchmark supplies main here, and no Qt application object is created.
BENCHMARK_MAIN();
