/*
 * Turns textual registry paths into a root handle plus a subkey, then reads, writes or deletes
 * values through RegistryBackend, opening the key and closing it again inside each call. splitPath
 * is the shared front of the path-based calls: it rejects malformed paths with a message box and
 * returns root 0, which callers take as failure. readString keeps the reader's 255-byte buffer
 * limit. queryValueData returns a status code and fills a QVariant that queryValue hands back.
 */
#include "Registry.h"

#include "platform/Codec.h"
#include "platform/Dialogs.h"

#include <array>

namespace {

// The reader's buffer: 255 bytes, the terminating null included.
constexpr qsizetype valueBufferSize = 255;

// Only spaces are dropped, not tabs; text of nothing but spaces becomes empty.
QString withoutLeadingSpaces(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    return text.mid(start);
}

} // namespace

Registry::Registry(Dialogs& dialogs, RegistryBackend& backend)
    : dialogs_(dialogs), backend_(backend) {}

quint32 Registry::rootKeyFromName(const QString& name) {
    // The position in this array gives the handle: index i maps to 0x80000000 + i, so
    // "HKEY_LOCAL_MACHINE" at index 2 gives 0x80000002.
    static const std::array<const char*, 7> names = {
        "HKEY_CLASSES_ROOT",     "HKEY_CURRENT_USER",   "HKEY_LOCAL_MACHINE", "HKEY_USERS",
        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG", "HKEY_DYN_DATA"};
    for (size_t i = 0; i < names.size(); ++i) {
        if (name == QLatin1String(names[i]))
            return 0x80000000u + quint32(i);
    }
    return 0;
}

quint32 Registry::splitPath(QString& path) {
    const qsizetype slash = path.indexOf(QLatin1Char('\\'));
    // This check sees only the prefix and the last character, so "HKEY_FOO\x" passes it without a
    // box and then gets root 0 from rootKeyFromName.
    if (!path.startsWith(QLatin1String("HKEY_")) || path.endsWith(QLatin1Char('\\'))) {
        dialogs_.message(QStringLiteral("Incorrect Format:\n\n") + path, Dialogs::programTitle(),
                         Dialogs::Icon::None);
        return 0;
    }
    // With no backslash the whole path is the root name and the subkey is empty: "HKEY_USERS"
    // gives 0x80000003 and "".
    if (slash < 0) {
        const quint32 root = rootKeyFromName(path);
        path.clear();
        return root;
    }
    // Only the first backslash splits: "HKEY_CURRENT_USER\Software\A" gives 0x80000001 and leaves
    // "Software\A".
    const quint32 root = rootKeyFromName(path.left(slash));
    path = path.mid(slash + 1);
    return root;
}

QString Registry::readString(const QString& path, const QString& valueName) {
    QString subkey = path;
    const quint32 root = splitPath(subkey);
    // An invalid root gives empty text, while a key or value that cannot be read gives "Error".
    if (root == 0)
        return QString();
    const RegistryBackend::Key key = backend_.openKey(root, subkey);
    if (key == 0)
        return QStringLiteral("Error");
    const std::optional<RegistryBackend::Value> value = backend_.queryValue(key, valueName);
    // The key is closed before the value is checked, so every path after openKey closes it.
    backend_.closeKey(key);
    // The +1 counts the terminating null, so an encoded value of 254 bytes fits and 255 bytes
    // gives "Error".
    if (!value || Codec::encode(value->text).size() + 1 > valueBufferSize)
        return QStringLiteral("Error");
    // The buffer's blanks around the value are trimmed; blanks the value ends with stay
    // in front of its terminating null.
    return withoutLeadingSpaces(value->text);
}

void Registry::writeString(const QString& path, const QString& valueName, const QString& text) {
    QString subkey = path;
    const quint32 root = splitPath(subkey);
    if (root == 0)
        return;
    const RegistryBackend::Key key = backend_.openKey(root, subkey);
    if (key == 0)
        return;
    // The result of setString is not checked.
    backend_.setString(key, valueName, text);
    backend_.closeKey(key);
}

QVariant Registry::queryValue(quint32 root, const QString& subkey, const QString& valueName) {
    const RegistryBackend::Key key = backend_.openKey(root, subkey);
    QVariant value;
    // This also runs for key 0: queryValueData then returns invalidHandle and leaves value
    // invalid, and only a nonzero key is closed.
    queryValueData(key, valueName, value);
    if (key != 0)
        backend_.closeKey(key);
    return value;
}

long Registry::queryValueData(RegistryBackend::Key key, const QString& valueName, QVariant& value) {
    // Cleared first, so every non-success status leaves an invalid QVariant.
    value = QVariant();
    if (key == 0)
        return invalidHandle;
    const std::optional<RegistryBackend::Value> data = backend_.queryValue(key, valueName);
    if (!data)
        return fileNotFound;
    switch (data->type) {
    case RegistryBackend::ValueType::String: {
        // The text ends at its first embedded null; text with no null is taken whole.
        const qsizetype end = data->text.indexOf(QChar(0));
        value = end < 0 ? data->text : data->text.left(end);
        return success;
    }
    case RegistryBackend::ValueType::Number:
        value = data->number;
        return success;
    case RegistryBackend::ValueType::Other:
        break;
    }
    return unsupportedType;
}

void Registry::deleteValue(quint32 root, const QString& subkey, const QString& valueName) {
    const RegistryBackend::Key key = backend_.openKey(root, subkey);
    if (key == 0)
        return;
    backend_.deleteValue(key, valueName);
    backend_.closeKey(key);
}
