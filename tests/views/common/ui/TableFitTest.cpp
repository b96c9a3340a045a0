#include "views/common/ui/TableFit.h"

#include "support/CutCells.h"
#include "support/QStringPrinter.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

// Tables and trees fitted to their content on real windows: figures whole, the spare width on
// the names, short tables without a scroll bar of their own.
namespace {

const QString LongName = QStringLiteral("Bartholomew Fitzwilliam-Montgomery Ó Briain-Papadopoulos "
                                        "of the Lower Longroom Fields");

// A window holding one view of three columns (name, runs, best figures) above a stretch.
class TableFitTest : public ::testing::Test {
protected:
    enum Column { Name, Runs, Best };

    void showTable(int rows, int width = 900) {
        auto* table = new QTableWidget(rows, 3);
        table->setHorizontalHeaderLabels(
            {QStringLiteral("Name"), QStringLiteral("Runs"), QStringLiteral("Best")});
        table->verticalHeader()->hide();
        for (int row = 0; row < rows; ++row) {
            table->setItem(row, Name, new QTableWidgetItem(QStringLiteral("Smith %1").arg(row)));
            table->setItem(row, Runs, new QTableWidgetItem(QString::number(11941 + row)));
            table->setItem(row, Best, new QTableWidgetItem(QStringLiteral("11-1 (7-0)")));
        }
        show(table, width);
    }

    void showTree(int rows, int width = 900) {
        auto* tree = new QTreeWidget;
        tree->setRootIsDecorated(false);
        tree->setHeaderLabels(
            {QStringLiteral("Name"), QStringLiteral("Runs"), QStringLiteral("Best")});
        for (int row = 0; row < rows; ++row)
            new QTreeWidgetItem(tree, {QStringLiteral("Smith %1").arg(row),
                                       QString::number(11941 + row), QStringLiteral("11-1")});
        show(tree, width);
    }

    void show(QAbstractItemView* shown, int width) {
        view = shown;
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(view, 1);
        layout->addStretch();
        fit = TableFit::install(view, Name);
        window->resize(width, 700);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        settle();
    }

    // The fit sizes again on the next turn of the event loop after a change.
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QHeaderView* header() const {
        if (auto* table = qobject_cast<QTableView*>(view))
            return table->horizontalHeader();
        return static_cast<QTreeView*>(view)->header();
    }
    void setText(int row, int column, const QString& text) {
        view->model()->setData(view->model()->index(row, column), text);
    }

    std::unique_ptr<QWidget> window;
    QAbstractItemView* view = nullptr;
    TableFit* fit = nullptr;
};

} // namespace

// The figures are whole, the last column is as wide as its figures and the width left over
// goes to the names, in a table and in a tree alike.
TEST_F(TableFitTest, FiguresAreWholeAndTheSpareWidthGoesToTheNames) {
    for (bool tree : {false, true}) {
        tree ? showTree(5) : showTable(5);
        const char* kind = tree ? "tree" : "table";
        EXPECT_EQ(cutCells(view), QStringList()) << kind;
        EXPECT_EQ(header()->sectionSize(Best), fit->contentWidth(Best)) << kind;
        EXPECT_EQ(header()->sectionSize(Runs), fit->contentWidth(Runs)) << kind;
        EXPECT_GT(header()->sectionSize(Name), fit->contentWidth(Name)) << kind;
        EXPECT_EQ(header()->length(), view->viewport()->width()) << kind;
        EXPECT_EQ(TableFit::of(view), fit) << kind;
    }
}

// Where the columns need more than the view has, the figures stay whole and the view scrolls
// sideways; a name longer than the maximum is cut there and its tool tip shows it whole.
TEST_F(TableFitTest, ALongNameIsCutAtTheMaximumWithItsWholeTextAsToolTip) {
    showTable(3, 300);
    setText(1, Name, LongName);
    setText(2, Runs, QStringLiteral("1234567890"));
    settle();
    EXPECT_EQ(header()->sectionSize(Name), TableFit::NameMaxWidth);
    EXPECT_EQ(cutCells(view), QStringList{QStringLiteral("1,0: ") + LongName});
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);

    const QRect cell = view->visualRect(view->model()->index(1, Name));
    QHelpEvent help(QEvent::ToolTip, cell.center(), view->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(view->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), LongName);

    // A cell that fits gets no tool tip: the view finds none to show.
    const QRect runs = view->visualRect(view->model()->index(0, Runs));
    QHelpEvent quiet(QEvent::ToolTip, runs.center(), view->viewport()->mapToGlobal(runs.center()));
    QApplication::sendEvent(view->viewport(), &quiet);
    EXPECT_FALSE(quiet.isAccepted());
}

// Up to a dozen rows the view is exactly as tall as its rows: all show, nothing scrolls inside,
// and the height left over stays below. A longer view takes the height its layout gives it.
TEST_F(TableFitTest, ADozenRowsOrFewerShowWithoutAScrollBarOfTheirOwn) {
    struct Case {
        bool tree;
        int rows;
    };
    const Case cases[] = {{false, 0}, {false, 1}, {false, 11}, {false, 12}, {true, 2},
                          {true, 12}};
    for (const Case& c : cases) {
        c.tree ? showTree(c.rows) : showTable(c.rows);
        const std::string what = (c.tree ? "tree of " : "table of ") + std::to_string(c.rows);
        EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << what;
        EXPECT_EQ(view->minimumHeight(), view->maximumHeight()) << what;
        EXPECT_EQ(view->height(), fit->heightForAllRows()) << what;
        EXPECT_LT(view->height(), 600) << what << ": the spare height stays below";
        if (c.rows > 0) {
            const QRect last = view->visualRect(view->model()->index(c.rows - 1, Name));
            EXPECT_LE(last.bottom(), view->viewport()->rect().bottom()) << what;
        }
    }
    for (bool tree : {false, true}) {
        tree ? showTree(30) : showTable(30);
        EXPECT_NE(view->minimumHeight(), view->maximumHeight());
        EXPECT_GT(view->height(), 600) << "a long view takes the window's height";
    }
}

// The fit follows the content: a wider figure widens its column, a table that grows past a
// dozen rows is freed, a hidden column shown again gets its width back.
TEST_F(TableFitTest, TheFitFollowsTheContent) {
    showTable(3);
    const int runs = header()->sectionSize(Runs);
    setText(0, Runs, QStringLiteral("1234567890123"));
    settle();
    EXPECT_GT(header()->sectionSize(Runs), runs);
    EXPECT_EQ(cutCells(view), QStringList());

    auto* table = static_cast<QTableWidget*>(view);
    table->setColumnHidden(Best, true);
    settle();
    EXPECT_EQ(header()->length(), view->viewport()->width()) << "the names take the room";
    table->setColumnHidden(Best, false);
    settle();
    EXPECT_EQ(header()->sectionSize(Best), fit->contentWidth(Best));

    table->setRowCount(20);
    settle();
    EXPECT_NE(view->minimumHeight(), view->maximumHeight());
    table->setRowCount(4);
    settle();
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(view->height(), fit->heightForAllRows());
}

// A view whose height the user sets (a splitter's side) keeps the height it is given.
TEST_F(TableFitTest, AFreeHeightIsLeftToTheLayout) {
    showTable(3);
    TableFit::install(view, Name, TableFit::Height::Free);
    view->setMinimumHeight(0);
    view->setMaximumHeight(QWIDGETSIZE_MAX);
    settle();
    EXPECT_NE(view->minimumHeight(), view->maximumHeight());
    EXPECT_EQ(cutCells(view), QStringList());
}
