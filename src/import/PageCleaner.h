#pragma once

#include <QString>

// Cleans page source before it is shown and recognised: scripts and comments go (their markup
// would otherwise reach the importers as text), and the logo-drawing load handler of the site's
// body tag is taken out so the shown page runs nothing.
class PageCleaner {
public:
    // For pasted or loaded source: "<SCRIPT"/"/SCRIPT>" in any case are made lower case; every
    // "<script" up to and including the next "</script>" is removed (an unclosed one takes the
    // rest); likewise every "<!--" up to and including the next "-->"; the attribute
    // onLoad="rvDrawLogo()" (any case) becomes a space; and when "onLoad" still occurs, the text
    // from its first occurrence up to the next ">" is replaced, wherever it occurs (any case), by
    // a space.
    static QString Clean(const QString& source);

    // For a page read from a running browser: as Clean, except that each removed script leaves
    // the word "comment" and the load attribute is also taken out without its closing quote
    // before the comments are removed.
    static QString CleanBrowserPage(const QString& source);

    // Cuts the site's menu bar from a page read from a running browser: every
    // "<DIV id=menuBarWrapper>" up to the next "<DIV id=page>" (or "<DIV id=page " when the page
    // has no "<DIV id=page>").
    static QString CutMenuBar(const QString& source);
};
