#pragma once

#include "views/common/ui/TableActions.h"

#include <QObject>

class QAbstractItemView;
class QHeaderView;

// Sizes a table or a tree to what it shows. Every list and table of the program installs one,
// so they all behave alike:
//
// - each shown column is as wide as its widest cell or its caption, whichever is wider, so a
//   figure is never cut;
// - the name column, when the view has one, is at most NameMaxWidth wide; it takes the width
//   the other columns leave over, so the spare room goes to the names and not to the last
//   column;
// - a cell cut short (a name past the maximum, a view narrower than its columns) shows its whole
//   text as a tool tip, unless the cell has a tool tip of its own;
// - a view of FitRowsUpTo rows or fewer is exactly as tall as its rows, header and frame: it
//   shows them all without an inner scroll bar and takes no more height than that. A longer view
//   is free to take whatever height its layout gives it. A view whose height the user sets
//   (one side of a splitter) is installed with Height::Free and keeps the height it is given.
//
// The fit follows the view: it sizes again, once per turn of the event loop, when the model's
// rows, data or layout change, when columns are shown or hidden and when the view is resized.
// refit() sizes at once.
//
//     TableFit::install(m_list, NameColumn);  // once, after the view has its model
//
// The fit installs TableActions on the view too: "Copy" (Ctrl+C) and "Export as CSV…".
//
// The view owns its fit; the columns' resize modes become Interactive (the user may still drag
// a column; the next change of the content sizes it again).
class TableFit : public QObject {
    Q_OBJECT
public:
    static constexpr int NoNameColumn = -1;
    static constexpr int NameMaxWidth = 260;
    static constexpr int FitRowsUpTo = 12;

    enum class Height { FitShort, Free };

    // Fits the view now and from now on. Installing twice returns the first fit with the new
    // name column and height rule.
    static TableFit* install(QAbstractItemView* view, int nameColumn = NoNameColumn,
                             Height height = Height::FitShort);
    // The fit installed on the view; null when there is none.
    static TableFit* of(const QAbstractItemView* view);

    // Sizes the columns and, for a short view, its height, at once.
    void refit();
    // The width a column's content asks for (its widest cell or caption), before the maximum of
    // the name column and the spare width.
    int contentWidth(int column) const;
    // The height that shows every row of the view without scrolling.
    int heightForAllRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TableFit(QAbstractItemView* view, int nameColumn, Height height);
    QHeaderView* header() const;
    int rowCount() const;
    void refitLater();
    void fitColumns();
    void fitHeight();
    bool showCutText(QEvent* event);

    QAbstractItemView* m_view;
    int m_nameColumn;
    Height m_height;
    bool m_pending = false;
    bool m_fitting = false;
};
