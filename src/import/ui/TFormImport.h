#pragma once

#include "import/TImportKind.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class BrowserPages;
class Clock;
class ImportDocumentView;
class ImportPipeline;
class Prompts;
class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTabWidget;
class QTimer;
class QToolButton;
class SettingsStore;
class TFormBrowserSelect;
class TLRDB;

// The one window through which every page of the game enters the program. The main window sets
// the kind the user says he is importing and shows it modally; the page arrives by pasting or
// from a running browser, is cleaned, shown and recognised, and OK imports it. Every failure is
// reported and the window stays open until an import succeeds or the user cancels.
class TFormImport : public QDialog {
    Q_OBJECT
public:
    // browsers may be null: "Copy From Browser" then finds no browser.
    TFormImport(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                BrowserPages* browsers = nullptr, QWidget* parent = nullptr);
    ~TFormImport() override;

    TImportKind ChosenKind() const;
    void SetChosenKind(TImportKind kind);
    // One flag per kind, set when an import of that kind succeeded while the window was shown.
    const std::array<bool, ImportKinds::Count>& ImportedKinds() const;
    // True unless the window closed after a successful import ("Import Again?" answered No).
    bool Cancelled() const { return m_cancelled; }

    ImportPipeline& Pipeline() { return *m_pipeline; }
    // The kind a page would be recognised as, without loading it into the window.
    TImportKind Recognise(const QString& text);
    // A page to load as if pasted the next time the window is shown.
    void SetPageOnShow(const QString& page) { m_pageOnShow = page; }
    // Asks for the saved page file that "Open Page..." loads (empty: cancelled); the default
    // shows a file dialog.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }
    // Loads a saved page file as if its text had been pasted.
    void OpenPageFile(const QString& fileName);

protected:
    void showEvent(QShowEvent* event) override;
    // The page text box would take the paste keys as its own paste of the raw clipboard.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window's close button and Escape work as Cancel does, question included; while an
    // import runs (Cancel disabled) they do nothing.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    // A page file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class SourceAction { Paste, CopyFromIE };

    void BuildControls();
    void ConnectControls();
    void Reset();
    void FillOptionLists();
    void ShowOptionsFor(TImportKind kind);
    void ShowDetectedKind(TImportKind kind, bool loaded);
    void SetSourceAction(SourceAction action);
    void RunSourceAction();
    void Paste();
    void CopyFromIE();
    void ClearShownPage();
    void LoadSource(const QString& text);
    void ShowPendingPage();
    void DropPendingPage();
    void bsSkinButtonOKClick();
    void bsSkinButtonCancelClick();
    void FocusOption(int option);
    void SetBusy(bool busy);
    void ShowProgress(qint64 done, qint64 total);
    void CloseWindow(int result);

    SettingsStore& m_settings;
    Prompts& m_prompts;
    BrowserPages* m_browsers;
    std::unique_ptr<ImportPipeline> m_pipeline;

    QTabWidget* m_pages = nullptr;
    ImportDocumentView* m_browser = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QToolButton* m_menuButton = nullptr;
    QPushButton* m_pasteButton = nullptr;
    QPushButton* m_copyButton = nullptr;
    QPushButton* m_openButton = nullptr;
    QLabel* m_kindLabel = nullptr;
    FileChooser m_chooseFile;
    QComboBox* m_matchTypes = nullptr;
    QCheckBox* m_botOpponent = nullptr;
    QComboBox* m_netsWeeks = nullptr;
    QProgressBar* m_gauge = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QShortcut* m_pasteShortcut = nullptr;
    TFormBrowserSelect* m_browserSelect = nullptr;
    QTimer* m_pageTimer = nullptr;
    QString m_pendingPage; // the page the document view shows when m_pageTimer fires
    QString m_pageOnShow;

    SourceAction m_sourceAction = SourceAction::Paste;
    bool m_cancelled = true;
    bool m_canClose = false;
};
