#pragma once

#include <QDialog>

// "About Longroom Management System": operating system, program version, company and notice.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // The four-number version text of the program ("1.0.0.0").
    static QString ProgramVersion();
};
