/*
 * Drives SkinnedButton with real mouse events in a shown window. It uses two buttons that share
 * one ButtonPressFlag: one built from a picture and a caption, and one whose caption is null. Each
 * test spies on the clicked signal and reads the Part argument of every emission, so the list of
 * parts follows emission order. A click counts only when the left button is pressed and released
 * on the same part, and the flag must already be cleared when clicked fires.
 */
#include "skin/SkinnedButton.h"

#include "skin/ButtonPressFlag.h"
#include "skin/SkinImage.h"
#include "skin/SkinLabel.h"
#include "support/WindowMouse.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using Part = SkinnedButton::Part;

class SkinnedButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(100, 40);
        // The controls sit apart along x (picture 0–20, caption 40–60, bare 70–90 pixels), so a
        // press and a release aimed at two of them never land on the same widget.
        picture->setGeometry(0, 0, 20, 20);
        caption->setGeometry(40, 0, 20, 20);
        bare->setGeometry(70, 0, 20, 20);
        // Each state's picture keeps the button's size.
        QPixmap state(20, 20);
        state.fill(Qt::gray);
        for (SkinnedButton* each : {button, captionless})
            each->setFamily({state, state, state});
        window.show();
        // Asserting here stops the test before any mouse event is sent to a window that never
        // appeared.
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
        for (const QList<QVariant>& arguments : spy)
            parts << arguments.at(0).value<Part>();
        return parts;
    }

    // Declared before window, so it is built before the buttons that receive it and destroyed only
    // after the window is gone.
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh spy per case, so an emission from an earlier case cannot be counted in a later
        // one; the last case releases on the other button's picture.
        QSignalSpy spy(button, &SkinnedButton::clicked);
        mouse.move(c.pressed);
        mouse.press(c.pressed, c.mouseButton);
        mouse.release(c.released, c.mouseButton);
        EXPECT_EQ(spy.count(), 0);
    }
}

TEST_F(SkinnedButtonTest, AButtonWithoutCaptionIsClickedOnItsPicture) {
    QSignalSpy spy(captionless, &SkinnedButton::clicked);
    // Both buttons share flag; spying on button as well shows that a click on bare reaches only
    // captionless.
    QSignalSpy other(button, &SkinnedButton::clicked);
    click(bare);
    EXPECT_EQ(clicks(spy), QList<Part>{Part::Picture});
    EXPECT_EQ(other.count(), 0);
}

// A command run by the click (a dialog, a menu) finds no button held down.
TEST_F(SkinnedButtonTest, TheClickComesAfterTheHeldPressIsCleared) {
    QList<bool> heldAtClick;
    // Records the flag's state at each emission; a list holding one false shows that a single
    // click fired after the flag dropped.
    QObject::connect(button, &SkinnedButton::clicked, [&](Part) { heldAtClick << flag.pressed; });
    mouse.move(caption);
    mouse.press(caption);
    EXPECT_TRUE(flag.pressed);
    mouse.release(caption);
    EXPECT_EQ(heldAtClick, QList<bool>{false});
}
