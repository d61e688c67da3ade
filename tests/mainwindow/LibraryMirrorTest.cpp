/*
 * Checks how LibraryMirror keeps the main window's file, category and address boxes in step with
 * the library's selection. When the program fills a box, a value too long to fit is shown from its
 * start. Typing in the address box flows back into the selection while the cursor stays where the
 * user types.
 */
#include "mainwindow/LibraryMirror.h"

#include "mainwindow/MainWindow.h"
#include "skin/MainNames.h"
#include "skin/SkinControls.h"
#include "skin/SkinLoader.h"
#include "support/CannedHttpClient.h"
#include "support/ControlNameOutput.h"
#include "support/LibraryFixture.h"
#include "support/RecordingWindowSystem.h"
#include "support/TestSkin.h"

#include <QLineEdit>
#include <QTest>

namespace {

namespace N = MainNames;

// The main window dressed with the test skin, shown, its boxes following the library.
class LibraryMirrorTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        TestSkin(folder, "T").write();
        // The skin is written into the temporary folder and loaded before the window is shown, so
        // the boxes exist with the skin's sizes.
        window.applySkin(SkinLoader(folder.path(), ini, dialogs).load("T"));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QLineEdit* box(ControlName name) const { return window.findChild<QLineEdit*>(name); }

    ButtonPressFlag flag;
    RecordingWindowSystem windows;
    CannedHttpClient http;
    MainWindow window{flag, windows, http};
    // mirror is declared last, after window, so window.controls() refers to controls that already
    // exist.
    LibraryMirror mirror{window.controls(), library};
};

} // namespace

TEST_F(LibraryMirrorTest, BoxesFilledByTheProgramShowTheStartOfLongValues) {
    const QString longName = QStringLiteral("一个很长很长很长很长很长很长很长的网址文件名字.wf3");
    const QString longAddress =
        QStringLiteral("http://www.example.com/") + QString(200, QLatin1Char('x'));
    library.selection().setFileName(longName);
    library.selection().setCategoryName(longName + QStringLiteral("分类"));
    library.selection().setAddress(longAddress);
    for (ControlName name : {N::txtFile, N::txtFL, N::txtWZ}) {
        SCOPED_TRACE(name);
        // This asserts the premise. If the value fitted, a cursor at position 0 would prove
        // nothing.
        ASSERT_GT(box(name)->fontMetrics().horizontalAdvance(box(name)->text()), box(name)->width())
            << "the value must not fit";
        EXPECT_EQ(box(name)->cursorPosition(), 0);
    }
}

TEST_F(LibraryMirrorTest, TypingInTheAddressBoxKeepsItsCursorAtTheEnd) {
    QLineEdit* address = box(N::txtWZ);
    address->setFocus();
    QTest::keyClicks(address, "http://typed.example/");
    EXPECT_EQ(library.selection().address(), "http://typed.example/");
    // The cursor stays at the end of what was typed, even though the selection change goes back
    // through the mirror.
    EXPECT_EQ(address->cursorPosition(), address->text().size());
}
