/*
 * Checks THostThread, which runs one message exchange with the service on a worker thread given
 * only the database path. Against a fake SOAP service and a fixed clock, a full exchange stores
 * the received message and reports its end through the receiver's event loop. With no address set,
 * the exchange ends and no request is sent. stop() during a hanging request lets the thread finish
 * quickly and without the end signal.
 */
#include "service/THostThread.h"

#include "core/FixedClock.h"
#include "support/FakeSoapService.h"
#include "support/ImportTestDatabase.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QDateTime Now(QDate(2026, 12, 13), QTime(9, 30, 0));

} // namespace

TEST(THostThread, RunsTheExchangeOnItsOwnConnectionAndReportsTheEndQueued) {
    ImportTestDatabase database;
    FakeSoapService service;
    // Answers for the three operations the exchange calls; the one GetMessages record is what
    // should end up in LRMessages.
    service.answer(QStringLiteral("HelloSystem"), "1");
    service.answer(QStringLiteral("GetMessages"),
                   "<MessageData><Msg_ID>3</Msg_ID><Msg_Hdr>Hi</Msg_Hdr></MessageData>");
    service.answer(QStringLiteral("Current_Version"),
                   "<Major>1</Major><Minor>0</Minor><Release>0</Release><Build>0</Build>");
    database.setSetting(QStringLiteral("ServiceAddress"), service.address());
    FixedClock clock(Now);

    THostThread thread(database.path(), clock);
    thread.setIdentity({7, QStringLiteral("Team"), QStringLiteral("Manager"), QStringLiteral("1.0.0.0")});
    bool ended = false;
    QObject receiver;
    // The receiver belongs to the test thread, so the lambda runs only while qWaitFor turns this
    // thread's event loop.
    QObject::connect(&thread, &THostThread::exchangeEnded, &receiver, [&] {
        // Delivered on this thread, from its event loop.
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
        ended = true;
    });
    thread.start();
    // Both the delivered signal and done() are awaited before wait(), so neither ordering of the
    // two can make the test pass early.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended && thread.done(); }, 20000));
    EXPECT_TRUE(thread.wait(5000));
    // On failure the thread's reason is printed beside the outcome.
    EXPECT_EQ(thread.outcome(), MessageExchange::Outcome::Completed) << thread.reason().toStdString();
    EXPECT_EQ(database.number(QStringLiteral("Select Count(*) From LRMessages")), 1);
}

TEST(THostThread, EndsWithoutSendingAnythingWhenNoAddressIsSet) {
    ImportTestDatabase database;
    FakeSoapService service;
    FixedClock clock(Now);
    THostThread thread(database.path(), clock);
    bool ended = false;
    QObject receiver;
    QObject::connect(&thread, &THostThread::exchangeEnded, &receiver, [&] { ended = true; });
    thread.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 10000));
    EXPECT_TRUE(thread.wait(5000));
    EXPECT_EQ(thread.outcome(), MessageExchange::Outcome::NoAddress);
    // No request reached the fake service, since no address was stored.
    EXPECT_TRUE(service.requests.isEmpty());
}

TEST(THostThread, StopsPromptlyInTheMiddleOfARequest) {
    ImportTestDatabase database;
    FakeSoapService service;
    service.behaveForAll(FakeSoapService::Behaviour::Hang);
    database.setSetting(QStringLiteral("ServiceAddress"), service.address());
    FixedClock clock(Now);
    THostThread thread(database.path(), clock);
    bool ended = false;
    QObject receiver;
    QObject::connect(&thread, &THostThread::exchangeEnded, &receiver, [&] { ended = true; });
    thread.start();
    // Stops only once a request is actually pending, so the stop happens mid-request.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.requests.isEmpty(); }, 10000));
    thread.stop();
    // Far below the request's time-out: the stop does not wait for the network.
    EXPECT_TRUE(thread.wait(2000));
    EXPECT_TRUE(thread.done());
    // Gives a queued exchangeEnded time to be delivered, so its absence is meaningful.
    QTest::qWait(20);
    EXPECT_FALSE(ended);
    // Nothing was stored, since the stop came before any answer.
    EXPECT_EQ(database.number(QStringLiteral("Select Count(*) From LRMessages")), 0);
}
