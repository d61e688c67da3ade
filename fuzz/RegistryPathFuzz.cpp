// Splitting registry paths and reading through them, over a registry holding one key.
#include "FuzzCheck.h"
#include "config/Registry.h"
#include "platform/Codec.h"
#include "support/MemoryRegistryBackend.h"
#include "support/ScriptedDialogs.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptedDialogs dialogs;
    MemoryRegistryBackend backend;
    // The registry holds one String value, "x", named Path under the local machine's
    // Software\Linkvane key.
    backend.setValue(RegistryBackend::localMachine, QStringLiteral("Software\\Linkvane"),
                     QStringLiteral("Path"), {RegistryBackend::ValueType::String, "x", 0});
    Registry registry(dialogs, backend);
    const QString input = Codec::decode(QByteArrayView(data, qsizetype(size)));

    QString path = input;
    // The root is taken off the path in place; 0 means none was recognised, which every input not
    // starting with "HKEY_" must give.
    const quint32 root = registry.splitPath(path);
    FUZZ_CHECK(path.size() <= input.size());
    FUZZ_CHECK(root == 0 || input.startsWith(u"HKEY_"));
    registry.readString(input, QStringLiteral("Path"));
    // Reading through any path, well formed or not, must leave no key open in the backend.
    FUZZ_CHECK(backend.openCount() == 0);
    return 0;
}
