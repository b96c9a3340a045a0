/*
 * Attaches Copy and Export as CSV actions to a table or tree view, and turns what the view shows
 * into delimited text through CsvWriter. install() makes one TableActions per view; the view owns
 * it and finds it again through a dynamic property. Both actions go through writeRows, which
 * writes a caption row and then the given rows over the shown columns, each cell as its delegate
 * displays it. Copy takes the selected rows or else all shown rows, and Export takes all shown
 * rows. The program-wide Environment supplies the prompts, the file chooser, the byte-order mark
 * and the remembered folder.
 */
#include "views/common/ui/TableActions.h"

#include "core/Prompts.h"
#include "core/ui/MessageBoxPrompts.h"
#include "model/CsvWriter.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QSaveFile>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTreeView>

#include <algorithm>

namespace {

// The dynamic property on the view that holds its TableActions.
constexpr char PropertyName[] = "longroomTableActions";

// Views other than QTableView and QTreeView have no column header here, so every model column is
// taken.
QHeaderView* columnHeader(const QAbstractItemView* view) {
    if (const auto* table = qobject_cast<const QTableView*>(view))
        return table->horizontalHeader();
    if (const auto* tree = qobject_cast<const QTreeView*>(view))
        return tree->header();
    return nullptr;
}

// Only these value types count as numbers; strings that look numeric are judged by CsvWriter in
// cellText.
bool isNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

} // namespace

void TableActions::setEnvironment(Environment environment) {
    TableActions::environment() = std::move(environment);
}

TableActions::Environment& TableActions::environment() {
    // One Environment for the whole program, created on first use; setEnvironment replaces it for
    // every view.
    static Environment shared;
    return shared;
}

TableActions* TableActions::install(QAbstractItemView* view) {
    if (!view)
        return nullptr;
    // A second install on the same view returns the existing object, so the actions are never
    // added twice.
    if (TableActions* actions = of(view))
        return actions;
    auto* actions = new TableActions(view);
    // The property stores the object as a QObject pointer, which of() casts back; the object is a
    // child of the view and is deleted with it.
    view->setProperty(PropertyName, QVariant::fromValue(static_cast<QObject*>(actions)));
    return actions;
}

TableActions* TableActions::of(const QAbstractItemView* view) {
    if (!view)
        return nullptr;
    return qobject_cast<TableActions*>(view->property(PropertyName).value<QObject*>());
}

TableActions::TableActions(QAbstractItemView* view) : QObject(view), m_view(view) {
    setObjectName(QStringLiteral("TableActions"));
    m_separator = new QAction(this);
    m_separator->setSeparator(true);
    m_copy = new QAction(QStringLiteral("Copy"), this);
    m_copy->setObjectName(QStringLiteral("TableCopy"));
    m_copy->setShortcut(QKeySequence::Copy);
    // Ctrl+C copies the rows while the view has the focus; an open cell editor keeps its own.
    m_copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_export = new QAction(QStringLiteral("Export as CSV…"), this);
    m_export->setObjectName(QStringLiteral("TableExportCsv"));
    connect(m_copy, &QAction::triggered, this, &TableActions::copy);
    connect(m_export, &QAction::triggered, this, &TableActions::exportCsv);
    // A view that already chose another context menu policy keeps it and can use addTo().
    if (view->contextMenuPolicy() == Qt::DefaultContextMenu)
        view->setContextMenuPolicy(Qt::ActionsContextMenu);
    view->addActions({m_separator, m_copy, m_export});
    // The menu of a view's actions opens from the viewport (mouse) or the view (menu key).
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
}

void TableActions::addTo(QMenu* menu) const {
    if (!menu)
        return;
    menu->addSeparator();
    menu->addAction(m_copy);
    menu->addAction(m_export);
}

bool TableActions::eventFilter(QObject* watched, QEvent* event) {
    // Only a menu built from the view's actions needs the reorder; the event is never consumed.
    if (event->type() == QEvent::ContextMenu &&
        m_view->contextMenuPolicy() == Qt::ActionsContextMenu)
        moveActionsToEnd();
    return QObject::eventFilter(watched, event);
}

// A view that adds its own actions after the fit was installed still shows Copy and Export last.
void TableActions::moveActionsToEnd() {
    const QList<QAction*> actions = m_view->actions();
    // Already in place when Export is the last action.
    if (actions.size() >= 3 && actions.last() == m_export)
        return;
    m_view->removeAction(m_separator);
    m_view->removeAction(m_copy);
    m_view->removeAction(m_export);
    m_view->addActions({m_separator, m_copy, m_export});
}

QList<int> TableActions::shownColumns() const {
    QList<int> columns;
    const QHeaderView* header = columnHeader(m_view);
    const QAbstractItemModel* model = m_view->model();
    if (!model)
        return columns;
    if (!header) {
        for (int column = 0; column < model->columnCount(m_view->rootIndex()); ++column)
            columns << column;
        return columns;
    }
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        // Visual order sets the column order: after the user drags logical column 2 to the front,
        // it comes first. Hidden sections are skipped.
        if (logical >= 0 && !header->isSectionHidden(logical))
            columns << logical;
    }
    return columns;
}

bool TableActions::rowHidden(int row) const {
    const auto* table = qobject_cast<const QTableView*>(m_view);
    const auto* tree = qobject_cast<const QTreeView*>(m_view);
    return (table && table->isRowHidden(row)) ||
           (tree && tree->isRowHidden(row, m_view->rootIndex()));
}

QList<int> TableActions::shownRows() const {
    QList<int> rows;
    const QAbstractItemModel* model = m_view->model();
    if (!model)
        return rows;
    for (int row = 0; row < model->rowCount(m_view->rootIndex()); ++row) {
        if (!rowHidden(row))
            rows << row;
    }
    return rows;
}

// The rows with a selected cell, in their shown order.
QList<int> TableActions::selectedRows() const {
    QList<int> rows;
    const QItemSelectionModel* selection = m_view->selectionModel();
    if (!selection)
        return rows;
    const QModelIndex root = m_view->rootIndex();
    for (const QModelIndex& index : selection->selectedIndexes()) {
        // Only rows directly under the root count. Three cells picked in row 4 and two in row 1
        // give 4,4,4,1,1, which are sorted and made unique to 1,4.
        if (index.parent() == root && !rowHidden(index.row()))
            rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// Numbers and dates as the delegate shows them (with the locale's separators); a text as it
// is, since the delegate puts a line separator where a text breaks its line.
QString TableActions::cellText(const QModelIndex& index, bool& isText) const {
    const QVariant value = index.data(Qt::DisplayRole);
    QString text;
    const auto* delegate =
        qobject_cast<const QStyledItemDelegate*>(m_view->itemDelegateForIndex(index));
    if (value.typeId() != QMetaType::QString && value.isValid() && delegate)
        text = delegate->displayText(value, m_view->locale());
    else
        text = value.toString();
    // A field is text only when its value has no numeric type and its text does not look like a
    // number to CsvWriter.
    isText = !isNumber(value) && !CsvWriter::looksLikeNumber(text);
    return text;
}

void TableActions::writeRows(CsvWriter& writer, const QList<int>& rows) const {
    const QAbstractItemModel* model = m_view->model();
    if (!model)
        return;
    const QList<int> columns = shownColumns();
    QStringList captions;
    for (int column : columns)
        captions << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // The caption row is written even when no row follows, so an empty table still exports its
    // headers.
    writer.addTextRow(captions);
    const QModelIndex root = m_view->rootIndex();
    for (int row : rows) {
        QList<CsvWriter::Field> fields;
        for (int column : columns) {
            CsvWriter::Field field;
            field.text = cellText(model->index(row, column, root), field.isText);
            fields << field;
        }
        writer.addRow(fields);
    }
}

QString TableActions::copyText() const {
    QList<int> rows = selectedRows();
    // With no selection, everything shown is copied.
    if (rows.isEmpty())
        rows = shownRows();
    // Spreadsheets paste tab-separated text as cells; the clipboard's lines end as the
    // platform's text does.
    CsvWriter writer(QLatin1Char('\t'), QStringLiteral("\n"));
    writeRows(writer, rows);
    return writer.text();
}

QString TableActions::csvText() const {
    CsvWriter writer;
    writeRows(writer, shownRows());
    return writer.text();
}

void TableActions::copy() const {
    QApplication::clipboard()->setText(copyText());
}

QString TableActions::exportFolder() const {
    const QString& folder = environment().folder;
    // An unset or vanished folder falls back to the home folder.
    return folder.isEmpty() || !QDir(folder).exists() ? QDir::homePath() : folder;
}

void TableActions::rememberFolder(const QString& folder) const {
    Environment& shared = environment();
    shared.folder = folder;
    if (shared.folderChosen)
        shared.folderChosen(folder);
}

bool TableActions::exportTo(const QString& path) const {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        CsvWriter writer;
        writeRows(writer, shownRows());
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves any earlier file untouched.
        file.write(writer.utf8(environment().byteOrderMark));
        if (file.commit())
            return true;
    }
    const QString text = QStringLiteral("The table could not be saved as %1: %2")
                             .arg(QDir::toNativeSeparators(path), file.errorString());
    // The failure is reported through the shared prompts when they are set, and otherwise through
    // a message box over the view's window.
    if (Prompts* prompts = environment().prompts) {
        prompts->error(text);
    } else {
        MessageBoxPrompts boxes(m_view->window());
        boxes.error(text);
    }
    return false;
}

void TableActions::exportCsv() {
    QString name = m_view->objectName();
    if (name.isEmpty())
        name = QStringLiteral("table");
    // A view named "TableMatches" suggests TableMatches.csv in the remembered folder; an unnamed
    // one suggests table.csv.
    const QString suggested = QDir(exportFolder()).filePath(name + QStringLiteral(".csv"));
    const FileChooser& choose = environment().chooseFile;
    const QString path =
        choose ? choose(m_view->window(), suggested)
               : QFileDialog::getSaveFileName(m_view->window(), QStringLiteral("Export as CSV"),
                                              suggested,
                                              QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty())
        return;
    // The folder is remembered only after a successful write, and is passed to folderChosen when
    // that is set.
    if (exportTo(path))
        rememberFolder(QFileInfo(path).absolutePath());
}
