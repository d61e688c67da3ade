#pragma once

#include <QPixmap>
#include <QWidget>

class MouseReport;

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
    const MouseReport* mouse() const { return mouse_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MouseReport* mouse_;
    QPixmap picture_;
    bool stretch_ = false;
};
