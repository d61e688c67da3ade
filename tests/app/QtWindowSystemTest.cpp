/*
 * Exercises QtWindowSystem against a real frameless QWidget under Qt's test harness. Dragging must
 * move the window by the mouse offset, and a maximised window must not move. keepOnTop must toggle
 * the stay-on-top flag without changing the window's geometry or visibility. A QtWindowSystem
 * built with false stands for a platform where the compositor stacks windows, so keepOnTop there
 * leaves the flags and the native window untouched.
 */
#include "app/DesktopServices.h"

#include <QCursor>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class QtWindowSystemTest : public ::testing::Test {
protected:
    // The window must be shown and exposed before any test, so windowHandle() exists and synthetic
    // mouse events reach it.
    void SetUp() override {
        window.setWindowFlag(Qt::FramelessWindowHint);
        window.setGeometry(100, 120, 200, 150);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Presses at a window point, starts the move there and drags by `by`. The offscreen
    // platform's cursor does not follow synthetic events, so it is put where each one is.
    void drag(QPoint from, QPoint by) {
        QWindow* handle = window.windowHandle();
        QCursor::setPos(handle->mapToGlobal(from));
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        // The move is started only after the press, so it begins at the pressed point and tracks
        // the offset from there.
        system.dragWindow(&window);
        QCursor::setPos(handle->mapToGlobal(from + by));
        QTest::mouseMove(handle, from + by);
        // The pointer stays over the same window point while the window follows it.
        QTest::mouseRelease(handle, Qt::LeftButton, {}, handle->mapFromGlobal(QCursor::pos()));
    }

    QWidget window;
    QtWindowSystem system;
};

} // namespace

TEST_F(QtWindowSystemTest, DragMovesTheWindowWithTheMouse) {
    const QPoint start = window.pos();
    drag({20, 10}, {30, 25});
    // Pressing at (20, 10) and moving by (30, 25) leaves the window 30 pixels right and 25 down of
    // where it started.
    EXPECT_EQ(window.pos(), start + QPoint(30, 25));

    // Released: further moves leave the window where it is.
    const QPoint after = window.pos();
    QTest::mouseMove(window.windowHandle(), {60, 60});
    EXPECT_EQ(window.pos(), after);
}

TEST_F(QtWindowSystemTest, MaximisedWindowIsNotDragged) {
    const QRect normal = window.geometry();
    window.showMaximized();
    // Maximising takes effect asynchronously, so the test waits until the geometry has actually
    // changed before dragging.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.geometry() != normal; }));
    const QRect before = window.geometry();
    drag({20, 10}, {30, 25});
    EXPECT_EQ(window.geometry(), before);
}

TEST_F(QtWindowSystemTest, KeepOnTopKeepsPlaceSizeAndVisibility) {
    const QRect before = window.geometry();
    system.keepOnTop(&window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.isVisible());

    system.keepOnTop(&window, false);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.isVisible());

    // Changing window flags on a visible widget normally hides it in Qt, so visibility is checked
    // both on a shown window and on a hidden one, which must stay hidden.
    window.hide();
    system.keepOnTop(&window, true);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.geometry(), before);
}

TEST_F(QtWindowSystemTest, WhereTheCompositorStacksWindowsKeepOnTopLeavesTheWindowAlone) {
    QtWindowSystem wayland(false);
    const QRect before = window.geometry();
    // The native id is read before the call, so a window rebuilt by keepOnTop would show up as a
    // different id.
    const WId native = window.winId();
    wayland.keepOnTop(&window, true);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.winId(), native) << "the window was made anew";
    EXPECT_EQ(window.geometry(), before);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(QtWindowSystem::onTopIsUpToThePrograms()) << "offscreen is no Wayland";
}
