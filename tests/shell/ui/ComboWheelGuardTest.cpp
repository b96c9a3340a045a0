/*
 * Checks that ComboWheelGuard, installed as an application-wide event filter, stops a wheel turn
 * over an unfocused combo box from changing its item and lets the page scroll instead, while a
 * focused box still steps through its items. The fixture builds a tall page in a 400 by 300 scroll
 * area, shows and activates the window, and puts the focus in a line edit above the combo box.
 */
#include "shell/ui/ComboWheelGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

// A page taller than its window, with a filter half way down: the wheel over the filter scrolls
// the page until the user gives the filter the focus.
namespace {

class ComboWheelGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed on the application, so the guard sees the wheel events sent to the combo box.
        QApplication::instance()->installEventFilter(&guard);
        area.resize(400, 300);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        // The box the focus starts in, above the filter.
        search = new QLineEdit(page);
        layout->addWidget(search);
        layout->addSpacing(150);
        combo = new QComboBox(page);
        combo->addItems({QStringLiteral("All"), QStringLiteral("Friendly"), QStringLiteral("Cup")});
        layout->addWidget(combo);
        // The 1500-pixel gap makes the page far taller than the 300-pixel area, which leaves room
        // to scroll.
        layout->addSpacing(1500);
        area.setWidget(page);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        area.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
        search->setFocus();
    }

    // Sends one notch down (an angle delta of -120) straight to the combo box at its centre, as a
    // mouse wheel would deliver it.
    void wheelDown() {
        const QPointF at(combo->rect().center());
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }

    ComboWheelGuard guard;
    QScrollArea area;
    QLineEdit* search = nullptr;
    QComboBox* combo = nullptr;
};

} // namespace

TEST_F(ComboWheelGuardTest, TheWheelScrollsThePageUntilTheComboBoxHasTheFocus) {
    // StrongFocus takes focus by tab and click but not by wheel, so the turn cannot give the box
    // the focus.
    EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << "the wheel gives no focus";
    ASSERT_FALSE(combo->hasFocus());
    wheelDown();
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    combo->setFocus();
    ASSERT_TRUE(combo->hasFocus());
    const int scrolled = area.verticalScrollBar()->value();
    wheelDown();
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(area.verticalScrollBar()->value(), scrolled);
}
