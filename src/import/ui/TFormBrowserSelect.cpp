/*
 * A modal dialog with a three-column list and OK and Cancel buttons. Choose fills the list with
 * one row per TBrowserData in the order given, runs the dialog, and turns the current item back
 * into its row index. OK needs a selected row, a double click accepts at once, and Cancel rejects.
 */
#include "import/ui/TFormBrowserSelect.h"

#include "core/Prompts.h"
#include "import/ImportMessages.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormBrowserSelect::TFormBrowserSelect(Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_prompts(prompts) {
    setObjectName(QStringLiteral("TFormBrowserSelect"));
    setWindowTitle(QStringLiteral("Select a Browser Page"));
    m_pages = new QTreeWidget(this);
    m_pages->setObjectName(QStringLiteral("bsSkinListViewPages"));
    m_pages->setRootIsDecorated(false);
    m_pages->setHeaderLabels(
        {QStringLiteral("Address"), QStringLiteral("Page"), QStringLiteral("Details")});
    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("bsSkinButtonOK"));
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("bsSkinButtonCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);
    resize(640, 320);

    connect(ok, &QPushButton::clicked, this, &TFormBrowserSelect::OkClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click accepts directly, without the selection check that OkClicked makes.
    connect(m_pages, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

int TFormBrowserSelect::Choose(const QList<TBrowserData>& rows) {
    // Old rows are removed and the new ones are added in order, so item i stands for rows[i].
    m_pages->clear();
    for (const TBrowserData& row : rows)
        m_pages->addTopLevelItem(
            new QTreeWidgetItem({row.Address, row.KindCaption, row.Description}));
    m_pages->header()->resizeSections(QHeaderView::ResizeToContents);
    if (exec() != QDialog::Accepted)
        return -1;
    // indexOfTopLevelItem gives -1 for a null item, so an accepted dialog with no current item
    // reads the same as a cancel.
    return m_pages->indexOfTopLevelItem(m_pages->currentItem());
}

void TFormBrowserSelect::OkClicked() {
    // With no row selected, the dialog stays open and the user is prompted to pick one.
    if (!m_pages->currentItem()) {
        m_prompts.information(ImportMessages::SelectBrowserPage());
        return;
    }
    accept();
}
