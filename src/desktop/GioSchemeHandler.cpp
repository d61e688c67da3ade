/*
 * Holds one reference to a GIO application, dropped on destruction, and launches it with one URI
 * made by AddressUri.
 */
#include "desktop/GioSchemeHandler.h"

#include "platform/AddressUri.h"

#include <gio/gio.h>

GioSchemeHandler::GioSchemeHandler(GAppInfo* info, QString program)
    : info_(info), program_(std::move(program)) {}

GioSchemeHandler::~GioSchemeHandler() {
    g_object_unref(info_);
}

QString GioSchemeHandler::program() const {
    return program_;
}

bool GioSchemeHandler::open(const QString& address) {
    QByteArray uri = AddressUri::of(address).toLatin1();
    // A one-element list built on the stack; uri must outlive the launch call.
    GList uris{uri.data(), nullptr, nullptr};
    return g_app_info_launch_uris(info_, &uris, nullptr, nullptr);
}
