#pragma once

#include "core/FixedClock.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "storage/DbStatement.h"
#include "support/ImportTestDatabase.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Expected rows written as plain (UTF-8) literals.
inline QStringList texts(std::initializer_list<const char*> items) {
    QStringList list;
    for (const char* item : items)
        list << QString::fromUtf8(item);
    return list;
}

// A page of tests/data as the import reads a saved file.
inline QString dataPage(const char* relative) {
    QString text;
    QString error;
    EXPECT_TRUE(PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(relative)), text, error))
        << relative << ": " << error.toStdString();
    return text;
}

// A fresh database of season 3 with no team yet, and the import pipeline of the window on it:
// pages of tests/data go through Paste and OK exactly as the user's would.
class PageImportFixture : public ::testing::Test {
protected:
    PageImportFixture() { data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3")); }

    static QString page(const char* relative) { return dataPage(relative); }

    // Pastes the text with its own kind chosen and presses OK at the given moment.
    ImportOutcome importText(const QString& text, const QDateTime& at) {
        clock.set(at);
        pipeline.LoadSource(text);
        pipeline.SetChosenKind(pipeline.DetectedKind());
        return pipeline.Run(pipeline.Source());
    }
    ImportOutcome importPage(const char* relative, const QDateTime& at) {
        return importText(page(relative), at);
    }

    // The first row of a query, every column as text ("NULL" for none); empty without a row.
    QStringList row(const QString& sql) {
        DbStatement query(data.connection(), sql);
        QStringList values;
        if (query.step()) {
            for (int column = 0; column < query.columnCount(); ++column)
                values << (query.isNull(column) ? QStringLiteral("NULL") : query.text(column));
        }
        return values;
    }

    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock;
    ImportPipeline pipeline{data.db(), data.settings(), prompts, clock};
};
