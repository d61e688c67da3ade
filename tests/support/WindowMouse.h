#pragma once

#include <QTest>
#include <QWidget>
#include <QWindow>

// Mouse events sent through the window system to a shown top-level window, so Qt's own
// delivery applies: the widget under the pointer, mouse tracking, and the implicit grab
// that sends a press's moves and release to the pressed widget.
class WindowMouse {
public:
    explicit WindowMouse(QWidget* window) : window_(window) {}

    // Window position of a point of a control (its centre by default).
    QPoint at(const QWidget* control) const {
        return control->mapTo(window_, control->rect().center());
    }

    // Clicks a point of the control that no other control covers (small test pictures lie
    // partly under captions and panels); false when every point is covered.
    bool clickUncovered(const QWidget* control) {
        for (int y = 0; y < control->height(); ++y) {
            for (int x = 0; x < control->width(); ++x) {
                const QPoint pos = control->mapTo(window_, QPoint(x, y));
                if (window_->childAt(pos) == control) {
                    last_ = pos;
                    QTest::mousePress(handle(), Qt::LeftButton, {}, pos);
                    QTest::mouseRelease(handle(), Qt::LeftButton, {}, pos);
                    return true;
                }
            }
        }
        return false;
    }

    void move(const QWidget* control) { moveTo(at(control)); }
    void moveTo(QPoint pos) {
        // A move to the pointer's current position is dropped; nudge by a pixel instead.
        if (pos == last_)
            pos += QPoint(1, 0);
        last_ = pos;
        QTest::mouseMove(handle(), pos);
    }
    void press(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
        last_ = at(control);
        QTest::mousePress(handle(), button, {}, last_);
    }
    void release(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) {
        last_ = at(control);
        QTest::mouseRelease(handle(), button, {}, last_);
    }

    // Two clicks in quick succession: press, release, then press, double-click, release.
    void doubleClick(const QWidget* control) {
        last_ = at(control);
        QTest::mouseDClick(handle(), Qt::LeftButton, {}, last_);
    }

private:
    QWindow* handle() const { return window_->windowHandle(); }

    QWidget* window_;
    QPoint last_{-1, -1};
};
