/*
 * The shared body of the update dialogs. A subclass constructor calls build with its choice widget
 * and then SetMatches; SetMatches uses the gauge, so it must come after build. Update calls the
 * subclass's updateClicked, which passes its change to apply. apply runs the change through
 * MatchChangeFailure with a progress callback.
 */
#include "views/matches/ui/MatchUpdateDialog.h"

#include "views/matches/MatchChanges.h"
#include "views/matches/ui/MatchChangeFailure.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

MatchUpdateDialog::MatchUpdateDialog(MatchChanges& changes, Prompts& prompts, QWidget* parent)
    : QDialog(parent), m_changes(changes), m_prompts(prompts) {}

void MatchUpdateDialog::build(const QString& label, QWidget* choice) {
    setWindowTitle(QStringLiteral("Update Match Type"));
    m_gauge = new QProgressBar(this);
    m_gauge->setObjectName(QStringLiteral("GaugeProgress"));
    auto* update = new QPushButton(QStringLiteral("Update"), this);
    update->setObjectName(QStringLiteral("ButtonUpdate"));
    update->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));

    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(label, this));
    row->addWidget(choice);
    row->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_gauge);
    layout->addLayout(buttons);

    // The lambda calls the virtual updateClicked at click time, so the subclass's version runs.
    connect(update, &QPushButton::clicked, this, [this] { updateClicked(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void MatchUpdateDialog::SetMatches(const QList<int>& matches) {
    m_matches = matches;
    resetChoice();
    // The gauge runs from 0 to the match count: 5 matches give 0 to 5, and no matches give 0 to 0.
    m_gauge->setRange(0, int(matches.size()));
    m_gauge->setValue(0);
}

void MatchUpdateDialog::apply(const Change& change) {
    MatchChangeFailure::run(m_prompts, m_changes, [&] {
        // The change reports how many matches are done, and that number goes straight to the
        // gauge.
        return change(m_matches, [this](int done) { m_gauge->setValue(done); });
    });
    // The dialog closes whether or not the change was stored; any failure was shown before this
    // point.
    accept();
}
