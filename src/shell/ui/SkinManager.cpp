/*
 * Applies themes to the whole application. ApplySkin picks a built-in palette by number or reads a
 * theme file chosen by its extension; every path ends in apply, which forces the Fusion style and
 * sets the style sheet before the palette. A palette file is read in three stages: entries are
 * gathered from recognised sections, a base palette is derived from the all-group Window and
 * Button colours, then all-group entries are laid over it before single-group ones.
 */
#include "shell/ui/SkinManager.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>

#include <optional>

namespace {

// The colours a built-in theme is made of; the remaining roles are derived from them.
struct ThemeColors {
    // The name is what skinName returns; each colour is 0xRRGGBB, and QColor built from a QRgb
    // ignores alpha, so every theme colour is opaque.
    const char* name;
    QRgb window;
    QRgb windowText;
    QRgb base;
    QRgb alternateBase;
    QRgb button;
    QRgb highlight;
    QRgb highlightedText;
    QRgb link;
    QRgb toolTipBase;
    QRgb toolTipText;
};

// Light and dark themes alternate; every text colour is chosen to read well on its background.
constexpr ThemeColors kThemes[SkinManager::BuiltInCount] = {
    {"Pavilion", 0xefefef, 0x1e1e1e, 0xffffff, 0xf5f5f5, 0xe4e4e4, 0x2e7d32, 0xffffff, 0x1565c0,
     0xffffdc, 0x000000},
    {"Floodlights", 0x2b2b2b, 0xe6e6e6, 0x1f1f1f, 0x292929, 0x353535, 0x3d8ee6, 0xffffff,
     0x6cb4ff, 0x3a3a3a, 0xf0f0f0},
    {"Village Green", 0xe8f0e4, 0x1b2a1b, 0xfbfdf9, 0xeef5ea, 0xd9e6d2, 0x3b7a3b, 0xffffff,
     0x2a6a9a, 0xf4fbe8, 0x1b2a1b},
    {"Night Match", 0x1c2333, 0xdfe6f3, 0x141a27, 0x1b2232, 0x263049, 0xe0a526, 0x141a27,
     0x7fb2ff, 0x263049, 0xdfe6f3},
    {"Sandstone", 0xf1e9dc, 0x3a2e22, 0xfffaf2, 0xf6efe4, 0xe6dac7, 0xb5651d, 0xffffff, 0x8a4b0f,
     0xfff6e0, 0x3a2e22},
    {"Graphite", 0x323232, 0xececec, 0x262626, 0x2e2e2e, 0x3c3c3c, 0xc2621a, 0xffffff, 0xf0a050,
     0x404040, 0xececec},
    {"Harbour", 0xe7eef6, 0x14243a, 0xffffff, 0xeef3f9, 0xd5e0ee, 0x1f6fbf, 0xffffff, 0x0d5aa7,
     0xeef5ff, 0x14243a},
    {"Deep Teal", 0x173236, 0xdcefef, 0x10262a, 0x163034, 0x1f4247, 0x2bb3a3, 0x0b1d20, 0x7fd8cf,
     0x1f4247, 0xdcefef},
    {"Heather", 0xeeeaf4, 0x2a2238, 0xfdfcff, 0xf4f1f9, 0xded6eb, 0x6b4fa3, 0xffffff, 0x5a3d99,
     0xf7f3ff, 0x2a2238},
    {"Claret", 0x2e1d22, 0xf1e4e7, 0x231519, 0x2b1a1f, 0x3d262d, 0xb0304a, 0xffffff, 0xf08aa0,
     0x3d262d, 0xf1e4e7},
    {"Slate", 0xe3e6ea, 0x1d232b, 0xf7f8fa, 0xedf0f3, 0xd2d7de, 0x4a5d73, 0xffffff, 0x2f5f8f,
     0xf7f8fa, 0x1d232b},
    {"High Contrast", 0x000000, 0xffffff, 0x000000, 0x1a1a1a, 0x000000, 0xffff00, 0x000000,
     0x00ffff, 0x000000, 0xffffff},
};

// A colour between two others; used for disabled and placeholder text.
QColor mix(const QColor& a, const QColor& b, double share) {
    // Straight mix per channel: share 0 gives a, share 1 gives b; a red of 1.0 mixed with 0.0 at
    // 0.35 gives 0.65. The result is always opaque.
    return QColor::fromRgbF(float(a.redF() * (1 - share) + b.redF() * share),
                            float(a.greenF() * (1 - share) + b.greenF() * share),
                            float(a.blueF() * (1 - share) + b.blueF() * share));
}

QPalette paletteOf(const ThemeColors& theme) {
    const QColor window(theme.window);
    const QColor text(theme.windowText);
    // QPalette(button, window) derives the 3D shades (Light, Mid, Dark, Shadow) from the button.
    QPalette palette(QColor(theme.button), window);
    // setColor without a group sets all three groups; the Disabled lines further down override
    // only that group.
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Base, QColor(theme.base));
    palette.setColor(QPalette::AlternateBase, QColor(theme.alternateBase));
    palette.setColor(QPalette::Highlight, QColor(theme.highlight));
    palette.setColor(QPalette::HighlightedText, QColor(theme.highlightedText));
    palette.setColor(QPalette::Link, QColor(theme.link));
    // Visited links are the link colour moved 35% toward the text colour.
    palette.setColor(QPalette::LinkVisited, mix(QColor(theme.link), text, 0.35));
    palette.setColor(QPalette::ToolTipBase, QColor(theme.toolTipBase));
    palette.setColor(QPalette::ToolTipText, QColor(theme.toolTipText));
    // lighter(130) makes the highlight 30% brighter.
    palette.setColor(QPalette::BrightText, QColor(theme.highlight).lighter(130));
    palette.setColor(QPalette::PlaceholderText, mix(text, QColor(theme.base), 0.45));
    // For the first theme, text 0x1e and window 0xef per channel mix at 0.55 to about 145 (0x91),
    // a mid grey.
    const QColor disabled = mix(text, window, 0.55);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, mix(QColor(theme.highlight), window, 0.5));
    return palette;
}

// The colour groups a section of a palette file sets.
QList<QPalette::ColorGroup> groupsOf(const QString& section) {
    // Section names compare without case; an unknown section gives an empty list, and
    // paletteEntries then skips the whole section.
    if (section.compare(QLatin1String("Active"), Qt::CaseInsensitive) == 0)
        return {QPalette::Active};
    if (section.compare(QLatin1String("Inactive"), Qt::CaseInsensitive) == 0)
        return {QPalette::Inactive};
    if (section.compare(QLatin1String("Disabled"), Qt::CaseInsensitive) == 0)
        return {QPalette::Disabled};
    if (section.compare(QLatin1String("Palette"), Qt::CaseInsensitive) == 0)
        return {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    return {};
}

// The colour role of an entry name, compared without regard to case.
std::optional<QPalette::ColorRole> roleOf(const QString& name) {
    // Walks the enum's key names; NoRole and NColorRoles or anything past it are skipped, so they
    // never match an entry, and the first matching key wins.
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (int i = 0; i < roles.keyCount(); ++i) {
        const auto role = QPalette::ColorRole(roles.value(i));
        if (role == QPalette::NoRole || role >= QPalette::NColorRoles)
            continue;
        if (name.compare(QLatin1String(roles.key(i)), Qt::CaseInsensitive) == 0)
            return role;
    }
    return std::nullopt;
}

QColor colorValue(const QVariant& value) {
    // A value with a comma reads as a list; a colour never has one.
    if (value.typeId() != QMetaType::QString)
        return {};
    // A name QColor does not know gives an invalid colour, which paletteEntries drops.
    return QColor::fromString(value.toString().trimmed());
}

// One entry of a palette file: a colour for a role in some colour groups.
struct PaletteEntry {
    QList<QPalette::ColorGroup> groups;
    QPalette::ColorRole role;
    QColor color;
};

// Only sections are walked, so keys outside any section are never read. Entries whose name is not
// a role or whose value is not a colour are dropped silently; a file left with none makes
// readPaletteFile fail.
QList<PaletteEntry> paletteEntries(QSettings& file) {
    QList<PaletteEntry> entries;
    for (const QString& section : file.childGroups()) {
        const QList<QPalette::ColorGroup> groups = groupsOf(section);
        if (groups.isEmpty())
            continue;
        file.beginGroup(section);
        for (const QString& name : file.childKeys()) {
            const std::optional<QPalette::ColorRole> role = roleOf(name);
            const QColor color = colorValue(file.value(name));
            if (role && color.isValid())
                entries.append({groups, *role, color});
        }
        file.endGroup();
    }
    return entries;
}

// The palette every role of a file starts from: derived from the file's Window and Button
// colours for all groups when it gives them, else Fusion's standard palette.
QPalette basePalette(const QList<PaletteEntry>& entries, const QPalette& standard) {
    QColor window;
    QColor button;
    for (const PaletteEntry& entry : entries) {
        // Only entries of the Palette section, which covers all three groups, count here; a later
        // Window or Button replaces an earlier one.
        if (entry.groups.size() < 3)
            continue;
        if (entry.role == QPalette::Window)
            window = entry.color;
        else if (entry.role == QPalette::Button)
            button = entry.color;
    }
    if (!window.isValid() && !button.isValid())
        return standard;
    // A single given colour stands for the other: Window="#2b2b2b" alone gives QPalette(#2b2b2b,
    // #2b2b2b).
    return QPalette(button.isValid() ? button : window, window.isValid() ? window : button);
}

bool hasExtension(const QString& fileName, const char* extension) {
    // The suffix is what follows the last dot, so "dark.theme.INI" gives "INI" and matches "ini".
    return QFileInfo(fileName).suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0;
}

} // namespace

bool SkinManager::ApplySkin(int skinId, const QString& customSkinFile) {
    // Without a QApplication there is no widget style or palette to set, so nothing is applied;
    // apply depends on this check having passed.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (skinId >= 1 && skinId <= BuiltInCount) {
        apply(builtInPalette(skinId), QString());
        return true;
    }
    // Only 0 reaches the file branch; negative numbers and numbers above the built-in count fail
    // here.
    if (skinId != 0 || !QFileInfo(customSkinFile).isFile())
        return false;
    if (hasExtension(customSkinFile, "ini"))
        return applyPaletteFile(customSkinFile);
    if (hasExtension(customSkinFile, "skn"))
        return applyStyleSheetFile(customSkinFile);
    return false;
}

QString SkinManager::skinName(int skinId) {
    if (skinId < 1 || skinId > BuiltInCount)
        return {};
    return QString::fromLatin1(kThemes[skinId - 1].name);
}

QPalette SkinManager::builtInPalette(int skinId) {
    if (skinId < 1 || skinId > BuiltInCount) {
        // The created style belongs to the caller and is deleted once its palette is copied;
        // without a Fusion style a default palette is returned.
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        const QPalette standard = fusion ? fusion->standardPalette() : QPalette();
        delete fusion;
        return standard;
    }
    return paletteOf(kThemes[skinId - 1]);
}

bool SkinManager::readPaletteFile(const QString& fileName, QPalette& palette) {
    if (!QFileInfo(fileName).isReadable())
        return false;
    QSettings file(fileName, QSettings::IniFormat);
    // A malformed file makes QSettings report a format error, which counts as a failed read.
    if (file.status() != QSettings::NoError)
        return false;
    const QList<PaletteEntry> entries = paletteEntries(file);
    if (entries.isEmpty())
        return false;
    // The base is made before any entry is applied; without Window or Button in the Palette
    // section it is Fusion's standard palette.
    palette = basePalette(entries, builtInPalette(0));
    // [Palette] first, so that [Active], [Inactive] and [Disabled] refine it.
    for (bool allGroups : {true, false}) {
        for (const PaletteEntry& entry : entries) {
            if ((entry.groups.size() > 1) != allGroups)
                continue;
            for (QPalette::ColorGroup group : entry.groups)
                palette.setColor(group, entry.role, entry.color);
        }
    }
    return true;
}

bool SkinManager::applyPaletteFile(const QString& fileName) {
    // The palette is only used after a successful read, so a failed file leaves the current look
    // in place.
    QPalette palette;
    if (!readPaletteFile(fileName, palette))
        return false;
    apply(palette, QString());
    return true;
}

bool SkinManager::applyStyleSheetFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    // The sheet sits over Fusion's standard palette, so colours of an earlier built-in theme do
    // not show beneath it.
    apply(builtInPalette(0), QString::fromUtf8(file.readAll()));
    return true;
}

void SkinManager::apply(const QPalette& palette, const QString& styleSheet) {
    // Not null: apply is reached only through ApplySkin, which returns early without a
    // QApplication.
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    // While a sheet is set, style() is the sheet's wrapper; without it the real style shows.
    application->setStyleSheet(QString());
    // The style is replaced only when it is not Fusion already, compared without case.
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    // The sheet before the palette: setting it repolishes every widget, which must then see
    // the new palette.
    if (!styleSheet.isEmpty())
        application->setStyleSheet(styleSheet);
    // Set after the sheet, so the widgets repolished by the sheet are painted with this palette.
    QApplication::setPalette(palette);
}
