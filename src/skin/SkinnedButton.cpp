#include "SkinnedButton.h"

#include "ButtonPressFlag.h"
#include "SkinImage.h"
#include "SkinLabel.h"

SkinnedButton::SkinnedButton(SkinImage* picture, SkinLabel* caption, ButtonPressFlag& flag)
    : QObject(picture), picture_(picture), flag_(flag) {
    connect(picture, &SkinImage::moved, this, &SkinnedButton::hover);
    connect(picture, &SkinImage::pressed, this, &SkinnedButton::press);
    connect(picture, &SkinImage::released, this, &SkinnedButton::release);
    if (caption) {
        connect(caption, &SkinLabel::moved, this, &SkinnedButton::hover);
        connect(caption, &SkinLabel::pressed, this, &SkinnedButton::press);
        connect(caption, &SkinLabel::released, this, &SkinnedButton::release);
    }
}

void SkinnedButton::show(State state) {
    picture_->setPicture(family_[state - 1]);
}

void SkinnedButton::hover() {
    if (!flag_.ButtonPressed)
        show(Hover);
    if (partner_)
        partner_->show(Normal);
}

void SkinnedButton::press() {
    show(Pressed);
    flag_.ButtonPressed = true;
}

void SkinnedButton::release() {
    flag_.ButtonPressed = false;
}
