/*
 * Asks GIO for a scheme's default application and keeps it only when its command line yields a
 * program, which the handler then reports.
 */
#include "desktop/GioSchemeHandlers.h"

#include "desktop/GioSchemeHandler.h"
#include "platform/CommandLine.h"

#include <gio/gio.h>

namespace {

// The first word of the handler's command line, or empty text when it has none.
QString programOf(GAppInfo* info) {
    const char* commandLine = g_app_info_get_commandline(info);
    if (!commandLine)
        return QString();
    const std::optional<QStringList> words = CommandLine::split(QString::fromUtf8(commandLine));
    // A command line that CommandLine::split cannot split counts as having no program.
    return words ? words->first() : QString();
}

} // namespace

std::unique_ptr<SchemeHandler> GioSchemeHandlers::defaultFor(const QString& scheme) {
    GAppInfo* info = g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!info)
        return nullptr;
    QString program = programOf(info);
    if (program.isEmpty()) {
        // The reference is released here because no handler takes it over.
        g_object_unref(info);
        return nullptr;
    }
    return std::make_unique<GioSchemeHandler>(info, std::move(program));
}
