#pragma once

#include "Layout.h"
#include "SkinKey.h"

#include <QList>
#include <QWidget>
#include <optional>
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
    // A button of the window: its picture and caption controls, its pictures, its hint and
    // the member of the window's controls struct that holds it.
    template <class Controls> struct ButtonRow {
        ControlName image;
        std::optional<ControlName> caption;
        SkinKey family; // the state-1 picture
        const char* hint;
        SkinnedButton* Controls::*member;
    };

    enum class Ink { Fore, Com };

    struct CaptionRow {
        ControlName label;
        const char* text;
        Ink ink;
    };

    // The window's buttons in the order of its table.
    QList<SkinnedButton*> buttons() const;
    // Every button back to its normal picture.
    virtual void resetButtons();

    static void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

protected:
    SkinnedWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem,
                  std::span<const CaptionRow> captionRows, int widthTwips, int heightTwips,
                  QWidget* parent);

    SkinImage* addImage(ControlName name);
    SkinLabel* addLabel(ControlName name);
    // The window's control of that name and type. A window without it is a fault of the
    // window's tables: the program ends with the name, in every build.
    template <class T> T* control(ControlName name) const {
        T* found = findChild<T*>(name);
        if (!found)
            missingControl(name);
        return found;
    }
    // Writes the captions, then builds the buttons of the table over their pictures and
    // captions, each into its member of `controls`.
    template <class Rows, class Controls> void createButtons(const Rows& rows, Controls& controls) {
        writeCaptions();
        for (const auto& row : rows)
            controls.*row.member = addButton(row.image, row.caption, row.family, row.hint);
    }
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
    struct OwnButton {
        SkinnedButton* button;
        SkinKey family;
    };

    [[noreturn]] static void missingControl(ControlName name);
    void writeCaptions();
    SkinnedButton* addButton(ControlName image, std::optional<ControlName> caption, SkinKey family,
                             const char* hint);

    ButtonPressFlag& buttonPress_;
    WindowSystem& windowSystem_;
    std::span<const CaptionRow> captionRows_;
    QList<OwnButton> buttons_;
};
