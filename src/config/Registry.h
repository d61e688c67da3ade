#pragma once

#include "platform/RegistryBackend.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

class Dialogs;

// Registry paths ("HKEY_LOCAL_MACHINE\Software\...") and values over a backend. Every
// operation opens and closes its key within the call.
class Registry {
public:
    static constexpr long success = 0;
    static constexpr long fileNotFound = 2;
    static constexpr long invalidHandle = 6;
    static constexpr long unsupportedType = -1;

    Registry(Dialogs& dialogs, RegistryBackend& backend);

    // The predefined handle of a root name (exact, case-sensitive), or 0.
    static quint32 rootKeyFromName(const QString& name);
    // The root of path, path becoming its subkey part; 0 for no root. A path that does not
    // begin with "HKEY_" or that ends with "\" is shown in an "Incorrect Format:" box.
    quint32 splitPath(QString& path);
    // The value's text; "Error" when the key or value cannot be read or the value holds more
    // than 254 bytes; empty text when the path has no valid root.
    QString readString(const QString& path, const QString& valueName);
    // Creates or replaces a string value; failures are silent.
    void writeString(const QString& path, const QString& valueName, const QString& text);
    // Text, a 32-bit number, or an invalid QVariant when reading failed.
    QVariant queryValue(quint32 root, const QString& subkey, const QString& valueName);
    // Status of the query (success, fileNotFound, invalidHandle, unsupportedType).
    long queryValueData(RegistryBackend::Key key, const QString& valueName, QVariant& value);
    // Removes a value; failures are silent.
    void deleteValue(quint32 root, const QString& subkey, const QString& valueName);

private:
    Dialogs& dialogs_;
    RegistryBackend& backend_;
};
