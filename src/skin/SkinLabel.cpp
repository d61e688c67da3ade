#include "SkinLabel.h"

#include <QMouseEvent>

SkinLabel::SkinLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setMouseTracking(true);
}

void SkinLabel::mousePressEvent(QMouseEvent* event) {
    emit pressed(event->button());
}

void SkinLabel::mouseMoveEvent(QMouseEvent*) {
    emit moved();
}

void SkinLabel::mouseReleaseEvent(QMouseEvent* event) {
    emit released(event->button());
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
