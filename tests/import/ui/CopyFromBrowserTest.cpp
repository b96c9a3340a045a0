#include "core/FixedClock.h"
#include "import/DevToolsPages.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/PageFile.h"
#include "import/THyperParse.h"
#include "import/ui/TFormImport.h"
#include "support/FakeDevTools.h"
#include "support/FakePrompts.h"
#include "support/ImportTestDatabase.h"
#include "support/QStringPrinter.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QHostAddress>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int HangTimeoutMs = 1500;

QString pageBody(const char* relative) {
    QString text;
    QString error;
    EXPECT_TRUE(
        PageFile::Read(TestEnvironment::dataFile(QString::fromUtf8(relative)), text, error));
    const qsizetype start = text.indexOf(QLatin1String("<body"));
    const qsizetype end = text.lastIndexOf(QLatin1String("</body>"));
    return text.mid(start, end + 7 - start);
}

// Runs act on the selection dialog once it is on show: the browser is asked in an event loop of
// its own, so a timer set before the click fires while the window still waits for the list.
void whenSelectionShows(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        QWidget* select = QApplication::activeModalWidget();
        if (!select || select->objectName() != QLatin1String("TFormBrowserSelect"))
            return;
        poll->stop();
        poll->deleteLater();
        act(select);
    });
    poll->start();
}

int closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

// The import window reading a browser's pages over the remote debugging protocol, from a
// stand-in browser on loopback.
class CopyFromBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        data.setSetting(QStringLiteral("SeasonNumber"), QStringLiteral("3"));
        data.setSetting(QStringLiteral("TeamNumber"), QStringLiteral("4711"));
        window.SetChosenKind(ikSquad);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        prompts.clear();
    }

    template <typename Widget> Widget* find(const char* name) {
        Widget* widget = window.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void copyFromBrowser() {
        QTest::mouseClick(find<QPushButton>("bsSkinButton1"), Qt::LeftButton);
    }
    QString memoText() { return find<QPlainTextEdit>("bsSkinMemo21")->toPlainText(); }

    ImportTestDatabase data;
    FakePrompts prompts;
    FixedClock clock{QDateTime(QDate(2010, 3, 17), QTime(10, 0))};
    FakeDevTools browser;
    int port = browser.port();
    DevToolsPages pages{[this] { return port; }, HangTimeoutMs};
    TFormImport window{data.db(), data.settings(), prompts, clock, &pages};
};

} // namespace

// One page of the game open: it is loaded at once, read with the one evaluation.
TEST_F(CopyFromBrowserTest, OnePageIsLoadedWithoutAChoice) {
    browser.pages = {
        {QStringLiteral("1"), QStringLiteral("https://mail.example/inbox"),
         QStringLiteral("<body>mail</body>"), {}},
        {QStringLiteral("2"), QStringLiteral("http://www.ravelin.test/squad.asp"),
         pageBody("squad/squad-details.html"), {}},
    };
    copyFromBrowser();
    EXPECT_TRUE(prompts.texts.isEmpty()) << prompts.texts.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikSquad);
    EXPECT_TRUE(memoText().startsWith(QLatin1String("<html><head></head><body id=\"squad")));
    EXPECT_EQ(find<QLabel>("LabelDetectedKind")->text(), QStringLiteral("This page is: Squad"));
    EXPECT_EQ(browser.pagesOpened, QStringList{QStringLiteral("2")});
    EXPECT_EQ(browser.methodsAsked, QStringList{QStringLiteral("Runtime.evaluate")});
}

// Several pages: the selection dialog lists them with their kinds, and the chosen one is
// loaded.
TEST_F(CopyFromBrowserTest, SeveralPagesAreOfferedForAChoice) {
    browser.pages = {
        {QStringLiteral("a"), QStringLiteral("http://www.ravelin.test/squad.asp"),
         pageBody("squad/squad-details.html"), {}},
        {QStringLiteral("b"), QStringLiteral("http://www.ravelin.test/office.asp"),
         pageBody("pavilion/own-pavilion.html"), {}},
        {QStringLiteral("c"), QStringLiteral("http://www.ravelin.test/help.asp"),
         QStringLiteral("<body><p>help</p></body>"), {}},
    };
    QStringList kindsListed;
    whenSelectionShows([&kindsListed](QWidget* select) {
        auto* list = select->findChild<QTreeWidget*>(QStringLiteral("bsSkinListViewPages"));
        for (int row = 0; row < list->topLevelItemCount(); ++row)
            kindsListed << list->topLevelItem(row)->text(1);
        list->setCurrentItem(list->topLevelItem(1));
        QTest::mouseClick(select->findChild<QPushButton*>(QStringLiteral("bsSkinButtonOK")),
                          Qt::LeftButton);
    });
    copyFromBrowser();
    EXPECT_EQ(kindsListed, (QStringList{QStringLiteral("Squad"), QStringLiteral("Pavilion"),
                                        QStringLiteral("Unknown")}));
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikPavilion);
    EXPECT_TRUE(prompts.texts.isEmpty());
}

// A browser that cannot be read: the "no browsers" message with the reason on the next line;
// while a stuck browser is waited for, the window goes on painting and handling events, with
// the controls that could start an import disabled, and a key that would close it does nothing.
TEST_F(CopyFromBrowserTest, ABrowserThatCannotBeReadIsReportedAndTheWindowStaysResponsive) {
    struct Case {
        const char* what;
        bool running;
        FakeDevTools::Behaviour behaviour;
        std::function<QString(int port)> reason;
    };
    const Case cases[] = {
        {"no browser running", false, FakeDevTools::Behaviour::Answer,
         [](int p) { return ImportMessages::BrowserNotRunning(p); }},
        {"a browser that hangs", true, FakeDevTools::Behaviour::HangList,
         [](int p) { return ImportMessages::BrowserTimedOut(p, HangTimeoutMs); }},
        {"an answer that is not JSON", true, FakeDevTools::Behaviour::NotJson,
         [](int p) { return ImportMessages::BrowserListInvalid(p); }},
    };
    for (const Case& c : cases) {
        browser.behaviour = c.behaviour;
        port = c.running ? browser.port() : closedPort();
        prompts.clear();
        bool sawWhileWaiting = false;
        bool busyWhileWaiting = false;
        QTimer during;
        during.setSingleShot(true);
        QObject::connect(&during, &QTimer::timeout, [&] {
            sawWhileWaiting = true;
            busyWhileWaiting = !find<QPushButton>("bsSkinButtonOK")->isEnabled() &&
                               !find<QPushButton>("bsSkinButtonCancel")->isEnabled() &&
                               !find<QPushButton>("bsSkinButton1")->isEnabled() &&
                               find<QProgressBar>("bsSkinGauge1")->isVisible();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        during.start(HangTimeoutMs / 3);
        copyFromBrowser();
        EXPECT_EQ(prompts.texts, QStringList{ImportMessages::NoBrowsers() + QLatin1Char('\n') +
                                             c.reason(port)})
            << c.what;
        if (c.behaviour == FakeDevTools::Behaviour::HangList) {
            EXPECT_TRUE(sawWhileWaiting) << c.what;
            EXPECT_TRUE(busyWhileWaiting) << c.what;
        }
        EXPECT_TRUE(window.isVisible()) << c.what;
        EXPECT_TRUE(find<QPushButton>("bsSkinButtonOK")->isEnabled()) << c.what;
        EXPECT_TRUE(find<QPushButton>("bsSkinButton1")->isEnabled()) << c.what;
        during.stop();
    }
}

// A page above the size limit is refused with the pasted page's message; nothing is loaded.
TEST_F(CopyFromBrowserTest, APageAboveTheSizeLimitIsRefused) {
    browser.pages = {{QStringLiteral("big"), QStringLiteral("http://www.ravelin.test/big.asp"),
                      QStringLiteral("<body>") +
                          QString(THyperParse::MaxSourceLength, QLatin1Char('x')) +
                          QStringLiteral("</body>"),
                      {}}};
    pages.SetTimeoutMs(120000); // the page is large, the machine may be busy
    copyFromBrowser();
    EXPECT_EQ(prompts.texts, QStringList{ImportMessages::PageTooLarge()});
    EXPECT_TRUE(memoText().isEmpty());
    EXPECT_EQ(window.Pipeline().DetectedKind(), ikNone);
}
