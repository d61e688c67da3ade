#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dialogs;
class ProcessStarter;
class Registry;

// Opens addresses with the program registered for their scheme.
class DefaultBrowser {
public:
    // A program and its arguments, the address being exactly one of them.
    struct Launch {
        QString program;
        QStringList arguments;
        bool operator==(const Launch&) const = default;
    };

    // messagePageFetched answers whether the start-up fetch of the message page succeeded.
    DefaultBrowser(Dialogs& dialogs, Registry& registry, ProcessStarter& starter,
                   std::function<bool()> messagePageFetched);

    void OpenInDefaultBrowser(const QString& address);

    // The launch a registered command line makes of an address: a command starting with a
    // quoted program path gives that program alone; otherwise the words before the first "%"
    // (shell quoting rules) are the program and its switches. Nothing for any other shape.
    static std::optional<Launch> launchFor(const QString& command, const QString& address);

private:
    Dialogs& dialogs_;
    Registry& registry_;
    ProcessStarter& starter_;
    std::function<bool()> messagePageFetched_;
};
