/*
 * Implements the mouse filter, the image and label controls and the skinned button. Each control
 * creates a MouseReport parented to itself, so the report lives as long as the widget. A
 * SkinnedButton connects to the report of its picture and, when one is given, of its caption. It
 * turns their moves, presses and releases into pictures from its family and into changes of the
 * shared pressed flag.
 */
#include "SkinControls.h"

#include <QMouseEvent>
#include <QPainter>

MouseReport::MouseReport(QWidget* watched) : QObject(watched) {
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
}

bool MouseReport::eventFilter(QObject* watched, QEvent* event) {
    const bool enabled = static_cast<QWidget*>(watched)->isEnabled();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (!enabled)
            return true;
        heldPressIsDoubleClick_ = event->type() == QEvent::MouseButtonDblClick;
        Q_EMIT pressed(static_cast<QMouseEvent*>(event)->button());
        return true;
    case QEvent::MouseMove:
        if (enabled)
            Q_EMIT moved();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A press held while the window became disabled still ends.
        Q_EMIT released(mouse->button());
        if (enabled && mouse->button() == Qt::LeftButton && !heldPressIsDoubleClick_ &&
            static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
        return true;
    }
    default:
        return false;
    }
}

SkinImage::SkinImage(QWidget* parent) : QWidget(parent), mouse_(new MouseReport(this)) {}

void SkinImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // A stretched control keeps its size. Otherwise it takes the picture's size, so a null picture
    // shrinks it to 0 by 0.
    if (!stretch_)
        resize(picture_.size());
    update();
}

void SkinImage::setStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void SkinImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_)
        painter.drawPixmap(rect(), picture_);
    else
        painter.drawPixmap(0, 0, picture_);
}

SkinLabel::SkinLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), mouse_(new MouseReport(this)) {}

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
    // The part is captured so a listener can tell whether the click landed on the picture or on
    // the caption.
    connect(source, &MouseReport::clicked, this, [this, part] { Q_EMIT clicked(part); });
}

void SkinnedButton::show(State state) {
    // States run from 1 to 3, so state - 1 indexes family_; for example, Hover shows family_[1].
    picture_->setPicture(family_[state - 1]);
}

void SkinnedButton::hover() {
    // While any skinned button is held down, hovering leaves this picture unchanged.
    if (!flag_.pressed)
        show(Hover);
    // The partner is reset to normal even while a button is held.
    if (partner_)
        partner_->show(Normal);
}

void SkinnedButton::press() {
    show(Pressed);
    flag_.pressed = true;
}

void SkinnedButton::release() {
    // Only the flag is cleared; the picture stays at Pressed until the next hover or show call.
    flag_.pressed = false;
}
