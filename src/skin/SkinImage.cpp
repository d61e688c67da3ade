/*
 * Paints the picture at its own size from the top-left corner, or scaled over the whole widget
 * when stretching. setStretch only repaints and leaves the widget's size as it was.
 */
#include "SkinImage.h"

#include "MouseReport.h"

#include <QPainter>

SkinImage::SkinImage(QWidget* parent) : QWidget(parent), mouse_(new MouseReport(this)) {}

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
