#pragma once

#include <QLabel>

class MouseReport;

// A label that reports the mouse like an image control, so a caption can drive the button
// it lies over and a drop-down row can follow the pointer.
class SkinLabel : public QLabel {
    Q_OBJECT

public:
    explicit SkinLabel(const QString& text = QString(), QWidget* parent = nullptr);

    const MouseReport* mouse() const { return mouse_; }

private:
    MouseReport* mouse_;
};
