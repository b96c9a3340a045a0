#pragma once

#include <QDialog>

class QSpinBox;

// Asks for the width and height of a chart picture, starting from the size shown.
class PictureSizeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int LargestSide = 10000;

    explicit PictureSizeDialog(QSize shown, QWidget* parent = nullptr);
    QSize pictureSize() const;
    QSpinBox* widthBox() const { return m_width; }
    QSpinBox* heightBox() const { return m_height; }

private:
    QSpinBox* m_width = nullptr;
    QSpinBox* m_height = nullptr;
};
