/*
 * Starts the main window against a fake SOAP service and checks how its message timers use it. In
 * one case every request hangs, and closing the window must return within a second and leave no
 * host thread. In the other the address is empty, and the timers must finish without sending any
 * request.
 */
#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "service/THostThread.h"
#include "service/ui/MessageTimers.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "storage/SettingsKeys.h"
#include "support/FakePrompts.h"
#include "support/FakeSoapService.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFormMain> startWindow(const QTemporaryDir& dir, FakePrompts& prompts, Clock& clock) {
    return ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
}

} // namespace

TEST(MainWindowMessages, ClosingWhileTheServiceHangsDoesNotWaitForTheNetwork) {
    QTemporaryDir dir;
    FakePrompts prompts;
    prompts.defaultAnswer = {false, false};
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    FakeSoapService service;
    // Every operation hangs, so the request sent after showing never gets an answer while the
    // window is closed.
    service.behaveForAll(FakeSoapService::Behaviour::Hang);

    std::unique_ptr<TFormMain> window = startWindow(dir, prompts, clock);
    ASSERT_TRUE(window);
    window->settings().setText(SettingsKeys::ServiceAddress, service.address());
    window->show();
    // Waits up to ten seconds for the first request sent after showing, which must be HelloSystem.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !service.requests.isEmpty(); }, 10000));
    EXPECT_EQ(service.requests.first().operation, QStringLiteral("HelloSystem"));

    QElapsedTimer elapsed;
    elapsed.start();
    window->close();
    EXPECT_LT(elapsed.elapsed(), 1000);
    EXPECT_EQ(window->messageTimers().hostThread(), nullptr);
    window.reset();
}

TEST(MainWindowMessages, WithoutAnAddressTheWindowSendsNothing) {
    QTemporaryDir dir;
    FakePrompts prompts;
    prompts.defaultAnswer = {false, false};
    FixedClock clock(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
    FakeSoapService service;

    std::unique_ptr<TFormMain> window = startWindow(dir, prompts, clock);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->settings().text(SettingsKeys::ServiceAddress), QString());
    bool done = false;
    // messagesDone is connected before show so that the signal cannot be missed; the wait below
    // ends once it fires.
    QObject::connect(&window->messageTimers(), &MessageTimers::messagesDone, [&] { done = true; });
    window->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    EXPECT_TRUE(service.requests.isEmpty());
    EXPECT_EQ(window->messageTimers().hostThread(), nullptr);
    window->close();
}
