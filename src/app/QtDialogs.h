#pragma once

#include "platform/UserInterface.h"

// Dialogs shown with QMessageBox and QInputDialog.
class QtDialogs : public Dialogs {
public:
    Answer message(const QString& text, const QString& title, Icon icon,
                   Buttons buttons = Buttons::Ok) override;
    QString input(const QString& prompt, const QString& title) override;

    // Message texts join their lines with LF then CR; the box shows clean lines.
    static QString displayText(const QString& text);
};
