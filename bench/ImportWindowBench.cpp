// The import window loading a page by Paste, until the page is on show in the document view and
// the source memo and both are laid out: a real squad page, and a page of 100,000 nested divs
// (1.1 MB on one line) that the document view shows as its source.

#include "AcceptingPrompts.h"
#include "ClubGenerator.h"
#include "core/FixedClock.h"
#include "core/Prompts.h"
#include "import/ui/ImportDocumentView.h"
#include "import/ui/TFormImport.h"
#include "storage/DbConnection.h"
#include "storage/SettingsStore.h"
#include "storage/TLRDB.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>

namespace {

QString nestedPage() {
    return QStringLiteral("<div>").repeated(100000) + QStringLiteral("x") +
           QStringLiteral("</div>").repeated(100000);
}

QString squadPage() {
    QFile file(QStringLiteral(LONGROOM_BENCH_DATA_DIR "/squad/week-1.html"));
    if (!file.open(QIODevice::ReadOnly))
        benchFailure(QStringLiteral("cannot read the squad page"));
    return QString::fromUtf8(file.readAll());
}

// range(0): 0 the squad page, 1 the nested page.
void BM_ImportWindowPaste(benchmark::State& state) {
    QTemporaryDir folder;
    DbConnection connection(QDir(folder.path()).filePath(QStringLiteral("Longroom.db3")));
    QString error;
    if (!connection.open() || !ClubGenerator::CreateDatabase(connection, error))
        benchFailure(QStringLiteral("cannot create the database: ") + error);
    AcceptingPrompts prompts;
    TLRDB db(connection, prompts);
    SettingsStore settings(connection);
    FixedClock clock(QDateTime(QDate(2010, 3, 17), QTime(10, 0)));
    TFormImport window(db, settings, prompts, clock);
    window.SetChosenKind(ikSquad);
    window.show();
    QApplication::processEvents();
    auto* paste = window.findChild<QToolButton*>(QStringLiteral("bsSkinMenuButton1"));
    auto* view = window.findChild<ImportDocumentView*>(QStringLiteral("WebBrowser1"));
    auto* memo = window.findChild<QPlainTextEdit*>(QStringLiteral("bsSkinMemo21"));
    const QString page = state.range(0) == 0 ? squadPage() : nestedPage();
    QApplication::clipboard()->setText(page);
    for (auto _ : state) {
        view->clear();
        paste->click();
        while (view->toPlainText().isEmpty())
            QApplication::processEvents();
        view->grab();
        memo->grab();
    }
    state.counters["sourceShown"] = view->ShowsSource() ? 1 : 0;
    state.counters["KB"] = double(page.size()) / 1024;
}
BENCHMARK(BM_ImportWindowPaste)->Arg(0)->Arg(1)->ArgName("nested")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
