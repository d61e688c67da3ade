#pragma once

#include <QPixmap>
#include <QWidget>

// An image control: shows a skin picture, stretched to its own size when the stretch flag is
// on, otherwise taking the picture's size whenever a picture is set. Reports the mouse.
class SkinImage : public QWidget {
    Q_OBJECT

public:
    explicit SkinImage(QWidget* parent = nullptr);

    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    void setStretch(bool stretch);
    bool stretch() const { return stretch_; }

signals:
    void pressed(Qt::MouseButton button);
    void moved();
    // The release of a press; it comes to the control that was pressed, wherever it happens.
    void released(Qt::MouseButton button);
    // A left press and release both on this control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPixmap picture_;
    bool stretch_ = false;
};
