/*
 * Checks TFormMessage, the window that shows one service message. The header becomes the caption
 * and the text sits in a read-only plain-text view with its markup shown literally. OK, Enter,
 * Escape and Alt+O each close it.
 */
#include "service/ui/TFormMessage.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

TEST(TFormMessage, ShowsTheHeaderAndTheTextAsPlainCharacters) {
    const QString header = QStringLiteral("Captain's \"notice\" <i>");
    // Tags, an ampersand and a line break must all come back unchanged from toPlainText.
    const QString text = QStringLiteral("Use <b>this</b> & <a href=\"x\">that</a>\nsecond line");
    TFormMessage window(header, text);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), header);
    EXPECT_EQ(window.textView()->toPlainText(), text);
    EXPECT_TRUE(window.textView()->isReadOnly());
}

TEST(TFormMessage, OkEnterAndEscapeCloseIt) {
    struct Case {
        const char* what;
        std::function<void(TFormMessage&)> close;
    };
    const Case cases[] = {
        {"OK clicked", [](TFormMessage& w) { QTest::mouseClick(w.okButton(), Qt::LeftButton); }},
        {"Enter", [](TFormMessage& w) { QTest::keyClick(&w, Qt::Key_Return); }},
        {"Escape", [](TFormMessage& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"mnemonic", [](TFormMessage& w) { QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier); }},
    };
    for (const Case& c : cases) {
        TFormMessage window(QStringLiteral("Header"), QStringLiteral("Text"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The window is activated so that the key clicks reach it.
        window.activateWindow();
        c.close(window);
        // Each way of closing gets up to two seconds to hide the window.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 2000)) << c.what;
    }
}
