/*
 * Builds the about dialog as one column of labels, with title, operating system, version and two
 * build-time texts, above a single OK button that accepts. ProgramVersion joins the four
 * build-time version numbers with dots.
 */
#include "shell/ui/TFormAbout.h"

#include "Version.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QSysInfo>
#include <QVBoxLayout>

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("About Longroom Management System"));

    auto* title = new QLabel(QStringLiteral("<b>Longroom Management System</b>"), this);
    // Read at run time, so it names the system the program runs on.
    auto* system = new QLabel(QSysInfo::prettyProductName(), this);
    system->setObjectName(QStringLiteral("LabelOS"));
    auto* version = new QLabel(QStringLiteral("Version ") + ProgramVersion(), this);
    version->setObjectName(QStringLiteral("LabelVersion"));
    auto* company = new QLabel(QStringLiteral(LONGROOM_COMPANY), this);
    auto* legal = new QLabel(QStringLiteral(LONGROOM_LEGAL_NOTICE), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    // The casts give the initializer list a single element type, QWidget*.
    for (QWidget* w : {static_cast<QWidget*>(title), static_cast<QWidget*>(system),
                       static_cast<QWidget*>(version), static_cast<QWidget*>(company),
                       static_cast<QWidget*>(legal)})
        layout->addWidget(w);
    layout->addWidget(buttons);
    setMinimumWidth(360);
}

QString TFormAbout::ProgramVersion() {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(LONGROOM_VERSION_MAJOR)
        .arg(LONGROOM_VERSION_MINOR)
        .arg(LONGROOM_VERSION_PATCH)
        .arg(LONGROOM_VERSION_TWEAK);
}
