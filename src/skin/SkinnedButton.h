#pragma once

#include <QObject>
#include <QPixmap>
#include <array>

class MouseReport;
class SkinImage;
class SkinLabel;
struct ButtonPressFlag;

// The three-picture state machine of a skinned button: hover shows state 2 unless some
// skinned button is held down, a press shows state 3 and sets the shared flag, a release
// clears it and leaves the picture. The button's caption label drives it the same way, and a
// click on either is the button's click.
class SkinnedButton : public QObject {
    Q_OBJECT

public:
    enum State { Normal = 1, Hover = 2, Pressed = 3 };
    // Where a click landed.
    enum class Part { Picture, Caption };
    Q_ENUM(Part)

    SkinnedButton(SkinImage* picture, SkinLabel* caption, ButtonPressFlag& flag);

    void setFamily(const std::array<QPixmap, 3>& family) { family_ = family; }
    // Title-bar pair: a move over this button always shows the partner normal.
    void setPartner(SkinnedButton* partner) { partner_ = partner; }
    void show(State state);
    SkinImage* picture() const { return picture_; }
    SkinLabel* caption() const { return caption_; }

Q_SIGNALS:
    // A left press and release on the picture or on the caption.
    void clicked(SkinnedButton::Part part);

private:
    void drive(const MouseReport* source, Part part);
    void hover();
    void press();
    void release();

    SkinImage* picture_;
    SkinLabel* caption_;
    ButtonPressFlag& flag_;
    SkinnedButton* partner_ = nullptr;
    std::array<QPixmap, 3> family_;
};
