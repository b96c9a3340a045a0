/*
 * Paints squad-list cells itself rather than leaving them to the style. colours() picks background
 * and text from the model's stored cell colours, the option's palette and the selected state.
 * paint() then fills the cell, draws the elided text with an optional outline, and frames the
 * selected row. The ContrastColours helpers work on 24-bit RGB, so rgbOf and colourOf convert to
 * and from QColor. helpEvent shows each cell's own tool tip and hides stale ones.
 */
#include "views/players/ui/SquadCellDelegate.h"

#include "views/players/ContrastColours.h"
#include "views/players/ui/SquadListModel.h"

#include <QAbstractItemView>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QTableView>
#include <QToolTip>

namespace {
using CC = ContrastColours;

CC::Rgb rgbOf(const QColor& colour) {
    // Drops the alpha byte: 0xff336699 becomes 0x336699.
    return CC::Rgb(colour.rgb() & 0xffffff);
}

QColor colourOf(CC::Rgb rgb) {
    // Puts a fully opaque alpha byte back, so every colour the helpers return paints opaque.
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}
} // namespace

SquadCellDelegate::SquadCellDelegate(const SquadListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

SquadCellDelegate::Drawn SquadCellDelegate::colours(const QStyleOptionViewItem& option,
                                                    const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    // The model resolves change and marker colours with the selected state; either channel may
    // come back invalid.
    const SquadListModel::CellColours stored = m_model.cellColours(index, selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    // A cell with a stored colour is drawn alike whether its row is selected or not: the
    // selection shows as a frame and never lowers the cell's contrast.
    const QColor listBackground = option.palette.color(group, QPalette::Base);
    const QColor listText = option.palette.color(group, QPalette::Text);

    Drawn drawn;
    if (stored.background.isValid() && stored.text.isValid()) {
        // A marker and a change colour are both the user's choice: both stay, and an outline
        // keeps the text readable where they clash.
        drawn.background = stored.background;
        drawn.text = stored.text;
        // Below MinimumTextContrast, the outline colour is the one strongestAgainst picks for the
        // text colour.
        if (CC::contrastRatio(rgbOf(drawn.text), rgbOf(drawn.background)) <
            CC::MinimumTextContrast)
            drawn.outline = colourOf(CC::strongestAgainst(rgbOf(drawn.text)));
    } else if (stored.background.isValid()) {
        drawn.background = stored.background;
        // Only the background is stored, so the palette's text colour is passed through
        // legibleAgainst that background.
        drawn.text = colourOf(CC::legibleAgainst(rgbOf(listText), rgbOf(drawn.background)));
    } else if (stored.text.isValid()) {
        drawn.text = stored.text;
        // Only the text is stored, so the list background is adjusted with legibleAgainst that
        // text colour instead.
        drawn.background = colourOf(CC::legibleAgainst(rgbOf(listBackground), rgbOf(drawn.text)));
    } else if (selected) {
        // The theme's selection, its text made legible where a theme pairs them poorly.
        drawn.background = option.palette.color(group, QPalette::Highlight);
        drawn.text = colourOf(CC::legibleAgainst(
            rgbOf(option.palette.color(group, QPalette::HighlightedText)),
            rgbOf(drawn.background)));
    } else {
        // The theme's own pair, as every other list of the program draws it.
        drawn.background = listBackground;
        drawn.text = listText;
    }
    if (selected)
        drawn.frame = option.palette.color(group, QPalette::Highlight);
    return drawn;
}

void SquadCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const Drawn drawn = colours(option, index);
    painter->save();
    // Clipping keeps the shifted outline copies and the frame inside this cell.
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, drawn.background);
    painter->setFont(option.font);
    // Left margin 5, right 1: a cell 100 pixels wide leaves 94 for the text, which is elided to
    // that width.
    const QRect textRect = option.rect.adjusted(TextMargin, 0, -1, 0);
    const QString text = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(),
                                                       Qt::ElideRight, textRect.width());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    // The outline is the text drawn eight times, shifted one pixel in each direction, before the
    // text itself is drawn on top in its own colour.
    if (drawn.outline.isValid()) {
        painter->setPen(drawn.outline);
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                if (dx != 0 || dy != 0)
                    painter->drawText(textRect.translated(dx, dy), flags, text);
            }
        }
    }
    painter->setPen(drawn.text);
    painter->drawText(textRect, flags, text);
    if (drawn.frame.isValid())
        drawFrame(painter, option, index, drawn.frame);
    painter->restore();
}

// The selected row is framed: a band along its top and bottom on every cell, closed on the
// first and the last column shown.
void SquadCellDelegate::drawFrame(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, const QColor& colour) {
    const QRect r = option.rect;
    // With FrameWidth 2 and a rect at top 20, height 24 (bottom 43), the bands cover rows 20 to 21
    // and 42 to 43.
    painter->fillRect(QRect(r.left(), r.top(), r.width(), FrameWidth), colour);
    painter->fillRect(QRect(r.left(), r.bottom() - FrameWidth + 1, r.width(), FrameWidth), colour);
    // Side bands need the header, so outside a QTableView only the top and bottom bands are drawn.
    const auto* view = qobject_cast<const QTableView*>(option.widget);
    if (!view)
        return;
    const QHeaderView* header = view->horizontalHeader();
    int first = -1;
    int last = -1;
    // Walks visual order, so moved columns count where they are shown and hidden ones are skipped;
    // with every column hidden, first and last stay -1 and no side band matches.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        if (first < 0)
            first = logical;
        last = logical;
    }
    if (index.column() == first)
        painter->fillRect(QRect(r.left(), r.top(), FrameWidth, r.height()), colour);
    if (index.column() == last)
        painter->fillRect(QRect(r.right() - FrameWidth + 1, r.top(), FrameWidth, r.height()),
                          colour);
}

bool SquadCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Anything but a tool tip request goes to the base class.
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString hint = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    // An empty hint hides a tip left over from another cell and passes the event on unhandled.
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Passing the cell rect hides the tip once the cursor leaves the cell; otherwise it stays for
    // HintMilliseconds.
    QToolTip::showText(event->globalPos(), hint, view->viewport(), option.rect, HintMilliseconds);
    return true;
}
