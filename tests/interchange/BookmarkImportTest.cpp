/*
 * Drives ProgramCommandLine in-process against a temporary program folder and checks what --import
 * writes into DataFile, what --export prints, and the status and messages of each outcome.
 * runCommand prepends the program name and captures both streams, so each test reads exit status,
 * standard output and error output together. The EdgeCases table feeds Netscape HTML, Chromium
 * JSON and a damaged SQLite header through one import into new.wf3 and compares whole file bytes;
 * the other tests cover usage errors, which arguments claim the command line, inputs that are not
 * regular files, size limits and export.
 */
#include "interchange/ProgramCommandLine.h"
#include "library/DataFolder.h"
#include "library/LibraryFile.h"
#include "platform/TextFile.h"
#include "support/LibraryFixture.h"
#include "support/TempProgramFolder.h"

#include <QTextStream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

struct CommandResult {
    int status = 0;
    QString out;
    QString err;
};

// Runs the command with linkvane as its first argument and the program folder as its base,
// collecting standard output and error output into strings.
CommandResult runCommand(const TempProgramFolder& program, const QStringList& arguments) {
    CommandResult run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = ProgramCommandLine(program.path())
                     .run(QStringList{QStringLiteral("linkvane")} + arguments, out, err);
    return run;
}

// A Netscape bookmark file whose outermost list holds body.
QByteArray netscape(const QByteArray& body) {
    return "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
           "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
           "<TITLE>Bookmarks</TITLE>\n<H1>Bookmarks</H1>\n<DL><p>\n" +
           body + "</DL><p>\n";
}

// A folder is an H3 heading followed by its own DL list, so folders nest by nesting calls.
QByteArray folder(const QByteArray& name, const QByteArray& content) {
    return "<DT><H3>" + name + "</H3>\n<DL><p>\n" + content + "</DL><p>\n";
}

// ADD_DATE is fixed; address and title go in raw, so cases can pass entities, line breaks, spaces
// or empty titles.
QByteArray anchor(const QByteArray& address, const QByteArray& title) {
    return "<DT><A HREF=\"" + address + "\" ADD_DATE=\"1\">" + title + "</A>\n";
}

QByteArray library(const QStringList& lines) {
    return TextFile::encodeLines(lines);
}

// Builds one library entry line: the fixed 932767 prefix, the category letter, the name padded
// with spaces to 15 characters, then the address. leftJustified pads but does not cut, so a name
// is never shortened here; Old becomes Old followed by twelve spaces.
QString entry(QChar letter, const QString& name, const QString& address) {
    return QStringLiteral("932767") + letter + name.leftJustified(15, u' ') + address;
}

struct Case {
    const char* what;
    QByteArray existing; // the library file before the import; none when empty
    QByteArray imported;
    int status;
    QByteArray expected; // the library file after it
    QString summary;     // the output's start (the error output's on failure); IMPORTED and
                         // LIBRARY stand for the paths of the two files
};

// Builds the 22-folder case: each folder holds one anchor named after it, the header counts 20 and
// lists F1 to F20, and the letter is A plus min(i, 20) minus 1, so F21 and F22 land in T, the 20th
// category, which makes 2 folders folded.
QList<Case> cases() {
    QByteArray twentyTwoFolders;
    QStringList twentyCategories{QStringLiteral(" 20 ")};
    QStringList twentyEntries;
    for (int i = 1; i <= 22; ++i) {
        const QByteArray name = "F" + QByteArray::number(i);
        twentyTwoFolders += folder(name, anchor("http://f" + QByteArray::number(i) + ".cn/", name));
        if (i <= 20)
            twentyCategories << QString::fromLatin1(name);
        twentyEntries << entry(QChar(u'A' + std::min(i, 20) - 1), QString::fromLatin1(name),
                               QStringLiteral("http://f%1.cn/").arg(i));
    }
    // Two categories, 工作 and News, with one entry under letter B, so it sits in News.
    const QByteArray existing =
        library({QStringLiteral(" 2 "), QStringLiteral("工作"), QStringLiteral("News"),
                 entry(u'B', QStringLiteral("Old"), "http://old.cn/")});
    // In the existing-library case the News folder joins category B, Other becomes C and the
    // header count goes to 3; old.cn, already in the file, and n.cn, seen again under Other, are
    // the 2 skipped. In the title case the first 15 characters of the long title end in a space
    // that is dropped, leaving A title longer, and blank or all-space titles get the placeholder
    // name. Anchors outside any folder go to a category named 书签. An empty expected means no file
    // may be written.
    return {
        {"nested folders fold into their top folder",
         {},
         netscape(folder("工作", anchor("http://a.cn/", "A") +
                                     folder("Deep", folder("Deeper", anchor("http://b.cn/", "B"))) +
                                     anchor("http://c.cn/", "C"))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("工作"), entry(u'A', "A", "http://a.cn/"),
                  entry(u'A', "B", "http://b.cn/"), entry(u'A', "C", "http://c.cn/")}),
         "new.wf3: 3 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "1 folder folded"},
        {"folders past the 20th go to the 20th category",
         {},
         netscape(twentyTwoFolders),
         0,
         library(twentyCategories + twentyEntries),
         "new.wf3: 22 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "2 folders folded"},
        {"an existing library keeps its lines; a folder of a category's name joins it", existing,
         netscape(folder("News", anchor("http://old.cn/", "Again") + anchor("http://n.cn/", "N")) +
                  folder("Other", anchor("http://o.cn/", "O") + anchor("http://n.cn/", "Twice"))),
         0,
         library({QStringLiteral(" 3 "), QStringLiteral("工作"), QStringLiteral("News"),
                  QStringLiteral("Other"), entry(u'B', QStringLiteral("Old"), "http://old.cn/"),
                  entry(u'B', "N", "http://n.cn/"), entry(u'C', "O", "http://o.cn/")}),
         "new.wf3: 2 bookmarks added, 2 skipped (2 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"titles are cut to 15 characters; an empty title gets the editor's name",
         {},
         netscape(folder("T", anchor("http://a.cn/", "A title longer than fifteen") +
                                  anchor("http://b.cn/", "一二三四五六七八九十一二三四五六") +
                                  anchor("http://c.cn/", "") + anchor("http://d.cn/", "  \t "))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("T"),
                  entry(u'A', QStringLiteral("A title longer"), "http://a.cn/"),
                  entry(u'A', QStringLiteral("一二三四五六七八九十一二三四五"), "http://b.cn/"),
                  entry(u'A', QStringLiteral("没有该网址的网名！"), "http://c.cn/"),
                  entry(u'A', QStringLiteral("没有该网址的网名！"), "http://d.cn/")}),
         "new.wf3: 4 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"characters outside GBK: '?' in names, percent-encoded in addresses",
         {},
         netscape(folder("Emoji 😀", anchor("http://a.cn/😀?q=한국 x", "Smile 😀 한국") +
                                        anchor("http://b.cn/路径", "中文 &amp; &#x1F600;"))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("Emoji ?"),
                  entry(u'A', QStringLiteral("Smile ? ??"),
                        "http://a.cn/%F0%9F%98%80?q=%ED%95%9C%EA%B5%AD%20x"),
                  entry(u'A', QStringLiteral("中文 & ?"), QStringLiteral("http://b.cn/路径"))}),
         "new.wf3: 2 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"an internationalised host name in its ASCII form",
         {},
         netscape(anchor("https://例子.测试/路径", "IDN") +
                  anchor("http://user@bücher.example:8080/?a=b", "Port")),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("书签"),
                  entry(u'A', "IDN", QStringLiteral("https://xn--fsqu00a.xn--0zwm56d/路径")),
                  entry(u'A', "Port", "http://user@xn--bcher-kva.example:8080/?a=b")}),
         "new.wf3: 2 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"javascript: and place: bookmarks are skipped",
         {},
         netscape(folder("S", anchor("javascript:alert(1)", "JS") +
                                  anchor("place:sort=8&amp;maxResults=10", "Recent") +
                                  anchor("", "Empty") + anchor("http://a.cn/", "A"))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("S"), entry(u'A', "A", "http://a.cn/")}),
         "new.wf3: 1 bookmark added, 3 skipped (0 already in the file, 3 not a web address), "
         "0 folders folded"},
        {"a line break in a title or a folder name stays on its line",
         {},
         netscape(folder("Two\nlines", anchor("http://a.cn/\r\nx", "First\nSecond"))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("Two lines"),
                  entry(u'A', QStringLiteral("First Second"), "http://a.cn/%0D%0Ax")}),
         "new.wf3: 1 bookmark added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"ideographic spaces stay; HTML white space and no-break spaces are one space",
         {},
         netscape(folder(QStringLiteral("工作\u3000区 \t&nbsp;").toUtf8(),
                         anchor("http://a.cn/", QStringLiteral("\u3000新闻\u3000头条").toUtf8()) +
                             anchor("http://b.cn/", "a&nbsp;\xc2\xa0 \r\n\tb"))),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("工作\u3000区"),
                  entry(u'A', QStringLiteral("\u3000新闻\u3000头条"), "http://a.cn/"),
                  entry(u'A', QStringLiteral("a b"), "http://b.cn/")}),
         "new.wf3: 2 bookmarks added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"ideographic spaces stay, even at the ends of a title; no-break spaces become spaces",
         {},
         R"({"roots": {"bookmark_bar": {"name": "Bar", "type": "folder", "children": [
             {"name": "\u3000新闻\u00a0头条\u3000\u00a0", "type": "url", "url": "http://a.cn/"}]}},
             "version": 1})",
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("Bar"),
                  entry(u'A', QStringLiteral("\u3000新闻 头条\u3000"), "http://a.cn/")}),
         "new.wf3: 1 bookmark added, 0 skipped (0 already in the file, 0 not a web address), "
         "0 folders folded"},
        {"nothing to add writes nothing",
         {},
         netscape(anchor("javascript:void(0)", "JS")),
         0,
         {},
         "new.wf3: 0 bookmarks added, 1 skipped (0 already in the file, 1 not a web address), "
         "0 folders folded"},
        {"only http, https and ftp addresses come in, in any letter case, after spaces",
         {},
         netscape(anchor("javascript://%0Aalert(1)", "J") + anchor("JaVaScRiPt:alert(1)", "K") +
                  anchor("data://text/html,x", "D") + anchor("vbscript://x", "V") +
                  anchor("file:///etc/passwd", "F") + anchor(" HTTPS://a.cn/ ", "A") +
                  anchor("Ftp://f.cn/", "B") + anchor("http:// x", "S")),
         0,
         library({QStringLiteral(" 1 "), QStringLiteral("书签"),
                  entry(u'A', QStringLiteral("A"), "HTTPS://a.cn/"),
                  entry(u'A', QStringLiteral("B"), "Ftp://f.cn/")}),
         "new.wf3: 2 bookmarks added, 6 skipped (0 already in the file, 6 not a web address), "
         "0 folders folded"},
        {"a malformed file writes nothing", existing, "<html><body>not bookmarks</body></html>", 1,
         existing, "linkvane: IMPORTED is not a bookmark file"},
        {"truncated Chromium JSON writes nothing", existing,
         R"({"roots": {"bookmark_bar": {"children": [)", 1, existing,
         "linkvane: IMPORTED is not a readable Chromium bookmark file"},
        {"a damaged database writes nothing", existing,
         QByteArray("SQLite format 3\0", 16) + QByteArray(400, 'x'), 1, existing,
         "linkvane: IMPORTED is not a Firefox bookmark database"},
        {"a library file that cannot be loaded is left alone",
         library({QStringLiteral(" 21 "), QStringLiteral("x")}),
         netscape(anchor("http://a.cn/", "A")), 1,
         library({QStringLiteral(" 21 "), QStringLiteral("x")}),
         "linkvane: LIBRARY is not a library"},
    };
}

} // namespace

TEST(BookmarkImport, EdgeCases) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh program folder; an empty existing means there is no library file
        // before the import.
        const TempProgramFolder program;
        if (!c.existing.isEmpty())
            program.write("DataFile/new.wf3", c.existing);
        program.write("import/bookmarks.html", c.imported);

        // --into new names the library new.wf3 in DataFile, the file every case compares.
        const CommandResult run =
            runCommand(program, {QStringLiteral("--import"), program.file("import/bookmarks.html"),
                                 QStringLiteral("--into"), QStringLiteral("new")});

        EXPECT_EQ(run.status, c.status) << run.err.toStdString();
        // An empty expected means the file must not exist after the run.
        EXPECT_EQ(program.exists("DataFile/new.wf3"), !c.expected.isEmpty());
        EXPECT_EQ(program.read("DataFile/new.wf3"), c.expected);
        // The placeholders are replaced with the real paths, which differ for each temporary
        // folder.
        const QString summary =
            QString(c.summary)
                .replace(QStringLiteral("IMPORTED"), program.file("import/bookmarks.html"))
                .replace(QStringLiteral("LIBRARY"), program.file("DataFile/new.wf3"));
        // A success summary goes to standard output and a failure message to error output; either
        // way it must be exactly one line.
        const QString output = c.status == 0 ? run.out : run.err;
        EXPECT_TRUE(output.startsWith(summary)) << output.toStdString();
        EXPECT_EQ(output.count(u'\n'), 1) << output.toStdString();
        // Hidden files are counted too, so a temporary or backup file left beside the library
        // fails the case.
        EXPECT_EQ(QDir(program.file("DataFile")).entryList(QDir::Files | QDir::Hidden).size(),
                  c.expected.isEmpty() ? 0 : 1)
            << "nothing left beside the library file";
    }
}

// Without --into the library takes the import file's base name, b.html giving b.wf3. The expected
// bytes are spelled out so the encoding on disk is checked rather than round-tripped: names in GBK
// and each line ended by CRLF.
TEST(BookmarkImport, LibraryFileIsGbkWithCrLf) {
    const TempProgramFolder program;
    program.write("b.html", netscape(folder("工作", anchor("http://a.cn/", ""))));
    ASSERT_EQ(runCommand(program, {QStringLiteral("--import"), program.file("b.html")}).status, 0);
    EXPECT_EQ(program.read("DataFile/b.wf3"),
              crlf({" 1 ", "\xb9\xa4\xd7\xf7",
                    entryBytes("932767A",
                               "\xc3\xbb\xd3\xd0\xb8\xc3\xcd\xf8\xd6\xb7\xb5\xc4\xcd\xf8\xc3\xfb"
                               "\xa3\xa1",
                               9, "http://a.cn/")}));
}

// Option misuse exits with 2 and a bad value or missing file with 1; either way the message goes
// to error output and nothing to standard output.
TEST(BookmarkImport, UsageErrors) {
    const TempProgramFolder program;
    program.write("b.html", netscape(anchor("http://a.cn/", "A")));
    const QString file = program.file("b.html");
    const struct {
        const char* what;
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {"no command", {QStringLiteral("--into"), QStringLiteral("x")}, 2, "give one of"},
        {"both commands",
         {QStringLiteral("--import"), file, QStringLiteral("--export"), QStringLiteral("x")},
         2,
         "give one of"},
        {"missing value", {QStringLiteral("--import")}, 2, "Missing value"},
        {"unknown option",
         {QStringLiteral("--import"), file, QStringLiteral("--bogus")},
         2,
         "Unknown option"},
        {"library name leaving DataFile",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QStringLiteral("../x")},
         1,
         "is not a library file name"},
        {"control character in the library name",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QStringLiteral("a\nb")},
         1,
         "is not a library file name"},
        {"carriage return in the library name",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QStringLiteral("a\rb")},
         1,
         "is not a library file name"},
        {"invalid UTF-8 in the library name (decoded as U+FFFD)",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QStringLiteral("a\ufffd")},
         1,
         "is not a library file name"},
        {"library name too long for the file system",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QString(300, u'n')},
         1,
         "is too long for a file name"},
        {"library name too long for the save's copy beside it",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QString(241, u'n')},
         1,
         "is too long for a file name"},
        {"library name that GBK cannot hold",
         {QStringLiteral("--import"), file, QStringLiteral("--into"),
          QStringLiteral("\U0001F600a")},
         1,
         "has characters GBK cannot hold"},
        {"repeated --import",
         {QStringLiteral("--import"), file, QStringLiteral("--import"), file},
         2,
         "--import is given more than once"},
        {"repeated --into",
         {QStringLiteral("--import"), file, QStringLiteral("--into"), QStringLiteral("a"),
          QStringLiteral("--into"), QStringLiteral("b")},
         2,
         "--into is given more than once"},
        {"missing import file",
         {QStringLiteral("--import"), program.file("none.html")},
         1,
         "cannot read"},
        {"missing library to export",
         {QStringLiteral("--export"), QStringLiteral("none")},
         1,
         "there is no library file"},
    };
    for (const auto& c : cases) {
        const CommandResult run = runCommand(program, c.arguments);
        EXPECT_EQ(run.status, c.status) << c.what;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << c.what << run.err.toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << c.what;
    }
    // One program folder serves every case, so this shows that none of them created DataFile.
    EXPECT_FALSE(program.exists("DataFile"));
}

TEST(BookmarkImport, HelpSaysHowFoldersFoldAndVersionGivesTheNumber) {
    const TempProgramFolder program;
    const CommandResult help = runCommand(program, {QStringLiteral("--help")});
    // Both --help and --version exit with 0 and print to standard output.
    EXPECT_EQ(help.status, 0);
    for (const char* part : {"--import <file>", "--into <name.wf3>", "--export <name.wf3>",
                             "folders past the 20th go to the 20th category", "first tag"})
        EXPECT_TRUE(help.out.contains(QLatin1String(part))) << part;
    const CommandResult version = runCommand(program, {QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("linkvane 3."))) << version.out.toStdString();
}

// isAsked decides from argv alone whether the command line is taken: no arguments and Qt's
// -platform option leave it untaken, --export=value and -v count, --find counts too, and
// --importer is not read as --import.
TEST(BookmarkImport, OnlyItsOwnOptionsTakeTheCommandLine) {
    const struct {
        std::vector<const char*> argv;
        bool asked;
    } cases[] = {
        {{"linkvane"}, false},
        {{"linkvane", "-platform", "offscreen"}, false},
        {{"linkvane", "--import", "x.html"}, true},
        {{"linkvane", "--export=a.wf3"}, true},
        {{"linkvane", "--help"}, true},
        {{"linkvane", "-v"}, true},
        {{"linkvane", "--importer"}, false},
        {{"linkvane", "--find", "bd"}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ProgramCommandLine::isAsked(int(c.argv.size()), c.argv.data()), c.asked)
            << c.argv.back();
}

// Devices, pipes and links to them are refused at once, never read until memory runs out or
// waited on.
TEST(BookmarkImport, OnlyRegularFilesAreRead) {
    // A named pipe, /dev/zero directly and through a symbolic link, /dev/urandom and a directory
    // are each given as the import file; each must fail with status 1 and a regular-file or
    // directory message.
    const TempProgramFolder program;
    const QString fifo = program.file("fifo.html");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), program.file("zero.html")));
    for (const QString& file : {QStringLiteral("/dev/zero"), QStringLiteral("/dev/urandom"), fifo,
                                program.file("zero.html"), program.path()}) {
        const CommandResult run =
            runCommand(program, {QStringLiteral("--import"), file, QStringLiteral("--into"),
                                 QStringLiteral("x")});
        EXPECT_EQ(run.status, 1) << file.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String("not a regular file")) ||
                    run.err.contains(QLatin1String("Is a directory")))
            << run.err.toStdString();
    }
    // None of the refused imports creates DataFile.
    EXPECT_FALSE(program.exists("DataFile"));
}

TEST(BookmarkImport, ALibraryFileTakesAtMost32767EntriesAndDataFile100Files) {
    const TempProgramFolder program;
    QByteArray anchors;
    // maxEntries + 5 anchors fill the file to 32767 entries and leave 5 out, which the same output
    // line reports at its end.
    for (int i = 0; i < LibraryFile::maxEntries + 5; ++i)
        anchors += anchor("http://a" + QByteArray::number(i) + ".cn/", "A");
    program.write("big.html", netscape(anchors));
    const CommandResult full =
        runCommand(program, {QStringLiteral("--import"), program.file("big.html")});
    EXPECT_EQ(full.status, 0);
    EXPECT_TRUE(full.out.startsWith(QStringLiteral("big.wf3: 32767 bookmarks added")));
    EXPECT_TRUE(full.out.endsWith(
        QStringLiteral("; 5 bookmarks not added: a library file holds at most 32767 entries\n")))
        << full.out.toStdString();
    const auto content = LibraryFile::parse(program.read("DataFile/big.wf3"));
    ASSERT_TRUE(content.has_value());
    EXPECT_EQ(content->entries.size(), LibraryFile::maxEntries);

    const TempProgramFolder crowded;
    // DataFile then holds maxLibraryFiles empty libraries, each header counting 0 categories; a
    // new library is refused, but importing into the existing f7 still succeeds because it adds no
    // file.
    for (int i = 0; i < DataFolder::maxLibraryFiles; ++i)
        crowded.write(QStringLiteral("DataFile/f%1.wf3").arg(i), library({QStringLiteral(" 0 ")}));
    crowded.write("b.html", netscape(anchor("http://a.cn/", "A")));
    const CommandResult refused =
        runCommand(crowded, {QStringLiteral("--import"), crowded.file("b.html")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.contains(QLatin1String("already holds 100 library files")))
        << refused.err.toStdString();
    EXPECT_FALSE(crowded.exists("DataFile/b.wf3"));
    const CommandResult intoExisting =
        runCommand(crowded, {QStringLiteral("--import"), crowded.file("b.html"),
                             QStringLiteral("--into"), QStringLiteral("f7")});
    EXPECT_EQ(intoExisting.status, 0) << intoExisting.err.toStdString();
}

// An export that does not reach its reader says so and fails.
TEST(BookmarkImport, ExportToAFullDeviceFails) {
    const TempProgramFolder program;
    program.write("DataFile/a.wf3", library({QStringLiteral(" 1 "), QStringLiteral("News"),
                                             entry(u'A', QStringLiteral("A"), "http://a.cn/")}));
    // /dev/full opens but fails every write, so the export's output cannot be delivered; the
    // command must report that in one line of error output and print no exported summary.
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    QTextStream out(&full);
    QString errors;
    QTextStream err(&errors);
    EXPECT_EQ(
        ProgramCommandLine(program.path())
            .run({QStringLiteral("linkvane"), QStringLiteral("--export"), QStringLiteral("a")}, out,
                 err),
        1);
    EXPECT_TRUE(errors.startsWith(QStringLiteral("linkvane: cannot write to standard output: ")))
        << errors.toStdString();
    EXPECT_FALSE(errors.contains(QLatin1String("exported")));
    EXPECT_EQ(errors.count(u'\n'), 1) << errors.toStdString();
}

// Only web addresses leave the program: an entry of another scheme is not exported.
TEST(BookmarkImport, ExportWritesOnlyWebAddresses) {
    const TempProgramFolder program;
    // Entries of the javascript and file schemes stay in the library file but are left out of the
    // output, and the summary on error output counts only the one web address.
    program.write("DataFile/a.wf3",
                  library({QStringLiteral(" 1 "), QStringLiteral("News"),
                           entry(u'A', QStringLiteral("J"), "javascript://%0Aalert(1)"),
                           entry(u'A', QStringLiteral("F"), "file:///etc/passwd"),
                           entry(u'A', QStringLiteral("A"), "http://a.cn/")}));
    const CommandResult run =
        runCommand(program, {QStringLiteral("--export"), QStringLiteral("a")});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.contains(QLatin1String("http://a.cn/")));
    EXPECT_FALSE(run.out.contains(QLatin1String("javascript")));
    EXPECT_FALSE(run.out.contains(QLatin1String("file:")));
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("a.wf3: 1 bookmark in 1 category exported")))
        << run.err.toStdString();
}
