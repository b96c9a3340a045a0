#include "import/DevToolsPages.h"
#include "import/ImportMessages.h"
#include "import/THyperParse.h"
#include "support/FakeDevTools.h"
#include "support/QStringPrinter.h"

#include <QHostAddress>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

// Short, so that the cases of a browser that does not answer stay quick.
constexpr int ShortTimeoutMs = 400;

const QString SquadBody = QStringLiteral(
    "<body id=\"squad\"><div class=\"pagetitle\">Ravelin \u00bb Squad Details</div></body>");

// A port on which nothing listens.
int closedPort() {
    // Asks the system for a free loopback port by listening on port 0, then closes it so nothing
    // is listening there.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

// Only the game's pages are read, each with the one evaluation and nothing else; targets that
// are not pages, and sockets named anywhere but on the browser's loopback port, are left alone.
TEST(DevToolsPages, ReadsTheWantedPagesWithOneEvaluationEach) {
    FakeDevTools browser;
    const QString elsewhere = QStringLiteral("ws://192.0.2.7:%1/devtools/page/far").arg(browser.port());
    const QString otherPort = QStringLiteral("ws://127.0.0.1:1/devtools/page/port");
    // Of six targets only squad and club are read: bank lacks "ravelin" in its address, worker is
    // a service_worker, far's socket is on another host, and port's socket is on port 1 rather
    // than the browser's; club shows that RAVELIN in capitals still matches.
    browser.pages = {
        {QStringLiteral("squad"), QStringLiteral("http://www.ravelin.test/squad.asp"), SquadBody, {}},
        {QStringLiteral("bank"), QStringLiteral("https://bank.example/account"),
         QStringLiteral("<body>secret</body>"), {}},
        {QStringLiteral("worker"), QStringLiteral("http://www.ravelin.test/sw.js"),
         QStringLiteral("<body/>"), {}, QStringLiteral("service_worker")},
        {QStringLiteral("far"), QStringLiteral("http://www.ravelin.test/far.asp"),
         QStringLiteral("<body/>"), elsewhere},
        {QStringLiteral("port"), QStringLiteral("http://www.ravelin.test/port.asp"),
         QStringLiteral("<body/>"), otherPort},
        {QStringLiteral("club"), QStringLiteral("http://www.RAVELIN.test/club.asp"),
         QStringLiteral("<body id=\"club\"></body>"), {}},
    };
    DevToolsPages pages(browser.port());
    const QList<BrowserPages::Page> found = pages.OpenPages(QStringLiteral("ravelin"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_EQ(found[0].address, QStringLiteral("http://www.ravelin.test/squad.asp"));
    EXPECT_EQ(found[0].bodyHtml, SquadBody);
    EXPECT_FALSE(found[0].tooLarge);
    EXPECT_EQ(found[1].bodyHtml, QStringLiteral("<body id=\"club\"></body>"));
    EXPECT_TRUE(pages.Failure().isEmpty());
    // One listing request covers all targets.
    EXPECT_EQ(browser.listRequests, 1);
    QStringList opened = browser.pagesOpened;
    // Sorted, so the check does not depend on the order the pages are opened in.
    opened.sort();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("club"), QStringLiteral("squad")}));
    // Each opened page gets exactly one Runtime.evaluate, and always with the same expression.
    EXPECT_EQ(browser.methodsAsked,
              (QStringList{QStringLiteral("Runtime.evaluate"), QStringLiteral("Runtime.evaluate")}));
    EXPECT_EQ(browser.expressions,
              (QStringList{DevToolsPages::PageExpression(), DevToolsPages::PageExpression()}));
}

// The expression reads and returns; it never navigates, writes or sends input.
TEST(DevToolsPages, TheExpressionOnlyReads) {
    const QString expression = DevToolsPages::PageExpression();
    // It must read outerHTML and look for the frame named "central"; each listed fragment would be
    // a sign of navigating, writing, sending input or fetching.
    EXPECT_TRUE(expression.contains(QLatin1String("outerHTML")));
    EXPECT_TRUE(expression.contains(QLatin1String("name=\"central\"")));
    for (const char* effect : {"location", "navigate", "submit", "click", "dispatchEvent", "open(",
                               "write(", "innerHTML =", "innerHTML=", "href", "reload", "fetch",
                               "XMLHttpRequest", "setTimeout"})
        EXPECT_FALSE(expression.contains(QLatin1String(effect))) << effect;
}

// What each broken browser gives: no pages, and a reason that says what happened.
TEST(DevToolsPages, ABrowserThatCannotBeReadGivesNoPagesAndSaysWhy) {
    struct Case {
        const char* what;
        bool running;
        FakeDevTools::Behaviour behaviour;
        // The expected reason is built from the port, because each message names the port it
        // tried.
        std::function<QString(int port)> failure;
    };
    const Case cases[] = {
        {"no browser running", false, FakeDevTools::Behaviour::Answer,
         [](int port) { return ImportMessages::BrowserNotRunning(port); }},
        {"a browser that never answers the list", true, FakeDevTools::Behaviour::HangList,
         [](int port) { return ImportMessages::BrowserTimedOut(port, ShortTimeoutMs); }},
        {"an answer that is not JSON", true, FakeDevTools::Behaviour::NotJson,
         [](int port) { return ImportMessages::BrowserListInvalid(port); }},
        {"pages that never answer", true, FakeDevTools::Behaviour::HangPages,
         [](int port) { return ImportMessages::BrowserTimedOut(port, ShortTimeoutMs); }},
    };
    for (const Case& c : cases) {
        FakeDevTools browser;
        browser.behaviour = c.behaviour;
        browser.pages = {{QStringLiteral("squad"), QStringLiteral("http://ravelin.test/squad.asp"),
                          SquadBody, {}}};
        // A closed port stands for no browser at all; the others use the fake with a broken
        // behaviour.
        const int port = c.running ? browser.port() : closedPort();
        DevToolsPages pages(port, ShortTimeoutMs);
        EXPECT_TRUE(pages.OpenPages(QStringLiteral("ravelin")).isEmpty()) << c.what;
        EXPECT_EQ(pages.Failure(), c.failure(port)) << c.what;
        // A later listing starts afresh.
        browser.behaviour = FakeDevTools::Behaviour::Answer;
        if (c.running) {
            EXPECT_EQ(pages.OpenPages(QStringLiteral("ravelin")).size(), 1) << c.what;
            EXPECT_TRUE(pages.Failure().isEmpty()) << c.what;
        }
    }
}

// A page above the size limit is named but not kept; the other pages are read as usual.
TEST(DevToolsPages, APageAboveTheSizeLimitIsListedWithoutItsText) {
    FakeDevTools browser;
    // One page a character over MaxSourceLength and one exactly at it: the limit is inclusive, so
    // only the first is marked tooLarge and has its text dropped.
    browser.pages = {
        {QStringLiteral("big"), QStringLiteral("http://ravelin.test/big.asp"),
         QString(THyperParse::MaxSourceLength + 1, QLatin1Char('x')), {}},
        {QStringLiteral("limit"), QStringLiteral("http://ravelin.test/limit.asp"),
         QString(THyperParse::MaxSourceLength, QLatin1Char('y')), {}},
    };
    DevToolsPages pages(browser.port(), 60000);
    const QList<BrowserPages::Page> found = pages.OpenPages(QStringLiteral("ravelin"));
    ASSERT_EQ(found.size(), 2);
    EXPECT_TRUE(found[0].tooLarge);
    EXPECT_TRUE(found[0].bodyHtml.isEmpty());
    EXPECT_FALSE(found[1].tooLarge);
    EXPECT_EQ(found[1].bodyHtml.size(), THyperParse::MaxSourceLength);
}

// The port is asked for at every listing; one that no browser can use falls back to 9222.
TEST(DevToolsPages, ThePortIsReadAtEachListing) {
    FakeDevTools first;
    FakeDevTools second;
    first.pages = {{QStringLiteral("a"), QStringLiteral("http://ravelin.test/a"), SquadBody, {}}};
    second.pages = {{QStringLiteral("b"), QStringLiteral("http://ravelin.test/b"), SquadBody, {}}};
    int port = first.port();
    // The port comes from this lambda at each OpenPages, so changing the captured port between
    // calls switches to the other fake browser.
    DevToolsPages pages([&port] { return port; });
    EXPECT_EQ(pages.OpenPages(QStringLiteral("ravelin")).value(0).address,
              QStringLiteral("http://ravelin.test/a"));
    port = second.port();
    EXPECT_EQ(pages.OpenPages(QStringLiteral("ravelin")).value(0).address,
              QStringLiteral("http://ravelin.test/b"));
    // Each of 0, -1, 65536 and 100000 falls back to DefaultPort, while 9333 is kept as given.
    for (int wrong : {0, -1, 65536, 100000})
        EXPECT_EQ(DevToolsPages::ValidPort(wrong), DevToolsPages::DefaultPort) << wrong;
    EXPECT_EQ(DevToolsPages::ValidPort(9333), 9333);
}
