#include "SkinImage.h"

#include <QMouseEvent>
#include <QPainter>

SkinImage::SkinImage(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
}

void SkinImage::setPicture(const QPixmap& picture) {
    picture_ = picture;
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

void SkinImage::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
}

void SkinImage::mouseMoveEvent(QMouseEvent*) {
    emit moved();
}

void SkinImage::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
