#pragma once

#include <QTextBrowser>

// Shows a cleaned page as the import window's "Data" tab. The page comes from outside, so the
// view never loads anything it names (pictures, style sheets, frames, local files), never
// follows a link and offers no context menu.
class ImportDocumentView : public QTextBrowser {
    Q_OBJECT
public:
    explicit ImportDocumentView(QWidget* parent = nullptr);

    // Every resource the page names: a transparent 1x1 picture for images, nothing otherwise.
    QVariant loadResource(int type, const QUrl& name) override;

    // Shows a page: laid out as HTML when that is cheap (PageDisplay), else as its source text
    // under a line that says so.
    void ShowPage(const QString& source);
    // True when the page on show is its source text.
    bool ShowsSource() const { return m_showsSource; }

    // Marks every occurrence of text (exact case) white on red; an empty text clears the marks.
    void MarkText(const QString& text);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool m_showsSource = false;
};
