#pragma once

#include <QString>

class Dialogs;

// Tells the user in a box that the desktop module could not be loaded, naming the file and the
// loader's reason. The box shows on the user-interface thread, whichever thread found it out.
class ModuleFailureMessage {
public:
    explicit ModuleFailureMessage(Dialogs& dialogs);

    void operator()(const QString& path, const QString& reason) const;

private:
    Dialogs& dialogs_;
};
