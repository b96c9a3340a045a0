/*
 * Checks SkinManager::ApplySkin by reading the application's palette, style and style sheet after
 * each call. It covers the built-in themes, palette files, style-sheet files, and inputs that must
 * change nothing. The fixture writes its files into a temporary folder. In TearDown it applies
 * built-in theme 1, so one test's palette or sheet does not leak into the next. Two helpers
 * compute relative luminance and contrast, so that every built-in palette can be held to readable
 * text.
 */
#include "shell/ui/SkinManager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

class SkinManagerTest : public ::testing::Test {
protected:
    // Resets to theme 1 with no file, clearing whatever the test applied.
    void TearDown() override { SkinManager::ApplySkin(1, QString()); }

    // Returns the path even when open failed, after recording the failure; the QFile flushes and
    // closes on leaving scope, before the path is used.
    QString writeFile(const QString& name, const QByteArray& content) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    static QString styleSheet() { return qApp->styleSheet(); }

    QTemporaryDir dir;
};

// WCAG relative luminance and contrast ratio of two colours.
double luminance(const QColor& color) {
    // Linearises an sRGB channel in 0..1: small values scale linearly, the rest through the 2.4
    // power, so 0.5 gives about 0.214.
    auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// Lighter luminance plus 0.05 over darker plus 0.05, so the ratio runs from 1 for equal colours to
// 21 for black on white.
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Applies ids 1 to BuiltInCount and checks each against builtInPalette. Names and window colours
// must all be distinct, with at least three dark and three light themes.
TEST_F(SkinManagerTest, EachBuiltInThemeAppliesAndDiffers) {
    std::set<QString> names;
    std::set<QRgb> windows;
    int dark = 0;
    for (int id = 1; id <= SkinManager::BuiltInCount; ++id) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(SkinManager::ApplySkin(id, QString()));
        const QPalette expected = SkinManager::builtInPalette(id);
        const QPalette applied = QApplication::palette();
        EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Text, QPalette::Button, QPalette::Highlight})
            EXPECT_EQ(applied.color(role), expected.color(role)) << role;
        names.insert(SkinManager::skinName(id));
        windows.insert(expected.color(QPalette::Window).rgb());
        // A window lightness below 128 counts the theme as dark.
        if (expected.color(QPalette::Window).lightness() < 128)
            ++dark;
        // Readable: text on its background meets the usual 4.5:1 contrast.
        EXPECT_GE(contrast(expected.color(QPalette::WindowText), expected.color(QPalette::Window)), 4.5);
        EXPECT_GE(contrast(expected.color(QPalette::Text), expected.color(QPalette::Base)), 4.5);
        EXPECT_GE(contrast(expected.color(QPalette::ButtonText), expected.color(QPalette::Button)), 4.5);
        // Highlighted text is held only to 3:1.
        EXPECT_GE(contrast(expected.color(QPalette::HighlightedText),
                           expected.color(QPalette::Highlight)), 3.0);
        EXPECT_GE(contrast(expected.color(QPalette::ToolTipText), expected.color(QPalette::ToolTipBase)), 4.5);
    }
    // Set sizes equal to the count show that no two themes share a name or a window colour.
    EXPECT_EQ(names.size(), std::size_t(SkinManager::BuiltInCount));
    EXPECT_FALSE(names.count(QString()));
    EXPECT_EQ(windows.size(), std::size_t(SkinManager::BuiltInCount));
    EXPECT_GE(dark, 3);
    EXPECT_GE(SkinManager::BuiltInCount - dark, 3);
}

TEST_F(SkinManagerTest, PaletteFileLoads) {
    // The extension is compared without regard to case; entry names likewise.
    const QString file = writeFile(QStringLiteral("Harbour Night.INI"),
                                   "; a palette file\n"
                                   "[Palette]\n"
                                   "Window=\"#102030\"\n"
                                   "windowtext=\"#f0f0e0\"\n"
                                   "Highlight=orange\n"
                                   "Unknown=\"#123456\"\n"
                                   "Base=not a colour\n"
                                   "[Disabled]\n"
                                   "WindowText=\"#777777\"\n");
    // A style sheet applied first lets the test check that loading a palette file clears it.
    SkinManager::ApplySkin(0, writeFile(QStringLiteral("sheet.skn"), "QLabel { color: red; }"));
    ASSERT_TRUE(SkinManager::ApplySkin(0, file));
    const QPalette palette = QApplication::palette();
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0x10, 0x20, 0x30));
    // Inactive gets the [Palette] colour too, through the lowercase key, while Disabled takes the
    // [Disabled] section.
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(0xf0, 0xf0, 0xe0));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(0x77, 0x77, 0x77));
    // An unquoted colour name is accepted; the Unknown key and the unparsable Base value do not
    // stop the file loading.
    EXPECT_EQ(palette.color(QPalette::Highlight), QColor(QStringLiteral("orange")));
    // Roles the file leaves out follow its window colour instead of the previous theme.
    EXPECT_EQ(palette.color(QPalette::Button), QColor(0x10, 0x20, 0x30));
    EXPECT_TRUE(styleSheet().isEmpty());
}

TEST_F(SkinManagerTest, StyleSheetFileLoads) {
    const QByteArray sheet = "QPushButton { color: #aa0000; }\nQLabel { font-weight: bold; }\n";
    // The mixed-case .Skn extension still loads as a style sheet, kept verbatim.
    ASSERT_TRUE(SkinManager::ApplySkin(0, writeFile(QStringLiteral("Club.Skn"), sheet)));
    EXPECT_EQ(styleSheet(), QString::fromUtf8(sheet));
    // A built-in theme afterwards drops the sheet.
    ASSERT_TRUE(SkinManager::ApplySkin(4, QString()));
    EXPECT_TRUE(styleSheet().isEmpty());
    EXPECT_EQ(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

// Missing files, an empty path, a wrong extension, a palette with no known role, a folder and
// out-of-range ids must all fail and leave theme 8 as it was.
TEST_F(SkinManagerTest, NothingLoadsAndNothingChanges) {
    const QString noColours = writeFile(QStringLiteral("empty.ini"), "[Palette]\nFoo=\"#ffffff\"\n");
    const QString wrongKind = writeFile(QStringLiteral("theme.txt"), "QLabel { color: red; }");
    const QString folder = dir.filePath(QStringLiteral("folder.skn"));
    QDir().mkpath(folder);
    struct Case {
        int skinId;
        QString file;
    };
    const Case cases[] = {
        {0, dir.filePath(QStringLiteral("missing.ini"))},
        {0, dir.filePath(QStringLiteral("missing.skn"))},
        {0, QString()},
        {0, wrongKind},
        {0, noColours},
        {0, folder},
        {13, QString()},
        {-1, QString()},
    };
    // Applying theme 8 first gives a known palette and an empty sheet for every failed call to
    // leave.
    ASSERT_TRUE(SkinManager::ApplySkin(8, QString()));
    const QPalette before = QApplication::palette();
    for (const Case& c : cases) {
        EXPECT_FALSE(SkinManager::ApplySkin(c.skinId, c.file)) << c.skinId << " " << c.file.toStdString();
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), before.color(QPalette::Window));
        EXPECT_TRUE(styleSheet().isEmpty());
    }
}
