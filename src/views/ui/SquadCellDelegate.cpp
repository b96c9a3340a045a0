/*
 * Paints the squad list's cells and shows their hints. paint asks the model's cellColours for each
 * cell's background and text colours and falls back on the view's palette for any colour left
 * invalid. helpEvent shows the cell's ToolTipRole text for HintMilliseconds.
 */
#include "views/ui/SquadCellDelegate.h"

#include "views/ui/SquadListModel.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

SquadCellDelegate::SquadCellDelegate(const SquadListModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model) {}

void SquadCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const SquadListModel::CellColours colours = m_model.cellColours(index, selected);
    // A disabled view takes its palette fallbacks from the Disabled group.
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QColor background =
        colours.background.isValid()
            ? colours.background
            : option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    const QColor text =
        colours.text.isValid()
            ? colours.text
            : option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    // save and restore keep this cell's pen and font from reaching the next cell. The clip cuts
    // text that is too long at the cell's edge.
    painter->save();
    painter->setClipRect(option.rect);
    painter->fillRect(option.rect, background);
    painter->setPen(text);
    painter->setFont(option.font);
    // Only the left edge is inset; the text may run to the right border, where the clip cuts it.
    const QRect textRect = option.rect.adjusted(TextMargin, 0, 0, 0);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

bool SquadCellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                  const QStyleOptionViewItem& option, const QModelIndex& index) {
    // Events other than tool-tip requests, or calls without an event or view, keep the base
    // behaviour.
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString hint = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    if (hint.isEmpty()) {
        // Hides a tip still showing from another cell. Returning false tells the view that the
        // event was not handled.
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Passing the cell's rect closes the tip as soon as the mouse leaves the cell.
    QToolTip::showText(event->globalPos(), hint, view->viewport(), option.rect, HintMilliseconds);
    return true;
}
