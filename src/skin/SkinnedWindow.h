#pragma once

#include "Layout.h"
#include "SkinKey.h"

#include <QHash>
#include <QWidget>
#include <span>

class QPushButton;
class SkinImage;
class SkinImages;
class SkinLabel;
class SkinnedButton;
class WindowSystem;
struct ButtonPressFlag;
struct Skin;

// What every skinned window shares: a frameless window of fixed size in twips, drag handles,
// its buttons and captions from tables, the button reset and the applying of a layout.
class SkinnedWindow : public QWidget {
    Q_OBJECT

public:
    struct ButtonRow {
        const char* image;
        const char* caption; // nullptr: no caption
        SkinKey family;      // the state-1 picture
        const char* hint;
    };

    enum class Ink { Fore, Com };

    struct CaptionRow {
        const char* label;
        const char* text;
        Ink ink;
    };

    // The state machine of a skinned button, by the name of its picture control.
    SkinnedButton* button(const QString& imageName) const { return buttons_.value(imageName); }

    // Every button back to its normal picture.
    virtual void resetButtons();

    static void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

protected:
    SkinnedWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem,
                  std::span<const ButtonRow> buttonRows, std::span<const CaptionRow> captionRows,
                  int widthTwips, int heightTwips, QWidget* parent);

    SkinImage* addImage(const QString& name);
    SkinLabel* addLabel(const QString& name);
    // Builds the buttons of the table over their pictures and captions, and writes the captions.
    void createButtons();
    // Pressing the handle moves the window; moving over it resets the buttons.
    void makeDragHandle(SkinImage* handle);
    // Return and Enter anywhere in the window click the button.
    void makeEnterKeyButton(QPushButton* button);
    // The button pictures and caption colours of a skin.
    void dressButtonsAndCaptions(const Skin& skin);
    // Puts each control of the layout in its place; images get their pictures.
    void applyLayout(const Layout& layout, const SkinImages& images);

    void mouseMoveEvent(QMouseEvent* event) override;

private:
    ButtonPressFlag& buttonPress_;
    WindowSystem& windowSystem_;
    std::span<const ButtonRow> buttonRows_;
    std::span<const CaptionRow> captionRows_;
    QHash<QString, SkinnedButton*> buttons_;
};
