#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

// The window shown while the database is created or upgraded and the data is loaded. Its one
// progress bar runs over every step of start-up: 18 window creations, the 90 steps of the
// database, 4 steps of preparing the main window and 30 steps of loading.
class TFormSplashScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int ProgressMax = 142;

    explicit TFormSplashScreen(const QString& logoFile = {}, QWidget* parent = nullptr);

    void SetProgress(int position);
    int progress() const;

private:
    QProgressBar* m_progress = nullptr;
};
