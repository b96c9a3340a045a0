/*
 * Renders ClubRecords in two forms. The text form is indented, with a blank line between tabs and
 * numbered list entries under each list caption. The JSON form is an indented document whose
 * trailing newline is trimmed.
 */
#include "cli/RecordsOutput.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace RecordsOutput {

QString text(const ClubRecords& records) {
    QStringList out;
    for (const ClubRecords::Tab& tab : records.tabs) {
        // The blank separator goes only between tabs, never before the first one.
        if (!out.isEmpty())
            out << QString();
        out << tab.caption;
        for (const ClubRecords::Line& line : tab.lines)
            out << QStringLiteral("  ") + line.caption + QStringLiteral(" : ") + line.text;
        for (const ClubRecords::List& list : tab.lists) {
            out << QStringLiteral("  ") + list.caption;
            for (size_t k = 0; k < list.lines.size(); ++k)
                out << QStringLiteral("    %1. ").arg(k + 1, 2) + list.lines[k];
        }
    }
    // Lines of empty records end without trailing blanks.
    for (QString& line : out) {
        // An empty result text leaves "caption : " or a numbered prefix ending in spaces, and
        // those spaces are chopped here.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    return out.join(QLatin1Char('\n'));
}

QString json(const ClubRecords& records) {
    QJsonObject root;
    for (const ClubRecords::Tab& tab : records.tabs) {
        QJsonObject object;
        for (const ClubRecords::Line& line : tab.lines)
            object.insert(line.caption, line.text);
        for (const ClubRecords::List& list : tab.lists) {
            QJsonArray lines;
            for (const QString& line : list.lines)
                lines.append(line);
            object.insert(list.caption, lines);
        }
        // A repeated tab caption would replace the earlier tab's object.
        root.insert(tab.caption, object);
    }
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Indented)).trimmed();
}

} // namespace RecordsOutput
