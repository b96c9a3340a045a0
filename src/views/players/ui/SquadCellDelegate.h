#pragma once

#include <QColor>
#include <QStyledItemDelegate>

class SquadListModel;

// Draws the cells of the squad list: each channel in the colour the model gives it (change or
// marker), otherwise in a colour of the list's palette made legible against the other channel.
// A cell without stored colours takes the selection's colours on the selected row; a coloured
// cell keeps its colours there, and the selected row is framed in the selection colour, so that
// selecting never lowers a cell's contrast; the text left-aligned with a 5-pixel margin, centred
// vertically and ending in an ellipsis when it does not fit. Shows the cell's hint for two
// seconds as a tool tip, and hides any hint over a cell without one.
class SquadCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // The colours one cell is drawn with. When both channels carry stored colours that are
    // hard to tell apart, both stay and the text gets a thin outline that stands out from it.
    struct Drawn {
        QColor background;
        QColor text;
        QColor outline; // invalid: no outline
        QColor frame;   // the selected row's frame; invalid: not selected
    };

    SquadCellDelegate(const SquadListModel& model, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The colours of a cell drawn with the option's palette and state.
    Drawn colours(const QStyleOptionViewItem& option, const QModelIndex& index) const;

    static constexpr int TextMargin = 5;
    static constexpr int HintMilliseconds = 2000;
    static constexpr int FrameWidth = 2;

private:
    static void drawFrame(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index, const QColor& colour);

    const SquadListModel& m_model;
};
