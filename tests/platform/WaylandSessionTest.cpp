// The program started as a desktop session starts it, under a real compositor (weston on its
// headless back end): through XWayland where the session offers it, on Wayland alone
// otherwise, and on the platform the user chose when there is one.
#include "support/HeadlessWeston.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A copy of the staged program folder, its settings changed as a test asks, and the program
// started from it with Wayland's protocol log on (WAYLAND_DEBUG). Ended by its process id.
class StagedProgram {
public:
    explicit StagedProgram(const QList<std::pair<QByteArray, QByteArray>>& settings) {
        const QDir stage(QStringLiteral(LINKVANE_STAGE_DIR));
        QDirIterator files(stage.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString relative = stage.relativeFilePath(files.next());
            QDir().mkpath(QFileInfo(folder_.file(relative)).path());
            QFile::copy(files.filePath(), folder_.file(relative));
        }
        QByteArray options = folder_.read("Options.ini");
        for (const auto& [from, to] : settings)
            options.replace(from, to);
        folder_.write("Options.ini", options);
    }
    ~StagedProgram() {
        process_.terminate();
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    void start(QProcessEnvironment environment) {
        environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.start(folder_.file("linkvane"), {});
        ASSERT_TRUE(process_.waitForStarted(30000));
    }

    // Waits up to ms until the condition holds, reading what the program writes.
    bool waitFor(const std::function<bool()>& condition, int ms = 30000) {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            errors_ += QString::fromUtf8(process_.readAllStandardError());
            if (condition())
                return true;
            if (process_.state() == QProcess::NotRunning)
                return false;
            process_.waitForReadyRead(100);
        }
        return false;
    }

    bool isRunning() const { return process_.state() == QProcess::Running; }
    // Everything the program wrote on its error channel so far.
    const QString& errors() const { return errors_; }
    // Those lines that are not Wayland's protocol log: the program's own complaints.
    QStringList complaints() const {
        static const QRegularExpression protocolLine(QStringLiteral("^\\[\\s*\\d+\\.\\d+\\]"));
        QStringList lines = errors_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([](const QString& line) { return protocolLine.match(line).hasMatch(); });
        return lines;
    }

private:
    TempProgramFolder folder_;
    QProcess process_;
    QString errors_;
};

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The X windows titled as the program's windows, one line each with the id and geometry.
QStringList programWindows(const QString& display) {
    const QString tree =
        run(QStringLiteral("xwininfo"), {QStringLiteral("-display"), display,
                                         QStringLiteral("-root"), QStringLiteral("-tree")});
    return tree.split(QLatin1Char('\n')).filter(QStringLiteral("\"Vanelink 2005\""));
}

const std::pair<QByteArray, QByteArray> stripAtStart{"Set4=0", "Set4=1"};
const std::pair<QByteArray, QByteArray> onTop{"Set3=0", "Set3=1"};

class WaylandSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            GTEST_SKIP() << "weston is not installed";
    }

    void startWeston(bool withXWayland) {
        weston_ = std::make_unique<HeadlessWeston>(withXWayland);
        ASSERT_TRUE(weston_->isRunning()) << "weston did not come up; its log:\n" << weston_->log();
    }

    std::unique_ptr<HeadlessWeston> weston_;
};

TEST_F(WaylandSessionTest, WithXWaylandTheProgramRunsThroughX11AndTheStripIsAToolWindow) {
    ASSERT_NO_FATAL_FAILURE(startWeston(true));
    ASSERT_FALSE(weston_->xDisplay().isEmpty());
    StagedProgram program({stripAtStart, onTop});
    QProcessEnvironment environment = weston_->clientEnvironment();
    // A session in which Qt on its own would choose Wayland.
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    program.start(environment);

    const QString display = weston_->xDisplay();
    QString strip;
    ASSERT_TRUE(program.waitFor([&] {
        strip = programWindows(display).filter(QStringLiteral(" 394x50+")).value(0);
        return !strip.isEmpty();
    })) << program.errors().toStdString();
    EXPECT_FALSE(program.errors().contains(QStringLiteral("wl_display")))
        << "the program spoke Wayland";
    const QString id = strip.trimmed().section(QLatin1Char(' '), 0, 0);
    const QString type =
        run(QStringLiteral("xprop"), {QStringLiteral("-display"), display, QStringLiteral("-id"),
                                      id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
    EXPECT_TRUE(type.contains(QStringLiteral("_NET_WM_WINDOW_TYPE_UTILITY"))) << type.toStdString();
    EXPECT_TRUE(program.isRunning());
}

TEST_F(WaylandSessionTest, OnWaylandAloneEveryWindowShowsAndWhatWaylandForbidsIsLeftQuietly) {
    ASSERT_NO_FATAL_FAILURE(startWeston(false));
    const struct {
        const char* what;
        QList<std::pair<QByteArray, QByteArray>> settings;
        QString size; // of the window shown
    } cases[] = {
        {"the main window", {}, QStringLiteral("set_min_size(395, 363)")},
        {"the main window on top", {onTop}, QStringLiteral("set_min_size(395, 363)")},
        {"the strip at start, on top",
         {stripAtStart, onTop},
         QStringLiteral("set_min_size(394, 50)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StagedProgram program(c.settings);
        program.start(weston_->clientEnvironment());
        ASSERT_TRUE(program.waitFor([&] {
            return program.errors().contains(QStringLiteral("set_title(\"Vanelink 2005\")")) &&
                   program.errors().contains(c.size) &&
                   program.errors().contains(QStringLiteral("xdg_toplevel@")) &&
                   program.errors().contains(QStringLiteral("wl_surface@")) &&
                   program.errors().contains(QStringLiteral(".commit()"));
        })) << program.errors().right(2000).toStdString();
        // Settle: anything refused comes now.
        program.waitFor([] { return false; }, 1500);
        EXPECT_TRUE(program.isRunning());
        EXPECT_EQ(program.complaints(), QStringList());
    }
}

TEST_F(WaylandSessionTest, APlatformTheUserChoseIsKept) {
    ASSERT_NO_FATAL_FAILURE(startWeston(true));
    StagedProgram program({});
    QProcessEnvironment environment = weston_->clientEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    program.start(environment);
    ASSERT_TRUE(program.waitFor([&] {
        return program.errors().contains(QStringLiteral("set_title(\"Vanelink 2005\")"));
    })) << program.errors().right(2000).toStdString();
    EXPECT_TRUE(programWindows(weston_->xDisplay()).isEmpty());
}

} // namespace
