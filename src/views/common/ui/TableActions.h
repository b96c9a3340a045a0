#pragma once

#include <QObject>
#include <QString>

#include <functional>

class CsvWriter;
class Prompts;
class QAbstractItemView;
class QAction;
class QMenu;
class QModelIndex;

// "Copy" (Ctrl+C) and "Export as CSV…" for a table or a tree. TableFit installs one on every
// view it fits, so every list of the program has both:
//
// - Copy puts the selected rows, or every row when none is selected, on the clipboard as
//   tab-separated text with a header row, which spreadsheets paste as cells;
// - Export as CSV… writes the whole table into a CSV file chosen in a save dialog, which opens
//   in the folder of the last export.
//
// Both take the table as it is shown: the columns in their shown order without the hidden ones,
// the rows in their shown sort without the hidden ones, each cell's text as its delegate shows it.
//
// A view without a context menu of its own gets one with the two actions; a view whose menu is
// its actions (Qt::ActionsContextMenu) gets them at the end of it; a view that shows a QMenu of
// its own adds them with addTo().
class TableActions : public QObject {
    Q_OBJECT
public:
    // Asks for the file of an export; an empty name cancels. The default is a save dialog.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggested)>;

    // What every table shares: how the user is told of a failed export (message boxes when
    // none is given), how the file is chosen, and whether CSV files begin with a byte-order mark
    // for spreadsheets that want one.
    struct Environment {
        Prompts* prompts = nullptr;
        FileChooser chooseFile;
        bool byteOrderMark = false;
        // The folder the save dialog opens in: the folder of the last export, or the home
        // folder before the first one. folderChosen, when set, keeps it for the next start.
        QString folder;
        std::function<void(const QString& folder)> folderChosen;
    };
    static void setEnvironment(Environment environment);
    static Environment& environment();

    static TableActions* install(QAbstractItemView* view);
    static TableActions* of(const QAbstractItemView* view);

    QAction* copyAction() const { return m_copy; }
    QAction* exportAction() const { return m_export; }
    // Adds the two actions, after a separator, to a menu the view shows itself.
    void addTo(QMenu* menu) const;

    // The text Copy puts on the clipboard.
    QString copyText() const;
    // The text Export writes, before its encoding.
    QString csvText() const;

    void copy() const;
    // Writes the CSV file; false (after telling the user why) when it could not be written.
    bool exportTo(const QString& path) const;
    void exportCsv();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TableActions(QAbstractItemView* view);
    QList<int> shownColumns() const;
    bool rowHidden(int row) const;
    QList<int> shownRows() const;
    QList<int> selectedRows() const;
    void writeRows(CsvWriter& writer, const QList<int>& rows) const;
    QString cellText(const QModelIndex& index, bool& isText) const;
    void moveActionsToEnd();
    QString exportFolder() const;
    void rememberFolder(const QString& folder) const;

    QAbstractItemView* m_view;
    QAction* m_separator;
    QAction* m_copy;
    QAction* m_export;
    bool m_moving = false;
};
