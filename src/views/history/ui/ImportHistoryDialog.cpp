/*
 * Lists the pages kept by imports in a table filtered by kind, and lets the user view, import
 * again or delete the selected one. Each row keeps its archive id under IdRole on its first cell,
 * and selectedId reads it back, with 0 meaning nothing is selected. Every change of the filter,
 * re-import or delete ends in reload, which rebuilds the model and tries to keep the same page
 * selected. Database failures are reported through Prompts and never leave the dialog. Kinds
 * imported again accumulate in m_imported while the window is open.
 */
#include "views/history/ui/ImportHistoryDialog.h"

#include "core/Clock.h"
#include "core/Prompts.h"
#include "import/ImportPipeline.h"
#include "storage/DatePair.h"
#include "storage/DbError.h"
#include "storage/PageArchive.h"
#include "storage/TLRDB.h"
#include "views/common/ui/TableFit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Role kept clear of the display roles so the id does not show in the cell text.
constexpr int IdRole = Qt::UserRole + 1;

// The kinds a page can be kept as, with the captions of the filter.
const struct {
    TImportKind kind;
    const char* caption;
} Kinds[] = {{ikPavilion, "Pavilion"},      {ikSquad, "Squad"},  {ikNets, "Nets"},
             {ikMatch, "Match"},            {ikMatchSummary, "Match Summary"},
             {ikGround, "Ground"},          {ikClubInfo, "Club Information"},
             {ikPlayer, "Player"}};

// Linear search over Kinds; a stored kind number outside that table shows as "Unknown" instead of
// failing.
QString kindCaption(int kind) {
    for (const auto& k : Kinds) {
        if (k.kind == kind)
            return QLatin1String(k.caption);
    }
    return QStringLiteral("Unknown");
}

// Only options that were set appear: a match type of 0 or less is left out, and a page with none
// gives an empty cell.
QString optionsText(const ArchivedPage& page) {
    QStringList options;
    if (page.matchType > 0)
        options << QStringLiteral("match type %1").arg(page.matchType);
    if (page.botOpponent)
        options << QStringLiteral("bot opponent");
    if (page.netsWeek.isValid())
        options << QStringLiteral("nets week %1")
                       .arg(QLocale().toString(page.netsWeek, QLocale::ShortFormat));
    if (page.overwrite)
        options << QStringLiteral("replaced stored data");
    return options.join(QStringLiteral(", "));
}

// Always in kilobytes with one decimal in the user's locale, e.g. 1536 bytes gives "1.5 KB".
QString sizeText(qint64 bytes) {
    return QStringLiteral("%1 KB").arg(QLocale().toString(double(bytes) / 1024.0, 'f', 1));
}

} // namespace

ImportHistoryDialog::ImportHistoryDialog(TLRDB& db, SettingsStore& settings, Prompts& prompts,
                                         const Clock& clock, QWidget* parent)
    : QDialog(parent), m_db(db), m_settings(settings), m_prompts(prompts), m_clock(clock) {
    setObjectName(QStringLiteral("ImportHistoryDialog"));
    setWindowTitle(QStringLiteral("Import History"));

    m_kind = new QComboBox(this);
    m_kind->setObjectName(QStringLiteral("kindFilter"));
    // "All" carries 0, which reload passes to the archive listing as the kind.
    m_kind->addItem(QStringLiteral("All"), 0);
    for (const auto& k : Kinds)
        m_kind->addItem(QLatin1String(k.caption), int(k.kind));
    auto* kindLabel = new QLabel(QStringLiteral("&Kind:"), this);
    kindLabel->setBuddy(m_kind);

    m_model = new QStandardItemModel(0, 4, this);
    m_model->setHorizontalHeaderLabels({QStringLiteral("Imported"), QStringLiteral("Kind"),
                                        QStringLiteral("Options"), QStringLiteral("Size")});
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("pagesTable"));
    m_table->setModel(m_model);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Tab leaves the table for the buttons instead of walking its cells.
    m_table->setTabKeyNavigation(false);
    TableFit::install(m_table, TableFit::NoNameColumn, TableFit::Height::Free);
    // Lets eventFilter see the table's shortcut overrides before the table handles them.
    m_table->installEventFilter(this);

    m_view = new QPushButton(QStringLiteral("&View"), this);
    m_view->setObjectName(QStringLiteral("viewButton"));
    m_import = new QPushButton(QStringLiteral("&Import Again"), this);
    m_import->setObjectName(QStringLiteral("importButton"));
    m_delete = new QPushButton(QStringLiteral("&Delete"), this);
    m_delete->setObjectName(QStringLiteral("deleteButton"));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    m_view->setDefault(true);

    auto* filter = new QHBoxLayout;
    filter->addWidget(kindLabel);
    filter->addWidget(m_kind);
    filter->addStretch();
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_view, m_import, m_delete})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttons);
    setTabOrder(m_kind, m_table);
    setTabOrder(m_table, m_view);
    setTabOrder(m_view, m_import);
    setTabOrder(m_import, m_delete);
    setTabOrder(m_delete, close);
    resize(640, 420);

    // Connected before the first reload, so every later change of the filter lists the pages
    // again.
    connect(m_kind, &QComboBox::currentIndexChanged, this, &ImportHistoryDialog::reload);
    connect(m_view, &QPushButton::clicked, this, &ImportHistoryDialog::viewSelected);
    connect(m_import, &QPushButton::clicked, this, &ImportHistoryDialog::importSelected);
    connect(m_delete, &QPushButton::clicked, this, &ImportHistoryDialog::deleteSelected);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_table, &QTableView::doubleClicked, this, &ImportHistoryDialog::viewSelected);
    // Fills the table once at construction; this also sets the buttons' enabled state.
    reload();
}

// The table takes letters for its keyboard search, Alt with them too; the buttons' mnemonics
// must reach the buttons while the table has the focus.
bool ImportHistoryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && event->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier)) {
        // Ignoring the override leaves the key to the shortcut system, so the button's mnemonic
        // fires; returning true keeps it from the table.
        event->ignore();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ImportHistoryDialog::reload() {
    // Read before the rows are removed, since clearing the model also clears the selection.
    const qint64 selected = selectedId();
    m_model->removeRows(0, m_model->rowCount());
    QList<ArchivedPage> pages;
    try {
        pages = PageArchive(m_db.connection()).list(m_kind->currentData().toInt());
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The import history could not be read: ") + e.message());
    }
    for (const ArchivedPage& page : pages) {
        QList<QStandardItem*> row{
            new QStandardItem(DatePair::displayText(page.moment)),
            new QStandardItem(kindCaption(page.kind)), new QStandardItem(optionsText(page)),
            new QStandardItem(sizeText(page.size))};
        row[0]->setData(page.id, IdRole);
        row[3]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(row);
    }
    int current = 0;
    // When the previously selected page is gone, or nothing was selected (id 0), current stays 0
    // and the first row is chosen.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->item(r, 0)->data(IdRole).toLongLong() == selected)
            current = r;
    }
    if (m_model->rowCount() > 0)
        m_table->selectRow(current);
    updateButtons();
}

qint64 ImportHistoryDialog::selectedId() const {
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    // The selection mode is single, so the first selected row is the only one.
    return rows.isEmpty() ? 0 : m_model->item(rows.first().row(), 0)->data(IdRole).toLongLong();
}

void ImportHistoryDialog::updateButtons() {
    // The buttons depend only on whether any row exists, since reload always selects a row when
    // there is one.
    const bool any = m_model->rowCount() > 0;
    for (QPushButton* button : {m_view, m_import, m_delete})
        button->setEnabled(any);
}

void ImportHistoryDialog::viewSelected() {
    const qint64 id = selectedId();
    if (id == 0)
        return;
    QString text;
    try {
        text = PageArchive(m_db.connection()).text(id);
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The page could not be read: ") + e.message());
        return;
    }
    // A null text (not merely empty) is read as a page whose stored text could not be recovered.
    if (text.isNull()) {
        m_prompts.error(QStringLiteral("The page is damaged in the import history."));
        return;
    }
    QDialog window(this);
    window.setObjectName(QStringLiteral("PageTextWindow"));
    window.setWindowTitle(QStringLiteral("Imported Page"));
    auto* edit = new QPlainTextEdit(text, &window);
    edit->setObjectName(QStringLiteral("pageText"));
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    connect(buttons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    window.resize(720, 520);
    // Emitted before exec so a listener can reach the window while it is modal; the window lives
    // on the stack and is gone when this returns.
    Q_EMIT pageTextOpened(&window);
    window.exec();
}

// The page goes through the pipeline as the import window's OK takes it, with the options it
// was imported with and today's settings and moment; every question is the user's to answer.
void ImportHistoryDialog::importSelected() {
    const qint64 id = selectedId();
    PageArchive archive(m_db.connection());
    ArchivedPage page;
    QString text;
    try {
        // A page deleted since the list was shown makes find fail, and the call returns without a
        // message.
        if (id == 0 || !archive.find(id, page))
            return;
        text = archive.text(id);
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The page could not be read: ") + e.message());
        return;
    }
    if (text.isNull()) {
        m_prompts.error(QStringLiteral("The page is damaged in the import history."));
        return;
    }
    ImportPipeline pipeline(m_db, m_settings, m_prompts, m_clock);
    pipeline.LoadCleanedSource(text);
    pipeline.SetChosenKind(ImportKinds::FromNumber(page.kind));
    // A stored match type of 0 or less means none was given and is passed on as -1.
    pipeline.SetMatchType(page.matchType > 0 ? page.matchType : -1);
    pipeline.SetBotOpponent(page.botOpponent);
    pipeline.SetNetsWeek(page.netsWeek);
    if (!pipeline.Run(text).imported)
        return;
    for (int kind = 0; kind < ImportKinds::Count; ++kind)
        m_imported[kind] = m_imported[kind] || pipeline.ImportedKinds()[kind];
    m_prompts.information(QStringLiteral("The %1 page was imported again.")
                              .arg(kindCaption(page.kind).toLower()));
    // Lists the pages again and keeps the same page selected by its id.
    reload();
}

void ImportHistoryDialog::deleteSelected() {
    const qint64 id = selectedId();
    if (id == 0)
        return;
    if (!m_prompts.confirmDefaultNo(QStringLiteral(
            "Delete this page from the import history?\r\nWhat it stored stays, but a rebuild "
            "from the import history can no longer read it again.")))
        return;
    try {
        // A failed delete is reported, but reload still runs so the table matches what the
        // database holds.
        PageArchive(m_db.connection()).remove(id);
    } catch (const DbError& e) {
        m_prompts.error(QStringLiteral("The page could not be deleted: ") + e.message());
    }
    reload();
}
