#pragma once

#include "import/TImportKind.h"

#include <QDialog>
#include <array>

class Clock;
class Prompts;
class QComboBox;
class QPushButton;
class QStandardItemModel;
class QTableView;
class SettingsStore;
class TLRDB;

// Data › Import History…: the pages kept by every import, newest first, with their date, kind,
// options and size; a filter by kind; a page's text; a page imported again (with the options
// it was imported with, under today's settings); a page deleted from the history.
class ImportHistoryDialog : public QDialog {
    Q_OBJECT
public:
    ImportHistoryDialog(TLRDB& db, SettingsStore& settings, Prompts& prompts, const Clock& clock,
                        QWidget* parent = nullptr);

    // The kinds imported again while the window was open (one flag per import kind).
    const std::array<bool, ImportKinds::Count>& importedKinds() const { return m_imported; }

    QTableView* pagesTable() const { return m_table; }
    // Lists the pages again, of the kind chosen.
    void reload();
    // The three buttons' work on the selected page.
    void viewSelected();
    void importSelected();
    void deleteSelected();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    // The text window of a page was opened (tests reach into it here).
    void pageTextOpened(QDialog* window);

private:
    qint64 selectedId() const;
    void updateButtons();

    TLRDB& m_db;
    SettingsStore& m_settings;
    Prompts& m_prompts;
    const Clock& m_clock;
    QComboBox* m_kind = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_view = nullptr;
    QPushButton* m_import = nullptr;
    QPushButton* m_delete = nullptr;
    std::array<bool, ImportKinds::Count> m_imported{};
};
