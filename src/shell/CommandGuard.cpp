#include "CommandGuard.h"

#include "platform/Files.h"
#include "platform/UserInterface.h"

#include <QCoreApplication>

void CommandGuard::run(const std::function<void()>& command) const {
    try {
        command();
    } catch (const FileError& error) {
        reporter_.report(error);
    } catch (const ProgramEnd&) {
        QCoreApplication::exit(0);
    }
}
