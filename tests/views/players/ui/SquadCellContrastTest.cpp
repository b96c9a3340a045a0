#include "PlayersPageFixture.h"

#include "shell/ui/SkinManager.h"
#include "storage/ResultCode.h"
#include "views/players/ContrastColours.h"
#include "views/players/ui/SquadCellDelegate.h"

#include <QStyleOptionViewItem>

#include <algorithm>
#include <string>

namespace {

using CC = ContrastColours;

// The squad list's cells in every built-in theme, selected and not, with both "Highlight"
// settings: wherever a cell carries one stored colour (change or marker), the channel without
// one is chosen to read against it.
class SquadCellContrastTest : public PlayersPageFixture {
protected:
    void SetUp() override {
        PlayersPageFixture::SetUp();
        // Ab De Villiers has no changes and a marker on five skills; John Smith has changes
        // and no markers, so every coloured cell below carries one stored colour.
        for (int skill = 1; skill <= 5; ++skill)
            EXPECT_EQ(db.lr.SavePlayerMarker(102, skill, skill), ResultCode::Ok);
    }

    SquadCellDelegate* delegate() const {
        return qobject_cast<SquadCellDelegate*>(table()->itemDelegate());
    }

    SquadCellDelegate::Drawn drawn(const QModelIndex& index, bool selected) const {
        QStyleOptionViewItem option;
        option.initFrom(table()->viewport());
        option.palette = table()->palette();
        option.state |= QStyle::State_Enabled;
        if (selected)
            option.state |= QStyle::State_Selected;
        option.rect = table()->visualRect(index);
        return delegate()->colours(option, index);
    }

    static double ratio(const SquadCellDelegate::Drawn& d) {
        return CC::contrastRatio(d.text.rgb() & 0xffffff, d.background.rgb() & 0xffffff);
    }
};

TEST_F(SquadCellContrastTest, OneStoredColourIsReadableInEveryThemeAndOnSelectedRows) {
    open();
    ASSERT_TRUE(delegate());
    int checked = 0;
    for (int theme = 1; theme <= SkinManager::BuiltInCount; ++theme) {
        table()->setPalette(SkinManager::builtInPalette(theme));
        for (int highlight : {0, 1}) {
            settings.Highlight = highlight;
            page->setSettings(settings);
            for (int playerId : {101, 102}) {
                for (int column = 1; column < C::Count; ++column) {
                    const QModelIndex index = cell(playerId, column);
                    for (bool selected : {false, true}) {
                        const SquadListModel::CellColours stored =
                            model()->cellColours(index, selected);
                        if (stored.background.isValid() == stored.text.isValid())
                            continue;
                        const SquadCellDelegate::Drawn d = drawn(index, selected);
                        // The stored colour stays on its channel.
                        if (stored.background.isValid())
                            EXPECT_EQ(d.background, stored.background);
                        else
                            EXPECT_EQ(d.text, stored.text);
                        EXPECT_GE(ratio(d), CC::MinimumTextContrast)
                            << SkinManager::skinName(theme).toStdString() << ", highlight "
                            << highlight << ", player " << playerId << ", column " << column
                            << (selected ? ", selected" : "");
                        EXPECT_FALSE(d.outline.isValid());
                        ++checked;
                    }
                }
            }
        }
    }
    // 4 changes and 5 markers, two channels, selected and not, in 12 themes.
    EXPECT_EQ(checked, 12 * 2 * 2 * 9);
}

// Selecting a row lowers no cell's contrast, in any theme: a cell with a stored colour keeps the
// very colours it has unselected, the other cells take the selection's pair made legible, and
// the row shows its selection as a frame in the selection colour.
TEST_F(SquadCellContrastTest, ASelectedRowKeepsEveryCellReadableInEveryTheme) {
    settings.IncreaseColor = 0x0000FF00; // lime, on a dark green selection in some themes
    open();
    ASSERT_TRUE(delegate());
    int checked = 0;
    for (int theme = 1; theme <= SkinManager::BuiltInCount; ++theme) {
        const QPalette palette = SkinManager::builtInPalette(theme);
        table()->setPalette(palette);
        for (int highlight : {0, 1}) {
            settings.Highlight = highlight;
            page->setSettings(settings);
            for (int playerId : {101, 102}) {
                for (int column = 0; column < C::Count; ++column) {
                    const QModelIndex index = cell(playerId, column);
                    const SquadCellDelegate::Drawn plain = drawn(index, false);
                    const SquadCellDelegate::Drawn chosen = drawn(index, true);
                    const std::string where = SkinManager::skinName(theme).toStdString() +
                                              ", highlight " + std::to_string(highlight) +
                                              ", player " + std::to_string(playerId) +
                                              ", column " + std::to_string(column);
                    const SquadListModel::CellColours stored = model()->cellColours(index, false);
                    if (stored.background.isValid() || stored.text.isValid()) {
                        EXPECT_EQ(chosen.background, plain.background) << where;
                        EXPECT_EQ(chosen.text, plain.text) << where;
                    } else {
                        EXPECT_EQ(chosen.background, palette.color(QPalette::Normal, QPalette::Highlight)) << where;
                    }
                    if (!chosen.outline.isValid()) {
                        EXPECT_GE(ratio(chosen), CC::MinimumTextContrast) << where;
                    }
                    EXPECT_GE(ratio(chosen), std::min(ratio(plain), CC::MinimumTextContrast))
                        << where;
                    EXPECT_EQ(chosen.frame, palette.color(QPalette::Normal, QPalette::Highlight)) << where;
                    EXPECT_FALSE(plain.frame.isValid()) << where;
                    ++checked;
                }
            }
        }
    }
    EXPECT_EQ(checked, 12 * 2 * 2 * C::Count);

    // On screen: the selected row's coloured cell keeps its stored background, framed.
    table()->setPalette(SkinManager::builtInPalette(1));
    settings.Highlight = 0;
    page->setSettings(settings);
    select(101);
    const QModelIndex rating = cell(101, C::Rating);
    ASSERT_TRUE(model()->cellColours(rating, true).background.isValid());
    EXPECT_EQ(background(rating), model()->cellColours(rating, true).background);
    const QImage image = table()->viewport()->grab().toImage();
    const QRect rect = table()->visualRect(rating);
    EXPECT_EQ(image.pixelColor(rect.center().x(), rect.top()),
              table()->palette().color(QPalette::Normal, QPalette::Highlight));
    EXPECT_EQ(image.pixelColor(rect.center().x(), rect.bottom()),
              table()->palette().color(QPalette::Normal, QPalette::Highlight));
}

TEST_F(SquadCellContrastTest, ClashingStoredColoursStayAndTheTextGetsAnOutline) {
    // A yellow marker on John Smith's batting, which went down in lime.
    settings.DecreaseColor = 0x0000FF00;
    settings.Highlight = 1;
    ASSERT_EQ(db.lr.SavePlayerMarker(101, 2, 3), ResultCode::Ok);
    open();
    const SquadCellDelegate::Drawn d = drawn(cell(101, C::Batting), true);
    EXPECT_EQ(d.background, ColorButton::toQColor(settings.markers.at(2).color));
    EXPECT_EQ(d.text, QColor(0, 255, 0));
    ASSERT_TRUE(d.outline.isValid());
    EXPECT_GE(CC::contrastRatio(d.outline.rgb() & 0xffffff, d.text.rgb() & 0xffffff),
              CC::MinimumTextContrast);
    // Both colours are on screen, the outline too.
    EXPECT_EQ(background(cell(101, C::Batting)), d.background);
    EXPECT_TRUE(textDrawnIn(cell(101, C::Batting), d.text));
    EXPECT_TRUE(textDrawnIn(cell(101, C::Batting), d.outline));
    // Cells with the theme's own pair draw as the theme does, no outline.
    const SquadCellDelegate::Drawn plain = drawn(cell(101, C::Age), false);
    EXPECT_EQ(plain.background, table()->palette().color(QPalette::Base));
    EXPECT_EQ(plain.text, table()->palette().color(QPalette::Text));
    EXPECT_FALSE(plain.outline.isValid());
}

TEST_F(SquadCellContrastTest, ClippedTextsEndInAnEllipsis) {
    open();
    table()->horizontalHeader()->resizeSection(C::Name, 45);
    const QModelIndex name = cell(102, C::Name);
    table()->scrollTo(name);
    // A text cut at the cell's edge would run into its last pixels; an elided one ends in "..."
    // inside the cell and leaves them to the background.
    const QImage image = table()->viewport()->grab().toImage();
    const QRect rect = table()->visualRect(name);
    const QColor base = table()->palette().color(QPalette::Base);
    bool inkAtEdge = false;
    bool inkInside = false;
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            if (image.pixelColor(x, y) == base)
                continue;
            (x >= rect.right() - 1 ? inkAtEdge : inkInside) = true;
        }
    }
    EXPECT_TRUE(inkInside);
    EXPECT_FALSE(inkAtEdge);
}

} // namespace
