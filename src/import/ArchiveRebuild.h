#pragma once

#include "storage/PageArchive.h"

#include <QList>
#include <QString>
#include <functional>

class PageImporter;

// Makes a new database from the page archive of another: every archived page is read again, in
// the order it was first stored, with its options, moment and settings, through the import
// pipeline and the importers of this build; then what the user made that is in no page is taken
// over (see RebuildCarryOver). The source is only read. The new database is made under a
// temporary name beside the target and takes the target's name only once it is complete, so the
// target is either missing or whole, whenever the work stops.
class ArchiveRebuild {
public:
    struct Refusal {
        ArchivedPage page;
        QString reason;
    };
    struct Report {
        bool done = false;   // the new database stands at the target
        QString error;       // why not, when it does not
        int pages = 0;       // pages in the archive
        int replayed = 0;    // pages stored again
        QList<Refusal> refused; // pages the importers of this build refuse, with the reason
    };
    // Called before each page (done pages of total) and once at the end.
    using Progress = std::function<void(int done, int total)>;

    ArchiveRebuild(const QString& source, const QString& target);

    // Reads the pages of its kind with this importer instead of the program's own (tests).
    void setImporter(PageImporter& importer) { m_importers << &importer; }

    Report run(const Progress& progress = {});

    // "page 12 (squad, 2010-03-17 19:30): reason"
    static QString describe(const Refusal& refusal);

private:
    bool checkPaths(QString& error) const;

    QString m_source;
    QString m_target;
    QList<PageImporter*> m_importers;
};
