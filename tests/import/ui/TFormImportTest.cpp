#include "import/ui/TFormImport.h"
#include "core/FixedClock.h"
#include "import/BrowserPages.h"
#include "import/ImportContext.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/PageDisplay.h"
#include "import/PageFile.h"
#include "import/TGroundImport1.h"
#include "import/THyperParse.h"
#include "import/TMatchImport1.h"
#include "import/ui/ImportDocumentView.h"
#include "storage/ResultCode.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/StoredMatches.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString readPage(const char* relative) {
    QString text;
    QString error;
    EXPECT_TRUE(
        PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(relative)), text, error));
    return text;
}

class FakeBrowserPages : public BrowserPages {
public:
    QList<Page> OpenPages(const QString&) override { return pages; }
    QList<Page> pages;
};

// Stands in for the ground writer so that an import can succeed.
class StoringGroundImporter : public TGroundImport1 {
public:
    int Import() override { return ResultCode::Ok; }
    int Write(ImportContext&) override { return ResultCode::Ok; }
};

class TFormImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
    }

    void open(TImportKind chosen) {
        window.SetChosenKind(chosen);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        prompts.clear();
    }
    template <typename Widget> Widget* find(const char* name) {
        Widget* widget = window.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void pasteByKeys(const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);
    }
    void clickOk() { QTest::mouseClick(find<QPushButton>("bsSkinButtonOK"), Qt::LeftButton); }
    QString memoText() { return find<QPlainTextEdit>("bsSkinMemo21")->toPlainText(); }

    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2010, 3, 17), QTime(10, 0))};
    FakeBrowserPages browsers;
    TFormImport window{data.db(), data.settings(), prompts, clock, &browsers};
};

} // namespace

TEST_F(TFormImportTest, RefusesWhatItCannotImportAndStaysOpen) {
    struct Case {
        const char* what;
        const char* page; // nullptr: nothing pasted
        QStringList expected;
    };
    const Case cases[] = {
        {"OK with nothing pasted", nullptr, {ImportMessages::InputSomeData()}},
        {"a page no importer accepts", "none/other-site.html", {ImportMessages::NotRecognised()}},
        {"a fixtures page", "fixtures/fixtures.html", {ImportMessages::FixturesRefused()}},
    };
    open(ikSquad);
    for (const Case& c : cases) {
        if (c.page)
            pasteByKeys(readPage(c.page));
        prompts.clear();
        clickOk();
        EXPECT_EQ(prompts.texts, c.expected) << c.what;
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_TRUE(find<QPushButton>("bsSkinButtonOK")->isEnabled()) << c.what;
    }
}

TEST_F(TFormImportTest, APageOfAnotherKindIsMarkedAndQuestioned) {
    open(ikPavilion);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Import Pavilion"));
    QApplication::clipboard()->setText(readPage("squad/squad-details.html"));
    QTest::keyClick(&window, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_FALSE(memoText().contains(QLatin1String("<script")));
    EXPECT_TRUE(memoText().contains(QLatin1String("squaddetails")));
    auto* view = find<ImportDocumentView>("WebBrowser1");
    EXPECT_TRUE(QTest::qWaitFor([view] {
        return view->toPlainText().contains(QStringLiteral("Ravelin \u00bb Squad Details"));
    }));
    EXPECT_FALSE(view->ShowsSource());

    prompts.queue(false); // No: the import stops
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::KindMismatch(ikSquad)});
    EXPECT_TRUE(prompts.texts.first().endsWith(QStringLiteral("\r\nThis page is: Squad")));
    ASSERT_FALSE(view->extraSelections().isEmpty());
    EXPECT_EQ(view->extraSelections().first().cursor.selectedText(),
              QStringLiteral("Ravelin \u00bb Squad Details"));
    EXPECT_EQ(window.ChosenKind(), ikPavilion);

    prompts.clear();
    clickOk(); // Yes: stored as a squad page, then "Import Again?" is answered Yes
    EXPECT_EQ(prompts.texts,
              (QStringList{ImportMessages::KindMismatch(ikSquad), ImportMessages::ImportAgain()}));
    EXPECT_EQ(window.ChosenKind(), ikSquad);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.ImportedKinds()[ikSquad]);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayers where PLY_ID = 123456 "
                                         "and PLY_TeamID = 4711")),
              1);
}

TEST_F(TFormImportTest, AMatchPageNeedsAMatchType) {
    open(ikMatch);
    auto* types = find<QComboBox>("bsSkinComboBoxMatchTypes");
    EXPECT_FALSE(find<QComboBox>("bsSkinComboBoxNetsWeeks")->isVisible());
    EXPECT_TRUE(types->isVisible());
    EXPECT_TRUE(find<QCheckBox>("bsSkinCheckRadioBoxBotOpponent")->isVisible());
    ASSERT_EQ(types->count(), 8);
    EXPECT_EQ(types->itemText(5), QStringLiteral("Twenty20"));
    EXPECT_EQ(types->currentIndex(), -1);

    // The menu button runs its action: Paste.
    QApplication::clipboard()->setText(readPage("match/one-day-friday.html"));
    QTest::mouseClick(find<QToolButton>("bsSkinMenuButton1"), Qt::LeftButton);
    EXPECT_EQ(types->currentIndex(), int(TMatchImport1::OneDay)); // the page's own suggestion

    types->setCurrentIndex(0);
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::SelectMatchType()});
    EXPECT_TRUE(types->isEnabled());
    EXPECT_TRUE(types->hasFocus());
}

TEST_F(TFormImportTest, ANetsPageOffersTheTrainingWeeks) {
    data.addNets(QDate(2010, 3, 6), 123456, 1);
    open(ikNets);
    auto* weeks = find<QComboBox>("bsSkinComboBoxNetsWeeks");
    EXPECT_TRUE(weeks->isVisible());
    EXPECT_FALSE(find<QComboBox>("bsSkinComboBoxMatchTypes")->isVisible());
    ASSERT_EQ(weeks->count(), 10);
    EXPECT_EQ(weeks->itemText(1), QStringLiteral("06/03/2010 (has nets)"));
    pasteByKeys(readPage("nets/training-sessions.html"));
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::SelectNetsWeek()});
    EXPECT_TRUE(weeks->hasFocus());

    prompts.clear();
    prompts.queue(false); // Cancel: keep the stored nets
    weeks->setCurrentIndex(1);
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NetsAlreadyStored()});
    EXPECT_EQ(prompts.requests.first().buttons, PromptButtons::OkCancel);
}

TEST_F(TFormImportTest, ImportAgainResetsAndNoClosesWithTheKindFlagged) {
    StoringGroundImporter ground;
    ASSERT_TRUE(window.Pipeline().SetImporter(ground));
    open(ikGround);
    pasteByKeys(readPage("ground/ground.html"));
    prompts.queue(true); // Import Again? Yes
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportAgain()});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(memoText().isEmpty());
    EXPECT_TRUE(find<ImportDocumentView>("WebBrowser1")->toPlainText().isEmpty());
    EXPECT_TRUE(window.ImportedKinds()[ikGround]);
    EXPECT_EQ(data.setting(QStringLiteral("PasteID")), QStringLiteral("0"));

    pasteByKeys(readPage("ground/ground.html"));
    prompts.clear();
    prompts.queue(false); // Import Again? No
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportAgain()});
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.Cancelled());
    EXPECT_TRUE(window.ImportedKinds()[ikGround]);
}

TEST_F(TFormImportTest, CancelEscapeAndTheCloseButtonAskOnlyWhenThereIsASource) {
    // Each way of leaving the window works as Cancel does.
    const struct {
        const char* how;
        std::function<void(TFormImport&)> leave;
    } ways[] = {
        {"Cancel",
         [](TFormImport& w) {
             QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("bsSkinButtonCancel")),
                               Qt::LeftButton);
         }},
        {"Escape", [](TFormImport& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"the close button", [](TFormImport& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        open(ikSquad);
        pasteByKeys(readPage("squad/squad-details.html"));
        prompts.clear();
        prompts.queue(false);
        way.leave(window);
        EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ConfirmCancel()});
        EXPECT_TRUE(window.isVisible());

        prompts.clear();
        prompts.queue(true);
        way.leave(window);
        EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ConfirmCancel()});
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.Cancelled());

        // With nothing pasted it closes without a question.
        open(ikSquad);
        way.leave(window);
        EXPECT_TRUE(prompts.texts.isEmpty());
        EXPECT_FALSE(window.isVisible());
        EXPECT_TRUE(window.Cancelled());
    }
}

TEST_F(TFormImportTest, CopyFromBrowsersLoadsTheOnePageOrLetsTheUserChoose) {
    open(ikSquad);
    auto* copy = find<QPushButton>("bsSkinButton1");
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NoBrowsers()});

    const QString squad =
        QStringLiteral("<BODY id=squad><DIV class=pagetitle>Ravelin \u00bb Squad Details</DIV>"
                       "<H3 class=squaddetails>Squad Details</H3><P>x</P></BODY>");
    browsers.pages = {{QStringLiteral("http://ravelin.test/squad.asp"), squad},
                      {QStringLiteral("http://elsewhere.test/"), squad}};
    prompts.clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_TRUE(prompts.texts.isEmpty());
    EXPECT_TRUE(memoText().startsWith(QLatin1String("<html><head></head><BODY id=squad>")));
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikSquad);

    // Two pages of the game: the user chooses; cancelling loads nothing.
    browsers.pages << BrowserPages::Page{QStringLiteral("http://ravelin.test/other.asp"),
                                         QStringLiteral("<BODY><P>other</P></BODY>")};
    find<QPlainTextEdit>("bsSkinMemo21")->clear();
    QTimer::singleShot(0, [] {
        QWidget* select = QApplication::activeModalWidget();
        ASSERT_NE(select, nullptr);
        QTest::mouseClick(select->findChild<QPushButton*>(QStringLiteral("bsSkinButtonCancel")),
                          Qt::LeftButton);
    });
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_TRUE(memoText().isEmpty());

    // OK with no row says so and stays; a row and OK loads that page.
    QTimer::singleShot(0, [this] {
        QWidget* select = QApplication::activeModalWidget();
        ASSERT_NE(select, nullptr);
        auto* ok = select->findChild<QPushButton*>(QStringLiteral("bsSkinButtonOK"));
        QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_EQ(prompts.texts.last(), ImportMessages::SelectBrowserPage());
        auto* list = select->findChild<QTreeWidget*>(QStringLiteral("bsSkinListViewPages"));
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Unknown"));
        list->setCurrentItem(list->topLevelItem(1));
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_TRUE(memoText().contains(QLatin1String("other")));
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikNone);
}

TEST_F(TFormImportTest, TheMenuButtonRunsTheChosenActionAndRemembersIt) {
    data.setSetting(QStringLiteral("PasteID"), QStringLiteral("1"));
    open(ikSquad);
    auto* button = find<QToolButton>("bsSkinMenuButton1");
    EXPECT_EQ(button->text(), QStringLiteral("Copy From Browser"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NoBrowsers()});
    button->menu()->actions().at(0)->trigger(); // "Paste"
    EXPECT_EQ(button->text(), QStringLiteral("Paste"));
    EXPECT_TRUE(memoText().isEmpty()); // choosing an item runs nothing
}

TEST(ImportDocumentView, LoadsNothingThePageNames) {
    QTemporaryDir folder;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const QString file = folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(file));
    QFile sheet(folder.filePath(QStringLiteral("site.css")));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write("p { color: red; }");
    sheet.close();

    ImportDocumentView view;
    const QVariant image =
        view.loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(file));
    ASSERT_EQ(image.typeId(), QMetaType::QImage);
    EXPECT_EQ(image.value<QImage>().size(), QSize(1, 1));
    const QVariant css =
        view.loadResource(QTextDocument::StyleSheetResource, QUrl::fromLocalFile(sheet.fileName()));
    EXPECT_TRUE(css.toByteArray().isEmpty());
    EXPECT_FALSE(css.isNull());

    // A page naming the picture shows the blank one, at layout time as well.
    view.resize(400, 300);
    view.setHtml(QStringLiteral("<p><img src=\"%1\"> <a href=\"%2\">next</a></p>")
                     .arg(file, QUrl::fromLocalFile(file).toString()));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QVariant cached = view.document()->resource(QTextDocument::ImageResource, QUrl(file));
    EXPECT_EQ(cached.value<QImage>().size(), QSize(1, 1));
    EXPECT_FALSE(view.openLinks());
    EXPECT_FALSE(view.openExternalLinks());
    EXPECT_EQ(view.contextMenuPolicy(), Qt::PreventContextMenu);
}

namespace {

QString nestedDivs(int depth) {
    return QStringLiteral("<div>").repeated(depth) + QStringLiteral("x") +
           QStringLiteral("</div>").repeated(depth);
}

} // namespace

// A page that would take the document view minutes to lay out (100,000 nested divs, 1.1 MB on
// one line) is shown as its source, and the window answers at once: Cancel is usable while the
// page is put on show and closes the window.
TEST_F(TFormImportTest, ADeeplyNestedPageIsShownAsSourceAndTheWindowStaysUsable) {
    open(ikSquad);
    auto* view = find<ImportDocumentView>("WebBrowser1");
    auto* cancel = find<QPushButton>("bsSkinButtonCancel");
    pasteByKeys(nestedDivs(100000));
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(find<QPushButton>("bsSkinButtonOK")->isEnabled());
    // The memo shows the one long line in pieces.
    const QStringList lines = memoText().split(QLatin1Char('\n'));
    EXPECT_GT(lines.size(), 200);
    EXPECT_LE(
        std::max_element(lines.begin(), lines.end(),
                         [](const QString& a, const QString& b) { return a.size() < b.size(); })
            ->size(),
        PageDisplay::MaxLineLength);
    EXPECT_TRUE(QTest::qWaitFor([view] { return view->ShowsSource(); }));
    EXPECT_TRUE(view->toPlainText().startsWith(ImportMessages::ShownAsSource()));
    EXPECT_TRUE(view->toPlainText().contains(QLatin1String("<div><div><div>")));
    view->grab(); // laid out and painted without delay

    prompts.queue(true);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ConfirmCancel()});
    EXPECT_FALSE(window.isVisible());
}

// Pages within the limits are laid out as pages; the others as source, each page in turn.
TEST_F(TFormImportTest, TheDocumentViewShowsAPageOrItsSource) {
    const struct {
        const char* what;
        QString page;
        bool source;
    } cases[] = {
        {"a squad page", readPage("squad/week-1.html"), false},
        {"a page nested 2,000 deep", nestedDivs(2000), true},
        {"a word of 20,000 letters", QStringLiteral("<p>") + QString(20000, QLatin1Char('w')),
         true},
        {"a pavilion page", readPage("pavilion/own-pavilion.html"), false},
    };
    open(ikSquad);
    auto* view = find<ImportDocumentView>("WebBrowser1");
    for (const auto& c : cases) {
        view->clear();
        pasteByKeys(c.page);
        EXPECT_TRUE(QTest::qWaitFor([view] { return !view->toPlainText().isEmpty(); })) << c.what;
        EXPECT_EQ(view->ShowsSource(), c.source) << c.what;
        EXPECT_EQ(view->toPlainText().startsWith(ImportMessages::ShownAsSource()), c.source)
            << c.what;
    }
}

// Pasted text above the tokenizer's limit is refused before it is read; the page on show
// stays.
TEST_F(TFormImportTest, PastedTextAboveTheSizeLimitIsRefused) {
    open(ikSquad);
    pasteByKeys(readPage("squad/week-1.html"));
    const QString shown = memoText();
    prompts.clear();
    pasteByKeys(QString(THyperParse::MaxSourceLength + 1, QLatin1Char(' ')));
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::PageTooLarge()});
    EXPECT_EQ(memoText(), shown);
    EXPECT_TRUE(find<QPushButton>("bsSkinButtonCancel")->isEnabled());
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikSquad);
}

namespace {
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

// A scorecard through the window: the type the list shows and "Bot Opponent" are what is
// stored; a type the page refuses leaves the database file byte for byte as it was.
TEST_F(TFormImportTest, AScorecardIsStoredWithTheChosenTypeAndBotOpponent) {
    open(ikMatch);
    auto* types = find<QComboBox>("bsSkinComboBoxMatchTypes");
    auto* bot = find<QCheckBox>("bsSkinCheckRadioBoxBotOpponent");
    pasteByKeys(readPage("match/one-day-friday.html"));
    ASSERT_EQ(types->currentIndex(), int(TMatchImport1::OneDay));

    types->setCurrentIndex(int(TMatchImport1::FirstClass));
    bot->setChecked(true);
    const QByteArray before = fileBytes(data.path());
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportProblem() +
                                         QStringLiteral("Unknown Match Type")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(fileBytes(data.path()) == before);
    EXPECT_FALSE(window.ImportedKinds()[ikMatch]);

    types->setCurrentIndex(int(TMatchImport1::OneDay));
    prompts.clear();
    prompts.queue(false); // Import Again? No
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportAgain()});
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.ImportedKinds()[ikMatch]);
    EXPECT_EQ(data.number(QStringLiteral("select LRM_MatchType * 10 + LRM_BotTeam from "
                                         "LRMatches where LRM_MatchID = 987654")),
              31);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchBat")), 22);
}

// The scorecard of a match already stored preselects the type it is stored with, not the
// weekday's guess; OK with another type asks first, and No leaves the stored match as it was.
TEST_F(TFormImportTest, AStoredMatchPreselectsItsTypeAndAsksBeforeChangingIt) {
    const auto storedType = [this] {
        return data.number(
            QStringLiteral("select LRM_MatchType from LRMatches where LRM_MatchID = 987654"));
    };
    open(ikMatch);
    auto* types = find<QComboBox>("bsSkinComboBoxMatchTypes");
    pasteByKeys(readPage("match/one-day-friday.html"));
    prompts.queue(false); // Import Again? No
    clickOk();
    ASSERT_EQ(storedType(), TMatchImport1::OneDay);
    // The user had changed it to a friendly from the matches list.
    data.connection().exec(QStringLiteral(
        "update LRMatches set LRM_MatchType = 1 where LRM_MatchID = 987654"));

    open(ikMatch);
    pasteByKeys(readPage("match/one-day-friday.html"));
    EXPECT_EQ(types->currentIndex(), int(TMatchImport1::Friendly));

    types->setCurrentIndex(int(TMatchImport1::OneDay));
    prompts.clear();
    prompts.queue(false); // Change its competition? No
    clickOk();
    EXPECT_EQ(prompts.texts,
              QStringList{ImportMessages::ChangeStoredMatchType(QStringLiteral("Friendly"),
                                                                QStringLiteral("One Day"))});
    ASSERT_FALSE(prompts.requests.isEmpty());
    EXPECT_TRUE(prompts.requests.first().defaultNo);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.ImportedKinds()[ikMatch]);
    EXPECT_EQ(storedType(), TMatchImport1::Friendly);

    prompts.clear();
    prompts.queue(true);  // Change its competition? Yes
    prompts.queue(false); // Import Again? No
    clickOk();
    EXPECT_TRUE(window.ImportedKinds()[ikMatch]);
    EXPECT_EQ(storedType(), TMatchImport1::OneDay);
}

TEST_F(TFormImportTest, AFourInningsScorecardOnATuesdayIsFirstClass) {
    open(ikMatch);
    pasteByKeys(readPage("match/first-class-tuesday.html"));
    auto* types = find<QComboBox>("bsSkinComboBoxMatchTypes");
    EXPECT_EQ(types->currentIndex(), int(TMatchImport1::FirstClass));
    EXPECT_FALSE(find<QCheckBox>("bsSkinCheckRadioBoxBotOpponent")->isChecked());
    prompts.queue(true); // Import Again? Yes: the window resets for the next page
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportAgain()});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(data.number(QStringLiteral("select LRM_MatchType * 10 + LRM_BotTeam from "
                                         "LRMatches where LRM_MatchID = 987800")),
              40);
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRMatchInnings")), 4);

    // A page to which no type fits proposes none; OK asks for one.
    pasteByKeys(readPage("match/twenty20-won-by.html"));
    EXPECT_EQ(types->currentIndex(), 0);
    prompts.clear();
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::SelectMatchType()});
}

// OK on a database that cannot be written says why, keeps the window open on the page, and
// stores nothing.
TEST_F(TFormImportTest, OkOnAReadOnlyDatabaseSaysWhy) {
    data.addPlayer(123456, 4711);
    data.connection().exec(QStringLiteral("PRAGMA query_only = 1"));
    open(ikSquad);
    pasteByKeys(readPage("squad/week-1.html"));
    const QString shown = memoText();
    prompts.clear();
    clickOk();
    ASSERT_EQ(prompts.texts.size(), 1);
    EXPECT_TRUE(prompts.texts.first().startsWith(ImportMessages::ImportProblem()));
    EXPECT_TRUE(prompts.texts.first().contains(QLatin1String("readonly")))
        << prompts.texts.first().toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(memoText(), shown);
    EXPECT_FALSE(window.ImportedKinds()[ikSquad]);
    data.connection().exec(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRPlayerTraining")), 0);
}

// The paste keys run the window's Paste wherever the focus is, the page text box included: the
// box then shows the cleaned page the importers hold, never the raw clipboard typed into it.
TEST_F(TFormImportTest, PasteKeysInThePageTextBoxRunPaste) {
    open(ikGround);
    auto* memo = find<QPlainTextEdit>("bsSkinMemo21");
    find<QTabWidget>("bsSkinPageControl1")->setCurrentWidget(memo);
    QApplication::clipboard()->setText(readPage("ground/ground.html"));
    find<QToolButton>("bsSkinMenuButton1")->click();
    ASSERT_EQ(window.Pipeline().DetectedKind(), ikGround);
    const QString raw = readPage("club/club-information.html") +
                        QStringLiteral("<script>var pasted = 1;</script>");
    const std::pair<Qt::Key, Qt::KeyboardModifier> keys[] = {
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto& [key, modifier] : keys) {
        memo->setFocus();
        ASSERT_TRUE(memo->hasFocus());
        QApplication::clipboard()->setText(raw);
        QTest::keyClick(memo, key, modifier);
        EXPECT_EQ(window.Pipeline().DetectedKind(), ikClubInfo) << key;
        EXPECT_FALSE(memoText().contains(QLatin1String("pasted"))) << key;
        EXPECT_FALSE(memoText().contains(QLatin1String("Ground"))) << key;
        EXPECT_EQ(memoText(), PageDisplay::SourceLines(window.Pipeline().Source())) << key;
        // Back to the ground page for the next key.
        QApplication::clipboard()->setText(readPage("ground/ground.html"));
        find<QToolButton>("bsSkinMenuButton1")->click();
    }
    EXPECT_TRUE(prompts.texts.isEmpty());
}

// Each page kind through the window as the user meets it: chosen as a pavilion, pasted,
// questioned as another kind, its options, OK, and No to "Import Again?", which closes the
// window with the kind flagged and the page stored.
TEST_F(TFormImportTest, EveryOtherKindIsImportedThroughTheWindow) {
    StoredMatches::storeBoth(data);
    const struct {
        const char* page;
        TImportKind kind;
        const char* stored; // a count that the import makes 1
    } cases[] = {
        {"player/transfer-listed.html", ikPlayer, "select count(*) from LRPlayerBidding"},
        {"nets/training-sessions.html", ikNets,
         "select count(*) from LRPlayerTraining where PTN_NetsBat = 1 and PTN_PlayerID = 123456"},
        {"club/club-information.html", ikClubInfo,
         "select count(*) from LRTeam where TM_Members = 3250"},
        {"ground/ground.html", ikGround, "select count(*) from LRGrounds where GD_Stand = 5000"},
        {"summary/reporters-summary.html", ikMatchSummary,
         "select count(*) from LRMatchReporter where AMR_MOTM = 123456"},
    };
    for (const auto& c : cases) {
        open(ikPavilion);
        pasteByKeys(readPage(c.page));
        ASSERT_EQ(window.Pipeline().DetectedKind(), c.kind) << c.page;
        auto* weeks = find<QComboBox>("bsSkinComboBoxNetsWeeks");
        EXPECT_EQ(weeks->isVisible(), c.kind == ikNets) << c.page;
        if (c.kind == ikNets)
            weeks->setCurrentIndex(0);
        prompts.queue(true);  // the page is not a pavilion: go on
        prompts.queue(false); // Import Again? No
        clickOk();
        EXPECT_EQ(prompts.texts,
                  (QStringList{ImportMessages::KindMismatch(c.kind), ImportMessages::ImportAgain()}))
            << c.page;
        EXPECT_FALSE(window.isVisible()) << c.page;
        EXPECT_FALSE(window.Cancelled()) << c.page;
        EXPECT_TRUE(window.ImportedKinds()[c.kind]) << c.page;
        EXPECT_EQ(data.number(QString::fromUtf8(c.stored)), 1) << c.page;
    }
}

// A saved page comes in through "Open Page..." or by dropping its file on the window, and the
// kind found shows at once, before OK.
TEST_F(TFormImportTest, SavedPagesAreOpenedOrDroppedAndTheirKindShowsAtOnce) {
    open(ikPavilion);
    auto* kind = find<QLabel>("LabelDetectedKind");
    EXPECT_TRUE(kind->text().isEmpty());
    window.SetFileChooser([](QWidget*) {
        return TestEnvironment::dataFile(QStringLiteral("squad/squad-details.html"));
    });
    QTest::mouseClick(find<QPushButton>("ButtonOpenPage"), Qt::LeftButton);
    EXPECT_TRUE(memoText().contains(QLatin1String("squaddetails")));
    EXPECT_EQ(kind->text(), QStringLiteral("This page is: Squad"));
    EXPECT_TRUE(prompts.texts.isEmpty());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(TestEnvironment::dataFile(QStringLiteral("ground/ground.html")))});
    const QPoint centre = window.rect().center();
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(centre), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    EXPECT_EQ(kind->text(), QStringLiteral("This page is: Ground"));
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikGround);

    // A file that cannot be read says why and loads nothing.
    window.OpenPageFile(QStringLiteral("/nonexistent/page.html"));
    EXPECT_EQ(prompts.texts.size(), 1);
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikGround);
}

namespace {

// The body of a saved page, as a browser would give it.
QString bodyOf(const QString& page) {
    const qsizetype start = page.indexOf(QLatin1String("<body"));
    const qsizetype end = page.lastIndexOf(QLatin1String("</body>"));
    return page.mid(start, end + 7 - start);
}

// Answers the selection dialog once it is shown: cancels it, or picks a row and presses OK.
void answerSelection(int row) {
    QTimer::singleShot(0, [row] {
        QWidget* select = QApplication::activeModalWidget();
        ASSERT_NE(select, nullptr);
        if (row < 0) {
            QTest::mouseClick(select->findChild<QPushButton*>(QStringLiteral("bsSkinButtonCancel")),
                              Qt::LeftButton);
            return;
        }
        auto* list = select->findChild<QTreeWidget*>(QStringLiteral("bsSkinListViewPages"));
        list->setCurrentItem(list->topLevelItem(row));
        QTest::mouseClick(select->findChild<QPushButton*>(QStringLiteral("bsSkinButtonOK")),
                          Qt::LeftButton);
    });
}

} // namespace

// Listing the browser's pages hands each of them to the importers. Cancelling the choice must
// not leave the window showing the page loaded before while OK would import the last page
// listed: the window starts afresh, and OK has nothing to import.
TEST_F(TFormImportTest, CancellingTheBrowserPageChoiceLeavesNothingForOk) {
    StoredMatches::storeBoth(data); // the team and its ground
    open(ikGround);
    pasteByKeys(readPage("ground/ground.html"));
    ASSERT_EQ(window.Pipeline().DetectedKind(), ikGround);
    const QString otherGround =
        bodyOf(readPage("ground/ground.html")).replace(QLatin1String("5,000"), QLatin1String("7,000"));
    browsers.pages = {{QStringLiteral("http://ravelin.test/help.asp"),
                       QStringLiteral("<BODY><P>help</P></BODY>")},
                      {QStringLiteral("http://ravelin.test/ground.asp"), otherGround}};
    prompts.clear();
    answerSelection(-1);
    QTest::mouseClick(find<QPushButton>("bsSkinButton1"), Qt::LeftButton);
    EXPECT_TRUE(memoText().isEmpty());
    EXPECT_TRUE(find<QLabel>("LabelDetectedKind")->text().isEmpty());
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikNone);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return find<ImportDocumentView>("WebBrowser1")->toPlainText().isEmpty(); }));

    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::InputSomeData()});
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRGrounds where GD_Stand = 7000")), 0);
    EXPECT_TRUE(window.isVisible());

    // Choosing the page then imports that page, and only it.
    prompts.clear();
    answerSelection(1);
    QTest::mouseClick(find<QPushButton>("bsSkinButton1"), Qt::LeftButton);
    ASSERT_EQ(window.Pipeline().DetectedKind(), ikGround);
    prompts.queue(false); // Import Again? No
    clickOk();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::ImportAgain()});
    EXPECT_EQ(data.number(QStringLiteral("select count(*) from LRGrounds where GD_Stand = 7000")), 1);
}
