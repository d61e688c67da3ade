// Saves killed at random moments: the save driver (tools/save-driver) works on a program
// folder with the program's core until SIGKILL ends it; after every kill each saved file
// must hold a content the driver announced before saving (or the one it started with), and
// the start-up's cleanup must leave no copy of a save cut short.
#include "app/Startup.h"
#include "shell/AppContext.h"
#include "support/LibraryFixture.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <random>

namespace {

constexpr int killCount = 250;
constexpr int categoryCount = 10;
constexpr int entryCount = 3000;

// Ten categories of 300 entries each: large enough that a save takes a while.
QByteArray largeLibrary() {
    QList<QByteArray> lines{" " + QByteArray::number(categoryCount) + " "};
    for (int k = 1; k <= categoryCount; ++k)
        lines << "category" + QByteArray::number(k);
    for (int i = 0; i < entryCount; ++i) {
        const QByteArray name = "site" + QByteArray::number(i);
        lines << entryBytes(QByteArray("000001") + char('A' + i % categoryCount), name,
                            int(name.size()),
                            "http://www.site" + QByteArray::number(i) + ".com.cn/index.html");
    }
    return crlf(lines);
}

QByteArray sha1(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// The files the driver saves, by the names its log gives them.
const QList<std::pair<QByteArray, QString>> savedFiles = {
    {"library", QStringLiteral("DataFile/big.wf3")},
    {"backup", QStringLiteral("Back/big.tmp")},
    {"options", QStringLiteral("Options.ini")},
};

// Names of the save copies and INI scratch files anywhere in the program folder.
QStringList saveLeftovers(const QString& folder) {
    QStringList found;
    for (const QString& sub : {QString(), QStringLiteral("DataFile"), QStringLiteral("Back")}) {
        const QDir dir(folder + u'/' + sub);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden))
            if (name.contains(QStringLiteral("~linkvane-")) || name == QStringLiteral("me.tmp"))
                found << sub + u'/' + name;
    }
    return found;
}

// The cleanup the program runs at its next start.
void startUpCleanup(const QString& folder) {
    ScriptedDialogs dialogs;
    IniFile ini(dialogs, folder);
    AppContext context(folder, dialogs, ini);
    Startup startup(context);
    startup.setOptionsPath();
    startup.removeSaveLeftovers();
}

class KilledSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QByteArray library = largeLibrary();
        folder.write("Options.ini", optionsIni("big.wf3"));
        folder.write("DataFile/big.wf3", library);
        folder.write("Back/big.tmp", library);
        for (const auto& [name, path] : savedFiles)
            announced[name].insert(sha1(folder.read(path)));
    }

    // Runs the driver and kills it after the given time.
    void runAndKill(unsigned seed, int milliseconds) {
        QProcess driver;
        driver.start(QStringLiteral(LINKVANE_SAVE_DRIVER),
                     {folder.path(), work.filePath(QStringLiteral("rehearsal")), logPath(),
                      QString::number(seed), QStringLiteral("100000")});
        ASSERT_TRUE(driver.waitForStarted());
        // The moment counts from the driver's first record, so a slow start on a busy
        // machine does not end it before it saved anything.
        const qint64 logged = QFileInfo(logPath()).size();
        QDeadlineTimer started(60000);
        while (QFileInfo(logPath()).size() <= logged && !started.hasExpired())
            QThread::msleep(1);
        QThread::msleep(milliseconds);
        ::kill(pid_t(driver.processId()), SIGKILL);
        ASSERT_TRUE(driver.waitForFinished());
        ASSERT_EQ(driver.exitStatus(), QProcess::CrashExit) << driver.readAllStandardError().data();
    }

    // Adds what the driver announced since the last call.
    void readLog() {
        QFile log(logPath());
        // A driver killed before it opened its log announced nothing and saved nothing.
        if (!log.exists())
            return;
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        log.seek(logRead);
        const QByteArray text = log.readAll();
        const qsizetype complete = text.lastIndexOf('\n') + 1;
        for (const QByteArray& line : text.first(complete).split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() == 2)
                announced[fields[0]].insert(fields[1]);
        }
        logRead += complete;
    }

    QString logPath() const { return work.filePath(QStringLiteral("hashes.log")); }

    TempProgramFolder folder;
    QTemporaryDir work; // the driver's rehearsal folder and its log
    qint64 logRead = 0;
    QHash<QByteArray, QSet<QByteArray>> announced;
};

TEST_F(KilledSaveTest, EveryFileHoldsAnOldOrNewContentAndNoCopySurvivesTheNextStart) {
    std::mt19937 random(20260613);
    QHash<QByteArray, QSet<QByteArray>> seen;
    int killsLeavingCopies = 0;
    for (int kill = 0; kill < killCount; ++kill) {
        ASSERT_NO_FATAL_FAILURE(
            runAndKill(unsigned(kill), std::uniform_int_distribution<int>(10, 200)(random)));
        ASSERT_NO_FATAL_FAILURE(readLog());
        for (const auto& [name, path] : savedFiles) {
            const QByteArray content = folder.read(path);
            ASSERT_FALSE(content.isEmpty()) << path.toStdString() << " after kill " << kill;
            ASSERT_TRUE(announced[name].contains(sha1(content)))
                << path.toStdString() << " holds a content never announced, after kill " << kill;
            seen[name].insert(sha1(content));
        }
        if (!saveLeftovers(folder.path()).isEmpty())
            ++killsLeavingCopies;
        startUpCleanup(folder.path());
        ASSERT_EQ(saveLeftovers(folder.path()), QStringList()) << "after kill " << kill;
    }
    // The kills met the driver at work: every file changed, and some saves were cut short.
    for (const auto& [name, path] : savedFiles)
        EXPECT_GT(seen[name].size(), 2) << path.toStdString();
    EXPECT_GT(killsLeavingCopies, 0);
    std::printf("%d kills, %d left copies of saves cut short; contents seen: library %lld, "
                "backup %lld, Options.ini %lld\n",
                killCount, killsLeavingCopies, seen["library"].size(), seen["backup"].size(),
                seen["options"].size());
}

} // namespace
