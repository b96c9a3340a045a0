#pragma once

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

// "New Version Available": the program's version, the current one and where to download it.
// The download address comes from the network, so it is a link only when it is an http or https
// address; anything else is shown as plain text and never opened.
class TFormVersion : public QDialog {
    Q_OBJECT
public:
    using LinkOpener = std::function<void(const QUrl&)>;

    TFormVersion(const QString& programVersion, const QString& currentVersion,
                 const QString& downloadAddress, QWidget* parent = nullptr);

    // Opens the link (by default with the desktop's handler).
    void setLinkOpener(const LinkOpener& opener) { m_opener = opener; }
    QLabel* downloadLabel() const { return m_download; }
    QPushButton* okButton() const { return m_ok; }

private:
    void linkActivated(const QString& link);

    QLabel* m_download;
    QListWidget* m_changes;
    QPushButton* m_ok;
    QUrl m_url;
    LinkOpener m_opener;
};
