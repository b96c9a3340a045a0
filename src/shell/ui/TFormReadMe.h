#pragma once

#include <QDialog>

class Prompts;
class QPlainTextEdit;

// "ReadMe File": the program's read-me text, which can be saved to "ReadMe.Txt" in the working
// folder.
class TFormReadMe : public QDialog {
    Q_OBJECT
public:
    TFormReadMe(const QString& workingDir, Prompts& prompts, QWidget* parent = nullptr);

    static QString readMeText();
    void saveToFile();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_workingDir;
    Prompts& m_prompts;
    QPlainTextEdit* m_text = nullptr;
};
