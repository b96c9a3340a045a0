#pragma once

#include <QWidget>

class QButtonGroup;
class QStackedWidget;
class QTreeWidget;
class QVBoxLayout;

// The page chooser of the settings dialog: a tree of page names or a column of buttons, as the
// "ButtonsMenu" setting asks. Both show the same pages and follow each other.
class SettingsNavigator : public QWidget {
    Q_OBJECT
public:
    explicit SettingsNavigator(QWidget* parent = nullptr);

    void addPage(const QString& caption);
    // 0 the tree, 1 the buttons.
    void setButtonsMode(bool buttons);
    bool buttonsMode() const { return m_buttonsMode; }
    void setCurrentPage(int page);
    int currentPage() const { return m_current; }

Q_SIGNALS:
    void pageChosen(int page);

private:
    void choose(int page);

    QStackedWidget* m_views = nullptr;
    QTreeWidget* m_tree = nullptr;
    QWidget* m_buttons = nullptr;
    QVBoxLayout* m_buttonsLayout = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    bool m_buttonsMode = false;
    int m_current = -1;
};
