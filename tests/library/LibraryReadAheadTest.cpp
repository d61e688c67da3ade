// A library file read on another thread while start-up goes on: what the load then shows,
// reports and writes is what a plain load would have.
#include "library/LibraryFile.h"
#include "support/LibraryFixture.h"

#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

const QByteArray a1 = entryBytes("932767A", "a1", 2, "http://a1.cn/");
const QByteArray b1 = entryBytes("932767B", gbk::Baidu, 2, "http://b1.cn/");
const QByteArray x1 = entryBytes("932767A", "x1", 2, "http://x1.cn/");

QList<QByteArray> olderLayoutNames() {
    QList<QByteArray> names;
    for (int k = 1; k <= 11; ++k)
        names << "c" + QByteArray::number(k);
    return names;
}

// A program folder whose remembered library file (nothing: none on disk) is opened the way
// start-up opens it.
struct StartedLibrary {
    StartedLibrary(const QString& name, const std::optional<QByteArray>& bytes, bool readAhead) {
        folder.write("Options.ini", optionsIni(name.toUtf8()));
        options.setOptionsPath(folder.file("Options.ini"));
        options.readSwitches();
        if (bytes)
            folder.write("DataFile/" + name, *bytes);
        LibraryDocument& document = library.document();
        document.setFileName(name);
        if (readAhead)
            document.readAhead(document.fileName());
        document.setLibraryFiles(DataFolder(folder.path()).libraryFileNames());
        library.selection().setFileName(name);
        library.loadLibrary();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    IniFile ini{dialogs, folder.path()};
    Options options{ini};
    Library library{DataFolder(folder.path()), options, dialogs};
};

// Everything a load leaves behind that a user or a later save can see.
struct Outcome {
    QByteArray memory;
    QString fileName;
    QStringList categoryNames;
    QStringList rows;
    QStringList messages;
    QStringList dataFiles;

    static Outcome of(const StartedLibrary& started) {
        Outcome outcome;
        const LibraryDocument& document = started.library.document();
        outcome.memory = LibraryFile::bytes(document.content());
        outcome.fileName = document.fileName();
        outcome.categoryNames = document.content().categoryNames;
        outcome.rows = started.library.urlList().rows();
        for (const auto& message : started.dialogs.messages)
            outcome.messages << message.text;
        outcome.dataFiles = DataFolder(started.folder.path()).libraryFileNames();
        return outcome;
    }

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

TEST(LibraryReadAhead, LoadsWhatAPlainLoadDoes) {
    const struct {
        const char* what;
        QString name;
        std::optional<QByteArray> bytes;
    } cases[] = {
        {"library", "a.wf3", crlf({" 2 ", gbk::News, gbk::Search, a1, b1})},
        {"bad count line", "a.wf3", crlf({" 21 ", "x", a1})},
        {"empty file", "a.wf3", QByteArray("")},
        {"older layout", "old.wfe", crlf(olderLayoutNames() + QList<QByteArray>{a1, b1})},
        {"missing", "gone.wf3", std::nullopt},
    };
    for (const auto& c : cases) {
        const StartedLibrary plain(c.name, c.bytes, false);
        const StartedLibrary early(c.name, c.bytes, true);
        const Outcome expected = Outcome::of(plain);
        EXPECT_TRUE(Outcome::of(early) == expected) << c.what;
        EXPECT_EQ(early.folder.read("DataFile/" + expected.fileName),
                  plain.folder.read("DataFile/" + expected.fileName))
            << c.what;
    }
}

TEST(LibraryReadAhead, AReadOfAnotherNameIsNotLoaded) {
    StartedLibrary started("a.wf3", crlf({" 1 ", "one", a1}), false);
    started.folder.write("DataFile/b.wf3", crlf({" 1 ", "two", x1}));
    LibraryDocument& document = started.library.document();
    document.readAhead(document.fileName());
    document.setFileName("b.wf3");
    started.library.loadLibrary();
    EXPECT_EQ(document.content().categoryNames, QStringList({"two"}));
    EXPECT_EQ(started.library.urlList().rows(), QStringList({"x1"}));
    // The read is spent: the next load reads the file as it is then.
    started.folder.write("DataFile/b.wf3", crlf({" 1 ", "three", a1}));
    started.library.loadLibrary();
    EXPECT_EQ(document.content().categoryNames, QStringList({"three"}));
}

TEST(LibraryReadAhead, AFileReplacedAfterItsReadIsNotWrittenOver) {
    StartedLibrary started("a.wf3", crlf({" 1 ", "one", a1}), false);
    LibraryDocument& document = started.library.document();
    document.readAhead(document.fileName());
    // Another writer renames a new file over it, usually after the read ahead is done;
    // either way the visit must be made to what that writer saved.
    started.folder.write("DataFile/a.wf3.new", crlf({" 1 ", "one", a1, x1}));
    ASSERT_EQ(::rename(QFile::encodeName(started.folder.file("DataFile/a.wf3.new")).constData(),
                       QFile::encodeName(started.folder.file("DataFile/a.wf3")).constData()),
              0);
    started.library.loadLibrary();
    started.library.selection().setAddress("http://a1.cn/");
    started.library.countVisit();
    EXPECT_EQ(started.folder.read("DataFile/a.wf3"),
              crlf({" 1 ", "one", x1, entryBytes("932766A", "a1", 2, "http://a1.cn/")}));
}

} // namespace
