#pragma once

#include <QStyledItemDelegate>

class SquadListModel;

// Draws the cells of the squad list: each channel in the colour the model gives it (change or
// marker), otherwise in the list's colours, or the selection's on the selected row; the text
// left-aligned with a 5-pixel margin, centred vertically and cut to fit. Shows the cell's hint
// for two seconds as a tool tip, and hides any hint over a cell without one.
class SquadCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    SquadCellDelegate(const SquadListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static constexpr int TextMargin = 5;
    static constexpr int HintMilliseconds = 2000;

private:
    const SquadListModel& m_model;
};
