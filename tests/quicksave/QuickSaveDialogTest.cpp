/*
 * Drives the quick-save dialog inside a started program whose open-pages source is a fixed list.
 * Opening it for adding hides the main window and fills two parallel lists, titles and addresses,
 * from a harvest that arrives later. Picking a row in either list selects the same row in the
 * other and fills the address and name boxes, fetching a title from the page when the browser gave
 * none. OK saves to the data file and clears the boxes, while the main window's list refreshes
 * only once the dialog closes; Edit and About use the same class with fewer controls and their own
 * sizes.
 */
#include "quicksave/QuickSaveDialog.h"

#include "mainwindow/MainWindow.h"
#include "platform/Codec.h"
#include "skin/DialogNames.h"
#include "skin/SkinControls.h"
#include "support/ControlNameOutput.h"
#include "support/LocalHttpServer.h"
#include "support/StartedProgram.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <atomic>

namespace {

namespace N = DialogNames;

// Pages built here have the kind the dialog lists; the other kind in SetUp is left out.
OpenPage web(const QString& title, const QString& address) {
    return {QStringLiteral("HTMLDocument"), title, address};
}

class QuickSaveDialogTest : public StartedProgram {
protected:
    void SetUp() override {
        StartedProgram::SetUp();
        // Of these five, the new-tab page and the file: address are not listed, while the
        // duplicate https page is listed twice, so the dialog shows three rows.
        app.openPages->pages = {
            web("首页 - 示例", "http://a.example/"),
            {"OtherDocument", "New Tab", "chrome://newtab/"},
            web("Local", "file:///tmp/page.html"),
            web("Secure", "https://b.example/login"),
            web("Secure", "https://b.example/login"),
        };
    }

    // Opens the dialog through its menu item and waits for the harvest.
    QuickSaveDialog* openForAdding() {
        // The harvest fills the lists later, so waiting for three rows is how these tests know it
        // has arrived; tests expecting another count open the dialog themselves.
        trigger(MenuCommand::AddEntry);
        QuickSaveDialog* shown = dialog();
        EXPECT_TRUE(shown);
        if (!shown)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown));
        EXPECT_TRUE(QTest::qWaitFor([&] { return titles(shown)->count() == 3; }));
        return shown;
    }
    static QListWidget* titles(QWidget* d) { return control<QListWidget>(d, N::listName); }
    static QListWidget* addresses(QWidget* d) { return control<QListWidget>(d, N::listURL); }
    static QLineEdit* addressBox(QWidget* d) { return control<QLineEdit>(d, N::txtUrl); }
    static QLineEdit* nameBox(QWidget* d) { return control<QLineEdit>(d, N::txtSM); }
    static QStringList texts(QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all.append(list->item(i)->text());
        return all;
    }
    // Clicks the centre of the row in the viewport, as a user does, so the list reacts as it would
    // to a real click.
    static void clickRow(QListWidget* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
};

} // namespace

TEST_F(QuickSaveDialogTest, AddingListsTheOpenPagesAndSavesAPickedOne) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    // The main window hides while the adding dialog is up and comes back after it closes.
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(d->objectName(), N::frmOption);
    EXPECT_EQ(d->size(), QSize(320, 320));
    EXPECT_EQ(texts(titles(d)), (QStringList{"首页 - 示例", "Secure", "Secure"}));
    EXPECT_EQ(texts(addresses(d)), (QStringList{"http://a.example/", "https://b.example/login",
                                                "https://b.example/login"}));
    auto* category = control<QComboBox>(d, N::combo1);
    EXPECT_EQ(category->currentText(), "新闻");
    EXPECT_EQ(category->count(), 2);

    // A click in the address list moves the title list to the same row and fills both boxes from
    // that page.
    clickRow(addresses(d), 1);
    EXPECT_EQ(titles(d)->currentRow(), 1);
    EXPECT_EQ(addressBox(d)->text(), "https://b.example/login");
    EXPECT_EQ(nameBox(d)->text(), "Secure");
    click(control(d, N::imgComOK));
    // No message means the entry passed the checks; the data file then ends with the new entry and
    // a CRLF after libraryA.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QByteArray added = entryBytes("932767A", "Secure", 6, "https://b.example/login");
    EXPECT_EQ(dataFile(), libraryA + added + "\r\n");
    // After a save the boxes clear and the dialog stays open for another page.
    EXPECT_TRUE(addressBox(d)->text().isEmpty());
    EXPECT_TRUE(nameBox(d)->text().isEmpty());
    EXPECT_TRUE(d->isVisible());
    // The main window's list waits for the dialog to close.
    EXPECT_EQ(library.urlList().rowCount(), 2);

    clickRow(titles(d), 0);
    EXPECT_EQ(addresses(d)->currentRow(), 0);
    EXPECT_EQ(addressBox(d)->text(), "http://a.example/");
    // Clicking label4 also records the picked page: the document then holds five entries, and
    // after closing the main window's list shows four rows instead of two.
    click(control(d, N::label4));
    EXPECT_EQ(library.document().content().entries.size(), 5);

    // QPointer turns null when the dialog is deleted, which shows closing destroys it rather than
    // hiding it.
    QPointer<QuickSaveDialog> closing = d;
    click(control(d, N::imgOptClose));
    settle();
    EXPECT_TRUE(closing.isNull());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(library.urlList().rowCount(), 4);
}

TEST_F(QuickSaveDialogTest, PickingAPageOverwritesWhatWasTyped) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    // Text typed before a pick does not survive it; the picked page replaces both boxes.
    addressBox(d)->setText("typed");
    nameBox(d)->setText("typed");
    clickRow(titles(d), 2);
    EXPECT_EQ(addresses(d)->currentRow(), 2);
    EXPECT_EQ(addressBox(d)->text(), "https://b.example/login");
    EXPECT_EQ(nameBox(d)->text(), "Secure");
}

TEST_F(QuickSaveDialogTest, NoBrowserOpenLeavesTheListsEmptyAndTheBoxesAlone) {
    // A single file: page lists nothing, the same as no browser running.
    app.openPages->pages = {web("Folder", "file:///home/")};
    start();
    trigger(MenuCommand::AddEntry);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    addressBox(d)->setText("kept");
    QTest::qWait(50); // an empty harvest shows nothing, so there is no sign to wait for
    EXPECT_EQ(titles(d)->count(), 0);
    EXPECT_EQ(addresses(d)->count(), 0);
    EXPECT_EQ(addressBox(d)->text(), "kept");
}

// Paths are case-sensitive: what is typed or pasted is saved as it stands.
TEST_F(QuickSaveDialogTest, TypedAndPastedCapitalsStayAsTheyAre) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    QLineEdit* box = addressBox(d);
    box->setFocus();
    QTest::keyClicks(box, "https://example.org/Docs");
    EXPECT_EQ(box->text(), "https://example.org/Docs");
    QTest::keyClicks(nameBox(d), "Docs");
    click(control(d, N::imgComOK));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QByteArray added = entryBytes("932767A", "Docs", 4, "https://example.org/Docs");
    EXPECT_EQ(dataFile(), libraryA + added + "\r\n");

    QGuiApplication::clipboard()->setText("HTTP://PASTED.example/");
    box->paste();
    EXPECT_EQ(box->text(), "HTTP://PASTED.example/");
}

// A list that gains focus makes no page current on its own: typed text stays.
TEST_F(QuickSaveDialogTest, FocusReachingAListPicksNoPage) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    addressBox(d)->setText("typed.example");
    // setFocus alone may not deliver a focus-in event while the window is inactive, so one is also
    // sent by hand; either way no row becomes current.
    for (QListWidget* list : {titles(d), addresses(d)}) {
        list->setFocus(Qt::TabFocusReason);
        QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(list, &focusIn);
        EXPECT_EQ(list->currentRow(), -1);
    }
    EXPECT_EQ(addressBox(d)->text(), "typed.example");
    EXPECT_EQ(nameBox(d)->text(), "");
}

TEST_F(QuickSaveDialogTest, ARefusedNameKeepsTheDialogOpenWithTheNameBoxFocused) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    d->activateWindow();
    addressBox(d)->setText("new.example");
    nameBox(d)->setText("a name that is far too long");
    // The name is longer than fifteen characters, so OK is refused with one message saying names
    // may not exceed 15.
    click(control(d, N::imgComOK));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0].text, "网名内容的字符数不能超过15！");
    EXPECT_EQ(addressBox(d)->text(), "http://new.example");
    EXPECT_EQ(dataFile(), libraryA);
    EXPECT_TRUE(d->isVisible());
    // Focus goes to the name box so the name can be shortened straight away.
    EXPECT_EQ(d->focusWidget(), nameBox(d));
}

TEST_F(QuickSaveDialogTest, CancelClosesWithoutSavingAndBringsTheMainWindowBack) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    addressBox(d)->setText("http://unsaved.example/");
    // label5 cancels: the dialog is destroyed, the data file keeps only libraryA and the main
    // window returns.
    click(control(d, N::label5));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dataFile(), libraryA);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(QuickSaveDialogTest, APageWithoutATitleIsNamedByItsFetchedTitleCutToANamesLength) {
    LocalHttpServer site;
    const QString longTitle = QStringLiteral("一个很长很长的网页标题，超过十五个字");
    // The served title is the same long string, so row 0 ends with the same 15 characters as row
    // 1.
    site.server.Get("/untitled", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(("<title>" + longTitle + "</title>").toUtf8().toStdString(),
                             "text/html; charset=utf-8");
    });
    site.start();
    const QString untitled = site.url("/untitled");
    app.openPages->pages = {web("", untitled), web(longTitle, "http://long.example/"),
                            web("", "ftp://files.example/a.html")};
    start();
    trigger(MenuCommand::AddEntry);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles(d)->count() == 3; }));
    EXPECT_EQ(texts(titles(d)), (QStringList{untitled, longTitle, "ftp://files.example/a.html"}));

    clickRow(titles(d), 1);
    EXPECT_EQ(nameBox(d)->text(), longTitle.left(15));
    clickRow(titles(d), 2);
    // Row 2 has no title, so the name box shows the host of its ftp address.
    EXPECT_EQ(nameBox(d)->text(), "files.example");
    clickRow(titles(d), 0);
    EXPECT_EQ(nameBox(d)->text(), "127.0.0.1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameBox(d)->text() == longTitle.left(15); }));
    click(control(d, N::imgComOK));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // The stored line is the prefix 932767A, the name and the address run together, with no
    // padding since the name fills all 15 characters.
    EXPECT_EQ(library.document().content().entries.lines().last(),
              QStringLiteral("932767A") + longTitle.left(15) + untitled);
}

TEST_F(QuickSaveDialogTest, PickingAnUntitledPageFetchesItsTitleOnce) {
    LocalHttpServer site;
    // Incremented on the server's thread, so the counter is atomic.
    std::atomic<int> fetches = 0;
    site.server.Get("/untitled", [&](const httplib::Request&, httplib::Response& response) {
        ++fetches;
        response.set_content("<title>Fetched</title>", "text/html");
    });
    site.server.Get("/later", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("<title>Later</title>", "text/html");
    });
    site.start();
    app.openPages->pages = {web("", site.url("/untitled")), web("", site.url("/later"))};
    start();
    trigger(MenuCommand::AddEntry);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles(d)->count() == 2; }));

    clickRow(titles(d), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameBox(d)->text() == "Fetched"; }));
    // Picking the page again refills the box from the title already fetched, overwriting what was
    // typed.
    nameBox(d)->setText("typed");
    clickRow(addresses(d), 0);
    EXPECT_EQ(nameBox(d)->text(), "Fetched") << "a page picked again keeps its fetched title";
    // Every request sent for the first page is in before the one for the second.
    clickRow(titles(d), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return nameBox(d)->text() == "Later"; }));
    // The first page, picked twice, was requested only once.
    EXPECT_EQ(fetches, 1);
}

// The name box keeps only what the library file can hold: emoji are dropped and the rest trimmed,
// and a title left empty by that falls back to the host.
TEST_F(QuickSaveDialogTest, TheNameBoxTakesOfATitleWhatALibraryFileHolds) {
    LocalHttpServer site;
    site.server.Get("/emoji", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(QStringLiteral("<title>🎉 Party 🎉</title>").toUtf8().toStdString(),
                             "text/html; charset=utf-8");
    });
    // GBK bytes under a charset nobody knows are read as UTF-8: replacement characters.
    site.server.Get("/unknown", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(
            ("<title>" + Codec::encode(QStringLiteral("新闻")) + " News</title>").toStdString(),
            "text/html; charset=x-unheard-of");
    });
    site.start();
    app.openPages->pages = {
        web(QStringLiteral("😀新闻 😀"), "http://a.example/"),
        web(QStringLiteral("😀😀"), "http://b.example/x"),
        web("", site.url("/emoji")),
        web("", site.url("/unknown")),
    };
    start();
    trigger(MenuCommand::AddEntry);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return titles(d)->count() == 4; }));
    // Traced: the first title gives 新闻, the second loses everything and so gives the host
    // b.example, the emoji page gives Party, and the GBK bytes read as UTF-8 are dropped, leaving
    // News.
    const QString names[] = {QStringLiteral("新闻"), "b.example", "Party", "News"};
    for (int row = 0; row < 4; ++row) {
        clickRow(titles(d), row);
        EXPECT_TRUE(QTest::qWaitFor([&] { return nameBox(d)->text() == names[row]; }))
            << row << ": " << nameBox(d)->text().toStdString();
    }
    clickRow(titles(d), 0);
    click(control(d, N::imgComOK));
    EXPECT_TRUE(dialogs.messages.isEmpty());
    // Shorter names are padded with spaces to 15 characters in the stored line, so 新闻 is followed
    // by thirteen spaces.
    EXPECT_EQ(library.document().content().entries.lines().last(),
              QStringLiteral("932767A") + QStringLiteral("新闻").leftJustified(15, u' ') +
                  "http://a.example/");
}

TEST_F(QuickSaveDialogTest, EnterConfirmsAndEscapeCancelsInEveryMode) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    // Return in the list saves the picked page and leaves the dialog open; Escape then closes it
    // without saving.
    clickRow(titles(d), 0);
    QTest::keyClick(titles(d), Qt::Key_Return);
    const QByteArray added =
        entryBytes("932767A", Codec::encode(QStringLiteral("首页 - 示例")), 7, "http://a.example/");
    // Both sides are decoded so a failure prints readable text rather than GBK bytes.
    EXPECT_EQ(Codec::decode(dataFile()).toStdString(),
              Codec::decode(libraryA + added + "\r\n").toStdString());
    addressBox(d)->setText("http://unsaved.example/");
    QTest::keyClick(addressBox(d), Qt::Key_Escape);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(window.isVisible());

    // Edit mode starts from the main window's selected row and address.
    library.selection().setSelectedRow(1);
    library.selection().setAddress("http://baidu.example/news");
    trigger(MenuCommand::EditEntry);
    d = dialog();
    ASSERT_TRUE(d);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    nameBox(d)->setText("新名");
    QTest::keyClick(nameBox(d), Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(dialogs.messages.size(), 0);
    // mid(7, 2) skips the first seven characters, the length of prefixes such as 832766A, and
    // takes the two characters of the new name.
    EXPECT_EQ(library.document().content().entries.lines().last().mid(7, 2).toStdString(), "新名");

    // The About box closes on either key and enables the main window again.
    for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
        trigger(MenuCommand::About);
        d = dialog();
        ASSERT_TRUE(d);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::keyClick(d, Qt::Key(key));
        settle();
        EXPECT_EQ(dialog(), nullptr) << key;
        EXPECT_TRUE(window.isEnabled());
    }
}

// In edit mode only the address and name boxes, their labels and the OK and Cancel images show.
TEST_F(QuickSaveDialogTest, EditingShowsOnlyTheTwoRowsAndReplacesTheSelectedEntry) {
    start();
    library.selection().setSelectedRow(1);
    library.selection().setAddress("http://baidu.example/news");
    trigger(MenuCommand::EditEntry);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(d->size(), QSize(280, 147));
    for (ControlName hidden : {N::label1, N::picListName, N::picListURL, N::combo1, N::imgFrmLO1})
        EXPECT_FALSE(control(d, hidden)->isVisible()) << hidden;
    for (ControlName shown :
         {N::txtUrl, N::txtSM, N::label2, N::label3, N::imgComOK, N::imgComCancel})
        EXPECT_TRUE(control(d, shown)->isVisible()) << shown;
    EXPECT_EQ(addressBox(d)->text(), "http://baidu.example/news");
    EXPECT_EQ(nameBox(d)->text(), "百度");

    nameBox(d)->setText("百度新闻");
    click(control(d, N::imgComOK));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(window.isVisible());
    const QByteArray edited = entryBytes("832766A", Codec::encode(QStringLiteral("百度新闻")), 4,
                                         "http://baidu.example/news");
    // The whole file is compared, so an entry added beside the selected one instead of replacing
    // it would show.
    EXPECT_EQ(dataFile(), crlf({" 2 ", gbk::News, gbk::Search, sina, baiduSearch, edited}));
}

TEST_F(QuickSaveDialogTest, TheAboutBoxIsOnlyThePictureAndAClickClosesIt) {
    start();
    trigger(MenuCommand::About);
    QuickSaveDialog* d = dialog();
    ASSERT_TRUE(d);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
    // About shows nothing but its background picture; the main window stays visible but disabled
    // until it closes.
    EXPECT_EQ(d->size(), QSize(286, 181));
    for (QWidget* child : d->findChildren<QWidget*>())
        EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString();
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.isEnabled());
    // A pixel near the centre being dark cyan shows the background picture is painted.
    EXPECT_EQ(d->grab().toImage().pixelColor(140, 90), QColor(Qt::darkCyan));

    // A click anywhere on the picture closes the box.
    QTest::mouseClick(d->windowHandle(), Qt::LeftButton, {}, QPoint(40, 40));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(QuickSaveDialogTest, ClosingTheAboutBoxLeavesAHiddenMainWindowHidden) {
    start();
    // Closing About enables the main window again but does not show it when it was hidden.
    window.hide();
    trigger(MenuCommand::About);
    ASSERT_TRUE(dialog());
    dialog()->close();
    settle();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(QuickSaveDialogTest, OpensOnTopOnlyWhileStayOnTopIsOn) {
    // Each value gets a freshly started program reading its own Options.ini; only Set3=1 puts the
    // dialog on top.
    for (const QByteArray set3 : {"0", "1", "2"}) {
        SCOPED_TRACE(set3.constData());
        QByteArray ini = optionsIni("a.wf3");
        ini.replace("Set3=0", "Set3=" + set3);
        writeOptions(ini);
        TestProgram fresh(folder.path());
        fresh.program.start();
        fresh.program.menus().action(MenuCommand::About)->trigger();
        QuickSaveDialog* d = dialog();
        ASSERT_TRUE(d);
        bool onTop = false;
        // The dialog counts as on top only if a request for it with the flag on was recorded.
        for (const auto& [widget, on] : fresh.windows.tops)
            onTop = onTop || (widget == d && on);
        EXPECT_EQ(onTop, set3 == "1");
        d->close();
        settle();
    }
}

TEST_F(QuickSaveDialogTest, TitlePiecesDragTheDialogAndTheButtonsResetOverTheBackground) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    // A press and release on the middle title piece is enough to record a drag of the dialog.
    QTest::mousePress(d->windowHandle(), Qt::LeftButton, {},
                      control(d, N::imgOptTitleM)->geometry().center());
    QTest::mouseRelease(d->windowHandle(), Qt::LeftButton, {},
                        control(d, N::imgOptTitleM)->geometry().center());
    EXPECT_TRUE(app.windows.drags.contains(d));

    auto* ok = control<SkinImage>(d, N::imgComOK);
    const Skin& skin = context.skin();
    // Hovering OK swaps its picture to win_button2; moving over the background, at a twip point
    // converted to pixels, brings back win_button1.
    QTest::mouseMove(d->windowHandle(), ok->geometry().topLeft() + QPoint(2, 2));
    EXPECT_EQ(ok->picture().cacheKey(), skin.images[SkinKey::win_button2].cacheKey());
    QTest::mouseMove(d->windowHandle(), QPoint(TwipRect::toPixels(2500), TwipRect::toPixels(4300)));
    EXPECT_EQ(ok->picture().cacheKey(), skin.images[SkinKey::win_button1].cacheKey());
}

// The file made read-only while the program runs: each OK says so once, the boxes keep what
// was typed, nothing is added in memory or on disk, and closing the dialog says nothing more.
TEST_F(QuickSaveDialogTest, AFailedSaveIsReportedOnceEachTimeAndKeepsTheBoxes) {
    start();
    QuickSaveDialog* d = openForAdding();
    ASSERT_TRUE(d);
    // Permissions change after start, so loading succeeded and only the save fails.
    QFile::setPermissions(folder.file("DataFile/a.wf3"), QFile::ReadOwner);
    addressBox(d)->setText("http://new.example/");
    nameBox(d)->setText("new");
    // Two presses show the failure is reported on each OK, not only the first.
    for (int press = 0; press < 2; ++press) {
        SCOPED_TRACE(press);
        click(control(d, N::imgComOK));
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(
            dialogs.messages[0].text.startsWith("无法读写文件：" + folder.file("DataFile/a.wf3")));
        EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
        dialogs.messages.clear();
        EXPECT_EQ(addressBox(d)->text(), "http://new.example/");
        EXPECT_EQ(nameBox(d)->text(), "new");
        EXPECT_EQ(library.document().content().findEntry(u"http://new.example/"), -1);
        EXPECT_EQ(dataFile(), libraryA);
    }
    // Cancel after the failures adds no message, and the main list keeps its two rows.
    click(control(d, N::label5));
    settle();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(dataFile(), libraryA);
    EXPECT_EQ(library.urlList().rows().size(), 2);
}
