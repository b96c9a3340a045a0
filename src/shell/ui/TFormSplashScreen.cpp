/*
 * Builds the start-up splash window, with a column of title, version, company and legal text
 * beside an optional team logo and a progress bar below them. SetProgress moves the bar within 0
 * to ProgressMax and paints it at once. It also lets pending non-input events run, so the bar
 * keeps moving while start-up work holds the event loop. progress() reads back the value after
 * that limiting.
 */
#include "shell/ui/TFormSplashScreen.h"

#include "Version.h"
#include "model/TeamLogo.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {
// The logo frame. A picture larger in either direction is fitted inside it with its proportions
// kept, so 346x192 becomes 173x96.
constexpr int LogoWidth = 173;
constexpr int LogoHeight = 192;
}

TFormSplashScreen::TFormSplashScreen(const QString& logoFile, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormSplashScreen"));
    setWindowTitle(QStringLiteral("Longroom Management System"));

    auto* title = new QLabel(QStringLiteral("Longroom Management System"), this);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);

    auto* version = new QLabel(QStringLiteral("Version %1.%2")
                                   .arg(LONGROOM_VERSION_MAJOR)
                                   .arg(LONGROOM_VERSION_MINOR), this);
    version->setObjectName(QStringLiteral("LabelVersion"));
    auto* company = new QLabel(QStringLiteral(LONGROOM_COMPANY), this);
    auto* legal = new QLabel(QStringLiteral(LONGROOM_LEGAL_NOTICE), this);
    auto* loading = new QLabel(QStringLiteral("Loading ...."), this);
    loading->setObjectName(QStringLiteral("LabelLoading"));

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setRange(0, ProgressMax);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);

    auto* text = new QVBoxLayout;
    text->addWidget(title);
    text->addWidget(version);
    text->addWidget(company);
    text->addWidget(legal);
    text->addStretch();
    text->addWidget(loading);

    auto* row = new QHBoxLayout;
    // An empty file name, or a file that does not load as a picture, leaves the logo label out
    // entirely, and the text column then takes the whole row.
    if (!logoFile.isEmpty()) {
        QPixmap picture(logoFile);
        if (!picture.isNull()) {
            auto* logo = new QLabel(this);
            logo->setObjectName(QStringLiteral("ImageTeamLogo"));
            logo->setFixedSize(LogoWidth, LogoHeight);
            logo->setAlignment(Qt::AlignCenter);
            // Larger pictures are scaled down to the frame; smaller ones keep their size.
            if (picture.width() > LogoWidth || picture.height() > LogoHeight)
                picture = picture.scaled(LogoWidth, LogoHeight, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
            logo->setPixmap(picture);
            row->addWidget(logo);
        }
    }
    // Stretch factor 1 gives any extra width to the text, while the logo keeps its fixed frame.
    row->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->addLayout(row);
    layout->addWidget(m_progress);
    resize(480, 260);
}

void TFormSplashScreen::SetProgress(int position) {
    // Positions outside the range are clamped, so 150 shows as 142 and -3 as 0. The synchronous
    // repaint and the event processing let the bar update during blocking work. User input is held
    // back so that clicks and keys are not handled in the middle of start-up.
    m_progress->setValue(qBound(0, position, ProgressMax));
    m_progress->repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TFormSplashScreen::progress() const {
    return m_progress->value();
}
