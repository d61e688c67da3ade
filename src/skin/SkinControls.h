#pragma once

#include <QLabel>
#include <QObject>
#include <QPixmap>
#include <QWidget>
#include <array>

// The one pressed flag shared by every skinned button of the program: true from a press on
// any skinned button until the next release on any. Owned by the application context.
struct ButtonPressFlag {
    bool pressed = false;
};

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

// The three-picture state machine of a skinned button: hover shows state 2 unless some
// skinned button is held down, a press shows state 3 and sets the shared flag, a release
// clears it and leaves the picture. The button's caption label drives it the same way, and a
// click on either is the button's click.
class SkinnedButton : public QObject {
    Q_OBJECT

public:
    enum State { Normal = 1, Hover = 2, Pressed = 3 };
    // Where a click landed.
    enum class Part { Picture, Caption };
    Q_ENUM(Part)

    SkinnedButton(SkinImage* picture, SkinLabel* caption, ButtonPressFlag& flag);

    void setFamily(const std::array<QPixmap, 3>& family) { family_ = family; }
    // Title-bar pair: a move over this button always shows the partner normal.
    void setPartner(SkinnedButton* partner) { partner_ = partner; }
    void show(State state);
    SkinImage* picture() const { return picture_; }
    SkinLabel* caption() const { return caption_; }

Q_SIGNALS:
    // A left press and release on the picture or on the caption.
    void clicked(SkinnedButton::Part part);

private:
    void drive(const MouseReport* source, Part part);
    void hover();
    void press();
    void release();

    SkinImage* picture_;
    SkinLabel* caption_;
    ButtonPressFlag& flag_;
    SkinnedButton* partner_ = nullptr;
    std::array<QPixmap, 3> family_;
};
