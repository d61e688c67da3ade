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
// clears it and leaves the picture. The button's caption label drives it the same way.
class SkinnedButton : public QObject {
    Q_OBJECT

public:
    enum State { Normal = 1, Hover = 2, Pressed = 3 };

    SkinnedButton(SkinImage* picture, SkinLabel* caption, ButtonPressFlag& flag);

    void setFamily(const std::array<QPixmap, 3>& family) { family_ = family; }
    // Title-bar pair: a move over this button always shows the partner normal.
    void setPartner(SkinnedButton* partner) { partner_ = partner; }
    void show(State state);
    SkinImage* picture() const { return picture_; }
    SkinLabel* caption() const { return caption_; }

private:
    void drive(const MouseReport* source);
    void hover();
    void press();
    void release();

    SkinImage* picture_;
    SkinLabel* caption_;
    ButtonPressFlag& flag_;
    SkinnedButton* partner_ = nullptr;
    std::array<QPixmap, 3> family_;
};
