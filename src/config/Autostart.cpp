#include "Autostart.h"

#include "config/Registry.h"

namespace {

const QString runPath =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runKey = QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString runValueName = QStringLiteral("Linkvane");

} // namespace

Autostart::Autostart(Registry& registry, QString programFolder, QString executableName)
    : registry_(registry), programFolder_(std::move(programFolder)),
      executableName_(std::move(executableName)) {}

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
    return programFolder_ + QLatin1Char('/') + executableName_ + QStringLiteral("     ");
}
