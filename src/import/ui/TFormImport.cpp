/*
 * Runs the import window. The user brings in a page by pasting, copying it from a browser, opening
 * a file or dropping one, and ImportPipeline cleans and recognises it. LoadSource puts the cleaned
 * source into the Source memo at once, while the Data view draws it on the next event-loop turn
 * through a zero-interval single-shot timer. m_pendingPage holds the page until then, and
 * DropPendingPage cancels it. OK passes the chosen options and the memo text to the pipeline's
 * Run, then asks whether to import again. SetBusy disables everything that could start another
 * import, and m_canClose keeps the window open until CloseWindow runs.
 */
#include "import/ui/TFormImport.h"

#include "core/Prompts.h"
#include "storage/DbError.h"
#include "storage/SettingsStore.h"
#include "import/BrowserPages.h"
#include "import/ImportMessages.h"
#include "import/ImportPipeline.h"
#include "import/PageDisplay.h"
#include "import/PageFile.h"
#include "import/PageImporter.h"
#include "import/THyperParse.h"
#include "import/ui/ImportDocumentView.h"
#include "import/ui/TFormBrowserSelect.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <new>

namespace {

// Positions matter: LoadSource selects an entry by ProposedMatchType and OK passes the current
// index to SetMatchType, so an entry's position is the number the pipeline receives.
const char* const MatchTypeNames[] = {"Unknown",     "Friendly", "Cup",          "One Day",
                                      "First Class", "Twenty20", "Twenty20 Frd", "FC Friendly"};

// Names the widget and returns it, so that creating and naming a control fit in one expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

} // namespace

TFormImport::TFormImport(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                         BrowserPages* browsers, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_prompts(prompts), m_browsers(browsers),
      m_pipeline(std::make_unique<ImportPipeline>(db, settings, prompts, clock)) {
    setObjectName(QStringLiteral("TFormImport"));
    setWindowTitle(QStringLiteral("Import"));
    setModal(true);
    BuildControls();
    ConnectControls();
    // The pipeline calls back into the window to mark a title in the Data view and to move the
    // progress gauge.
    m_pipeline->SetMarkTitle([this](const QString& title) { m_browser->MarkText(title); });
    m_pipeline->SetProgress([this](qint64 done, qint64 total) { ShowProgress(done, total); });
    resize(820, 640);
}

TFormImport::~TFormImport() = default;

TImportKind TFormImport::ChosenKind() const {
    return m_pipeline->ChosenKind();
}

void TFormImport::SetChosenKind(TImportKind kind) {
    m_pipeline->SetChosenKind(kind);
}

const std::array<bool, ImportKinds::Count>& TFormImport::ImportedKinds() const {
    return m_pipeline->ImportedKinds();
}

void TFormImport::BuildControls() {
    m_menuButton = named(new QToolButton(this), "bsSkinMenuButton1");
    // Clicking the button's main part runs the current action. Choosing a menu item only changes
    // which action that is, through SetSourceAction, and does not run it.
    m_menuButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* menu = new QMenu(m_menuButton);
    QAction* pasteItem = menu->addAction(QStringLiteral("Paste"));
    pasteItem->setObjectName(QStringLiteral("MenuItemPaste"));
    QAction* copyItem = menu->addAction(QStringLiteral("Copy From Browser"));
    copyItem->setObjectName(QStringLiteral("MenuItemCopyFromIE"));
    m_menuButton->setMenu(menu);
    connect(pasteItem, &QAction::triggered, this, [this] { SetSourceAction(SourceAction::Paste); });
    connect(copyItem, &QAction::triggered, this,
            [this] { SetSourceAction(SourceAction::CopyFromIE); });
    m_pasteButton = named(new QPushButton(QStringLiteral("Paste"), this), "bsSkinButtonPaste");
    m_copyButton =
        named(new QPushButton(QStringLiteral("Copy From Browser"), this), "bsSkinButton1");
    // Saved page files: the way in where no browser can be read.
    m_openButton =
        named(new QPushButton(QStringLiteral("Open Page\u2026"), this), "ButtonOpenPage");
    m_kindLabel = named(new QLabel(this), "LabelDetectedKind");
    // A member function object, so the Open button's handler calls whatever chooser is set. An
    // empty file name from a cancelled dialog opens nothing.
    m_chooseFile = [](QWidget* parent) {
        return QFileDialog::getOpenFileName(parent, QStringLiteral("Open Page"), QString(),
                                            QStringLiteral("Web pages (*.html *.htm);;All files (*)"));
    };

    m_matchTypes = named(new QComboBox(this), "bsSkinComboBoxMatchTypes");
    m_matchTypes->setPlaceholderText(QStringLiteral("Match Type"));
    m_botOpponent = named(new QCheckBox(QStringLiteral("Bot Opponent"), this),
                          "bsSkinCheckRadioBoxBotOpponent");
    m_netsWeeks = named(new QComboBox(this), "bsSkinComboBoxNetsWeeks");
    m_netsWeeks->setPlaceholderText(QStringLiteral("Training Week"));
    m_gauge = named(new QProgressBar(this), "bsSkinGauge1");
    m_gauge->setRange(0, 100);
    m_gauge->setTextVisible(false);
    m_gauge->setMaximumWidth(160);
    // The gauge is only visible while SetBusy(true) is in force.
    m_gauge->hide();

    auto* top = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{
             m_menuButton, m_pasteButton, m_copyButton, m_openButton, m_matchTypes, m_botOpponent,
             m_netsWeeks})
        top->addWidget(widget);
    top->addStretch();
    top->addWidget(m_kindLabel);
    top->addWidget(m_gauge);

    m_pages = named(new QTabWidget(this), "bsSkinPageControl1");
    m_browser = new ImportDocumentView(this);
    m_memo = named(new QPlainTextEdit(this), "bsSkinMemo21");
    m_pages->addTab(m_browser, QStringLiteral("Data"));
    m_pages->addTab(m_memo, QStringLiteral("Source"));
    // Files dropped anywhere on the window are opened as pages, not pasted into the memo.
    setAcceptDrops(true);
    m_memo->setAcceptDrops(false);
    m_browser->setAcceptDrops(false);

    m_ok = named(new QPushButton(QStringLiteral("&Ok"), this), "bsSkinButtonOK");
    m_cancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "bsSkinButtonCancel");
    // With auto-default off, neither button becomes the default button, so Enter in a field does
    // not press OK or Cancel.
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);

    m_pasteShortcut = named(new QShortcut(this), "bsBusinessSkinForm1ShortCut");
    // Ctrl+V and Shift+Insert both paste; eventFilter compares presses against this same key list.
    m_pasteShortcut->setKeys(
        {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)});
    m_browserSelect = new TFormBrowserSelect(m_prompts, this);
    m_pageTimer = new QTimer(this);
    m_pageTimer->setSingleShot(true);
    // A zero interval fires once control returns to the event loop, which is when ShowPendingPage
    // draws the waiting page.
    m_pageTimer->setInterval(0);
}

void TFormImport::ConnectControls() {
    // The menu button's main part runs the action last chosen from its menu or set by Reset.
    connect(m_menuButton, &QToolButton::clicked, this, &TFormImport::RunSourceAction);
    connect(m_pasteButton, &QPushButton::clicked, this, &TFormImport::Paste);
    connect(m_copyButton, &QPushButton::clicked, this, &TFormImport::CopyFromIE);
    connect(m_openButton, &QPushButton::clicked, this, [this] {
        const QString file = m_chooseFile ? m_chooseFile(this) : QString();
        if (!file.isEmpty())
            OpenPageFile(file);
    });
    connect(m_pasteShortcut, &QShortcut::activated, this, &TFormImport::Paste);
    connect(m_ok, &QPushButton::clicked, this, &TFormImport::bsSkinButtonOKClick);
    connect(m_cancel, &QPushButton::clicked, this, &TFormImport::bsSkinButtonCancelClick);
    connect(m_pageTimer, &QTimer::timeout, this, &TFormImport::ShowPendingPage);
    // Text boxes claim the paste keys before the window's shortcut sees them.
    m_memo->installEventFilter(this);
    m_browser->installEventFilter(this);
}

bool TFormImport::eventFilter(QObject* watched, QEvent* event) {
    // Only key events concern the filter; everything else goes on as usual.
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The combination includes modifiers, so it can be compared with the shortcut's key sequences.
    const QKeySequence pressed(key->keyCombination());
    if (!m_pasteShortcut->keys().contains(pressed))
        return QDialog::eventFilter(watched, event);
    // The box keeps the key from the shortcut, then hands its press to the window's Paste.
    event->accept();
    // Paste runs only on the press and not on the override, so one key stroke loads once, and not
    // while the window is busy.
    if (event->type() == QEvent::KeyPress && m_pasteShortcut->isEnabled())
        Paste();
    return true;
}

void TFormImport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window; only
    // a show by the program starts a fresh session.
    if (event->spontaneous())
        return;
    m_pipeline->ClearImportedKinds();
    // m_cancelled stays true unless OK finishes an import and closes the window; m_canClose false
    // blocks every close until CloseWindow.
    m_cancelled = true;
    m_canClose = false;
    Reset();
    // A page handed in before showing is loaded after Reset has emptied the window, then forgotten
    // so a later show does not load it again.
    if (!m_pageOnShow.isEmpty()) {
        const QString page = m_pageOnShow;
        m_pageOnShow.clear();
        LoadSource(page);
    }
}

void TFormImport::OpenPageFile(const QString& fileName) {
    QString text;
    QString error;
    // On failure the reader's error is shown and the window keeps what it had.
    if (!PageFile::Read(fileName, text, error)) {
        m_prompts.error(error);
        return;
    }
    LoadSource(text);
}

void TFormImport::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // A drag is accepted only for a local file while OK is enabled, which excludes the time a page
    // is loading or an import is running.
    if (!urls.isEmpty() && urls.first().isLocalFile() && m_ok->isEnabled())
        event->acceptProposedAction();
}

void TFormImport::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first dropped URL is opened; the others are ignored.
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    OpenPageFile(urls.first().toLocalFile());
}

// The kind is shown as soon as a page is in, so the user sees before OK what it will be
// imported as.
void TFormImport::ShowDetectedKind(TImportKind kind, bool loaded) {
    m_kindLabel->setText(!loaded ? QString()
                                 : QStringLiteral("This page is: ") + ImportMessages::KindFound(kind));
}

TImportKind TFormImport::Recognise(const QString& text) {
    // Empty or oversize text is reported as ikNone without being loaded.
    if (text.isEmpty() || text.size() > THyperParse::MaxSourceLength)
        return ikNone;
    TImportKind kind = ikNone;
    try {
        // The pipeline loads the text only to learn its kind, and ClearPage then drops it; running
        // out of memory also gives ikNone.
        kind = m_pipeline->LoadSource(text);
    } catch (const std::bad_alloc&) {
        kind = ikNone;
    }
    m_pipeline->ClearPage();
    return kind;
}

void TFormImport::closeEvent(QCloseEvent* event) {
    // Closing through the title bar is ignored until CloseWindow sets m_canClose. It takes the
    // Cancel path instead, and only when Cancel is enabled, so nothing closes while busy.
    if (m_canClose) {
        QDialog::closeEvent(event);
        return;
    }
    event->ignore();
    if (m_cancel->isEnabled())
        bsSkinButtonCancelClick();
}

void TFormImport::reject() {
    // Escape arrives here and follows the same rule as closeEvent.
    if (m_canClose)
        QDialog::reject();
    else if (m_cancel->isEnabled())
        bsSkinButtonCancelClick();
}

void TFormImport::CloseWindow(int result) {
    // A waiting page is dropped so the timer cannot fire into a closed window.
    DropPendingPage();
    m_canClose = true;
    QDialog::done(result);
}

void TFormImport::Reset() {
    // Returns the window to its empty state for the chosen kind. Options are refilled, the caption
    // comes from the kind, the first tab is shown, no page is left in the memo, the view or the
    // pipeline, and the button's action is restored from PasteID.
    FillOptionLists();
    const QString caption = ImportKinds::WindowCaption(ChosenKind());
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Import") : caption);
    ShowOptionsFor(ChosenKind());
    ShowDetectedKind(ikNone, false);
    m_pages->setCurrentIndex(0);
    m_memo->clear();
    DropPendingPage();
    m_browser->clear();
    m_browser->MarkText({});
    bool copyFromBrowser = false;
    try {
        // "1" means Copy From Browser; any other value, or none, means Paste.
        copyFromBrowser = m_settings.text(SettingsKeys::PasteID) == QLatin1String("1");
    } catch (const DbError&) {
        // Only the button's first action depends on it; a database that cannot be read is
        // reported by the import itself.
    }
    SetSourceAction(copyFromBrowser ? SourceAction::CopyFromIE : SourceAction::Paste);
    // The plain Paste button stays hidden; the menu button offers both actions.
    m_pasteButton->hide();
    m_menuButton->show();
    m_pipeline->ClearPage();
}

void TFormImport::FillOptionLists() {
    m_matchTypes->clear();
    for (const char* name : MatchTypeNames)
        m_matchTypes->addItem(QLatin1String(name));
    // An index of -1 selects nothing, so the placeholder shows until a type is chosen or proposed.
    m_matchTypes->setCurrentIndex(-1);
    m_netsWeeks->clear();
    for (const NetsWeek& week : m_pipeline->NetsWeeks())
        m_netsWeeks->addItem(week.text, week.date);
    m_netsWeeks->setCurrentIndex(-1);
    m_botOpponent->setChecked(false);
}

void TFormImport::ShowOptionsFor(TImportKind kind) {
    // The week list shows only for nets pages; the match type list and bot box show only for match
    // pages.
    m_netsWeeks->setVisible(kind == ikNets);
    m_matchTypes->setVisible(kind == ikMatch);
    m_botOpponent->setVisible(kind == ikMatch);
}

void TFormImport::SetSourceAction(SourceAction action) {
    m_sourceAction = action;
    m_menuButton->setText(action == SourceAction::Paste ? QStringLiteral("Paste")
                                                        : QStringLiteral("Copy From Browser"));
}

void TFormImport::RunSourceAction() {
    if (m_sourceAction == SourceAction::Paste)
        Paste();
    else
        CopyFromIE();
}

void TFormImport::Paste() {
    LoadSource(QApplication::clipboard()->text());
}

// Listing the browser's pages starts afresh: the page on show goes first, so that whatever
// the user then chooses or cancels, OK imports only what the window shows. The window stays
// painted while the browser is asked, with the controls that could start an import disabled.
void TFormImport::CopyFromIE() {
    ClearShownPage();
    QList<TBrowserData> rows;
    QString failure;
    // Without BrowserPages the rows stay empty and the no-browsers message is shown.
    if (m_browsers) {
        SetBusy(true);
        rows = m_pipeline->BrowserRows(*m_browsers);
        failure = m_browsers->Failure();
        SetBusy(false);
    }
    if (rows.isEmpty()) {
        m_prompts.information(failure.isEmpty()
                                  ? ImportMessages::NoBrowsers()
                                  : ImportMessages::NoBrowsers() + QLatin1Char('\n') + failure);
        return;
    }
    // A single row is taken without showing the selection dialog.
    const int chosen = rows.size() == 1 ? 0 : m_browserSelect->Choose(rows);
    if (chosen < 0)
        return; // cancelled: nothing is loaded
    if (chosen >= rows.size()) {
        m_prompts.information(ImportMessages::SelectBrowserFirst());
        return;
    }
    // A page flagged as too large is refused before its text is loaded.
    if (rows.at(chosen).TooLarge) {
        m_prompts.error(ImportMessages::PageTooLarge());
        return;
    }
    LoadSource(rows.at(chosen).Text);
}

void TFormImport::ClearShownPage() {
    // Empties the memo, the view, the marks and the pipeline's page, and shows the options and
    // kind label for the chosen kind, so OK has no page to pass on.
    DropPendingPage();
    m_memo->clear();
    m_browser->MarkText({});
    m_browser->clear();
    m_pipeline->ClearPage();
    ShowOptionsFor(ChosenKind());
    ShowDetectedKind(ikNone, false);
}

// The page is cleaned, recognised and put in the source memo at once; the document view shows
// it on the next turn of the event loop, so that Cancel works while it is laid out.
void TFormImport::LoadSource(const QString& text) {
    // The size check comes before anything is cleared, so an oversize page leaves the current one
    // on show.
    if (text.size() > THyperParse::MaxSourceLength) {
        m_prompts.error(ImportMessages::PageTooLarge());
        return;
    }
    m_ok->setEnabled(false);
    m_cancel->setEnabled(false);
    SetBusy(true);
    DropPendingPage();
    m_browser->MarkText({});
    m_browser->clear();
    TImportKind detected = ikNone;
    QString error;
    // A bad_alloc while cleaning a large page becomes an error message instead of ending the
    // program.
    try {
        detected = m_pipeline->LoadSource(text);
        error = m_pipeline->PageReadError();
        // The memo is filled only when the pipeline reports no read error.
        if (error.isEmpty())
            m_memo->setPlainText(PageDisplay::SourceLines(m_pipeline->Source()));
    } catch (const std::bad_alloc&) {
        error = ImportMessages::PageOutOfMemory();
    }
    if (error.isEmpty()) {
        // The view gets the pipeline's cleaned source rather than the text that came in.
        m_pendingPage = m_pipeline->Source();
        m_pageTimer->start();
    } else {
        // Nothing of a page that could not be read stays on show or in the importers.
        m_pipeline->ClearPage();
        m_memo->clear();
        detected = ikNone;
    }
    ShowOptionsFor(detected);
    ShowDetectedKind(detected, error.isEmpty());
    // For a match the pipeline proposes a type, which is selected here and can still be changed
    // before OK.
    if (detected == ikMatch)
        m_matchTypes->setCurrentIndex(m_pipeline->ProposedMatchType());
    SetBusy(false);
    m_ok->setEnabled(true);
    m_cancel->setEnabled(true);
    // The error prompt comes last, after the window's controls work again.
    if (!error.isEmpty())
        m_prompts.error(error);
}

void TFormImport::ShowPendingPage() {
    m_browser->ShowPage(m_pendingPage);
    // The page is cleared once drawn, so it is never drawn twice.
    m_pendingPage.clear();
}

void TFormImport::DropPendingPage() {
    m_pageTimer->stop();
    m_pendingPage.clear();
}

void TFormImport::bsSkinButtonOKClick() {
    // A page still waiting for the document view is shown first: the import may mark its title.
    if (m_pageTimer->isActive()) {
        m_pageTimer->stop();
        ShowPendingPage();
    }
    m_pipeline->SetMatchType(m_matchTypes->currentIndex());
    m_pipeline->SetBotOpponent(m_botOpponent->isChecked());
    // With no week selected the pipeline gets a null QDate.
    m_pipeline->SetNetsWeek(m_netsWeeks->currentIndex() >= 0 ? m_netsWeeks->currentData().toDate()
                                                             : QDate());
    SetBusy(true);
    // Run gets the memo's text as it stands, so the Source tab's contents are what is imported.
    const ImportOutcome outcome = m_pipeline->Run(m_memo->toPlainText());
    SetBusy(false);
    // The outcome can name an option the user must fill in; focus moves there even when nothing
    // was imported.
    FocusOption(int(outcome.focus));
    if (!outcome.imported)
        return;
    const bool again = m_prompts.confirm(ImportMessages::ImportAgain());
    // PasteID is saved only after a successful import, recording whether the button last ran Copy
    // From Browser.
    m_settings.setText(SettingsKeys::PasteID, m_sourceAction == SourceAction::CopyFromIE
                                                         ? QStringLiteral("1")
                                                         : QStringLiteral("0"));
    if (again) {
        // Importing again empties the window and keeps it open.
        Reset();
        return;
    }
    // This is the only place m_cancelled becomes false: an import succeeded and the user chose to
    // close.
    m_cancelled = false;
    CloseWindow(QDialog::Accepted);
}

void TFormImport::FocusOption(int option) {
    QWidget* list = nullptr;
    if (option == int(ImportOption::MatchType))
        list = m_matchTypes;
    else if (option == int(ImportOption::NetsWeek))
        list = m_netsWeeks;
    if (list) {
        // The list is enabled and focused so the user can pick the missing value straight away.
        list->setEnabled(true);
        list->setFocus();
    }
}

void TFormImport::bsSkinButtonCancelClick() {
    // Cancel asks for confirmation only when the memo holds a page; an empty window closes at
    // once.
    if (!m_memo->toPlainText().isEmpty() && !m_prompts.confirm(ImportMessages::ConfirmCancel()))
        return;
    CloseWindow(QDialog::Rejected);
}

// Controls that could start a second import are disabled while one runs; the gauge shows the
// tokenizer's progress, painted at once since no events are handled in the middle of a step.
void TFormImport::SetBusy(bool busy) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_ok, m_cancel, m_menuButton, m_pasteButton, m_copyButton,
                                         m_openButton,
                                         m_matchTypes, m_botOpponent, m_netsWeeks})
        control->setEnabled(!busy);
    m_pasteShortcut->setEnabled(!busy);
    // The gauge starts again at zero for every busy period.
    m_gauge->setValue(0);
    m_gauge->setVisible(busy);
}

void TFormImport::ShowProgress(qint64 done, qint64 total) {
    // Progress is ignored while the gauge is hidden or the total is zero or less, which also
    // prevents a division by zero. Example: 30 of 120 gives 25 percent.
    if (!m_gauge->isVisible() || total <= 0)
        return;
    m_gauge->setValue(int(done * 100 / total));
    m_gauge->repaint();
}
