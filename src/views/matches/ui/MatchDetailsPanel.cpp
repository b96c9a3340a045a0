/*
 * Builds the match group box and fills it from a MatchDisplay. It holds six caption and value
 * lines, an attendance box with four place counts, and a reporter box of twelve ratings plus the
 * man of the match. The constructor creates every label once; display only sets their texts. The
 * edit button starts disabled, and nothing in this file enables it.
 */
#include "views/matches/ui/MatchDetailsPanel.h"

#include "views/matches/MatchDisplay.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Group box titles take "&" as a shortcut marker; team names show theirs as written.
QString literal(QString text) {
    // "Bat & Ball v Town" becomes "Bat && Ball v Town", which the box shows with a single "&".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The two arrays match by index: caption i goes with name i. Their length is the number of ratings
// per side.
const char* const RatingCaptions[] = {"Top Order :",    "Middle Order :", "Lower Order :",
                                      "Seam Bowlers :", "Spin Bowlers :", "Fielding :"};
const char* const RatingNames[] = {"TopOrder",    "MiddleOrder", "LowerOrder",
                                   "SeamBowlers", "SpinBowlers", "Fielding"};

} // namespace

MatchDetailsPanel::MatchDetailsPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBoxMatch"));
    auto* grid = new QGridLayout;
    m_date = addLine(grid, 0, QStringLiteral("Date :"), QStringLiteral("LabelDate"));
    m_pitch = addLine(grid, 1, QStringLiteral("Pitch :"), QStringLiteral("LabelPitch"));
    m_ground = addLine(grid, 2, QStringLiteral("Ground :"), QStringLiteral("LabelGround"));
    m_weather = addLine(grid, 3, QStringLiteral("Weather :"), QStringLiteral("LabelWeather"));
    m_toss = addLine(grid, 4, QStringLiteral("Toss :"), QStringLiteral("LabelToss"));
    m_result = addLine(grid, 5, QStringLiteral("Result :"), QStringLiteral("LabelResult"));
    // Column 1, the values, takes all spare width; the captions keep their natural width.
    grid->setColumnStretch(1, 1);

    m_edit = new QPushButton(QStringLiteral("Edit Match Details"), this);
    m_edit->setObjectName(QStringLiteral("ButtonEditMatchDetails"));
    m_edit->setToolTip(QStringLiteral("Edit Match Details"));
    m_edit->setEnabled(false);

    auto* lower = new QHBoxLayout;
    lower->addWidget(buildAttendance());
    lower->addWidget(buildReporter(), 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(lower);
    layout->addWidget(m_edit, 0, Qt::AlignLeft);
    layout->addStretch();
}

QLabel* MatchDetailsPanel::addLine(QGridLayout* grid, int row, const QString& caption,
                                   const QString& name) {
    auto* value = new QLabel(this);
    value->setObjectName(name);
    // Only the value label is returned. The caption label is kept alive by the panel as its
    // parent.
    value->setTextFormat(Qt::PlainText);
    grid->addWidget(new QLabel(caption, this), row, 0);
    grid->addWidget(value, row, 1);
    return value;
}

QWidget* MatchDetailsPanel::buildAttendance() {
    m_attendance = new QGroupBox(this);
    m_attendance->setObjectName(QStringLiteral("GroupBoxAttendance"));
    auto* grid = new QGridLayout(m_attendance);
    // captions and names match by index. The loop runs to m_places.size(), which is 4, so both
    // arrays need four entries.
    const char* const captions[] = {"Standing :", "Uncovered :", "Covered :", "Members :"};
    const char* const names[] = {"LabelStanding", "LabelUncovered", "LabelCovered", "LabelMembers"};
    for (int i = 0; i < int(m_places.size()); ++i) {
        auto* value = new QLabel(m_attendance);
        value->setObjectName(QLatin1String(names[i]));
        grid->addWidget(new QLabel(QLatin1String(captions[i]), m_attendance), i, 0);
        grid->addWidget(value, i, 1);
        m_places[size_t(i)] = value;
    }
    return m_attendance;
}

QWidget* MatchDetailsPanel::buildReporter() {
    auto* box = new QGroupBox(QStringLiteral("Reporters Summary"), this);
    box->setObjectName(QStringLiteral("GroupBoxReporter"));
    auto* grid = new QGridLayout(box);
    // perSide is 6. Indexes 0 to 5 are home ratings in columns 0 and 1; indexes 6 to 11 are away
    // ratings in columns 2 and 3. For example, i = 8 is an away rating with item 2, placed in row
    // 2, columns 2 and 3, and named LabelAwayLowerOrder.
    const int perSide = int(std::size(RatingCaptions));
    for (int i = 0; i < int(m_ratings.size()); ++i) {
        const bool home = i < perSide;
        const int item = i % perSide;
        auto* value = new QLabel(box);
        value->setObjectName((home ? QStringLiteral("LabelHome") : QStringLiteral("LabelAway")) +
                             QLatin1String(RatingNames[item]));
        const int column = home ? 0 : 2;
        grid->addWidget(new QLabel(QLatin1String(RatingCaptions[item]), box), item, column);
        grid->addWidget(value, item, column + 1);
        m_ratings[size_t(i)] = value;
    }
    m_manOfTheMatch = new QLabel(box);
    m_manOfTheMatch->setObjectName(QStringLiteral("LabelMOTM"));
    m_manOfTheMatch->setTextFormat(Qt::PlainText);
    grid->addWidget(new QLabel(QStringLiteral("MOTM :"), box), perSide, 0);
    // The man of the match goes in row 6, below both rating columns, and spans columns 1 to 3.
    grid->addWidget(m_manOfTheMatch, perSide, 1, 1, 3);
    return box;
}

void MatchDetailsPanel::display(const MatchDisplay& match) {
    const MatchDisplay::Details& d = match.details();
    // The caption is escaped with literal so any "&" in team names is shown rather than taken as a
    // shortcut marker.
    setTitle(literal(d.caption));
    m_date->setText(d.date);
    m_pitch->setText(d.pitch);
    m_ground->setText(d.ground);
    m_weather->setText(d.weather);
    m_toss->setText(d.toss);
    m_result->setText(d.result);
    // The order must match the labels made in buildAttendance: standing, uncovered, covered,
    // members.
    const QString places[] = {d.standing, d.uncovered, d.covered, d.members};
    for (size_t i = 0; i < m_places.size(); ++i)
        m_places[i]->setText(places[i]);
    m_attendance->setTitle(d.attendance);
    // Rating i lands on the label made for index i in buildReporter, so match.ratings() must hold
    // at least twelve texts in home-then-away order.
    for (size_t i = 0; i < m_ratings.size(); ++i)
        m_ratings[i]->setText(match.ratings()[i]);
    m_manOfTheMatch->setText(match.manOfTheMatch());
}
