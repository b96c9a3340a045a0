#pragma once

#include <QPalette>
#include <QString>

// The visual themes: Qt's Fusion style with one of twelve built-in palettes, or a theme file.
//
// Theme files are chosen by their extension, compared without regard to case:
//
// ".ini" is a palette file, read with QSettings in INI format. Each group names the colour
// groups it sets and holds one entry per colour role (the names of QPalette::ColorRole, e.g.
// Window, WindowText, Base, AlternateBase, Text, Button, ButtonText, Highlight,
// HighlightedText, Link, ToolTipBase, ToolTipText, PlaceholderText; case does not matter).
// Values are anything QColor understands: "#rrggbb", "#aarrggbb" or a colour name; quote values
// that start with "#". When Window or Button are given, the other roles are first derived from
// them, so a two-line file already gives a consistent palette.
//
//     [Palette]              ; every colour group
//     Window="#2b2b2b"
//     WindowText="#e6e6e6"
//     Highlight="#3d8ee6"
//     [Disabled]             ; only the disabled group; also [Active] and [Inactive]
//     WindowText="#808080"
//
// ".skn" is a Qt style sheet (UTF-8 text), applied over Fusion's standard palette.
//
// Applying a theme sets the application's style, palette and style sheet, which repaints every
// open window.
class SkinManager {
public:
    static constexpr int BuiltInCount = 12;

    // skinId 1 to 12: a built-in theme; 0: the theme file. Returns whether a theme was applied;
    // an unknown number, a missing or unreadable file, another extension or a palette file
    // without a single colour apply nothing and leave the current look as it is.
    static bool ApplySkin(int skinId, const QString& customSkinFile);

    // The name of a built-in theme (1 to 12); empty for other numbers.
    static QString skinName(int skinId);
    // The palette of a built-in theme (1 to 12); Fusion's standard palette for other numbers.
    static QPalette builtInPalette(int skinId);
    // Reads a palette file; false when it cannot be read or sets no colour.
    static bool readPaletteFile(const QString& fileName, QPalette& palette);

private:
    static bool applyPaletteFile(const QString& fileName);
    static bool applyStyleSheetFile(const QString& fileName);
    static void apply(const QPalette& palette, const QString& styleSheet);
};
