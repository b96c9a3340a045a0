/*
 * Sizes a table's or tree's columns to their content and, unless told otherwise, fixes the view's
 * height to show every row. install() creates one TableFit per view, kept in a dynamic property,
 * and also installs TableActions on that view. Model signals, header count changes, sections being
 * hidden or shown, and the view's resize, show, font and style events all lead to refitLater,
 * which queues one refit. refit runs fitColumns and then fitHeight under m_fitting, so their own
 * resizes do not start another. Hovering a cut-off cell shows its whole text as a tool tip.
 */
#include "views/common/ui/TableFit.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTableView>
#include <QToolTip>
#include <QTreeView>

namespace {
constexpr char PropertyName[] = "longroomTableFit";
} // namespace

TableFit* TableFit::install(QAbstractItemView* view, int nameColumn, Height height) {
    if (!view)
        return nullptr;
    // Installing again only updates the name column and the height mode, and refits at once.
    if (TableFit* fit = of(view)) {
        fit->m_nameColumn = nameColumn;
        fit->m_height = height;
        fit->refit();
        return fit;
    }
    auto* fit = new TableFit(view, nameColumn, height);
    view->setProperty(PropertyName, QVariant::fromValue(static_cast<QObject*>(fit)));
    fit->refit();
    return fit;
}

TableFit* TableFit::of(const QAbstractItemView* view) {
    if (!view)
        return nullptr;
    return qobject_cast<TableFit*>(view->property(PropertyName).value<QObject*>());
}

TableFit::TableFit(QAbstractItemView* view, int nameColumn, Height height)
    : QObject(view), m_view(view), m_nameColumn(nameColumn), m_height(height) {
    setObjectName(QStringLiteral("TableFit"));
    QHeaderView* columns = header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    // Hiding a column resizes it to 0 and showing it resizes it back; a drag by the user is
    // left alone until the content changes.
    connect(columns, &QHeaderView::sectionResized, this, [this](int, int before, int after) {
        // Ignored while fitting, because resizeSection here emits this signal too.
        if (!m_fitting && (before == 0 || after == 0))
            refitLater();
    });
    connect(columns, &QHeaderView::sectionCountChanged, this, &TableFit::refitLater);
    // The model present at construction is the one whose changes are followed.
    if (QAbstractItemModel* model = view->model()) {
        connect(model, &QAbstractItemModel::modelReset, this, &TableFit::refitLater);
        connect(model, &QAbstractItemModel::rowsInserted, this, &TableFit::refitLater);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &TableFit::refitLater);
        connect(model, &QAbstractItemModel::dataChanged, this, &TableFit::refitLater);
        connect(model, &QAbstractItemModel::layoutChanged, this, &TableFit::refitLater);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &TableFit::refitLater);
    }
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    // Every fitted table copies and exports its rows alike.
    TableActions::install(view);
}

QHeaderView* TableFit::header() const {
    if (auto* table = qobject_cast<QTableView*>(m_view))
        return table->horizontalHeader();
    // Any view that is not a QTableView is treated as a QTreeView.
    return static_cast<QTreeView*>(m_view)->header();
}

int TableFit::rowCount() const {
    QAbstractItemModel* model = m_view->model();
    return model ? model->rowCount(m_view->rootIndex()) : 0;
}

void TableFit::refitLater() {
    // Many signals in one pass of the event loop collapse into a single queued refit.
    if (m_pending)
        return;
    m_pending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pending = false;
            refit();
        },
        Qt::QueuedConnection);
}

void TableFit::refit() {
    // Also guards against reentry from resize events raised by the fit itself; a view without a
    // model is left alone.
    if (m_fitting || !m_view->model())
        return;
    m_fitting = true;
    fitColumns();
    fitHeight();
    m_fitting = false;
}

int TableFit::contentWidth(int column) const {
    // The wider of the cells' size hint and the header caption's.
    return qMax(m_view->sizeHintForColumn(column), header()->sectionSizeHint(column));
}

void TableFit::fitColumns() {
    QHeaderView* columns = header();
    int used = 0;
    for (int column = 0; column < columns->count(); ++column) {
        if (columns->isSectionHidden(column))
            continue;
        int width = contentWidth(column);
        if (column == m_nameColumn)
            width = qMin(width, NameMaxWidth);
        columns->resizeSection(column, width);
        used += width;
    }
    // Any width left in the viewport goes to the name column: with a viewport of 600 and columns
    // of 120, 80 and 80, the name column grows from 120 to 440.
    const int spare = m_view->viewport()->width() - used;
    if (m_nameColumn >= 0 && m_nameColumn < columns->count() &&
        !columns->isSectionHidden(m_nameColumn) && spare > 0)
        columns->resizeSection(m_nameColumn, columns->sectionSize(m_nameColumn) + spare);
}

int TableFit::heightForAllRows() const {
    // Counted from the frame on both sides, the header when shown, and every row.
    int height = 2 * m_view->frameWidth();
    QHeaderView* columns = header();
    if (!columns->isHidden())
        height += qMax(columns->height(), columns->sizeHint().height());
    if (auto* table = qobject_cast<QTableView*>(m_view)) {
        // A table's vertical header length is the sum of its row heights.
        height += table->verticalHeader()->length();
    } else {
        QAbstractItemModel* model = m_view->model();
        for (int row = 0; row < rowCount(); ++row) {
            const QModelIndex index = model->index(row, 0, m_view->rootIndex());
            const int shown = m_view->visualRect(index).height();
            // A row not yet laid out has an empty rect, so its size hint stands in.
            height += shown > 0 ? shown : m_view->sizeHintForRow(row);
        }
    }
    // Columns wider than the view bring a horizontal scroll bar, which takes its height.
    if (columns->length() > m_view->width() - 2 * m_view->frameWidth())
        height += m_view->horizontalScrollBar()->sizeHint().height();
    return height;
}

void TableFit::fitHeight() {
    if (m_height == Height::Free)
        return;
    if (rowCount() > FitRowsUpTo) {
        // Past FitRowsUpTo rows the view scrolls instead: a fixed height set earlier is lifted,
        // and other limits are kept.
        if (m_view->minimumHeight() == m_view->maximumHeight()) {
            m_view->setMinimumHeight(0);
            m_view->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        return;
    }
    const int height = heightForAllRows();
    // The height is set only when it differs, so the fit does not raise a needless resize.
    if (m_view->minimumHeight() != height || m_view->maximumHeight() != height)
        m_view->setFixedHeight(height);
}

bool TableFit::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        if (!m_fitting)
            refitLater();
        break;
    case QEvent::ToolTip:
        // A tool tip handled here is consumed; others go on to the view.
        if (watched == m_view->viewport() && showCutText(event))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A cell narrower than its text, without a tool tip of its own, shows its whole text.
bool TableFit::showCutText(QEvent* event) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = m_view->visualRect(index);
    // The cell's size hint, set against its shown width, decides whether the text is cut.
    if (text.isEmpty() || m_view->sizeHintForIndex(index).width() <= cell.width())
        return false;
    QToolTip::showText(help->globalPos(), text, m_view->viewport(), cell);
    return true;
}
