// Two program folders whose DataFile two real Syncthing instances keep in step, with the
// program running on each: visits and an import on either side all end up on both, and
// changes made at the same moment leave a conflict copy that is listed, so nothing is lost.
#include "support/LibraryFixture.h"
#include "support/PortableCopy.h"
#include "support/SyncthingPair.h"
#include "support/TestProgram.h"
#include "support/TestSkin.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int syncMs = 120000;

const QByteArray sina = entryBytes("932766A", gbk::Sina, 2, "http://sina.example/");
const QByteArray baidu = entryBytes("932760B", gbk::Baidu, 2, "http://baidu.example/");
const QByteArray library = crlf({" 2 ", gbk::News, gbk::Search, sina, baidu});

// A program folder with the test skin and the library, and the program started on it.
struct Side {
    Side() {
        TestSkin(folder, QStringLiteral("海蓝")).write();
        QImage about(286, 181, QImage::Format_RGB32);
        about.fill(Qt::darkCyan);
        about.save(folder.file("About.png"), "PNG");
        folder.write("Web.ini", "[Web]\r\nMainHost=127.0.0.1:1\r\n");
        folder.write("DataFile/a.wf3", library);
        folder.write("Options.ini", optionsIni("a.wf3"));
    }

    void start() {
        app = std::make_unique<TestProgram>(folder.path());
        // The message page arrives, so visits open their addresses.
        app->http.bodies.insert(app->program.hosts().messagePageUrl(), "<html></html>");
        app->program.start();
    }

    Library& lib() { return app->program.context().library(); }

    void visit(const QString& address) {
        lib().selection().setAddress(address);
        lib().countVisit();
    }

    QByteArray file(const QString& name = QStringLiteral("a.wf3")) const {
        return folder.read("DataFile/" + name);
    }

    QStringList conflictCopies() const {
        return QDir(folder.file("DataFile"))
            .entryList({QStringLiteral("*.sync-conflict-*.wf3")}, QDir::Files);
    }

    TempProgramFolder folder;
    std::unique_ptr<TestProgram> app;
};

bool waitFor(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, syncMs);
}

TEST(SyncedLibraryTest, VisitsAndAnImportOnTwoSyncedFoldersAllLandOnBoth) {
    ASSERT_TRUE(SyncthingPair::isInstalled()) << "the syncthing package is missing";
    Side one;
    Side two;
    SyncthingPair sync({one.folder.file("DataFile"), two.folder.file("DataFile")});
    ASSERT_TRUE(sync.isStarted());
    one.folder.write("DataFile/probe.txt", "in step");
    ASSERT_TRUE(waitFor([&] { return two.folder.read("DataFile/probe.txt") == "in step"; }))
        << "Syncthing never carried a file across";
    one.start();
    two.start();

    // A visit and an import on one side, then a visit on the other once it has them.
    one.visit(QStringLiteral("http://sina.example/"));
    const PortableCopy::Finished import =
        PortableCopy(one.folder)
            .run({"--import",
                  QStringLiteral(LINKVANE_SOURCE_DIR "/tests/data/synced-bookmarks.html"), "--into",
                  "a.wf3"});
    ASSERT_EQ(import.exitCode, 0) << import.output.toStdString();
    ASSERT_TRUE(waitFor([&] {
        return two.lib().urlList().rows().contains(QStringLiteral("imported")) &&
               two.file() == one.file();
    }));
    two.visit(QStringLiteral("http://baidu.example/"));
    const QByteArray sinaVisited = entryBytes("932765A", gbk::Sina, 2, "http://sina.example/");
    const QByteArray importedLine =
        entryBytes("932767A", "imported", 8, "http://imported.example/");
    const QByteArray baiduVisited = entryBytes("932759B", gbk::Baidu, 2, "http://baidu.example/");
    const QByteArray all =
        crlf({" 2 ", gbk::News, gbk::Search, sinaVisited, importedLine, baiduVisited});
    EXPECT_TRUE(waitFor([&] { return one.file() == all && two.file() == all; }))
        << one.file().toStdString() << "\n"
        << two.file().toStdString();
    EXPECT_TRUE(waitFor([&] { return one.lib().document().content().entries.size() == 3; }));
    EXPECT_TRUE(one.conflictCopies().isEmpty());

    // Both sides visit at the same moment: Syncthing keeps one file and a conflict copy of
    // the other; both are listed on both sides, and each visit is in one of them.
    one.visit(QStringLiteral("http://imported.example/"));
    two.visit(QStringLiteral("http://sina.example/"));
    const QByteArray importedVisited =
        entryBytes("932766A", "imported", 8, "http://imported.example/");
    const QByteArray sinaTwice = entryBytes("932764A", gbk::Sina, 2, "http://sina.example/");
    for (Side* side : {&one, &two}) {
        SCOPED_TRACE(side == &one ? "side one" : "side two");
        ASSERT_TRUE(waitFor([&] {
            const QStringList copies = side->conflictCopies();
            return copies.size() == 1 &&
                   side->lib().document().libraryFiles().contains(copies.first()) &&
                   (side->file() + side->file(copies.first())).contains(importedVisited) &&
                   (side->file() + side->file(copies.first())).contains(sinaTwice);
        }));
    }
}

} // namespace
