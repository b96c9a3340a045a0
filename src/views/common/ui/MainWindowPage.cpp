/*
 * Default answers to the main window's calls: every hook does nothing and subTabSheet offers no
 * sheet, so a page overrides only what it serves.
 */
#include "views/common/ui/MainWindowPage.h"

MainWindowPage::MainWindowPage(QWidget* parent) : QWidget(parent) {}

void MainWindowPage::applySettings(const AppSettings&) {}

void MainWindowPage::reloadAfterImport(const ImportedKinds&) {}

void MainWindowPage::reloadAfterSettings(const SettingsChanges&) {}

void MainWindowPage::reloadAfterTeamChange() {}

void MainWindowPage::attachActions(const ActionLookup&) {}

QWidget* MainWindowPage::subTabSheet(const QString&) {
    return nullptr;
}
