/*
 * Shows a box naming the file that failed to load and the reason, posted to the application
 * object's thread.
 */
#include "app/ModuleFailureMessage.h"

#include "platform/UserInterface.h"

#include <QCoreApplication>

ModuleFailureMessage::ModuleFailureMessage(Dialogs& dialogs) : dialogs_(dialogs) {}

void ModuleFailureMessage::operator()(const QString& path, const QString& reason) const {
    QCoreApplication* application = QCoreApplication::instance();
    // Past the end of the application nobody would see the box.
    if (!application)
        return;
    // path and reason are copied into the call, which may run later; dialogs_ must outlive it.
    QMetaObject::invokeMethod(application, [&dialogs = dialogs_, path, reason] {
        dialogs.message(QStringLiteral("无法载入 ") + path + QStringLiteral("：\n\n") + reason,
                        QStringLiteral("提示"), Dialogs::Icon::Exclamation);
    });
}
