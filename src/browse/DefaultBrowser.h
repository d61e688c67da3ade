#pragma once

#include <QString>
#include <functional>

class Dialogs;
class SchemeHandlers;

// Opens addresses with the desktop's handler for their scheme.
class DefaultBrowser {
public:
    // messagePageFetched answers whether the start-up fetch of the message page succeeded.
    DefaultBrowser(Dialogs& dialogs, SchemeHandlers& handlers,
                   std::function<bool()> messagePageFetched);

    // Refuses every address while the message page was not fetched, and one without ":".
    // The text before the first ":" is the scheme; a scheme the desktop has no handler for
    // opens nothing and shows nothing.
    void open(const QString& address);

private:
    Dialogs& dialogs_;
    SchemeHandlers& handlers_;
    std::function<bool()> messagePageFetched_;
};
