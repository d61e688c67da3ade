#pragma once

#include <QObject>

class QWidget;

// Reports the mouse events of one widget (tracking on, so moves come without a button
// held) and keeps them from reaching the widget's parents. A press's moves and release come
// to the pressed widget wherever the pointer goes. A double-click is one click: its second
// press comes as a double-click event, and the release that follows clicks nothing. While the
// widget or its window is disabled only releases are reported, never a click: the filter sees
// the events before Qt drops them for the disabled widget.
class MouseReport : public QObject {
    Q_OBJECT

public:
    explicit MouseReport(QWidget* watched);

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    void moved();
    void released(Qt::MouseButton button);
    // A left press and release both on the widget.
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool heldPressIsDoubleClick_ = false;
};
