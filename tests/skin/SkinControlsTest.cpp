/*
 * Exercises the skin widgets with real mouse events, sent through WindowMouse into a shown window.
 * SkinImage and SkinLabel each expose a MouseReport through mouse(), and its pressed, released,
 * moved and clicked signals are counted with QSignalSpy. SkinImage also sizes itself to its
 * picture unless stretch is on. SkinnedButton joins a picture and an optional caption and emits
 * clicked with the Part that was hit, and a ButtonPressFlag handed to it is set while a press is
 * held.
 */
#include "skin/SkinControls.h"

#include "support/WindowMouse.h"

#include <QPainter>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Left half red, right half blue.
QPixmap halves(QSize size) {
    // Red fills first, then blue covers the right part from width / 2 to the end. An odd width
    // such as 33 is therefore blue from column 16 on, and no column on the right is left red.
    QPixmap picture(size);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::blue);
    return picture;
}

class ImageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window must be exposed before grabs and mouse events work. The three controls are
        // laid apart, so a move or release lands on one control only.
        window.resize(100, 40);
        a->setGeometry(0, 0, 20, 20);
        b->setGeometry(40, 0, 20, 20);
        caption->setGeometry(70, 0, 20, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The window is declared before the controls, so it exists when they take it as their parent.
    // Destroying it deletes them, which is why the raw pointers are never deleted here.
    QWidget window;
    SkinImage* a = new SkinImage(&window);
    SkinImage* b = new SkinImage(&window);
    SkinLabel* caption = new SkinLabel(QStringLiteral("浏览"), &window);
    WindowMouse mouse{&window};
};

} // namespace

TEST_F(ImageControlTest, WithoutStretchTakesThePictureSize) {
    // Each new picture resizes the control to the picture, first 10 x 6 and then 33 x 4.
    a->setPicture(halves({10, 6}));
    EXPECT_EQ(a->size(), QSize(10, 6));
    a->setPicture(halves({33, 4}));
    EXPECT_EQ(a->size(), QSize(33, 4));
    const QImage shown = a->grab().toImage();
    // Column 2 lies in the red left half, and column 30 lies in the blue part that starts at 16.
    EXPECT_EQ(shown.pixelColor(2, 2), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(30, 2), QColor(Qt::blue));
}

TEST_F(ImageControlTest, WithStretchKeepsItsSizeAndScalesThePicture) {
    // With stretch on, setPicture leaves the 40 x 30 size alone and the 4 x 2 picture is scaled
    // up, so its red half covers roughly the left 20 columns.
    a->setStretch(true);
    a->resize(40, 30);
    a->setPicture(halves({4, 2}));
    EXPECT_EQ(a->size(), QSize(40, 30));
    const QImage shown = a->grab().toImage();
    EXPECT_EQ(shown.pixelColor(5, 28), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(35, 28), QColor(Qt::blue));
}

TEST_F(ImageControlTest, ReleaseGoesToThePressedControl) {
    QSignalSpy aPressed(a->mouse(), &MouseReport::pressed),
        aReleased(a->mouse(), &MouseReport::released), aClicked(a->mouse(), &MouseReport::clicked),
        bMoved(b->mouse(), &MouseReport::moved), bReleased(b->mouse(), &MouseReport::released),
        bClicked(b->mouse(), &MouseReport::clicked);

    // Pressing on a and releasing over b: the release is reported by a, the control that took the
    // press, while b reports neither the move nor the release.
    mouse.press(a);
    mouse.move(b);
    mouse.release(b);

    EXPECT_EQ(aPressed.count(), 1);
    ASSERT_EQ(aReleased.count(), 1);
    EXPECT_EQ(aReleased[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    // The release lands outside a, so a reports no click.
    EXPECT_EQ(aClicked.count(), 0);
    EXPECT_EQ(bMoved.count(), 0);
    EXPECT_EQ(bReleased.count(), 0);
    EXPECT_EQ(bClicked.count(), 0);
}

TEST_F(ImageControlTest, ReportsHoverAndClick) {
    QSignalSpy moved(a->mouse(), &MouseReport::moved), clicked(a->mouse(), &MouseReport::clicked),
        pressed(a->mouse(), &MouseReport::pressed);
    mouse.move(a);
    EXPECT_EQ(moved.count(), 1);
    // A right-button press still reports pressed, but only a left-button press and release make a
    // click.
    mouse.press(a, Qt::RightButton);
    mouse.release(a, Qt::RightButton);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    mouse.press(a);
    mouse.release(a);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ImageControlTest, CaptionLabelReportsTheSameWay) {
    QSignalSpy moved(caption->mouse(), &MouseReport::moved),
        released(caption->mouse(), &MouseReport::released),
        clicked(caption->mouse(), &MouseReport::clicked),
        aReleased(a->mouse(), &MouseReport::released);
    mouse.move(caption);
    EXPECT_EQ(moved.count(), 1);
    mouse.press(caption);
    // After pressing the caption and releasing over a, the caption reports the release but no
    // click, and a reports nothing.
    mouse.release(a);
    EXPECT_EQ(released.count(), 1);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(aReleased.count(), 0);
    mouse.press(caption);
    mouse.release(caption);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ImageControlTest, ADoubleClickIsOneClick) {
    // The same checks run for an image and for a caption label.
    const std::pair<QWidget*, const MouseReport*> controls[] = {{a, a->mouse()},
                                                                {caption, caption->mouse()}};
    for (const auto& [control, report] : controls) {
        SCOPED_TRACE(control->metaObject()->className());
        QSignalSpy pressed(report, &MouseReport::pressed), released(report, &MouseReport::released),
            clicked(report, &MouseReport::clicked);
        // The double click yields two presses and two releases but only one click. Moving away and
        // clicking again must count again.
        mouse.doubleClick(control);
        EXPECT_EQ(pressed.count(), 2);
        EXPECT_EQ(released.count(), 2);
        EXPECT_EQ(clicked.count(), 1);
        mouse.move(b);
        mouse.press(control);
        mouse.release(control);
        EXPECT_EQ(clicked.count(), 2) << "a later click counts again";
    }
}

namespace {

using Part = SkinnedButton::Part;

class SkinnedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 40);
        // The picture, the caption and the bare control each get their own 20 x 20 area.
        picture->setGeometry(0, 0, 20, 20);
        caption->setGeometry(40, 0, 20, 20);
        bare->setGeometry(70, 0, 20, 20);
        // Each state's picture keeps the button's size.
        QPixmap state(20, 20);
        state.fill(Qt::gray);
        for (SkinnedButton* each : {button, captionless})
            each->setFamily({state, state, state});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // As a user clicks: the pointer comes over the control first.
    void click(QWidget* control) {
        mouse.move(control);
        mouse.press(control);
        mouse.release(control);
    }

    // The parts each click of `button` landed on.
    static QList<Part> clicks(const QSignalSpy& spy) {
        QList<Part> parts;
        // The first signal argument is the Part, read back through QVariant.
        for (const QList<QVariant>& arguments : spy)
            parts << arguments.at(0).value<Part>();
        return parts;
    }

    // One flag is handed to both buttons.
    ButtonPressFlag flag;
    QWidget window;
    SkinImage* picture = new SkinImage(&window);
    SkinLabel* caption = new SkinLabel(QStringLiteral("浏览"), &window);
    SkinImage* bare = new SkinImage(&window);
    SkinnedButton* button = new SkinnedButton(picture, caption, flag);
    SkinnedButton* captionless = new SkinnedButton(bare, nullptr, flag);
    WindowMouse mouse{&window};
};

} // namespace

TEST_F(SkinnedButtonTest, AClickOnThePictureOrTheCaptionIsTheButtonsClick) {
    QSignalSpy spy(button, &SkinnedButton::clicked);
    click(picture);
    click(caption);
    // Each click is reported once, with the part it landed on, in the order of the clicks.
    EXPECT_EQ(clicks(spy), (QList<Part>{Part::Picture, Part::Caption}));
}

TEST_F(SkinnedButtonTest, PressesThatAreNoClickClickNothing) {
    const struct {
        const char* what;
        QWidget* pressed;
        QWidget* released;
        Qt::MouseButton mouseButton;
    } cases[] = {
        {"right button on the picture", picture, picture, Qt::RightButton},
        {"right button on the caption", caption, caption, Qt::RightButton},
        {"from the picture onto the caption", picture, caption, Qt::LeftButton},
        {"from the caption off the button", caption, bare, Qt::LeftButton},
    };
    // A fresh spy for each case keeps each count to its own press and release.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QSignalSpy spy(button, &SkinnedButton::clicked);
        mouse.move(c.pressed);
        mouse.press(c.pressed, c.mouseButton);
        // Releasing over another control, even the same button's caption, gives no click, and so
        // does any right-button press.
        mouse.release(c.released, c.mouseButton);
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST_F(SkinnedButtonTest, AButtonWithoutCaptionIsClickedOnItsPicture) {
    QSignalSpy spy(captionless, &SkinnedButton::clicked);
    QSignalSpy other(button, &SkinnedButton::clicked);
    // Clicking the captionless button reports Picture and leaves the other button, which shares
    // the flag, silent.
    click(bare);
    EXPECT_EQ(clicks(spy), QList<Part>{Part::Picture});
    EXPECT_EQ(other.count(), 0);
}

// A command run by the click (a dialog, a menu) finds no button held down.
TEST_F(SkinnedButtonTest, TheClickComesAfterTheHeldPressIsCleared) {
    QList<bool> heldAtClick;
    QObject::connect(button, &SkinnedButton::clicked, [&](Part) { heldAtClick << flag.pressed; });
    mouse.move(caption);
    mouse.press(caption);
    // The flag is set between press and release; the lambda records its value at the moment
    // clicked is emitted.
    EXPECT_TRUE(flag.pressed);
    mouse.release(caption);
    EXPECT_EQ(heldAtClick, QList<bool>{false});
}
