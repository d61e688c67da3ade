#pragma once

#include "FileErrorReporter.h"

#include <QApplication>

// The Qt application with the program's event dispatch: a file error raised while handling
// an event is shown to the user instead of ending the program; ProgramEnd quits at once.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, Dialogs& dialogs);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    FileErrorReporter reporter_;
};
