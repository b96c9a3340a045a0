#include "import/PageCleaner.h"
#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {
struct CleanCase {
    const char* source;
    const char* expected;
};
} // namespace

TEST(PageCleaner, RemovesScriptsCommentsAndTheLoadHandler) {
    const CleanCase cases[] = {
        {"a<SCRIPT type=x>var s = '<b>';</SCRIPT>b", "ab"},
        {"a<Script>x</sCrIpT>b<script>y</script>c", "abc"},
        {"a<script>never closed", "a"},
        {"a<!-- note -->b<!--x-->c", "abc"},
        {"a<!-- never closed", "a"},
        // The closing of a comment is looked for after its opening.
        {"a<!-->b-->c", "ac"},
        // Scripts go first: a comment opened inside a script goes with the script.
        {"x<script><!-- </script>y-->z", "xy-->z"},
        {"<!-- <script> -->x</script>y", ""},
        // A removal that joins two pieces into a new opening removes that one as well.
        {"1<scr<script>x</script>ipt>y</script>2", "12"},
        {"1<!<!--x-->--y-->2", "12"},
        {"<body onLoad=\"rvDrawLogo()\">", "<body  >"},
        {"<BODY ONLOAD=\"RVDRAWLOGO()\" class=x>", "<BODY   class=x>"},
        // Any other load handler: its text up to the tag's end goes wherever it stands.
        {"<body onLoad=\"init()\" class=x>text ONLOAD=\"init()\" class=x", "<body  >text  "},
        {"<body onload=\"init()\">", "<body onload=\"init()\">"},
        {"<body onLoad=\"never closed", "<body  "},
        {"", ""},
    };
    for (const CleanCase& c : cases) {
        EXPECT_EQ(PageCleaner::Clean(QString::fromUtf8(c.source)), QString::fromUtf8(c.expected))
            << c.source;
    }
}

TEST(PageCleaner, BrowserPagesKeepAWordForEachScriptAndLoseTheirMenuBar) {
    const CleanCase cleaned[] = {
        {"a<script>x</script>b<SCRIPT>y</SCRIPT>c", "acommentbcommentc"},
        {"<BODY onLoad=\"rvDrawLogo()>x", "<BODY  >x"},
        {"<BODY onLoad=\"rvDrawLogo()\">x<!-- c -->", "<BODY  \">x"},
    };
    for (const CleanCase& c : cleaned) {
        EXPECT_EQ(PageCleaner::CleanBrowserPage(QString::fromUtf8(c.source)),
                  QString::fromUtf8(c.expected))
            << c.source;
    }
    const CleanCase cut[] = {
        {"<DIV id=menuBarWrapper><A>Menu</A></DIV><DIV id=page>body", "<DIV id=page>body"},
        {"<DIV id=menuBarWrapper>m</DIV><DIV id=page class=x>body", "<DIV id=page class=x>body"},
        {"<DIV id=menuBarWrapper>m1<DIV id=page>a<DIV id=menuBarWrapper>m2<DIV id=page>b",
         "<DIV id=page>a<DIV id=page>b"},
        {"<DIV id=menuBarWrapper>no page follows", "<DIV id=menuBarWrapper>no page follows"},
    };
    for (const CleanCase& c : cut)
        EXPECT_EQ(PageCleaner::CutMenuBar(QString::fromUtf8(c.source)),
                  QString::fromUtf8(c.expected))
            << c.source;
}
