/*
 * Runs the program's command-line mode: it parses the arguments, then imports a bookmark file into
 * a library file, exports a library file as a Netscape bookmark file, or finds entries across
 * every library file. Import reads the whole bookmark file into a LibraryImport first, then takes
 * the data folder's lock and merges into what the library file holds at that moment. Find splits
 * the library files into two halves by bytes, reads each half on its own thread and merges both
 * halves' matches into one ranked list. Every failure is written to standard error and turned into
 * an exit status; successful output that standard output did not take also ends as a failure.
 */
#include "interchange/ProgramCommandLine.h"

#include "find/FindScan.h"
#include "interchange/BookmarkFile.h"
#include "interchange/FindLines.h"
#include "interchange/LibraryImport.h"
#include "interchange/NetscapeBookmarks.h"
#include "library/DataFolder.h"
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/TextFile.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <thread>

namespace {

// Exit status for arguments that cannot be used; every other failure exits with 1.
constexpr int usageError = 2;
constexpr int failure = 1;
// --find: nothing found is 1; a usage error or a DataFile that cannot be read is 2.
constexpr int nothingFound = 1;
constexpr int unreadableDataFile = 2;

// Added to a library name that lacks it, so "work" names the file "work.wf3".
const QString libraryExtension = QStringLiteral(".wf3");

// Printed after the parser's own help text when help is asked for, to explain how an import places
// folders, names and addresses.
const char* const foldingHelp =
    "Importing reads a Netscape bookmark file (as Firefox, Chromium and buku export\n"
    "it), Chromium's \"Bookmarks\" file or a copy of Firefox's \"places.sqlite\" (only a\n"
    "temporary copy of it is opened). Without --into, the library file is named after\n"
    "the imported file.\n"
    "\n"
    "Each top folder becomes a category. The browsers' own roots (bookmarks bar,\n"
    "toolbar, other bookmarks) are not folders of their own: their folders are top\n"
    "folders and their loose bookmarks go to a category named after them. Bookmarks\n"
    "in deeper folders go to the category of their top folder. A library file holds\n"
    "at most 20 categories: folders past the 20th go to the 20th category. A file with\n"
    "a single folder whose bookmarks carry tags (as buku exports) is grouped by each\n"
    "bookmark's first tag.\n"
    "\n"
    "Titles become site names of at most 15 characters. Only http, https and ftp\n"
    "addresses are imported; addresses already in the library file are skipped, and\n"
    "so are bookmarks past the 32767 entries a library file holds. Characters GBK\n"
    "cannot hold become \"?\" in names and are percent-encoded in addresses, host\n"
    "names in their ASCII form.\n";

// NAME, or NAME with ".wf3" added; empty when it is not a plain file name.
QString libraryFileName(const QString& name) {
    // A name that is not plain gives an empty result, which problemWithName then rejects.
    if (!PlainName::isPlain(name))
        return {};
    return name.endsWith(libraryExtension) ? name : name + libraryExtension;
}

// Why name cannot name a library file, or an empty string. Options.ini keeps the name on
// one line in GBK, and the file system takes at most 255 bytes, the save's copy included.
QString problemWithName(const QString& libraryName, const QString& name) {
    // Rejects C0 controls, DEL and the C1 controls, U+FFFD, and surrogate code points.
    const auto unfit = [](char32_t character) {
        return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0xfffd ||
               (character >= 0xd800 && character < 0xe000);
    };
    // The characters are checked on the name as typed, while emptiness, GBK and length are checked
    // on the file name with its extension.
    const QList<uint> characters = libraryName.toUcs4();
    if (name.isEmpty() || std::any_of(characters.begin(), characters.end(), unfit))
        return QStringLiteral("'%1' is not a library file name").arg(libraryName);
    if (const QString unheld = Codec::unheld(name); !unheld.isEmpty())
        return QStringLiteral("'%1' has characters GBK cannot hold: %2").arg(libraryName, unheld);
    if (!TextFile::fitsName(name))
        return QStringLiteral("'%1' is too long for a file name").arg(libraryName);
    return {};
}

// The content of the library file at path; an empty library when there is none. Throws
// FileError when it cannot be read or is not a library file.
LibraryContent loadOrEmpty(const QString& path) {
    // A missing file gives an empty library, so an import into a new name creates the file.
    if (!QFileInfo::exists(path))
        return {};
    const std::optional<QByteArray> bytes = TextFile::readBytes(path);
    if (!bytes)
        throw FileError(path, FileError::Reason::CannotRead);
    std::optional<LibraryContent> content = LibraryFile::parse(*bytes);
    if (!content)
        throw FileError(path, FileError::Reason::NotLibraryFile);
    return *content;
}

// An entry line with a one-byte name and address, and its line break.
constexpr qsizetype shortestEntryBytes = 23 + 2;
// Bytes of --find's lines written at a time.
constexpr qsizetype outputChunk = 1 << 16;

// The fields of a library file's name and categories, as --find prints them.
struct FileFields {
    // Both fields are already in the form FindLines::field gives, so each found line's prefix is
    // only copied.
    QByteArray name;
    QList<QByteArray> categories;
};

// Categories are counted up to LibraryFile::maxCategories even when the head claims more; a
// missing name becomes an empty field through value().
FileFields fieldsOf(const QString& name, const LibraryHead& head) {
    FileFields fields{FindLines::field(name), {}};
    for (int k = 1; k <= std::min(head.categoryCount, LibraryFile::maxCategories); ++k)
        fields.categories.append(FindLines::field(head.categoryNames.value(k - 1)));
    return fields;
}

// A library file that --find looks at: where it is, its place in name order (which breaks ties
// between entries found alike), which half of the work reads it, and once read, its fields or
// why it is left out.
struct FindFile {
    // name and path come from the data folder's listing, and size from the file system before any
    // reading.
    QString name;
    QString path;
    qint64 size = 0;
    // The file's index in name order; FindScan is given this, and findEntries turns it back into
    // an index of files through byName.
    int place = 0;
    // 0 or 1: the FindHalf whose thread reads this file and whose foundLines hold its lines.
    int half = 0;
    FileFields fields;
    // Set instead of fields when the file cannot be read or is not a library file; the file is
    // then left out and reported.
    std::optional<QString> problem;
};

// Half of --find's work, on a thread of its own: reads its files into one buffer in turn and
// keeps the lines found, each ended by LF. Room for every line of its files is set aside at
// once (memory not yet written costs nothing), so that what is found is never moved.
class FindHalf {
public:
    // Both halves get the same typed words; half_ picks which files this instance reads.
    FindHalf(const QString& typed, int half) : scan_(typed), half_(half) {}

    // Reads the files of this half, each setting its own fields or problem.
    void run(std::vector<FindFile>& files) {
        // Only this half's bytes are counted, so each buffer is sized for its own share.
        qint64 halfBytes = 0;
        for (const FindFile& file : files)
            halfBytes += file.half == half_ ? file.size : 0;
        foundLines_.reserve(halfBytes);
        // Each entry takes at least shortestEntryBytes, so 1,000,000 bytes hold at most 40,000
        // entries.
        scan_.reserve(halfBytes / shortestEntryBytes);
        for (FindFile& file : files) {
            if (file.half != half_)
                continue;
            // bytes_ is reused for every file of the half, so each file overwrites the previous
            // one's bytes.
            const FileRead<> read = TextFile::readBytesInto(file.path, bytes_);
            std::optional<LibraryHead> head;
            if (read)
                head = LibraryFile::headAs(file.name, bytes_);
            if (!head) {
                // read.reason() tells why reading failed; a file read whole but without a library
                // head gets its own message.
                file.problem = read ? QStringLiteral("is not a library file") : read.reason();
                continue;
            }
            file.fields = fieldsOf(file.name, *head);
            EntryList::forEachLine(bytes_, head->entriesFrom, [&](QByteArrayView line) {
                // The offset passed is where the line will start in foundLines_ if it is kept,
                // which is what lineAt later reads back through Found::at.
                if (scan_.take(file.place, foundLines_.size(), line)) {
                    foundLines_ += line;
                    foundLines_ += '\n';
                }
            });
        }
    }

    // Read only after run has returned, once the thread has been joined.
    std::vector<FindScan::Found> found() const { return scan_.found(); }
    const QByteArray& foundLines() const { return foundLines_; }

private:
    FindScan scan_;
    int half_;
    QByteArray bytes_;
    QByteArray foundLines_;
};

// The line of lines (each ended by LF) that starts at byte at.
QByteArrayView lineAt(const QByteArray& lines, qsizetype at) {
    // Every kept line is followed by LF in foundLines_, so memchr finds the end of a line that
    // starts at a found offset.
    const char* const line = lines.constData() + at;
    return {line, static_cast<const char*>(std::memchr(line, '\n', size_t(lines.size() - at)))};
}

// Writes text in UTF-8 to out: as they are to its device where the stream writes UTF-8 to
// one, else as text. False when the device took it not all: the stream's status says so, and
// the device's error why.
bool writeUtf8(QTextStream& out, const QByteArray& text) {
    // Bytes go straight to the device only when the stream would write UTF-8 anyway; otherwise the
    // stream converts them.
    QIODevice* const device = out.device();
    if (!device || out.encoding() != QStringConverter::Utf8) {
        out << QString::fromUtf8(text);
        return true;
    }
    // Flushing first keeps text already in the stream's buffer ahead of these bytes.
    out.flush();
    if (device->write(text) == text.size())
        return true;
    // WriteFailed makes isWritten report the device's error when run checks the stream.
    out.setStatus(QTextStream::WriteFailed);
    return false;
}

// countOf(1, "bookmark", "bookmarks") gives "1 bookmark"; any other count, 0 included, takes the
// plural.
QString countOf(int count, const char* one, const char* many) {
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}

} // namespace

// argv[0] is skipped; each long option counts both alone and in its "--option=value" form, so
// "--into=a.wf3" also asks for the command line.
bool ProgramCommandLine::isAsked(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        for (const char* option :
             {"--import", "--export", "--into", "--find", "--help", "--help-all", "--version"}) {
            if (argument == option || argument.startsWith(QByteArray(option) + '='))
                return true;
        }
        if (argument == "-h" || argument == "-v")
            return true;
    }
    return false;
}

// The folder is the one ProgramFolder::prepare returned, and DataFolder is built from it for each
// command.
ProgramCommandLine::ProgramCommandLine(QString programFolder)
    : programFolder_(std::move(programFolder)) {}

// prepare can throw FileError before any command runs, so its failure is caught here and reported
// like a command's.
int ProgramCommandLine::run(const ProgramFolder::Places& places, const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        return ProgramCommandLine(ProgramFolder::prepare(places)).run(arguments, out, err);
    } catch (const FileError& error) {
        err << "linkvane: " << error.path() << ' ' << error.explanation() << '\n';
        return failure;
    }
}

// A command that succeeded but whose output did not reach standard output ends with failure
// instead of 0.
int ProgramCommandLine::run(const QStringList& arguments, QTextStream& out,
                            QTextStream& err) const {
    int status = dispatch(arguments, out, err);
    if (status == 0 && !isWritten(out, err))
        status = failure;
    out.flush();
    err.flush();
    return status;
}

// The status is read after a flush, since a write error shows only once buffered text reaches the
// device.
bool ProgramCommandLine::isWritten(QTextStream& out, QTextStream& err) {
    out.flush();
    if (out.status() == QTextStream::Ok)
        return true;
    err << "linkvane: cannot write to standard output: "
        << (out.device() ? out.device()->errorString() : QStringLiteral("write failed")) << '\n';
    return false;
}

// The checks run in a fixed order: parse errors, repeated values, stray words, then help and
// version, then exactly one action.
int ProgramCommandLine::dispatch(const QStringList& arguments, QTextStream& out,
                                 QTextStream& err) const {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Linkvane keeps web addresses in library "
                                                    "files. Bookmarks in and out, and find:"));
    const QCommandLineOption importOption(QStringLiteral("import"),
                                          QStringLiteral("Adds the bookmarks of <file> to a "
                                                         "library file."),
                                          QStringLiteral("file"));
    const QCommandLineOption intoOption(QStringLiteral("into"),
                                        QStringLiteral("The library file in DataFile to import "
                                                       "into, new or existing."),
                                        QStringLiteral("name.wf3"));
    const QCommandLineOption exportOption(QStringLiteral("export"),
                                          QStringLiteral("Writes the library file as a Netscape "
                                                         "bookmark file to standard output."),
                                          QStringLiteral("name.wf3"));
    const QCommandLineOption findOption(
        QStringLiteral("find"),
        QStringLiteral("Prints the entries of every library file that all the words find in "
                       "their site names (also by pinyin) or addresses, best first: library "
                       "file, category, site name, address and visits, separated by tabs."));
    parser.addOptions({importOption, intoOption, exportOption, findOption});
    parser.addPositionalArgument(QStringLiteral("words"), QStringLiteral("What --find looks for."),
                                 QStringLiteral("[words...]"));
    const QCommandLineOption helpOption = parser.addHelpOption();
    const QCommandLineOption versionOption = parser.addVersionOption();
    // Every usage error ends with a pointer to --help and exit status 2.
    const auto usage = [&](const QString& message) {
        err << "linkvane: " << message << "\nTry 'linkvane --help'.\n";
        return usageError;
    };
    if (!parser.parse(arguments))
        return usage(parser.errorText());
    // QCommandLineParser keeps every value given, so a second --import, --export or --into is
    // refused rather than one of them being silently used.
    for (const QCommandLineOption& option : {importOption, intoOption, exportOption}) {
        if (parser.values(option).size() > 1)
            return usage(
                QStringLiteral("--%1 is given more than once").arg(option.names().first()));
    }
    // Words are taken only by --find; with any other option they are a usage error.
    if (!parser.positionalArguments().isEmpty() && !parser.isSet(findOption))
        return usage(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));
    // Help and version win over everything checked after them: "--help --import x" prints help and
    // exits 0.
    if (parser.isSet(helpOption)) {
        out << parser.helpText() << '\n' << foldingHelp;
        return 0;
    }
    if (parser.isSet(versionOption)) {
        out << "linkvane " << LINKVANE_VERSION << '\n';
        return 0;
    }
    // --into alone counts as no action, so it fails here with the usage message.
    if (int(parser.isSet(importOption)) + int(parser.isSet(exportOption)) +
            int(parser.isSet(findOption)) !=
        1)
        return usage(
            QStringLiteral("give one of --import FILE, --export NAME.wf3 and --find WORDS..."));
    if (parser.isSet(findOption)) {
        if (parser.isSet(intoOption))
            return usage(QStringLiteral("--into goes with --import"));
        // The words are joined with single spaces into the one typed text that FindScan works on.
        const QString typed = parser.positionalArguments().join(u' ');
        if (Spaces::trim(typed).isEmpty())
            return usage(QStringLiteral("give the words to find after --find"));
        return findEntries(typed, out, err);
    }
    if (parser.isSet(exportOption)) {
        if (parser.isSet(intoOption))
            return usage(QStringLiteral("--into goes with --import"));
        return exportLibrary(parser.value(exportOption), out, err);
    }
    // Reached only when --import is the one action set.
    const QString file = parser.value(importOption);
    // Without --into the library is named after the imported file: "bookmarks.html" gives
    // "bookmarks", then "bookmarks.wf3".
    return importFile(file,
                      parser.isSet(intoOption) ? parser.value(intoOption)
                                               : QFileInfo(file).completeBaseName(),
                      out, err);
}

// The name is checked before the bookmark file is read, so a bad name costs no reading.
int ProgramCommandLine::importFile(const QString& file, QString libraryName, QTextStream& out,
                                   QTextStream& err) const {
    const QString name = libraryFileName(libraryName);
    if (const QString problem = problemWithName(libraryName, name); !problem.isEmpty()) {
        err << "linkvane: " << problem << '\n';
        return failure;
    }
    try {
        // The file is read before the lock is taken, so that a long import keeps no other writer
        // waiting; its bookmarks are then added to what the library file holds at that moment.
        LibraryImport import(LibraryContent{});
        // Each bookmark is handed to import as the file is read, so only the entries to be added
        // stay in memory.
        const FileRead<> read = BookmarkFile::read(
            file, [&import](Bookmark&& bookmark) { import.take(bookmark); }, desktop_);
        if (!read) {
            err << "linkvane: " << read.reason() << "; nothing was written\n";
            return failure;
        }
        // The data folder is created if needed before its lock is taken; the lock is held until
        // the function returns, through the write.
        const DataFolder dataFolder(programFolder_);
        const QString path = dataFolder.filePath(name);
        dataFolder.create();
        const FolderLock lock(dataFolder.path());
        if (TextFile::isReadOnly(path)) {
            err << "linkvane: " << path << " is read-only; nothing was written\n";
            return failure;
        }
        const bool isNew = !QFileInfo::exists(path);
        // The limit on library files applies only when the import would create a new one.
        if (isNew && dataFolder.libraryFileNames().size() >= DataFolder::maxLibraryFiles) {
            err << "linkvane: " << dataFolder.path() << " already holds "
                << DataFolder::maxLibraryFiles << " library files; nothing was written\n";
            return failure;
        }
        LibraryContent library = loadOrEmpty(path);
        // Duplicates are judged here, against the file's current content, not against the empty
        // content the import was built with.
        const LibraryImport::Summary summary = import.addTo(library);
        // Nothing is written when no bookmark was added, so an import of only duplicates leaves
        // the file untouched.
        if (summary.added > 0) {
            TextFile::writeBytes(path, LibraryFile::bytes(library.categoryCount,
                                                          library.categoryNames, library.entries));
        }
        // Skipped counts both addresses already present and addresses that are not web addresses,
        // each also shown on its own.
        out << name << ": " << countOf(summary.added, "bookmark added", "bookmarks added") << ", "
            << summary.alreadyPresent + summary.notWebAddress << " skipped ("
            << summary.alreadyPresent << " already in the file, " << summary.notWebAddress
            << " not a web address), "
            << countOf(summary.foldedFolders, "folder folded", "folders folded");
        if (summary.pastEntryLimit > 0) {
            out << "; " << countOf(summary.pastEntryLimit, "bookmark", "bookmarks")
                << " not added: a library file holds at most " << LibraryFile::maxEntries
                << " entries";
        }
        out << '\n';
        return 0;
    } catch (const FileError& error) {
        err << "linkvane: " << error.path() << ' ' << error.explanation()
            << "; nothing was written\n";
        return failure;
    }
}

// The summary goes to standard error so that standard output holds only the bookmark HTML.
int ProgramCommandLine::exportLibrary(const QString& libraryName, QTextStream& out,
                                      QTextStream& err) const {
    const QString name = libraryFileName(libraryName);
    const QString path = DataFolder(programFolder_).filePath(name);
    // An empty name means the name was not plain; either way the message names what was typed.
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        err << "linkvane: there is no library file '" << libraryName << "' in "
            << DataFolder(programFolder_).path() << '\n';
        return failure;
    }
    try {
        const LibraryContent library = loadOrEmpty(path);
        QList<NetscapeBookmarks::Folder> folders;
        // Each category becomes a folder, in order, even when it ends up holding no bookmark.
        for (const QString& category : library.categoryNames)
            folders.append({category, {}});
        int exported = 0;
        for (const QString& line : library.entries.lines()) {
            // The entry's letter names its category: "A" is 1, "B" is 2; an empty letter gives 0,
            // which the check below skips.
            const int category = EntryLine::letter(line).isEmpty()
                                     ? 0
                                     : EntryLine::letter(line).front().unicode() - u'A' + 1;
            // Entries outside the named categories and addresses that are not web addresses are
            // left out of the export and of the count.
            if (category < 1 || category > folders.size() ||
                !LibraryImport::isWebAddress(EntryLine::address(line)))
                continue;
            folders[category - 1].bookmarks.append(
                {EntryLine::siteName(line), EntryLine::address(line).toString()});
            ++exported;
        }
        out << QString::fromUtf8(NetscapeBookmarks::write(folders));
        // The summary is written only after the HTML has reached standard output.
        if (!isWritten(out, err))
            return failure;
        err << name << ": " << countOf(exported, "bookmark", "bookmarks") << " in "
            << countOf(int(folders.size()), "category", "categories") << " exported\n";
        return 0;
    } catch (const FileError& error) {
        err << "linkvane: " << error.path() << ' ' << error.explanation() << '\n';
        return failure;
    }
}

// Exits with 0 when something was found, 1 when nothing was, and 2 when the data folder cannot be
// read.
int ProgramCommandLine::findEntries(const QString& typed, QTextStream& out,
                                    QTextStream& err) const {
    const DataFolder dataFolder(programFolder_);
    const QFileInfo folder(dataFolder.path());
    // Listing the folder's files needs it to be readable and searchable, hence both checks.
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable()) {
        err << "linkvane: " << dataFolder.path() << " cannot be read\n";
        return unreadableDataFile;
    }
    std::vector<FindFile> files;
    for (const QString& name : dataFolder.libraryFileNames()) {
        const QString path = dataFolder.filePath(name);
        files.push_back({name, path, QFileInfo(path).size(), 0, 0, {}, {}});
    }
    // byName[place] is the index in files of the file at that place in name order; the stable sort
    // keeps the listing's order for equal names.
    std::vector<size_t> byName(files.size());
    std::iota(byName.begin(), byName.end(), 0);
    std::stable_sort(byName.begin(), byName.end(),
                     [&files](size_t a, size_t b) { return files[a].name < files[b].name; });
    for (size_t place = 0; place < byName.size(); ++place)
        files[byName[place]].place = int(place);
    // The larger files first, each to the half with fewer bytes so far.
    std::vector<size_t> bySize = byName;
    std::stable_sort(bySize.begin(), bySize.end(),
                     [&files](size_t a, size_t b) { return files[a].size > files[b].size; });
    qint64 halfBytes[2] = {0, 0};
    for (const size_t f : bySize) {
        // On a tie the file goes to half 0.
        files[f].half = halfBytes[1] < halfBytes[0] ? 1 : 0;
        halfBytes[files[f].half] += files[f].size;
    }

    std::array<FindHalf, 2> halves{FindHalf(typed, 0), FindHalf(typed, 1)};
    {
        // The jthread joins as this block ends, so both halves have finished before their results
        // are read. Each half writes only the elements of files whose half is its own.
        const std::jthread second([&] { halves[1].run(files); });
        halves[0].run(files);
    }
    for (const FindFile& file : files) {
        if (file.problem)
            err << "linkvane: " << file.path << ' ' << *file.problem << "; left out\n";
    }
    // Merging keeps FindScan::precedes order provided each half's list is already in that order;
    // ties fall back on place, the name order.
    std::vector<FindScan::Found> found = halves[0].found();
    const std::vector<FindScan::Found> secondFound = halves[1].found();
    const auto middle = found.insert(found.end(), secondFound.begin(), secondFound.end());
    std::inplace_merge(found.begin(), middle, found.end(), FindScan::precedes);
    if (found.empty())
        return nothingFound;
    QByteArray lines;
    for (const FindScan::Found& entry : found) {
        // entry.file is the place given to FindScan, mapped back through byName to the file and so
        // to the half that holds its line.
        const FindFile& file = files[byName[size_t(entry.file)]];
        FindLines::append(file.fields.name, file.fields.categories,
                          lineAt(halves[size_t(file.half)].foundLines(), entry.at), lines);
        // Output goes out in pieces of about 64 KiB, so the text built never grows much past
        // outputChunk.
        if (lines.size() >= outputChunk) {
            if (!writeUtf8(out, lines))
                return 0; // run() reports the failure
            lines.resize(0);
        }
    }
    // A failure here leaves the stream's status set, which run reports through isWritten.
    writeUtf8(out, lines);
    return 0;
}
