#pragma once

#include <QString>
#include <QStringView>

// How the import window can show a page. Laying out HTML costs the document view time that
// grows with the square of the nesting depth and of the length of a word without a break
// opportunity (100,000 nested divs take minutes), and lines of source text of a megabyte cost
// the source memo as much. One cheap pass over the text decides whether the page is shown as a
// page or as its source, and the source is shown with its very long lines broken.
class PageDisplay {
public:
    // Real pages are a few hundred kilobytes, nested a few dozen elements deep, with words of a
    // few dozen characters. Beyond these limits a page is shown as source text. At the limits
    // the document view lays a page out in about a second and a half.
    static constexpr qsizetype MaxHtmlLength = 1024 * 1024;
    static constexpr int MaxHtmlDepth = 512;
    static constexpr qsizetype MaxWordLength = 4096;
    // Source lines longer than this are shown broken, after a ">" where one is near.
    static constexpr qsizetype MaxLineLength = 4096;

    // True when the page may be laid out as HTML within the limits above.
    static bool ShowAsHtml(QStringView source);
    // The deepest nesting of elements the page reaches, counting no further than stopAbove:
    // void elements and self-closed tags do not nest, an end tag closes its element and any
    // left open inside it, and a cell, row, item or paragraph closes an open one of its kind.
    static int NestingDepth(QStringView source, int stopAbove);
    // The longest run of text characters without a white space between them (tags do not
    // break a run).
    static qsizetype LongestWord(QStringView source);
    // The source with every line longer than MaxLineLength broken into shorter ones.
    static QString SourceLines(const QString& source);
};
