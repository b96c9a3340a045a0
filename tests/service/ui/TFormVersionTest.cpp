/*
 * Checks TFormVersion, the new-version window. It shows the current and new versions in named
 * labels above an empty list of changes. The download address becomes a clickable link only when
 * it is an http or https address, and clicks go to the opener set by setLinkOpener.
 */
#include "service/ui/TFormVersion.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(TFormVersion, ShowsBothVersionsAndAnEmptyListOfChanges) {
    TFormVersion window(QStringLiteral("0.59.67.156"), QStringLiteral("0.59.68.0"),
                        QStringLiteral("https://example.org/get"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("New Version Available"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LabelCurrentVersion"))->text(),
              QStringLiteral("0.59.67.156"));
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("LabelNewVersion"))->text(),
              QStringLiteral("0.59.68.0"));
    EXPECT_EQ(window.findChild<QListWidget*>(QStringLiteral("ListChanges"))->count(), 0);
}

TEST(TFormVersion, OnlyWebAddressesAreLinksAndOnlyTheyAreOpened) {
    struct Case {
        const char* address;
        bool link;
    };
    // Other schemes, and an address already written as HTML, must appear as plain text, so the
    // anchor shows literally and nothing opens.
    const Case cases[] = {
        {"https://example.org/get", true},
        {"http://example.org/get?a=1&b=2", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://server/share/setup.exe", false},
        {"<a href=\"https://evil.example\">click</a>", false},
    };
    for (const Case& c : cases) {
        TFormVersion window(QStringLiteral("1.0.0.0"), QStringLiteral("2.0.0.0"), QLatin1String(c.address));
        QList<QUrl> opened;
        window.setLinkOpener([&](const QUrl& url) { opened << url; });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QLabel* download = window.downloadLabel();
        // Rich text only for a link; plain text keeps any tags in the address from being rendered.
        EXPECT_EQ(download->textFormat(), c.link ? Qt::RichText : Qt::PlainText) << c.address;
        if (!c.link) {
            EXPECT_EQ(download->text(), QLatin1String(c.address));
        }
        // A click on the start of the text, where the link is.
        const QPoint onText(4, download->height() / 2);
        // For plain text the same click must open nothing.
        QTest::mouseClick(download, Qt::LeftButton, {}, onText);
        if (c.link) {
            ASSERT_EQ(opened.size(), 1) << c.address;
            // The opener must get the address as given, with its query and & intact, not the
            // escaped HTML form.
            EXPECT_EQ(opened.first(), QUrl(QLatin1String(c.address))) << c.address;
        } else {
            EXPECT_TRUE(opened.isEmpty()) << c.address;
        }
    }
}
