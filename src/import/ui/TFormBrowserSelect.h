#pragma once

#include "import/TBrowserData.h"

#include <QDialog>

class Prompts;
class QTreeWidget;

// "Select a Browser Page": lists the pages of the running browsers that show the game, with the
// kind each was recognised as, and lets the user pick one.
class TFormBrowserSelect : public QDialog {
    Q_OBJECT
public:
    explicit TFormBrowserSelect(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the rows modally; the chosen row's index, or -1 when the user cancelled.
    int Choose(const QList<TBrowserData>& rows);

private:
    void OkClicked();

    Prompts& m_prompts;
    QTreeWidget* m_pages = nullptr;
};
