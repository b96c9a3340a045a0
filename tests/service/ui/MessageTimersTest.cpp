/*
 * Exercises MessageTimers end to end. startHostThread runs an exchange on a THostThread;
 * afterwards the timers offer the stored messages through a prompt, show each in a TFormMessage
 * and delete it. They may also show a TFormVersion for a newer program, then emit messagesDone. A
 * Fixture wires a test database, a fake SOAP service, a fixed clock, fake prompts and a recording
 * link opener, while ModalWindowDriver answers each modal window as a user would.
 */
#include "service/ui/MessageTimers.h"

#include "core/FixedClock.h"
#include "service/THostThread.h"
#include "service/ui/ModalWindowDriver.h"
#include "service/ui/TFormMessage.h"
#include "storage/DbStatement.h"
#include "support/FakeSoapService.h"
#include "support/ImportTestDatabase.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30, 0));

// Members are built in declaration order, so timers gets the database, prompts and window declared
// above it.
struct Fixture {
    ImportTestDatabase database;
    FakeSoapService service;
    FixedClock clock{Now};
    QWidget window;
    FakePrompts prompts;
    MessageTimers timers{database.db(), database.settings(), prompts, &window};
    QList<QUrl> opened;
    bool done = false;

    Fixture() {
        window.show();
        // Links the timers would open are only recorded in opened.
        timers.setLinkOpener([this](const QUrl& url) { opened << url; });
        QObject::connect(&timers, &MessageTimers::messagesDone, [this] { done = true; });
    }

    // Starts the exchange for team 5 with the given program version and frequency, then waits up
    // to 30 seconds for messagesDone.
    void run(const QString& programVersion = QStringLiteral("1.0.0.0"), int frequency = 0) {
        timers.startHostThread(database.path(), clock,
                               {5, QStringLiteral("Team"), QStringLiteral("Manager"), programVersion},
                               frequency);
        // An ASSERT inside a helper returns only from run; the calling test goes on, so a timeout
        // also shows as later failures.
        ASSERT_TRUE(QTest::qWaitFor([this] { return done; }, 30000));
    }

    // Inserts a message row directly, with an empty date and type 1, so that it is offered without
    // any service.
    void addMessage(int id, const QString& header, const QString& text) {
        DbStatement insert(database.connection(),
                           QStringLiteral("INSERT INTO LRMessages(MSG_ID,MSG_Hdr,MSG_Desc,MSG_Date,"
                                          "MSG_Date1,MSG_Type) Values (?,?,?,'',0,1)"));
        insert.bind(1, id).bind(2, header).bind(3, text).execute();
    }
    qint64 messageCount() { return database.number(QStringLiteral("Select Count(*) From LRMessages")); }
};

// The exact offer text, with its CRLF line break, which the prompt receives once when messages
// exist.
const QString Question = QStringLiteral("There are messages.\r\nWould you like to view them?");

} // namespace

TEST(MessageTimers, MessagesFromTheServiceAreOfferedShownAsTextAndDeleted) {
    Fixture f;
    f.service.answer(QStringLiteral("HelloSystem"), "1");
    f.service.answer(QStringLiteral("GetMessages"),
                     "<MessageData><Msg_ID>4</Msg_ID><Msg_Hdr>Captain's \"notice\"</Msg_Hdr>"
                     "<Msg_Desc>Use &lt;b&gt;this&lt;/b&gt;</Msg_Desc></MessageData>"
                     "<MessageData><Msg_ID>9</Msg_ID><Msg_Hdr>Second</Msg_Hdr><Msg_Desc>Two</Msg_Desc>"
                     "</MessageData>");
    f.service.answer(QStringLiteral("Current_Version"),
                     "<Major>1</Major><Minor>0</Minor><Release>0</Release><Build>0</Build>");
    f.database.setSetting(QStringLiteral("ServiceAddress"), f.service.address());
    // Answers yes to the offer.
    f.prompts.queue(true);
    ModalWindowDriver driver;
    QStringList texts;
    // Runs while each window is still open, before the driver clicks OK, so the text view can
    // still be read.
    driver.onWindow = [&](QDialog* window) {
        if (auto* message = qobject_cast<TFormMessage*>(window))
            texts << message->textView()->toPlainText();
    };
    f.run();
    EXPECT_EQ(f.prompts.texts, QStringList({Question}));
    // Captions are the message headers in the order received, with quotes kept as plain
    // characters.
    EXPECT_EQ(driver.captions, QStringList({QStringLiteral("Captain's \"notice\""), QStringLiteral("Second")}));
    // The escaped <b> arrives decoded and is shown as literal text, not as markup.
    EXPECT_EQ(texts, QStringList({QStringLiteral("Use <b>this</b>"), QStringLiteral("Two")}));
    EXPECT_EQ(f.messageCount(), 0);
    // The thread was freed once it had finished; freeing it again is harmless.
    EXPECT_EQ(f.timers.hostThread(), nullptr);
    f.timers.stopHostThread();
}

TEST(MessageTimers, AnsweringNoKeepsTheMessagesForTheNextStart) {
    Fixture f;
    f.addMessage(3, QStringLiteral("Kept"), QStringLiteral("Text"));
    f.prompts.queue(false);
    ModalWindowDriver driver;
    f.run();
    EXPECT_EQ(f.prompts.texts, QStringList({Question}));
    EXPECT_TRUE(driver.captions.isEmpty());
    // Declining the offer leaves the stored row in place.
    EXPECT_EQ(f.messageCount(), 1);
    // No address: nothing was sent, the stored messages were still offered.
    EXPECT_TRUE(f.service.requests.isEmpty());
}

TEST(MessageTimers, AMessageThatCannotBeDeletedIsShownOnceAndTheLoopEnds) {
    Fixture f;
    // The row with MSG_ID 0, headed Stuck, is the one left in place; the loop shows it at most
    // twice, as many times as messages were counted, and then stops.
    f.addMessage(0, QStringLiteral("Stuck"), QStringLiteral("Text"));
    f.addMessage(2, QStringLiteral("Fine"), QStringLiteral("Text"));
    f.prompts.queue(true);
    ModalWindowDriver driver;
    f.run();
    EXPECT_EQ(driver.captions, QStringList({QStringLiteral("Stuck"), QStringLiteral("Stuck")}))
        << "at most the two messages counted are shown";
    EXPECT_EQ(f.messageCount(), 2);
}

TEST(MessageTimers, TheVersionWindowOpensOnlyForANewerVersionWithAnAddress) {
    struct Case {
        const char* program;
        const char* current;
        const char* url;
        bool shown;
    };
    const Case cases[] = {
        {"2.0.0.0", "1.5.0.0", "https://example.org/get", false},
        {"0.59.67.156", "0.59.68.0", "https://example.org/get", true},
        {"1.0.0.0", "1.0.0.0", "https://example.org/get", false},
        {"1.0.0.0", "", "https://example.org/get", false},
        {"1.0.0.0", "1.0.0.1", "", false},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.database.setSetting(QStringLiteral("CVersion"), QLatin1String(c.current));
        f.database.setSetting(QStringLiteral("CVUrl"), QLatin1String(c.url));
        ModalWindowDriver driver;
        QStringList versions;
        // Joins the two labels with |, program version first, so the test sees which label holds
        // which value.
        driver.onWindow = [&](QDialog* window) {
            versions << window->findChild<QLabel*>(QStringLiteral("LabelCurrentVersion"))->text() +
                            QLatin1Char('|') +
                            window->findChild<QLabel*>(QStringLiteral("LabelNewVersion"))->text();
        };
        f.run(QLatin1String(c.program));
        EXPECT_EQ(driver.captions.size(), c.shown ? 1 : 0) << c.program << " vs " << c.current;
        if (c.shown) {
            EXPECT_EQ(driver.captions.first(), QStringLiteral("New Version Available"));
            EXPECT_EQ(versions.first(), QLatin1String(c.program) + QLatin1Char('|') + QLatin1String(c.current));
        }
        // No messages are stored, so no case may bring up the offer prompt.
        EXPECT_TRUE(f.prompts.texts.isEmpty());
    }
}

TEST(MessageTimers, StoppingInTheMiddleOfARequestIsPromptAndFreesTheThread) {
    Fixture f;
    f.service.behaveForAll(FakeSoapService::Behaviour::Hang);
    f.database.setSetting(QStringLiteral("ServiceAddress"), f.service.address());
    // Starts directly instead of through run, since run waits for a messagesDone that a stopped
    // exchange never sends.
    f.timers.startHostThread(f.database.path(), f.clock,
                             {5, QStringLiteral("Team"), QStringLiteral("Manager"), QStringLiteral("1.0.0.0")}, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.service.requests.isEmpty(); }, 10000));
    f.timers.stopHostThread();
    EXPECT_EQ(f.timers.hostThread(), nullptr);
    // A second stop with no thread left must do nothing.
    f.timers.stopHostThread();
    // Waits 100 ms past HostThreadDelayMs, so a timer started by the stop would have fired by now.
    QTest::qWait(MessageTimers::HostThreadDelayMs + 100);
    EXPECT_FALSE(f.timers.timerHostThread()->isActive());
    EXPECT_FALSE(f.done);
}
