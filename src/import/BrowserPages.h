#pragma once

#include <QList>
#include <QString>

// The pages open in the user's running web browsers, for "Copy From Browser". Each platform may
// add an implementation; without one the import window says that no browser shows the game.
class BrowserPages {
public:
    // One browser page that shows a document.
    struct Page {
        QString address;
        // The serialised HTML of the page's body, its tag included; for a page in frames, the
        // body of the frame named "central".
        QString bodyHtml;
        // The page is larger than a page may be; bodyHtml is then left empty.
        bool tooLarge = false;
    };

    virtual ~BrowserPages() = default;
    // The open pages whose address contains addressPart (ignoring case); only those are read, so
    // the user's other pages are never looked into. A page that cannot be read is left out.
    virtual QList<Page> OpenPages(const QString& addressPart) = 0;
    // Why the last OpenPages found no browser to ask (not running, no answer, a wrong answer);
    // empty when the browser answered.
    virtual QString Failure() const { return {}; }
};
