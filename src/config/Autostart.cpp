#include "Autostart.h"

#include "config/Registry.h"

namespace {

const QString runPath =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runValueName = QStringLiteral("Linkvane");

} // namespace

Autostart::Autostart(Registry& registry, QString executablePath)
    : registry_(registry), executablePath_(std::move(executablePath)) {}

bool Autostart::isOn() const {
    return registry_.readString(runPath, runValueName) != QLatin1String("Error");
}

bool Autostart::toggle(bool checked) const {
    if (checked) {
        registry_.deleteValue(RegistryBackend::localMachine, runKey, runValueName);
        return false;
    }
    registry_.writeString(runPath, runValueName, data());
    return true;
}

QString Autostart::data() const {
    return executablePath_ + QStringLiteral("     ");
}
