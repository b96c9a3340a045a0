/*
 * Builds a modal form of two pixel spin boxes for width and height, seeded from the size shown,
 * with OK and Cancel wired to accept and reject; pictureSize reads both boxes back once the dialog
 * is done.
 */
#include "views/charts/ui/PictureSizeDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

PictureSizeDialog::PictureSizeDialog(QSize shown, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PictureSizeDialog"));
    setWindowTitle(QStringLiteral("Picture Size"));
    auto* layout = new QFormLayout(this);
    const auto side = [this](const char* name, int value) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QLatin1String(name));
        // QSpinBox clamps setValue to this range, so a shown width of 12 opens as 16, and 12000
        // opens as LargestSide.
        box->setRange(16, LargestSide);
        box->setSuffix(QStringLiteral(" px"));
        box->setValue(value);
        return box;
    };
    m_width = side("SpinWidth", shown.width());
    m_height = side("SpinHeight", shown.height());
    layout->addRow(QStringLiteral("&Width:"), m_width);
    layout->addRow(QStringLiteral("&Height:"), m_height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Width, then height, then the buttons, matching the order of the rows.
    setTabOrder(m_width, m_height);
    setTabOrder(m_height, buttons);
}

QSize PictureSizeDialog::pictureSize() const {
    return {m_width->value(), m_height->value()};
}
