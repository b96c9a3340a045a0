#include "core/AppPaths.h"
#include "core/FixedClock.h"
#include "shell/ui/ApplicationStartup.h"
#include "shell/ui/TFormMain.h"
#include "shell/ui/TFormReadMe.h"
#include "support/FakePrompts.h"
#include "support/QStringPrinter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString plain(QString caption) {
    return caption.remove(QLatin1Char('&')).remove(QChar(0x2026)).trimmed();
}

// The captions of the items of the main window's menu with that caption; empty when there is
// no such menu.
QStringList itemsOf(TFormMain& window, const QString& menuCaption) {
    QStringList items;
    for (QAction* menu : window.menuBar()->actions()) {
        if (plain(menu->text()) != menuCaption || !menu->menu())
            continue;
        for (QAction* item : menu->menu()->actions())
            items << plain(item->text());
    }
    return items;
}

} // namespace

// Each menu item the read-me names, as "Backup DB in the Data menu" or "Help > Open Data
// Folder", is in the menu it names.
TEST(ReadMeMenus, EveryItemTheReadMeNamesIsInThatMenu) {
    QTemporaryDir dir;
    FakePrompts prompts;
    prompts.defaultAnswer = {false, false};
    FixedClock clock{QDateTime(QDate(2011, 1, 25), QTime(10, 0))};
    auto window =
        ApplicationStartup(AppPaths(dir.path(), dir.path(), dir.path()), prompts, clock).run();
    ASSERT_TRUE(window);

    const QString text = TFormReadMe::readMeText().simplified();
    ASSERT_FALSE(text.isEmpty());
    const QRegularExpression inTheMenu(
        QStringLiteral("([A-Z][A-Za-z]*(?: [A-Z][A-Za-z]*)*) in the ([A-Z][A-Za-z]*) menu"));
    const QRegularExpression path(
        QStringLiteral("([A-Z][A-Za-z]*) > ([A-Z][A-Za-z]*(?: [A-Z][A-Za-z]*)*)"));
    int named = 0;
    for (bool menuFirst : {false, true}) {
        const QRegularExpression& pattern = menuFirst ? path : inTheMenu;
        for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
            const QString item = m.captured(menuFirst ? 2 : 1);
            const QString menu = m.captured(menuFirst ? 1 : 2);
            const QStringList items = itemsOf(*window, menu);
            EXPECT_TRUE(items.contains(item))
                << "the read-me names \"" << item.toStdString() << "\" in the " << menu.toStdString()
                << " menu, which holds: " << items.join(QStringLiteral(", ")).toStdString();
            ++named;
        }
    }
    EXPECT_GE(named, 2);
}
