/*
 * Tests MessageExchange, which calls a SOAP service at the database's ServiceAddress setting:
 * HelloSystem, then GetMessages when Hello answers non-zero, then Current_Version. It stores the
 * messages in LRMessages, and the version, its download address and the moment of the exchange as
 * settings. A Fixture pairs a test database with a fake service that records every request and can
 * be told per operation to answer, fail, cut off or hang. Each run builds a fresh exchange on the
 * same database, so repeated runs see what earlier runs stored.
 */
#include "service/MessageExchange.h"

#include "core/FixedClock.h"
#include "storage/DbStatement.h"
#include "support/FakeSoapService.h"
#include "support/ImportTestDatabase.h"
#include "support/LocalZone.h"

#include <QTcpServer>
#include <QTest>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using Behaviour = FakeSoapService::Behaviour;
using Outcome = MessageExchange::Outcome;

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30, 0));
const QString Hello = QStringLiteral("HelloSystem");
const QString Messages = QStringLiteral("GetMessages");
const QString Version = QStringLiteral("Current_Version");

// Two replies in one body: the first carries quotes and entity-escaped markup that must come back
// decoded exactly once, the second an empty Msg_Date.
const QByteArray TwoMessages =
    "<MessageData><Msg_ID>12</Msg_ID><Msg_Hdr>Captain's \"notice\"</Msg_Hdr>"
    "<Msg_Date>2026/12/01</Msg_Date><Msg_Type>1</Msg_Type>"
    "<Msg_Desc>Use &lt;b&gt;this&lt;/b&gt; &amp; that</Msg_Desc></MessageData>"
    "<MessageData><Msg_ID>13</Msg_ID><Msg_Hdr>Second</Msg_Hdr><Msg_Date/>"
    "<Msg_Type>2</Msg_Type><Msg_Desc>Two</Msg_Desc></MessageData>";
const QByteArray NewVersion = "<Major>2</Major><Minor>0</Minor><Release>0</Release><Build>0</Build>"
                              "<DateRelease>2026/12/01</DateRelease>"
                              "<URL>https://example.org/download</URL>";

// Name and manager hold &, <, > and quotes so the HelloSystem test can check they are escaped in
// the request and parse back unchanged.
ServiceIdentity identity() {
    return {4711, QStringLiteral("Smith's <XI> & Co"), QStringLiteral("A. \"Manager\""),
            QStringLiteral("1.0.0.0")};
}

// A database and a fake service that answers every call well: one message waiting, the
// version 2.0.0.0.
struct Fixture {
    ImportTestDatabase database;
    FakeSoapService service;
    FixedClock clock{Now};

    Fixture() {
        // Answering 1 lets the exchange go on to GetMessages; the zero-answer test replaces it.
        service.answer(Hello, "1");
        service.answer(Messages, TwoMessages);
        service.answer(Version, NewVersion);
        // Pointing ServiceAddress at the fake service is what makes an exchange reach it; tests
        // that clear or change this setting exercise the address checks.
        database.setSetting(QStringLiteral("ServiceAddress"), service.address());
    }

    // frequency, when given, is set before start; reason, when given, receives the exchange's
    // explanation after it ends, which the failure table requires to be non-empty.
    Outcome run(std::optional<int> frequency = std::nullopt, QString* reason = nullptr) {
        MessageExchange exchange(database.connection(), clock, identity());
        if (frequency)
            exchange.setFrequency(*frequency);
        exchange.start();
        // qWaitFor keeps processing events, so the asynchronous replies reach the exchange; the
        // twenty-second bound turns a hang into a failed expectation instead of a stuck test.
        EXPECT_TRUE(QTest::qWaitFor([&] { return exchange.outcome() != Outcome::Running; }, 20000));
        if (reason)
            *reason = exchange.reason();
        return exchange.outcome();
    }

    qint64 messageCount() { return database.number(QStringLiteral("Select Count(*) From LRMessages")); }
    QString setting(const char* key) { return database.setting(QLatin1String(key)); }
};

// The text of one parameter in a recorded request.
QString parameter(const QByteArray& body, const QString& name) {
    // Matches the local element name anywhere in the envelope and returns the first; the sentinel
    // text lets a missing parameter differ from an empty one.
    QXmlStreamReader xml(body);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == name)
            return xml.readElementText();
    }
    return QStringLiteral("(absent)");
}

} // namespace

TEST(MessageExchange, ACompleteExchangeStoresTheMessagesTheVersionAndTheMomentOnce) {
    Fixture f;
    ASSERT_EQ(f.run(), Outcome::Completed);
    EXPECT_EQ(f.service.operations(), QStringList({Hello, Messages, Version}));
    EXPECT_EQ(f.service.requests[0].soapAction, QByteArray("\"urn:longroom:lrservice2/HelloSystem\""));

    DbStatement rows(f.database.connection(),
                     QStringLiteral("Select MSG_ID, MSG_Hdr, MSG_Desc, MSG_Date, MSG_Date1, MSG_Type "
                                    "From LRMessages Order By MSG_ID"));
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), 12);
    EXPECT_EQ(rows.text(1), QStringLiteral("Captain's \"notice\""));
    EXPECT_EQ(rows.text(2), QStringLiteral("Use <b>this</b> & that"));
    EXPECT_EQ(rows.text(3), QStringLiteral("2026/12/01"));
    EXPECT_EQ(rows.integer(4), 0);
    EXPECT_EQ(rows.integer(5), 1);
    ASSERT_TRUE(rows.step());
    EXPECT_EQ(rows.integer(0), 13);
    EXPECT_FALSE(rows.step());

    EXPECT_EQ(f.setting("CVersion"), QStringLiteral("2.0.0.0"));
    EXPECT_EQ(f.setting("CVUrl"), QStringLiteral("https://example.org/download"));
    // Last_Date holds the clock's instant as Unix seconds in decimal text.
    EXPECT_EQ(f.setting("Last_Date"), QString::number(Now.toSecsSinceEpoch()));

    // The service sending the same messages again does not store them twice.
    ASSERT_EQ(f.run(), Outcome::Completed);
    // The second run got the same two identifiers again, and the count staying at two shows they
    // are not added a second time.
    EXPECT_EQ(f.messageCount(), 2);
}

TEST(MessageExchange, HelloSystemCarriesTheTeamEscapedAndTheLastDateAsAnInstant) {
    Fixture f;
    ASSERT_EQ(f.run(), Outcome::Completed);
    const QByteArray body = f.service.requests[0].body;
    const ServiceIdentity team = identity();
    EXPECT_EQ(parameter(body, QStringLiteral("Team_ID")), QStringLiteral("4711"));
    EXPECT_EQ(parameter(body, QStringLiteral("Team_Name")), team.teamName);
    EXPECT_EQ(parameter(body, QStringLiteral("Team_Mgr")), team.manager);
    EXPECT_EQ(parameter(body, QStringLiteral("Version")), team.version);
    // "Last_Date" absent: a day long past, whatever the locale.
    EXPECT_EQ(parameter(body, QStringLiteral("LastDate")),
              QString::number(QDateTime(QDate(2007, 1, 1), QTime(0, 0)).toSecsSinceEpoch()));
    // The GetMessages request repeats the LastDate sent with HelloSystem, and the version request
    // sends the same client version.
    EXPECT_EQ(parameter(f.service.requests[1].body, QStringLiteral("LastDate")),
              parameter(body, QStringLiteral("LastDate")));
    EXPECT_EQ(parameter(f.service.requests[2].body, QStringLiteral("Version")), team.version);
}

TEST(MessageExchange, TheMomentStoredIsUnixSecondsOfTheInstantNotOfTheWallClock) {
    // Under this zone a 9:30 local clock is expected to store the seconds of 4:30 UTC, so the
    // value must come from the instant rather than from reading the wall time as UTC.
    LocalZone zone("XYZ-5");
    Fixture f;
    f.clock.set(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0)));
    ASSERT_EQ(f.run(), Outcome::Completed);
    EXPECT_EQ(f.setting("Last_Date"),
              QString::number(QDateTime(QDate(2026, 12, 13), QTime(4, 30, 0), Qt::UTC).toSecsSinceEpoch()));
}

TEST(MessageExchange, HelloSystemAnsweringZeroSkipsTheMessagesButAsksTheVersion) {
    Fixture f;
    f.service.answer(Hello, "0");
    ASSERT_EQ(f.run(), Outcome::Completed);
    EXPECT_EQ(f.service.operations(), QStringList({Hello, Version}));
    EXPECT_EQ(f.messageCount(), 0);
    EXPECT_EQ(f.setting("CVersion"), QStringLiteral("2.0.0.0"));
    EXPECT_EQ(f.setting("Last_Date"), QString::number(Now.toSecsSinceEpoch()));
}

TEST(MessageExchange, MessagesWhoseIdentifierCannotBeDeletedAreLeftOut) {
    Fixture f;
    // Identifiers 0 and -3 are expected to be dropped while 5 is stored, and the exchange still
    // completes.
    f.service.answer(Messages, "<MessageData><Msg_ID>0</Msg_ID><Msg_Hdr>Zero</Msg_Hdr></MessageData>"
                               "<MessageData><Msg_ID>-3</Msg_ID><Msg_Hdr>Minus</Msg_Hdr></MessageData>"
                               "<MessageData><Msg_ID>5</Msg_ID><Msg_Hdr>Five</Msg_Hdr></MessageData>");
    ASSERT_EQ(f.run(), Outcome::Completed);
    EXPECT_EQ(f.messageCount(), 1);
    EXPECT_EQ(f.database.number(QStringLiteral("Select MSG_ID From LRMessages")), 5);
}

TEST(MessageExchange, MessagesStoredStayAndAreNotAskedForAgainWhenTheVersionFails) {
    Fixture f;
    // The preset value shows that messages and Last_Date are written before the version call, so
    // its failure leaves them in place and only the version settings unwritten.
    f.database.setSetting(QStringLiteral("Last_Date"), QStringLiteral("1700000000"));
    f.service.behave(Version, Behaviour::ServerError);
    ASSERT_EQ(f.run(), Outcome::Failed);
    EXPECT_EQ(f.messageCount(), 2);
    EXPECT_EQ(f.setting("Last_Date"), QString::number(Now.toSecsSinceEpoch()));
    EXPECT_EQ(f.setting("CVersion"), QString());
}

TEST(MessageExchange, EveryFailureEndsTheExchangeWithNothingStored) {
    struct Case {
        const char* what;
        std::function<void(Fixture&)> arrange;
        Outcome outcome;
    };
    // Each case arranges one failure on a fresh fixture; all must store no messages and keep the
    // preset Last_Date and empty version settings, including the cases where HelloSystem itself
    // succeeded.
    const Case cases[] = {
        {"server error", [](Fixture& f) { f.service.behaveForAll(Behaviour::ServerError); }, Outcome::Failed},
        {"malformed answer", [](Fixture& f) { f.service.behaveForAll(Behaviour::Malformed); }, Outcome::Failed},
        {"answer cut off", [](Fixture& f) { f.service.behaveForAll(Behaviour::CutOff); }, Outcome::Failed},
        {"answer above the limit", [](Fixture& f) { f.service.behaveForAll(Behaviour::Oversize); },
         Outcome::Failed},
        {"messages cut off", [](Fixture& f) { f.service.behave(Messages, Behaviour::CutOff); },
         Outcome::Failed},
        {"messages above the limit", [](Fixture& f) { f.service.behave(Messages, Behaviour::Oversize); },
         Outcome::Failed},
        {"malformed message", [](Fixture& f) {
             f.service.answer(Messages, "<MessageData><Msg_ID>x</Msg_ID></MessageData>");
         }, Outcome::Failed},
        {"hello not a number", [](Fixture& f) { f.service.answer(Hello, "yes"); }, Outcome::Failed},
        {"dead port", [](Fixture& f) {
             // Listening on port 0 takes a free port from the system; closing it at once leaves a
             // port where the connection is refused.
             QTcpServer closed;
             closed.listen(QHostAddress::LocalHost, 0);
             const quint16 port = closed.serverPort();
             closed.close();
             f.database.setSetting(QStringLiteral("ServiceAddress"),
                                   QStringLiteral("http://127.0.0.1:%1/lrservice2.asmx").arg(port));
         }, Outcome::Failed},
        {"address left empty", [](Fixture& f) {
             // An empty address has its own outcome, NoAddress, unlike a non-http address, which
             // counts as Failed.
             f.database.setSetting(QStringLiteral("ServiceAddress"), QString());
         }, Outcome::NoAddress},
        {"address not http", [](Fixture& f) {
             f.database.setSetting(QStringLiteral("ServiceAddress"),
                                   QStringLiteral("ftp://127.0.0.1/lrservice2.asmx"));
         }, Outcome::Failed},
    };
    for (const Case& c : cases) {
        Fixture f;
        // A preset value makes any overwrite of Last_Date visible.
        f.database.setSetting(QStringLiteral("Last_Date"), QStringLiteral("1700000000"));
        c.arrange(f);
        QString reason;
        EXPECT_EQ(f.run(std::nullopt, &reason), c.outcome) << c.what;
        EXPECT_FALSE(reason.isEmpty()) << c.what;
        EXPECT_EQ(f.messageCount(), 0) << c.what;
        EXPECT_EQ(f.setting("Last_Date"), QStringLiteral("1700000000")) << c.what;
        EXPECT_EQ(f.setting("CVersion"), QString()) << c.what;
        EXPECT_EQ(f.setting("CVUrl"), QString()) << c.what;
    }
}

TEST(MessageExchange, NothingIsSentWithoutAnAddress) {
    Fixture f;
    f.database.setSetting(QStringLiteral("ServiceAddress"), QString());
    EXPECT_EQ(f.run(), Outcome::NoAddress);
    // The short wait gives any request that was sent anyway time to arrive before the check.
    QTest::qWait(50);
    EXPECT_TRUE(f.service.requests.isEmpty());
}

TEST(MessageExchange, TheFrequencyDecidesWhetherTheServiceIsCalled) {
    const qint64 now = Now.toSecsSinceEpoch();
    constexpr qint64 Day = 86400;
    struct Case {
        int frequency;
        QString lastDate;
        bool called;
    };
    // Frequency 0 calls even when the last exchange was now; 1 calls after a full day but not
    // half, 2 after eight days but not three, 3 after thirty-one but not twenty, and 4 neither
    // after four hundred days nor with Last_Date absent.
    const Case cases[] = {
        {0, QString::number(now), true},
        {1, QString::number(now - Day / 2), false},
        {1, QString::number(now - Day), true},
        {2, QString::number(now - 3 * Day), false},
        {2, QString::number(now - 8 * Day), true},
        {3, QString::number(now - 20 * Day), false},
        {3, QString::number(now - 31 * Day), true},
        {4, QString::number(now - 400 * Day), false},
        // Absent: a day long past.
        {1, QString(), true},
        {2, QString(), true},
        {3, QString(), true},
        {4, QString(), false},
        // Written as a date in the fixed form.
        {3, QStringLiteral("2026/12/01"), false},
        {3, QStringLiteral("2026/11/01"), true},
    };
    // The fixed-form dates lie twelve and forty-two days before Now, on either side of the
    // frequency-3 threshold seen in the seconds cases.
    for (const Case& c : cases) {
        Fixture f;
        // A null lastDate leaves the setting absent, which the exchange treats as long past.
        if (!c.lastDate.isNull())
            f.database.setSetting(QStringLiteral("Last_Date"), c.lastDate);
        const Outcome outcome = f.run(c.frequency);
        EXPECT_EQ(outcome, c.called ? Outcome::Completed : Outcome::NotDue)
            << c.frequency << " " << c.lastDate.toStdString();
        // NotDue must also mean that no request reached the service.
        EXPECT_EQ(!f.service.requests.isEmpty(), c.called) << c.frequency << " " << c.lastDate.toStdString();
    }
}

TEST(MessageExchange, DestroyingTheExchangeMidRequestEndsIt) {
    Fixture f;
    // Hang keeps the first request open, so the exchange is still waiting when the block ends and
    // destroys it.
    f.service.behaveForAll(Behaviour::Hang);
    {
        MessageExchange exchange(f.database.connection(), f.clock, identity());
        exchange.start();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.service.requests.isEmpty(); }, 10000));
    }
    // The short wait lets late network events run; none may store messages after the exchange is
    // gone.
    QTest::qWait(20);
    EXPECT_EQ(f.messageCount(), 0);
}
