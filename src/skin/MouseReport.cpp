/*
 * Turns one widget's mouse events into signals and swallows them. A press or double-click records
 * which kind started the held press. A release always reports its button. It counts as a click
 * only when the widget is enabled, the button is the left one, the press was not a double-click
 * and the pointer is inside the widget's rectangle. Every other event type passes through to the
 * widget unchanged.
 */
#include "MouseReport.h"

#include <QMouseEvent>
#include <QWidget>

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
