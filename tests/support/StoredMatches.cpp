/*
 * Imports scorecard pages from the test data through the program's ImportPipeline and reads stored
 * rows back for checks. import reads a file and runs the pipeline with a fixed clock and fake
 * prompts; it reports both a failed read and a failed import to the test. storeBoth sets the
 * season and team, then imports two scorecards. pitchRow and reporterRow return the first row of a
 * query on one match as text.
 */
#include "support/StoredMatches.h"

#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "model/Vocabulary.h"
#include "storage/DbStatement.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace StoredMatches {

bool import(ImportTestDatabase& data, const QString& relative, int matchType) {
    QString text;
    QString error;
    // A file that cannot be read is a test failure carrying the reader's message, and nothing is
    // imported.
    if (!PageFile::Read(TestEnvironment::dataFile(relative), text, error)) {
        ADD_FAILURE() << relative.toStdString() << ": " << error.toStdString();
        return false;
    }
    FakePrompts prompts;
    FixedClock clock;
    // The clock is fixed, so every run sees the same current time whatever the real clock says.
    clock.set(QDateTime(QDate(2009, 1, 24), QTime(20, 0)));
    ImportPipeline pipeline(data.db(), data.settings(), prompts, clock);
    pipeline.LoadSource(text);
    // This must follow LoadSource, which gives DetectedKind its page. The detected kind is taken
    // as the user's choice.
    pipeline.SetChosenKind(pipeline.DetectedKind());
    pipeline.SetMatchType(matchType);
    const bool imported = pipeline.Run(pipeline.Source()).imported;
    // On failure, the prompts' texts joined with '|' show what the pipeline asked or reported.
    EXPECT_TRUE(imported) << relative.toStdString() << ": "
                          << prompts.texts.join(QLatin1Char('|')).toStdString();
    return imported;
}

void storeBoth(ImportTestDatabase& data) {
    // These settings must be in place before the imports, which run with them.
    data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
    data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    import(data, QStringLiteral("match/one-day-friday.html"), Vocabulary::MatchTypeOneDay);
    import(data, QStringLiteral("match/first-class-tuesday.html"), Vocabulary::MatchTypeFirstClass);
}

namespace {

QStringList firstRow(ImportTestDatabase& data, const QString& sql, int match) {
    DbStatement query(data.connection(), sql);
    query.bind(1, match);
    QStringList values;
    // Only the first row is read. When no row matches, the list is empty, so a test can check for
    // a missing match by comparing with an empty list.
    if (query.step()) {
        for (int column = 0; column < query.columnCount(); ++column)
            values << query.text(column);
    }
    return values;
}

} // namespace

QStringList pitchRow(ImportTestDatabase& data, int match) {
    return firstRow(data,
                    QStringLiteral("select LRM_Pitch, LRM_Pitch2, LRM_Pitch3, LRM_Weather, "
                                   "LRM_Weather2, LRM_Weather3 from LRMatches where "
                                   "LRM_MatchID = ?"),
                    match);
}

QStringList reporterRow(ImportTestDatabase& data, int match) {
    return firstRow(data,
                    QStringLiteral("select AMR_HTopOrder, AMR_HMiddleOrder, AMR_HLowerOrder, "
                                   "AMR_HSeam, AMR_HSpin, AMR_HFielding, AMR_ATopOrder, "
                                   "AMR_AMiddleOrder, AMR_ALowerOrder, AMR_ASeam, AMR_ASpin, "
                                   "AMR_AFielding, AMR_MOTM from LRMatchReporter where "
                                   "AMR_MatchID = ?"),
                    match);
}

} // namespace StoredMatches
