#pragma once

#include <QString>
#include <exception>

class QWidget;

// The seams to the user interface that the program's logic reaches without widgets: its
// message and input boxes, the window system's moves of the frameless windows, and the end of
// the program after a fatal message.

// Every message box and input box of the program goes through this service.
class Dialogs {
public:
    enum class Icon { None, Exclamation, Critical };
    // YesNo answers Ok for Yes and Cancel for No; No is its default button.
    enum class Buttons { Ok, OkCancel, YesNo };
    enum class Answer { Ok, Cancel };

    // The title used where a box carries the program's title.
    static QString programTitle() { return QStringLiteral("Linkvane"); }

    virtual ~Dialogs() = default;
    virtual Answer message(const QString& text, const QString& title, Icon icon,
                           Buttons buttons = Buttons::Ok) = 0;
    // Modal input box; Cancel answers empty text.
    virtual QString input(const QString& prompt, const QString& title) = 0;
};

// Window services for the frameless skinned windows.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;
    // Starts an interactive move of the window from the pressed point; it follows the mouse
    // until the button is released. Does nothing for a maximised window.
    virtual void dragWindow(QWidget* window) = 0;
    // Keeps the window above all others, or makes it an ordinary window again, without
    // changing its position, size or visibility.
    virtual void keepOnTop(QWidget* window, bool on) = 0;
};

// Thrown where the program must end at once (after a fatal message has been shown).
// main() and the application's event dispatch catch it and quit without writing anything.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program end"; }
};
