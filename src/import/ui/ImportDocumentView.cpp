/*
 * Displays imported pages in a text browser that fetches nothing. The constructor turns off link
 * following, search paths and the context menu. loadResource answers every request with an empty
 * value. ShowPage chooses between HTML and source text, and MarkText highlights matches of a
 * title.
 */
#include "import/ui/ImportDocumentView.h"

#include "import/ImportMessages.h"
#include "import/PageDisplay.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QTextDocument>

ImportDocumentView::ImportDocumentView(QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("WebBrowser1"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    // With no search paths, relative names in the page are not looked up in any folder.
    setSearchPaths({});
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QVariant ImportDocumentView::loadResource(int type, const QUrl&) {
    // An invalid variant would let the document read the file itself, so something empty is
    // always returned.
    if (type == QTextDocument::ImageResource) {
        // Every image the page names is drawn as one transparent pixel.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QByteArray();
}

void ImportDocumentView::ShowPage(const QString& source) {
    // The flag is set before the page is shown, so ShowsSource always describes the page just
    // shown.
    m_showsSource = !PageDisplay::ShowAsHtml(source);
    if (m_showsSource)
        setPlainText(ImportMessages::ShownAsSource() + QStringLiteral("\n\n") +
                     PageDisplay::SourceLines(source));
    else
        setHtml(source);
}

void ImportDocumentView::MarkText(const QString& text) {
    QList<QTextEdit::ExtraSelection> marks;
    if (!text.isEmpty()) {
        QTextCharFormat format;
        format.setBackground(Qt::red);
        format.setForeground(Qt::white);
        QTextCursor found = document()->find(text, 0, QTextDocument::FindCaseSensitively);
        while (!found.isNull()) {
            marks.append({found, format});
            // Each search starts after the previous match and the loop ends when find returns a
            // null cursor, so every occurrence is collected once.
            found = document()->find(text, found, QTextDocument::FindCaseSensitively);
        }
    }
    // Setting the list replaces all earlier marks, which is how an empty text clears them.
    setExtraSelections(marks);
}

void ImportDocumentView::contextMenuEvent(QContextMenuEvent* event) {
    // The event is swallowed, so no menu is built even if the policy is changed.
    event->accept();
}
