#pragma once

#include "shell/CommandGuard.h"

#include <QApplication>

// The Qt application whose event dispatch is the last net behind the command slots: a file
// error is shown to the user instead of ending the program; ProgramEnd quits at once.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, Dialogs& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    CommandGuard guard_;
};
