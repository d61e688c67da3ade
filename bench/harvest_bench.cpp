// The open-page harvest of a browser with 5,000 tabs, through the seam the quick-save dialog
// uses (BrowserSessions over a home folder whose profile is locked by this process), against
// the least work on the same file:
//   Firefox:  reading recovery.jsonlz4, decompressing it and parsing the JSON
//   Chromium: reading the session file, walking its commands and decoding the address and
//             title of every navigation
#include "RatioReporter.h"
#include "browsers/FirefoxSession.h"
#include "browsers/OpenPages.h"
#include "platform/DesktopModule.h"
#include "support/MozLz4File.h"
#include "support/SessionFileWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSysInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <unistd.h>

namespace {

// Five thousand tabs in windows of 500 make ten windows, and three history entries per tab make
// 15,000 navigations in each browser's file.
constexpr int tabCount = 5000;
constexpr int historyLength = 3;
constexpr int tabsPerWindow = 500;

QByteArray address(int tab, int step) {
    return "https://www.site" + QByteArray::number(tab) + ".example.com/path/to/page" +
           QByteArray::number(step) + ".html?query=" + QByteArray::number(tab * 31 + step);
}

// The title mixes Chinese characters and an em dash, so the JSON holds multi-byte UTF-8 and the
// Chromium titles are not plain ASCII.
QString title(int tab, int step) {
    return QStringLiteral("网页标题 %1 — page %2 of a long-lived tab").arg(tab).arg(step);
}

// The parent folders are made first because the profile and session folders do not yet exist in a
// fresh temporary directory.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// The session JSON with the fields Firefox keeps beside each history entry.
QByteArray firefoxSessionJson() {
    QByteArray json = R"({"version":["sessionrestore",1],"windows":[)";
    // Every 500th tab closes the previous window's tab array and starts a new window, so tab 500
    // ends window 1 and opens window 2; tab 0 only opens the first window.
    for (int tab = 0; tab < tabCount; ++tab) {
        if (tab % tabsPerWindow == 0)
            json += tab == 0 ? R"({"tabs":[)" : R"(],"selected":1},{"tabs":[)";
        else
            json += ',';
        json += R"({"entries":[)";
        for (int step = 0; step < historyLength; ++step) {
            json += (step ? "," : "") + QByteArray(R"({"url":")") + address(tab, step) +
                    R"(","title":")" + title(tab, step).toUtf8() + R"(","cacheKey":0,"ID":)" +
                    QByteArray::number(tab * historyLength + step) +
                    R"(,"docshellUUID":"{6f3c2a1e-8b7d-4e0f-9a51-)" +
                    QByteArray::number(100000000000LL + tab) +
                    R"(}","resultPrincipalURI":null,"hasUserInteraction":true,)"
                    R"("triggeringPrincipal_base64":"eyIzIjp7fX0=","docIdentifier":)" +
                    QByteArray::number(tab * historyLength + step) + R"(,"persist":true})";
        }
        // Each tab's fields are closed here with the same fixed values for every tab; only the
        // entries differ.
        json += R"(],"lastAccessed":1718000000000,"hidden":false,"attributes":{},"index":)" +
                QByteArray::number(historyLength) + R"(,"requestedIndex":0,"image":null})";
    }
    // This closes the last window's tab array, which the loop leaves open.
    json += R"(],"selected":1}],"selectedWindow":1,"_closedWindows":[],)"
            R"("session":{"lastUpdate":1718000000000,"startTime":1717000000000}})";
    return json;
}

QByteArray chromiumSession() {
    SessionFileWriter writer(3);
    for (int tab = 0; tab < tabCount; ++tab) {
        // Windows are numbered from 1: tabs 0 to 499 go to window 1, and tab 500 goes to window 2.
        const int window = 1 + tab / tabsPerWindow;
        // A window's type and bounds are written once, before its first tab.
        if (tab % tabsPerWindow == 0)
            writer.windowType(window).windowBounds(window);
        // Tab ids are tab + 1, so they start at 1, and the index counts from 0 within each window.
        writer.tabWindow(window, tab + 1).tabIndex(tab + 1, tab % tabsPerWindow);
        for (int step = 0; step < historyLength; ++step)
            writer.navigation(tab + 1, step, address(tab, step), title(tab, step));
        // The last of the three navigations, number 2, is the selected one.
        writer.selectedNavigation(tab + 1, historyLength - 1);
    }
    return writer.bytes();
}

// Home folders with one running browser each: its profile's lock names this process.
class BrowserHomes {
public:
    BrowserHomes() {
        const QByteArray pid = QByteArray::number(::getpid());
        const QString profiles = firefox_.path() + QStringLiteral("/.mozilla/firefox");
        writeFile(profiles + QStringLiteral("/profiles.ini"),
                  "[Profile0]\nName=default\nIsRelative=1\nPath=bench.default\n");
        writeFile(firefoxSessionPath(), mozLz4File(firefoxSessionJson()));
        // The lock's target, the loopback address with this process's id, is what makes the
        // profile count as held by a running browser.
        QFile::link(QStringLiteral("127.0.0.1:+") + pid,
                    profiles + QStringLiteral("/bench.default/lock"));

        const QString userData = chromium_.path() + QStringLiteral("/.config/chromium");
        writeFile(chromiumSessionPath(), chromiumSession());
        // The Chromium lock names this machine's host and this process's id in the same way.
        QFile::link(QSysInfo::machineHostName() + u'-' + pid,
                    userData + QStringLiteral("/SingletonLock"));
    }

    QString firefoxHome() const { return firefox_.path(); }
    QString chromiumHome() const { return chromium_.path(); }
    QString firefoxSessionPath() const {
        return firefox_.path() +
               QStringLiteral("/.mozilla/firefox/bench.default/sessionstore-backups/"
                              "recovery.jsonlz4");
    }
    QString chromiumSessionPath() const {
        return chromium_.path() +
               QStringLiteral("/.config/chromium/Default/Sessions/Session_13360000000000000");
    }

private:
    QTemporaryDir firefox_;
    QTemporaryDir chromium_;
};

BrowserHomes& homes() {
    // The homes are built on the first call and shared by all four benchmarks, so the files are
    // generated only once.
    static BrowserHomes instance;
    return instance;
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void harvest(benchmark::State& state, const QString& home) {
    // The sessions object is built before the loop, so only openPages is timed.
    const BrowserSessions sessions(
        home, QString(), std::make_shared<const DesktopModule>(DesktopModule::pathForExecutable()));
    qsizetype pages = 0;
    for (auto _ : state)
        pages = sessions.openPages().size();
    // The count from the last iteration must be one page per tab, or the benchmark is marked as
    // failed.
    if (pages != tabCount)
        state.SkipWithError("not every tab was harvested");
}

void BM_FirefoxHarvest(benchmark::State& state) {
    harvest(state, homes().firefoxHome());
}

void BM_FirefoxDecompressAndParse(benchmark::State& state) {
    for (auto _ : state) {
        const std::optional<QByteArray> json =
            MozLz4::decompress(readAll(homes().firefoxSessionPath()));
        // A failed decompression parses an empty array, and isNull is kept so the parse cannot be
        // optimised away.
        benchmark::DoNotOptimize(QJsonDocument::fromJson(json.value_or(QByteArray())).isNull());
    }
}

void BM_ChromiumHarvest(benchmark::State& state) {
    harvest(state, homes().chromiumHome());
}

qint32 int32At(const QByteArray& bytes, qsizetype at) {
    // Fewer than four bytes left reads as 0, so a truncated command yields an empty string instead
    // of a read past the end.
    return at + 4 <= bytes.size() ? qFromLittleEndian<qint32>(bytes.constData() + at) : 0;
}

// "SNSS", the version, then commands of a 16-bit little-endian size, an id and a payload; a
// navigation's payload is a pickle holding the tab, the index, the address (8-bit) and the
// title (16-bit), each string after its length and padded to 4 bytes.
void BM_ChromiumReadAndParse(benchmark::State& state) {
    constexpr quint8 navigation = 6;
    for (auto _ : state) {
        const QByteArray file = readAll(homes().chromiumSessionPath());
        // Offset 8 skips the four "SNSS" bytes and the four-byte version.
        qsizetype at = 8;
        qsizetype decoded = 0;
        // Three bytes are needed: the 16-bit size and the one-byte id.
        while (at + 3 <= file.size()) {
            const qsizetype size = qFromLittleEndian<quint16>(file.constData() + at);
            if (quint8(file[at + 2]) == navigation) {
                // The address length follows the 2-byte size, the id and 12 pickle bytes: the
                // pickle's 4-byte length, then the tab and the index.
                const qsizetype addressAt = at + 3 + 12;
                const qint32 addressSize = int32At(file, addressAt);
                // The address is padded to 4 bytes, so a 57-byte address takes (57 + 3) / 4 * 4 =
                // 60 bytes before the title's length.
                const qsizetype titleAt = addressAt + 4 + (addressSize + 3) / 4 * 4;
                const QString address =
                    QString::fromUtf8(file.constData() + addressAt + 4, addressSize);
                const QString title = QString::fromUtf16(
                    reinterpret_cast<const char16_t*>(file.constData() + titleAt + 4),
                    int32At(file, titleAt));
                decoded += address.size() + title.size();
            }
            // The size covers the id and the payload but not its own two bytes.
            at += 2 + size;
        }
        benchmark::DoNotOptimize(decoded);
    }
}

// Each benchmark runs five repetitions in milliseconds, and only the aggregates are reported.
#define HARVEST_BENCHMARK(function)                                                                \
    BENCHMARK(function)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

HARVEST_BENCHMARK(BM_FirefoxHarvest);
HARVEST_BENCHMARK(BM_FirefoxDecompressAndParse);
HARVEST_BENCHMARK(BM_ChromiumHarvest);
HARVEST_BENCHMARK(BM_ChromiumReadAndParse);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Each ratio pairs a harvest with its baseline by the registered function names, which must
    // match the names above.
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTimeRatio("open-page harvest, Firefox 5,000 tabs", "BM_FirefoxHarvest",
                                "read + decompress + parse JSON", "BM_FirefoxDecompressAndParse",
                                0);
        reporter.printTimeRatio("open-page harvest, Chromium 5,000 tabs", "BM_ChromiumHarvest",
                                "read + parse commands and strings", "BM_ChromiumReadAndParse", 0);
    });
}
