#include "views/common/ui/TableActions.h"

#include "support/CsvReader.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"
#include "views/common/ui/TableFit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

// Copy and CSV export of fitted tables on real windows, driven by keys, clicks and menus, and
// read back as a spreadsheet reads them.
namespace {

enum Column { Name, Runs, Average, Note };

struct Player {
    QString name;
    int runs;
    double average;
    QString note;
};

const QList<Player> Players = {
    {QStringLiteral("Smith, John"), 412, 41.2, QStringLiteral("=1+1")},
    {QStringLiteral("Seán \"Jack\" O'Brien"), 98, 9.8, QStringLiteral("quiet\nsecond line")},
    {QStringLiteral("राहुल Дравид"), 1210, 60.5, QStringLiteral("-2+3")},
    {QStringLiteral("Adams"), 7, -1.5, QString()},
};

class TableActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        TableActions::Environment environment;
        environment.prompts = &prompts;
        environment.chooseFile = [this](QWidget*, const QString& start) {
            suggested << start;
            return chosen;
        };
        TableActions::setEnvironment(environment);
    }
    void TearDown() override { TableActions::setEnvironment({}); }

    // A table of players with numbers as numbers, sortable through a proxy as the pages are.
    void showTable(bool tree = false) {
        model = std::make_unique<QStandardItemModel>(0, 4);
        model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Runs"),
                                          QStringLiteral("Avg"), QStringLiteral("Note")});
        for (const Player& player : Players) {
            QList<QStandardItem*> items{new QStandardItem(player.name), new QStandardItem,
                                        new QStandardItem, new QStandardItem(player.note)};
            items[Runs]->setData(player.runs, Qt::DisplayRole);
            items[Average]->setData(player.average, Qt::DisplayRole);
            model->appendRow(items);
        }
        proxy = std::make_unique<QSortFilterProxyModel>();
        proxy->setSourceModel(model.get());
        window = std::make_unique<QWidget>();
        if (tree)
            view = new QTreeView(window.get());
        else
            view = new QTableView(window.get());
        view->setObjectName(QStringLiteral("Players"));
        view->setModel(proxy.get());
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(view);
        TableFit::install(view, Name);
        window->resize(700, 400);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Shortcuts reach the active window only.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        actions = TableActions::of(view);
        ASSERT_NE(actions, nullptr);
    }

    QHeaderView* header() const {
        if (auto* table = qobject_cast<QTableView*>(view))
            return table->horizontalHeader();
        return static_cast<QTreeView*>(view)->header();
    }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect cell = view->visualRect(proxy->index(row, Name));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
    }

    // The actions of the context menu as the user sees it, the menu closed again at once.
    QStringList contextMenuTexts() {
        QStringList texts;
        QTimer::singleShot(0, [&texts] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
                menu->close();
            }
        });
        const QPoint pos = view->visualRect(proxy->index(0, Name)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view->viewport(), &event);
        return texts;
    }

    QList<QStringList> exported(const QString& path, QByteArray* bytes = nullptr) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray data = file.readAll();
        if (bytes)
            *bytes = data;
        const CsvReadResult read = readCsv(QString::fromUtf8(data));
        EXPECT_TRUE(read.ok);
        return read.rows;
    }

    QTemporaryDir folder;
    FakePrompts prompts;
    QString chosen;
    QStringList suggested;
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<QSortFilterProxyModel> proxy;
    std::unique_ptr<QWidget> window;
    QAbstractItemView* view = nullptr;
    TableActions* actions = nullptr;
};

const QStringList Header = {QStringLiteral("Name"), QStringLiteral("Runs"), QStringLiteral("Avg"),
                            QStringLiteral("Note")};

QStringList row(const Player& player, const QString& note) {
    return {player.name, QLocale().toString(player.runs), QLocale().toString(player.average), note};
}

} // namespace

// Two rows picked with the mouse and Ctrl+C: the header and those two rows, as cells a
// spreadsheet pastes whole, however the names are written.
TEST_F(TableActionsTest, CtrlCCopiesTheTwoSelectedRowsWithTheHeader) {
    for (bool tree : {false, true}) {
        showTable(tree);
        QApplication::clipboard()->clear();
        clickRow(0);
        clickRow(2, Qt::ControlModifier);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        const CsvReadResult read = readCsv(QApplication::clipboard()->text(), QLatin1Char('\t'));
        ASSERT_TRUE(read.ok);
        const QList<QStringList> expected = {Header, row(Players[0], QStringLiteral("'=1+1")),
                                             row(Players[2], QStringLiteral("'-2+3"))};
        EXPECT_EQ(read.rows, expected) << (tree ? "tree" : "table");
    }
}

// With nothing selected, Copy takes every row.
TEST_F(TableActionsTest, CopyWithoutASelectionTakesEveryRow) {
    showTable();
    view->clearSelection();
    actions->copyAction()->trigger();
    const CsvReadResult read = readCsv(QApplication::clipboard()->text(), QLatin1Char('\t'));
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.rows.size(), Players.size() + 1);
    EXPECT_EQ(read.rows.at(2), row(Players[1], Players[1].note));
    EXPECT_EQ(read.rows.at(4), row(Players[3], QString()));
}

// The export writes the table as it is shown: sorted by the column clicked, the columns as the
// user dragged them, a hidden column left out; numbers (negative ones too) as numbers, a note
// that would run as a formula behind an apostrophe.
TEST_F(TableActionsTest, ExportWritesTheShownSortColumnsAndRows) {
    showTable();
    QHeaderView* columns = header();
    columns->setSectionsClickable(true);
    static_cast<QTableView*>(view)->setSortingEnabled(true);
    // The user clicks the caption of Runs until the most runs come first.
    for (int click = 0; click < 2 && !(columns->sortIndicatorSection() == Runs &&
                                       columns->sortIndicatorOrder() == Qt::DescendingOrder);
         ++click) {
        const int x = columns->sectionViewportPosition(Runs) + columns->sectionSize(Runs) / 2;
        QTest::mouseClick(columns->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(x, columns->height() / 2));
    }
    ASSERT_EQ(columns->sortIndicatorSection(), Runs);
    ASSERT_EQ(columns->sortIndicatorOrder(), Qt::DescendingOrder);
    columns->moveSection(columns->visualIndex(Note), 0);
    static_cast<QTableView*>(view)->setColumnHidden(Average, true);

    chosen = folder.filePath(QStringLiteral("players.csv"));
    actions->exportAction()->trigger();
    QByteArray bytes;
    const QList<QStringList> rows = exported(chosen, &bytes);
    const QList<QStringList> expected = {
        {QStringLiteral("Note"), QStringLiteral("Name"), QStringLiteral("Runs")},
        {QStringLiteral("'-2+3"), Players[2].name, QLocale().toString(1210)},
        {QStringLiteral("'=1+1"), Players[0].name, QLocale().toString(412)},
        {Players[1].note, Players[1].name, QLocale().toString(98)},
        {QString(), Players[3].name, QLocale().toString(7)},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(bytes.startsWith("Note,Name,Runs\r\n")) << bytes.left(20).toStdString();
    EXPECT_TRUE(prompts.texts.isEmpty());
}

// Numbers keep their sign and are never taken for formulas.
TEST_F(TableActionsTest, NegativeNumbersStayNumbers) {
    showTable();
    const CsvReadResult read = readCsv(actions->csvText());
    ASSERT_TRUE(read.ok);
    ASSERT_EQ(read.rows.size(), 5);
    EXPECT_EQ(read.rows.at(4).at(Average), QLocale().toString(-1.5));
}

// The save dialog opens where the last export went, and a file that cannot be written says why
// without leaving anything behind.
TEST_F(TableActionsTest, TheDialogRemembersItsFolderAndAFailedWriteSaysWhy) {
    showTable();
    chosen = folder.filePath(QStringLiteral("first.csv"));
    actions->exportAction()->trigger();
    chosen = folder.filePath(QStringLiteral("missing/second.csv"));
    actions->exportAction()->trigger();
    ASSERT_EQ(suggested.size(), 2);
    EXPECT_EQ(suggested.at(1), folder.filePath(QStringLiteral("Players.csv")));
    ASSERT_EQ(prompts.requests.size(), 1);
    EXPECT_EQ(prompts.requests.at(0).kind, PromptKind::Error);
    EXPECT_TRUE(prompts.texts.at(0).startsWith(QStringLiteral("The table could not be saved as ")));
    EXPECT_FALSE(QFile::exists(chosen));

    // A cancelled dialog writes nothing and asks nothing.
    chosen.clear();
    actions->exportAction()->trigger();
    EXPECT_EQ(prompts.requests.size(), 1);
}

// A view without a menu of its own gets one with the two actions; a view whose menu is its
// actions keeps them and shows Copy and Export after them, even when it adds them after the fit.
TEST_F(TableActionsTest, ContextMenusShowCopyAndExportAfterTheViewsOwnActions) {
    showTable();
    EXPECT_EQ(contextMenuTexts(),
              QStringList({QStringLiteral("-"), QStringLiteral("Copy"),
                           QStringLiteral("Export as CSV…")}));

    auto* own = new QAction(QStringLiteral("Delete Match"), view);
    view->addAction(own);
    const QStringList texts = contextMenuTexts();
    EXPECT_EQ(texts, QStringList({QStringLiteral("Delete Match"), QStringLiteral("-"),
                                  QStringLiteral("Copy"), QStringLiteral("Export as CSV…")}));
}

// A view with a menu of its own adds the two actions to it.
TEST_F(TableActionsTest, AddToPutsBothActionsOnAViewsOwnMenu) {
    showTable();
    QMenu menu;
    menu.addAction(QStringLiteral("Add Note"));
    actions->addTo(&menu);
    const QList<QAction*> items = menu.actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items.at(1)->isSeparator());
    EXPECT_EQ(items.at(2), actions->copyAction());
    EXPECT_EQ(items.at(3), actions->exportAction());
}

// Files begin with a byte-order mark only when the option asks for one.
TEST_F(TableActionsTest, ByteOrderMarkFollowsTheOption) {
    showTable();
    for (bool mark : {false, true}) {
        TableActions::environment().byteOrderMark = mark;
        chosen = folder.filePath(mark ? QStringLiteral("with.csv") : QStringLiteral("without.csv"));
        actions->exportAction()->trigger();
        QByteArray bytes;
        const QList<QStringList> rows = exported(chosen, &bytes);
        EXPECT_EQ(bytes.startsWith("\xEF\xBB\xBF"), mark);
        ASSERT_FALSE(rows.isEmpty());
        const QString first = rows.at(0).at(0);
        EXPECT_EQ(first.endsWith(QStringLiteral("Name")), true);
    }
}
