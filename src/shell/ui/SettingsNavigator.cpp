/*
 * Keeps a tree and a column of buttons over the same list of pages inside a stacked widget that
 * shows one of them. addPage appends a tree item and a checkable button with the same index;
 * setCurrentPage moves both to an index without emitting anything; choose, reached from a tree
 * change or a button click, moves both and emits pageChosen only when the index really changes.
 */
#include "shell/ui/SettingsNavigator.h"

#include <QButtonGroup>
#include <QHeaderView>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

SettingsNavigator::SettingsNavigator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsNavigator"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("SettingsTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setAccessibleName(QStringLiteral("Settings pages"));

    m_buttons = new QWidget;
    m_buttons->setObjectName(QStringLiteral("SettingsButtons"));
    m_buttonsLayout = new QVBoxLayout(m_buttons);
    m_buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonsLayout->addStretch();
    m_buttonGroup = new QButtonGroup(this);
    // Exclusive: checking one button unchecks the others, so the column always marks a single
    // page.
    m_buttonGroup->setExclusive(true);

    m_views = new QStackedWidget;
    // The tree goes in first and the buttons second; setButtonsMode relies on these stack indices
    // 0 and 1.
    m_views->addWidget(m_tree);
    m_views->addWidget(m_buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_views);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // A null item, as when the tree loses its current item, is ignored.
        if (item)
            choose(m_tree->indexOfTopLevelItem(item));
    });
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, &SettingsNavigator::choose);
}

void SettingsNavigator::addPage(const QString& caption) {
    // The index is the count before adding, so tree row, button id and button name share it: the
    // third page added gets 2 and "SettingsButton2".
    const int page = m_tree->topLevelItemCount();
    m_tree->addTopLevelItem(new QTreeWidgetItem(QStringList{caption}));

    auto* button = new QToolButton;
    button->setObjectName(QStringLiteral("SettingsButton%1").arg(page));
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_buttonGroup->addButton(button, page);
    // Inserting at the page's index keeps every button above the stretch added in the constructor.
    m_buttonsLayout->insertWidget(page, button);
    // The first page added becomes current, without emitting pageChosen.
    if (m_current < 0)
        setCurrentPage(page);
}

void SettingsNavigator::setButtonsMode(bool buttons) {
    m_buttonsMode = buttons;
    m_views->setCurrentIndex(buttons ? 1 : 0);
}

void SettingsNavigator::setCurrentPage(int page) {
    if (page < 0 || page >= m_tree->topLevelItemCount())
        return;
    m_current = page;
    {
        // Blocking the tree keeps currentItemChanged from calling choose again while the selection
        // is moved here.
        const QSignalBlocker blockTree(m_tree);
        m_tree->setCurrentItem(m_tree->topLevelItem(page));
    }
    if (QAbstractButton* button = m_buttonGroup->button(page))
        button->setChecked(true);
}

void SettingsNavigator::choose(int page) {
    // Choosing the page already shown, such as clicking the checked button, emits nothing.
    if (page == m_current)
        return;
    setCurrentPage(page);
    Q_EMIT pageChosen(page);
}
