#include "shell/SingleInstance.h"
#include "shell/WindowPlacement.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(WindowPlacement, EachAppPosition) {
    const QRect workArea(0, 0, 1280, 984); // a task bar of 40 pixels under a 1280 x 1024 desktop
    const QSize desktop(1280, 1024);
    const QSize window(816, 834);
    struct Case {
        int appPosition;
        QPoint expected;
    };
    const Case cases[] = {
        {0, {232, 95}},   // centred on the desktop
        {1, {5, 95}},
        {2, {459, 95}},   // 1280 - 816 - 5
        {3, {232, 5}},
        {4, {232, 145}},  // 984 - 834 - 5
        {5, {40, 60}},    // the stored position
        {6, {7, 9}},      // unchanged
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::place(c.appPosition, window, workArea, desktop, {40, 60}, {7, 9}),
                  c.expected)
            << c.appPosition;
}

// The first start takes the whole work area (a 1366 x 768 screen with a 40-pixel task bar);
// a stored size is kept, cut to the work area.
TEST(WindowPlacement, StartSize) {
    const QRect workArea(0, 0, 1366, 728);
    struct Case {
        bool stored;
        QSize size;
        QRect workArea;
        QSize expected;
    };
    const Case cases[] = {
        {false, {816, 834}, workArea, {1366, 728}}, // the defaults are not stored
        {true, {816, 834}, workArea, {816, 728}},
        {true, {1000, 700}, workArea, {1000, 700}},
        {true, {2000, 1200}, workArea, {1366, 728}},
        {false, {816, 834}, {}, {816, 834}}, // no screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::startSize(c.stored, c.size, c.workArea), c.expected)
            << c.stored << " " << c.size.width() << "x" << c.size.height();
}

TEST(WindowPlacement, SnapsOnlyNearTheEdges) {
    const QRect workArea(0, 0, 1280, 984);
    EXPECT_EQ(WindowPlacement::snap(QRect(8, 500, 400, 300), workArea), QPoint(0, 500));
    EXPECT_EQ(WindowPlacement::snap(QRect(875, 690, 400, 300), workArea), QPoint(880, 684));
    EXPECT_EQ(WindowPlacement::snap(QRect(100, 100, 400, 300), workArea), QPoint(100, 100));
}

TEST(SingleInstance, SecondStartAsksTheFirstToComeForward) {
    QTemporaryDir dir;
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.tryBecomePrimary());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    SingleInstance second(dir.path());
    EXPECT_FALSE(second.tryBecomePrimary());
    EXPECT_TRUE(activated.wait(2000));

    QTemporaryDir other;
    SingleInstance elsewhere(other.path());
    EXPECT_TRUE(elsewhere.tryBecomePrimary()); // another data folder runs on its own
}
