#pragma once

#include <QString>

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
