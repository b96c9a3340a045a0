/*
 * Builds four innings boxes in a two-by-two grid, each with a bold heading and six lines. display
 * fills each box from the matching innings of a MatchDisplay and hides the boxes the match does
 * not show.
 */
#include "views/matches/ui/MatchSummaryPanel.h"

#include "views/matches/MatchDisplay.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

MatchSummaryPanel::MatchSummaryPanel(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    // i / 2 gives the grid row and i % 2 the column. Innings 1 to 4 therefore land at (0,0),
    // (0,1), (1,0) and (1,1).
    for (int i = 0; i < Innings; ++i) {
        InningsBox& innings = m_innings[size_t(i)];
        innings.box = new QWidget(this);
        innings.box->setObjectName(QStringLiteral("SummaryInnings%1").arg(i + 1));
        auto* layout = new QVBoxLayout(innings.box);
        innings.heading = new QLabel(innings.box);
        innings.heading->setObjectName(QStringLiteral("LabelSummaryHeading%1").arg(i + 1));
        innings.heading->setTextFormat(Qt::PlainText);
        QFont bold = innings.heading->font();
        bold.setBold(true);
        innings.heading->setFont(bold);
        layout->addWidget(innings.heading);
        for (int line = 0; line < Lines; ++line) {
            QLabel* label = new QLabel(innings.box);
            // Names count from 1: the third line of innings 2 is LabelSummary2_3.
            label->setObjectName(QStringLiteral("LabelSummary%1_%2").arg(i + 1).arg(line + 1));
            label->setTextFormat(Qt::PlainText);
            innings.lines[size_t(line)] = label;
            layout->addWidget(label);
        }
        layout->addStretch();
        // The first innings of each side side by side, their second innings below.
        grid->addWidget(innings.box, i / 2, i % 2);
    }
}

void MatchSummaryPanel::display(const MatchDisplay& match) {
    for (int i = 0; i < Innings; ++i) {
        InningsBox& innings = m_innings[size_t(i)];
        const InningsScorecard& card = match.innings(i);
        innings.heading->setText(card.summaryLine());
        // Three places for batsmen, then three for bowlers; slots without a player stay empty.
        const QStringList batsmen = card.batsmanLines();
        const QStringList bowlers = card.bowlerLines();
        for (int line = 0; line < Lines / 2; ++line) {
            innings.lines[size_t(line)]->setText(batsmen.value(line));
            innings.lines[size_t(line + Lines / 2)]->setText(bowlers.value(line));
        }
        // Texts are set even for a box that is then hidden.
        innings.box->setVisible(match.inningsShown(i));
    }
}
