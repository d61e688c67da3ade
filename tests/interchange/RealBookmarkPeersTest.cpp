// Importing what real programs write: buku's export, the Bookmarks file of a Chromium profile,
// the places.sqlite of a Firefox profile that imported this program's export, and the export
// read back. Each is skipped where its program is not installed.

#include "browsers/ChromiumBookmarks.h"
#include "browsers/FirefoxPlaces.h"
#include "interchange/ProgramCommandLine.h"
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/TextFile.h"
#include "support/ModuleBeside.h"
#include "support/ProcessGroup.h"
#include "support/RealBrowsers.h"
#include "support/TempProgramFolder.h"
#include "support/VirtualDisplay.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// How long waitUntil waits for a browser, in milliseconds: three minutes, checked every 500 ms.
constexpr int browserWaitMs = 180000;

// Runs the command line on program's DataFile; the exit status, and the output in out.
int runCommand(const TempProgramFolder& program, const QStringList& arguments, QString& out) {
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    const int status =
        ProgramCommandLine(program.path())
            .run(QStringList{QStringLiteral("linkvane")} + arguments, outStream, errStream);
    // EXPECT rather than ASSERT, because gtest allows ASSERT only in functions returning void. The
    // status is returned, and each caller wraps the call in ASSERT_EQ to stop the test. Error
    // output goes only into the failure message.
    EXPECT_EQ(status, 0) << err.toStdString();
    return status;
}

// The library file as categories and, per category, its entries' names and addresses.
using Categories = QList<std::pair<QString, QList<std::pair<QString, QString>>>>;

// Reads a library file back for comparison. Each failure gives an empty list: a missing file,
// content that LibraryFile::parse rejects, or an entry whose letter names no category. A damaged
// file therefore never matches a non-empty expectation.
Categories categoriesOf(const QString& path) {
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        return {};
    const std::optional<LibraryContent> content = LibraryFile::parse(*bytes);
    if (!content)
        return {};
    Categories categories;
    for (const QString& name : content->categoryNames)
        categories.append({name, {}});
    for (const QString& line : content->entries.lines()) {
        const QStringView letter = EntryLine::letter(line);
        // Letters count categories from A. With two categories, A gives 0 and B gives 1. C gives
        // 2, which the range check rejects, and an empty letter gives -1, which is rejected too.
        const int category = letter.isEmpty() ? -1 : letter.front().unicode() - u'A';
        if (category < 0 || category >= categories.size())
            return {};
        // Within its category each entry keeps its place in the file. Visit counts are dropped, so
        // comparisons ignore them.
        categories[category].second.append(
            {EntryLine::siteName(line), EntryLine::address(line).toString()});
    }
    return categories;
}

// Flattens categories into one string: each name on its own line, with its entries indented
// beneath as name | address. A whole library is then compared with a single EXPECT_EQ.
QString libraryText(const Categories& categories) {
    QString text;
    for (const auto& [name, entries] : categories) {
        text += name + u'\n';
        for (const auto& [site, address] : entries)
            text += QStringLiteral("  %1 | %2\n").arg(site, address);
    }
    return text;
}

QString entryLine(const QString& prefix, const QString& name, const QString& address) {
    // leftJustified pads the name with spaces to nameWidth and, by default, does not cut a longer
    // name, so the address follows the padded name.
    return prefix + name.leftJustified(EntryLine::nameWidth, u' ') + address;
}

// A library file of two categories in GBK with CR LF, with visits counted.
void writeSampleLibrary(const TempProgramFolder& program, const QString& name) {
    // The first line is the category count and the next two are the category names, followed by
    // one line per entry. The names and addresses carry &, <, > and quotes, so an export has to
    // escape them. The last name has exactly fifteen characters, so its column gets no padding.
    program.write("DataFile/" + name,
                  TextFile::encodeLines(
                      {QStringLiteral(" 2 "), QStringLiteral("工作"), QStringLiteral("News & <Co>"),
                       entryLine("932760A", QStringLiteral("百度"), "http://www.baidu.com/"),
                       entryLine("932767B", "Sina & \"more\"", "http://sina.com.cn/?a=1&b=2"),
                       entryLine("832767A", QStringLiteral("十五个字的网站名称一二三四五六"),
                                 "http://long.example/")}));
}

// What the sample file reads back as: the two A entries, in file order, under the first category,
// and the B entry under the second.
Categories sampleCategories() {
    return {{QStringLiteral("工作"),
             {{QStringLiteral("百度"), "http://www.baidu.com/"},
              {QStringLiteral("十五个字的网站名称一二三四五六"), "http://long.example/"}}},
            {QStringLiteral("News & <Co>"), {{"Sina & \"more\"", "http://sina.com.cn/?a=1&b=2"}}}};
}

// Runs a program to its end with the environment of home; false when it fails.
bool runProgram(const TempProgramFolder& home, const QString& program,
                const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(RealBrowsers::environment(home, {}));
    // With standard input on the null device, a program that reads input gets end of file at once.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120000);
    // Passes only when the program finished within 120 seconds with exit code 0. On failure the
    // message shows the command and its error output.
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << ' ' << arguments.join(u' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return finished && process.exitCode() == 0;
}

// Polls ready every half second until it holds, the deadline passes, or the browser's process
// group stops running. A browser that exits early ends the wait at once with false. ready is tried
// before the first sleep.
template <typename Ready> bool waitUntil(const ProcessGroup& browser, Ready ready) {
    QDeadlineTimer deadline(browserWaitMs);
    while (!deadline.hasExpired() && browser.isRunning()) {
        if (ready())
            return true;
        QThread::msleep(500);
    }
    return false;
}

} // namespace

// Round trip through this program alone. The sample is exported to HTML, saved, and imported into
// copy.wf3, which must hold the same categories, names and addresses.
TEST(RealBookmarkPeers, ExportReadsBackIntoAnEmptyLibrary) {
    const TempProgramFolder program;
    writeSampleLibrary(program, QStringLiteral("sample.wf3"));
    QString html;
    ASSERT_EQ(runCommand(program, {QStringLiteral("--export"), QStringLiteral("sample.wf3")}, html),
              0);
    program.write("export.html", html.toUtf8());

    QString summary;
    ASSERT_EQ(runCommand(program,
                         {QStringLiteral("--import"), program.file("export.html"),
                          QStringLiteral("--into"), QStringLiteral("copy.wf3")},
                         summary),
              0);
    EXPECT_EQ(libraryText(categoriesOf(program.file("DataFile/copy.wf3"))),
              libraryText(sampleCategories()));
    EXPECT_TRUE(summary.startsWith(QStringLiteral("copy.wf3: 3 bookmarks added")))
        << summary.toStdString();
}

TEST(RealBookmarkPeers, BukuExportGroupedByFirstTag) {
    if (QStandardPaths::findExecutable(QStringLiteral("buku")).isEmpty())
        GTEST_SKIP() << "buku is not installed";
    const TempProgramFolder home; // buku's database lives in its XDG data folder
    const struct {
        const char* address;
        const char* tags;
        QString title;
    } added[] = {
        {"http://news.example/", "daily,news", QStringLiteral("新闻")},
        {"https://例子.测试/路径", "工作", QStringLiteral("Smile 😀")},
        {"http://plain.example/", "", QStringLiteral("Plain")},
        {"http://daily.example/", "daily", QStringLiteral("A title longer than fifteen")},
    };
    // The tag list is passed only when it is not empty, so the plain bookmark is added without
    // tags.
    for (const auto& bookmark : added) {
        QStringList arguments{QStringLiteral("--nostdin"), QStringLiteral("--nc"),
                              QStringLiteral("--add"), QString::fromUtf8(bookmark.address)};
        if (*bookmark.tags)
            arguments << QString::fromUtf8(bookmark.tags);
        arguments << QStringLiteral("--title") << bookmark.title;
        ASSERT_TRUE(runProgram(home, QStringLiteral("buku"), arguments));
    }
    ASSERT_TRUE(runProgram(home, QStringLiteral("buku"),
                           {QStringLiteral("--nostdin"), QStringLiteral("--nc"),
                            QStringLiteral("--export"), home.file("buku.html")}));
    // The database at this path shows that buku used the temporary home.
    ASSERT_TRUE(home.exists(".local/share/buku/bookmarks.db"));

    const TempProgramFolder program;
    QString summary;
    ASSERT_EQ(runCommand(program, {QStringLiteral("--import"), home.file("buku.html")}, summary),
              0);
    // Bookmarks are grouped by their first tag, so daily,news goes with the bookmark tagged only
    // daily. Names are cut to fifteen characters and trimmed: A title longer than fifteen becomes
    // "A title longer " and then loses the space. The emoji becomes ? because GBK cannot hold it,
    // and the host turns into its ASCII form while the path stays as written. The untagged
    // bookmark goes to buku bookmarks.
    const Categories expected = {
        {"daily",
         {{QStringLiteral("新闻"), "http://news.example/"},
          {"A title longer", "http://daily.example/"}}},
        {QStringLiteral("工作"),
         {{"Smile ?", QStringLiteral("https://xn--fsqu00a.xn--0zwm56d/路径")}}},
        {"buku bookmarks", {{"Plain", "http://plain.example/"}}},
    };
    EXPECT_EQ(libraryText(categoriesOf(program.file("DataFile/buku.wf3"))), libraryText(expected));
    // Without --into, the new file is named after the imported one: buku.html gives buku.wf3.
    EXPECT_EQ(summary, "buku.wf3: 4 bookmarks added, 0 skipped (0 already in the file, 0 not a "
                       "web address), 0 folders folded\n");
}

// Chromium offers no command to add bookmarks; a small extension of the test adds them
// through the browser's own bookmark interface, and Chromium writes its Bookmarks file.
TEST(RealBookmarkPeers, ChromiumProfileBookmarks) {
    if (QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty())
        GTEST_SKIP() << "chromium is not installed";
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    const VirtualDisplay display;
    ASSERT_TRUE(display.isRunning()) << "no virtual display could be started";
    const TempProgramFolder home;
    // An unpacked extension with the bookmarks permission. Its service worker creates the
    // bookmarks once the extension is installed through --load-extension.
    home.write("seed/manifest.json",
               R"({"manifest_version": 3, "name": "seed", "version": "1",
                   "permissions": ["bookmarks"], "background": {"service_worker": "seed.js"}})");
    // As the expected categories show, parent 1 is the bookmarks bar and parent 2 is Other
    // bookmarks. Five items carry an address, one of them javascript:. Deep is a folder inside 工作.
    home.write("seed/seed.js", R"js(
chrome.runtime.onInstalled.addListener(async () => {
  await chrome.bookmarks.create({parentId: "1", title: "On the bar", url: "http://bar.example/"});
  const work = await chrome.bookmarks.create({parentId: "1", title: "工作"});
  const deep = await chrome.bookmarks.create({parentId: work.id, title: "Deep"});
  await chrome.bookmarks.create({parentId: deep.id, title: "", url: "http://deep.example/"});
  await chrome.bookmarks.create({parentId: work.id, title: "Script", url: "javascript:void(0)"});
  await chrome.bookmarks.create({parentId: "2", title: "中文 😀", url: "https://例子.测试/"});
  await chrome.bookmarks.create({parentId: "2", title: "Last", url: "http://last.example/"});
});
)js");
    const QString userData = home.file(".config/chromium");
    ProcessGroup browser;
    browser.setEnvironment(RealBrowsers::environment(home, display.name()));
    ASSERT_TRUE(browser.start(
        QStringLiteral("chromium"),
        RealBrowsers::chromiumArguments(userData) +
            QStringList{QStringLiteral("--disable-features=DisableLoadExtensionCommandLineSwitch"),
                        QStringLiteral("--load-extension=") + home.file("seed"),
                        QStringLiteral("about:blank")}));
    const QString bookmarksFile = userData + QStringLiteral("/Default/Bookmarks");
    // The file is read again and again until it opens, ChromiumBookmarks::read parses it, and it
    // holds all five addressed bookmarks.
    ASSERT_TRUE(waitUntil(browser, [&] {
        QFile file(bookmarksFile);
        const auto read =
            file.open(QIODevice::ReadOnly) ? ChromiumBookmarks::read(file.readAll()) : std::nullopt;
        return read && read->size() == 5;
    })) << "Chromium wrote no Bookmarks file with the five bookmarks";
    browser.end();

    const TempProgramFolder program;
    QString summary;
    ASSERT_EQ(runCommand(program, {QStringLiteral("--import"), bookmarksFile}, summary), 0);
    // Each top-level folder becomes a category. Deep is folded into 工作, and its untitled bookmark
    // gets the name 没有该网址的网名！. The javascript: bookmark is skipped as not a web address, and 😀
    // becomes ?.
    const Categories expected = {
        {"Bookmarks bar", {{"On the bar", "http://bar.example/"}}},
        {QStringLiteral("工作"), {{QStringLiteral("没有该网址的网名！"), "http://deep.example/"}}},
        {"Other bookmarks",
         {{QStringLiteral("中文 ?"), "https://xn--fsqu00a.xn--0zwm56d/"},
          {"Last", "http://last.example/"}}},
    };
    EXPECT_EQ(libraryText(categoriesOf(program.file("DataFile/Bookmarks.wf3"))),
              libraryText(expected));
    EXPECT_EQ(summary, "Bookmarks.wf3: 4 bookmarks added, 1 skipped (0 already in the file, 1 not "
                       "a web address), 1 folder folded\n");
}

// Firefox imports a Netscape bookmark file into a new profile when its preferences ask for
// it: this program's export goes in, the profile's places.sqlite comes back.
TEST(RealBookmarkPeers, FirefoxImportsTheExportIntoPlaces) {
    // Firefox runs with --headless, so no virtual display is needed.
    if (QStandardPaths::findExecutable(QStringLiteral("firefox-esr")).isEmpty())
        GTEST_SKIP() << "firefox-esr is not installed";
    const TempProgramFolder program;
    writeSampleLibrary(program, QStringLiteral("sample.wf3"));
    QString html;
    ASSERT_EQ(runCommand(program, {QStringLiteral("--export"), QStringLiteral("sample.wf3")}, html),
              0);
    const TempProgramFolder home;
    home.write("export.html", html.toUtf8());
    // These two preferences make Firefox import the exported HTML file into the new profile's
    // bookmarks. The path goes into the preference as UTF-8.
    const QString profile = RealBrowsers::firefoxProfile(
        home, "user_pref(\"browser.places.importBookmarksHTML\", true);\n"
              "user_pref(\"browser.bookmarks.file\", \"" +
                  home.file("export.html").toUtf8() + "\");\n");
    ProcessGroup browser;
    browser.setEnvironment(RealBrowsers::environment(home, {}));
    ASSERT_TRUE(
        browser.start(QStringLiteral("firefox-esr"),
                      {QStringLiteral("--headless"), QStringLiteral("--no-remote"),
                       QStringLiteral("--profile"), profile, QStringLiteral("about:blank")}));
    const QString places = profile + QStringLiteral("/places.sqlite");
    // places.sqlite is read only once it exists. The wait ends when it holds at least three
    // bookmarks, the number of entries in the sample.
    ASSERT_TRUE(waitUntil(browser, [&] {
        if (!QFile::exists(places))
            return false;
        const auto read = FirefoxPlaces::read(places, moduleBeside());
        return read && read->size() >= 3;
    })) << "Firefox imported no bookmarks into places.sqlite";
    browser.end();

    QString summary;
    // The sample must survive the trip through Firefox: firefox.wf3 has to read back exactly as
    // the sample does.
    ASSERT_EQ(runCommand(program,
                         {QStringLiteral("--import"), places, QStringLiteral("--into"),
                          QStringLiteral("firefox")},
                         summary),
              0);
    EXPECT_EQ(libraryText(categoriesOf(program.file("DataFile/firefox.wf3"))),
              libraryText(sampleCategories()));
}
