/*
 * Moves and stacks top-level widgets. dragWindow gives the move to the window system where it can
 * and otherwise lets a MouseFollowMove track the mouse. keepOnTop switches the stay-on-top hint
 * unless the constructor was told the platform ignores it.
 */
#include "app/QtWindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Moves a window with the mouse until the button is released; deletes itself then.
class MouseFollowMove : public QObject {
public:
    explicit MouseFollowMove(QWidget* window)
        : window_(window), pressGlobal_(QCursor::pos()), startPos_(window->pos()) {
        // The filter is application-wide, so moves are still seen once the cursor leaves the
        // window.
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // If no button is held, the release was missed; if the QPointer is null, the window is
            // gone. Otherwise the window moves by the cursor's travel since the press: pressed at
            // (100,100) on a window at (10,10), a cursor at (130,90) puts the window at (40,0).
            if (mouse->buttons() == Qt::NoButton || !window_)
                finish();
            else
                window_->move(startPos_ + mouse->globalPosition().toPoint() - pressGlobal_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            finish();
        }
        return false;
    }

private:
    void finish() {
        qApp->removeEventFilter(this);
        // deleteLater is used because the object is still inside its own eventFilter.
        deleteLater();
    }

    QPointer<QWidget> window_;
    QPoint pressGlobal_;
    QPoint startPos_;
};

} // namespace

QtWindowSystem::QtWindowSystem(bool windowsCanStayOnTop)
    : windowsCanStayOnTop_(windowsCanStayOnTop) {}

bool QtWindowSystem::onTopIsUpToThePrograms() {
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

void QtWindowSystem::dragWindow(QWidget* window) {
    if (window->isMaximized())
        return;
    QWindow* handle = window->windowHandle();
    // startSystemMove answers false where the platform has no move of its own, and the
    // mouse-following move takes over.
    if (handle && handle->startSystemMove())
        return;
    new MouseFollowMove(window);
}

void QtWindowSystem::keepOnTop(QWidget* window, bool on) {
    if (!windowsCanStayOnTop_)
        return;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    // Changing window flags hides the widget, so the geometry is kept and put back, and a window
    // that was visible is shown again.
    const QRect geometry = window->geometry();
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    window->setGeometry(geometry);
    if (visible)
        window->show();
}
