#pragma once

#include <QList>
#include <QString>

// The pages open in the user's running web browsers, for "Copy From IE". Each platform may add
// an implementation; without one the import window says that no browser shows the game.
class BrowserPages {
public:
    // One browser window that shows a document.
    struct Page {
        QString address;
        // The serialised HTML of the page's body; for a page in frames, the body of the frame
        // named "central".
        QString bodyHtml;
    };

    virtual ~BrowserPages() = default;
    // The open pages; a window that cannot be read is left out.
    virtual QList<Page> OpenPages() = 0;
};
