#pragma once

#include <QLabel>

// A label that reports the mouse like an image control, so a caption can drive the button
// it lies over and a drop-down row can follow the pointer.
class SkinLabel : public QLabel {
    Q_OBJECT

public:
    explicit SkinLabel(const QString& text = QString(), QWidget* parent = nullptr);

signals:
    void pressed(Qt::MouseButton button);
    void moved();
    void released(Qt::MouseButton button);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
