/*
 * A modal dialog that lists every column with a check box. When accepted, it copies the ticks back
 * into the TeamStatsColumns table; rejected, it leaves the table as it was.
 */
#include "views/team/ui/TFormColumnselect.h"

#include "views/team/TeamStatsColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFormColumnselect::TFormColumnselect(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormColumnselect"));
    setWindowTitle(QStringLiteral("Column Select"));
    auto* box = new QGroupBox(QStringLiteral("Column Names"), this);
    m_list = new QListWidget(box);
    m_list->setObjectName(QStringLiteral("CheckListBoxColumns"));
    (new QVBoxLayout(box))->addWidget(m_list);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("ButtonOk"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    resize(520, 560);
}

bool TFormColumnselect::choose(TeamStatsColumns& columns) {
    // The lines are rebuilt on each call, so the ticks always start from the table's current shown
    // flags.
    m_list->clear();
    for (int column = 0; column < TeamStatsColumns::Count; ++column) {
        // Line i of the list stands for column i; the copy-back loop below relies on this order.
        auto* line = new QListWidgetItem(columns.chooserText(column), m_list);
        // Without ItemIsSelectable a line can only be ticked, not selected.
        line->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        line->setCheckState(columns.at(column).shown ? Qt::Checked : Qt::Unchecked);
    }
    // On "Cancel" or close the table is left untouched, even if the user changed ticks.
    if (exec() != QDialog::Accepted)
        return false;
    for (int column = 0; column < TeamStatsColumns::Count; ++column)
        columns.setShown(column, m_list->item(column)->checkState() == Qt::Checked);
    return true;
}
