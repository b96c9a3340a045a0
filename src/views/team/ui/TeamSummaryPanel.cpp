/*
 * Lays out the team summary widget: a team picture, the identity and ranking values, the staff
 * counts with an in-place editor for psychologists, and three gauges. The panel only displays what
 * its owner passes to showTeam, showSummary, setRankings and showLogo. The psychologists edit is a
 * two-state toggle driven from outside. The button and Return both emit psychologistsToggled, the
 * owner calls beginPsychologistsEdit to open the spin box and reads psychologistsValue to save,
 * and showTeam closes the edit. One event filter serves both the picture, where a double-click
 * replaces it, and the spin box.
 */
#include "views/team/ui/TeamSummaryPanel.h"

#include "model/TTeamClass.h"
#include "model/TeamLogo.h"
#include "model/TeamSummary.h"

#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

namespace {
// The picture label has this fixed size, and showLogo scales a picture to it when
// TeamLogo::needsScaling asks for it.
constexpr int LogoWidth = 173;
constexpr int LogoHeight = 192;
// GaugeNames and GaugeCaptions are read by the same index, 0 to 2, as m_gauges and setGauge.
const char* const GaugeNames[] = {"GaugeMorale", "GaugeMembers", "GaugeSponsors"};
const char* const GaugeCaptions[] = {"Morale", "Members' Confidence", "Sponsors' Confidence"};
}

TeamSummaryPanel::TeamSummaryPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PanelTeamSummary"));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("ImageTeamLogo"));
    m_logo->setFixedSize(LogoWidth, LogoHeight);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setFrameShape(QFrame::StyledPanel);
    m_logo->setToolTip(QStringLiteral("Double-click to choose the team picture"));
    // The event filter is how a double-click on the picture reaches replaceLogo, since QLabel has
    // no double-click signal.
    m_logo->installEventFilter(this);

    auto* identity = new QFormLayout;
    m_teamId = addValue(identity, QStringLiteral("Team ID :"), QStringLiteral("LabelTeamID"));
    m_teamName = addValue(identity, QStringLiteral("Team Name :"), QStringLiteral("LabelTeamName"));
    m_manager = addValue(identity, QStringLiteral("General Manager :"), QStringLiteral("LabelManager"));
    m_country = addValue(identity, QStringLiteral("Country :"), QStringLiteral("LabelCountry"));
    m_region = addValue(identity, QStringLiteral("Region :"), QStringLiteral("LabelRegion"));
    m_odLeague = addValue(identity, QStringLiteral("One Day League :"), QStringLiteral("LabelODLeague"));
    m_rv20League = addValue(identity, QStringLiteral("Twenty20 League :"), QStringLiteral("LabelRV20League"));
    m_fcLeague = addValue(identity, QStringLiteral("First Class League :"), QStringLiteral("LabelFCLeague"));
    m_ground = addValue(identity, QStringLiteral("Ground :"), QStringLiteral("LabelGround"));
    m_nationalRank = addValue(identity, QStringLiteral("National Ranking :"), QStringLiteral("LabelNationalRank"));
    m_globalRank = addValue(identity, QStringLiteral("Global Ranking :"), QStringLiteral("LabelGlobalRank"));

    auto* staff = new QFormLayout;
    m_financialAdvisors = addValue(staff, QStringLiteral("Financial Advisors :"), QStringLiteral("LabelFAs"));
    m_prOfficers = addValue(staff, QStringLiteral("PR Officers :"), QStringLiteral("LabelPRs"));
    m_battingCoaches = addValue(staff, QStringLiteral("Batting Coaches :"), QStringLiteral("LabelBatCoaches"));
    m_bowlingCoaches = addValue(staff, QStringLiteral("Bowling Coaches :"), QStringLiteral("LabelBowlCoaches"));
    m_wkCoaches = addValue(staff, QStringLiteral("WK Coaches :"), QStringLiteral("LabelWKCoaches"));
    m_staminaCoaches = addValue(staff, QStringLiteral("Stamina Coaches :"), QStringLiteral("LabelStaminaCoaches"));
    m_fieldingCoaches = addValue(staff, QStringLiteral("Fielding Coaches :"), QStringLiteral("LabelFieldCoaches"));
    m_psychologists = new QLabel(this);
    m_psychologists->setObjectName(QStringLiteral("LabelPsychs"));
    m_psychsButton = new QPushButton(QStringLiteral("Edit"), this);
    m_psychsButton->setObjectName(QStringLiteral("ButtonEditPsychs"));
    // Disabled until showTeam sees a team id above 0.
    m_psychsButton->setEnabled(false);
    // The click is only passed on as a signal; whatever handles psychologistsToggled decides what
    // the press means.
    connect(m_psychsButton, &QPushButton::clicked, this, &TeamSummaryPanel::psychologistsToggled);
    m_psychsEdit = new QSpinBox(this);
    m_psychsEdit->setObjectName(QStringLiteral("EditPsychs"));
    // The edit accepts counts from 0 to 999.
    m_psychsEdit->setRange(0, 999);
    // Hidden at the start; its visibility is the editing state that psychologistsEditing reads.
    m_psychsEdit->hide();
    // Return in the edit saves, as the button's second press does (leaving the field does not).
    m_psychsEdit->installEventFilter(this);
    auto* psychsRow = new QHBoxLayout;
    psychsRow->addWidget(m_psychologists);
    psychsRow->addWidget(m_psychsEdit);
    psychsRow->addWidget(m_psychsButton);
    staff->addRow(QStringLiteral("Sports Psychologists :"), psychsRow);

    auto* gauges = new QFormLayout;
    for (int i = 0; i < 3; ++i) {
        m_gauges[i] = new QProgressBar(this);
        m_gauges[i]->setObjectName(QLatin1String(GaugeNames[i]));
        // Each gauge runs from 0 to 10, and setGauge clamps values into this range.
        m_gauges[i]->setRange(0, 10);
        gauges->addRow(QLatin1String(GaugeCaptions[i]), m_gauges[i]);
    }
    clearGauges();

    auto* columns = new QHBoxLayout(this);
    columns->addWidget(m_logo, 0, Qt::AlignTop);
    columns->addLayout(identity, 2);
    auto* right = new QVBoxLayout;
    right->addLayout(staff);
    right->addLayout(gauges);
    columns->addLayout(right, 2);
}

QLabel* TeamSummaryPanel::addValue(QFormLayout* form, const QString& caption, const QString& name) {
    auto* value = new QLabel(this);
    value->setObjectName(name);
    // Values can be selected with the mouse but not edited.
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(caption, value);
    return value;
}

void TeamSummaryPanel::showTeam(TTeamClass& team) {
    m_teamId->setText(QString::number(team.id));
    m_teamName->setText(team.name);
    m_manager->setText(team.generalManager);
    m_country->setText(team.CountryName());
    m_region->setText(team.RegionName());
    m_odLeague->setText(team.odLeague);
    m_rv20League->setText(team.rv20League);
    m_fcLeague->setText(team.fcLeague);
    m_ground->setText(team.GroundName());
    m_financialAdvisors->setText(QString::number(team.financialAdvisors));
    m_prOfficers->setText(QString::number(team.prOfficers));
    m_battingCoaches->setText(QString::number(team.battingCoaches));
    m_bowlingCoaches->setText(QString::number(team.bowlingCoaches));
    m_wkCoaches->setText(QString::number(team.wicketKeepingCoaches));
    m_staminaCoaches->setText(QString::number(team.fitnessCoaches));
    m_fieldingCoaches->setText(QString::number(team.fieldingCoaches));
    m_psychologists->setText(QString::number(team.psychologists));
    // Showing a team closes any open psychologists edit, so a reload drops a count still being
    // typed.
    endPsychologistsEdit();
    // Editing is offered only for a team with an id above 0.
    m_psychsButton->setEnabled(team.id > 0);
}

bool TeamSummaryPanel::psychologistsEditing() const {
    // isHidden is used rather than isVisible, so the state is right even while the panel itself is
    // not on screen.
    return !m_psychsEdit->isHidden();
}

void TeamSummaryPanel::beginPsychologistsEdit(int current) {
    m_psychsEdit->setValue(current);
    m_psychologists->hide();
    m_psychsEdit->show();
    // Focus and a selected value let the user type a new count straight away.
    m_psychsEdit->setFocus();
    m_psychsEdit->selectAll();
    m_psychsButton->setText(QStringLiteral("Save"));
}

void TeamSummaryPanel::endPsychologistsEdit() {
    m_psychsEdit->hide();
    m_psychologists->show();
    m_psychsButton->setText(QStringLiteral("Edit"));
}

int TeamSummaryPanel::psychologistsValue() const {
    return m_psychsEdit->value();
}

void TeamSummaryPanel::clearGauges() {
    for (QProgressBar* gauge : m_gauges) {
        gauge->setValue(0);
        // An empty format shows no text on the bar.
        gauge->setFormat(QString());
    }
}

void TeamSummaryPanel::setGauge(int index, int value, const QString& text) {
    // Indices outside 0 to 2 are ignored.
    if (index < 0 || index > 2)
        return;
    // The value is clamped to 0..maximum; with the range 0 to 10, 14 shows as 10 and -3 as 0.
    m_gauges[index]->setValue(qBound(0, value, m_gauges[index]->maximum()));
    m_gauges[index]->setFormat(text);
}

void TeamSummaryPanel::showSummary(const TeamSummary& summary) {
    // Cleared first, so that a gauge not marked shown ends at 0 with no text rather than keeping
    // an earlier figure.
    clearGauges();
    const TeamSummary::Gauge* gauges[] = {&summary.morale, &summary.membersConfidence,
                                          &summary.sponsorsConfidence};
    for (int i = 0; i < 3; ++i) {
        if (gauges[i]->shown)
            setGauge(i, gauges[i]->value, gauges[i]->text);
    }
    setRankings(summary.nationalRanking, summary.globalRanking);
}

void TeamSummaryPanel::setRankings(const QString& national, const QString& global) {
    m_nationalRank->setText(national);
    m_globalRank->setText(global);
}

void TeamSummaryPanel::showLogo(const QString& file) {
    QPixmap picture;
    // An empty path skips loading, so the pixmap stays null and the picture is cleared.
    if (!file.isEmpty())
        picture.load(file);
    if (picture.isNull()) {
        m_logo->clear();
        return;
    }
    if (TeamLogo::needsScaling(picture.size()))
        picture = picture.scaled(m_logo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_logo->setPixmap(picture);
}

bool TeamSummaryPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_logo && event->type() == QEvent::MouseButtonDblClick) {
        replaceLogo();
        // Returning true consumes the double-click.
        return true;
    }
    if (watched == m_psychsEdit && event->type() == QEvent::KeyPress && psychologistsEditing()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // interpretText commits the typed digits, so psychologistsValue returns what was typed
            // even if the spin box has not yet taken it in.
            m_psychsEdit->interpretText();
            Q_EMIT psychologistsToggled();
            // The key is consumed only while editing; at other times Return reaches the spin box
            // as usual.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TeamSummaryPanel::replaceLogo() {
    QString chosen;
    // When pickLogoFile is set, it chooses the file in place of the file dialog.
    if (pickLogoFile) {
        chosen = pickLogoFile();
    } else {
        const QString filter = QStringLiteral(
            "All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf *.png *.gif);;JPEG Image (*.jpg *.jpeg);;"
            "Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf);;"
            "PNG Image (*.png);;GIF Image (*.gif)");
        chosen = QFileDialog::getOpenFileName(this, QStringLiteral("Team Picture"), workingDir, filter);
    }
    // A cancelled choice, or a file that does not load as a picture, leaves the current picture.
    if (chosen.isEmpty() || QPixmap(chosen).isNull())
        return;
    const QString saved = TeamLogo::replace(workingDir, chosen);
    // An empty result from TeamLogo::replace ends here, leaving the shown picture in place and
    // sending no signal.
    if (saved.isEmpty())
        return;
    showLogo(saved);
    // Sends the path of the stored copy, not the path of the file first chosen.
    Q_EMIT logoReplaced(saved);
}
