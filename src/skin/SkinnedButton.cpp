/*
 * Connects the MouseReport signals of the picture and, when given, the caption to the same
 * handlers, so both controls drive one state. The button is a QObject child of its picture.
 */
#include "SkinnedButton.h"

#include "ButtonPressFlag.h"
#include "MouseReport.h"
#include "SkinImage.h"
#include "SkinLabel.h"

SkinnedButton::SkinnedButton(SkinImage* picture, SkinLabel* caption, ButtonPressFlag& flag)
    : QObject(picture), picture_(picture), caption_(caption), flag_(flag) {
    drive(picture->mouse(), Part::Picture);
    if (caption)
        drive(caption->mouse(), Part::Caption);
}

void SkinnedButton::drive(const MouseReport* source, Part part) {
    connect(source, &MouseReport::moved, this, &SkinnedButton::hover);
    connect(source, &MouseReport::pressed, this, &SkinnedButton::press);
    connect(source, &MouseReport::released, this, &SkinnedButton::release);
    connect(source, &MouseReport::clicked, this, [this, part] { Q_EMIT clicked(part); });
}

// States run from 1 to 3, so state - 1 indexes family_. Until setFamily runs, every entry is a
// null pixmap.
void SkinnedButton::show(State state) {
    picture_->setPicture(family_[state - 1]);
}

void SkinnedButton::hover() {
    if (!flag_.pressed)
        show(Hover);
    if (partner_)
        partner_->show(Normal);
}

void SkinnedButton::press() {
    show(Pressed);
    flag_.pressed = true;
}

// Only the shared flag changes, so the pressed picture stays until the next hover or reset.
void SkinnedButton::release() {
    flag_.pressed = false;
}
