#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// "longroom --help" and "--version" answer on the terminal and exit: no window, no display,
// no data folder or database made.
TEST(ProgramOptionsTest, HelpAndVersionPrintAndCreateNothing) {
    const struct {
        const char* option;
        const char* printed;
    } cases[] = {
        {"--help", "--data-dir DIR"},
        {"-h", "--version"},
        {"--version", "longroom 1."},
        {"-v", "longroom 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        env.remove(QStringLiteral("LONGROOM_HOME"));
        // No display at all: the answer must come before any window system is needed.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        QProcess program;
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(LONGROOM_GUI_PATH), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        EXPECT_TRUE(program.readAllStandardOutput().contains(c.printed));
        EXPECT_TRUE(QDir(home.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
    }
}

} // namespace
