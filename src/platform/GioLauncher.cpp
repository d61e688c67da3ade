/*
 * Asks GIO for the scheme's default application and launches it with a one-item URI list built on
 * the stack; false when none is registered or launching fails.
 */
#include "GioLauncher.h"

#include <QByteArray>

#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

bool GioLauncher::openWithSchemeHandler(const QString& scheme, const QString& address) {
    g_autoptr(GAppInfo) handler =
        g_app_info_get_default_for_uri_scheme(scheme.toUtf8().constData());
    if (!handler)
        return false;
    QByteArray uri = address.toUtf8();
    GList uris{uri.data(), nullptr, nullptr};
    return g_app_info_launch_uris(handler, &uris, nullptr, nullptr);
}
