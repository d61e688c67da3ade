#include "DefaultBrowser.h"

#include "NetworkGate.h"
#include "config/Registry.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <optional>

namespace {

// The program a registered command starts, when it names one.
std::optional<QString> programOf(const QString& command) {
    if (command.startsWith(QLatin1Char('"'))) {
        const qsizetype close = command.indexOf(QLatin1Char('"'), 1);
        if (close <= 1)
            return std::nullopt;
        return command.mid(1, close - 1);
    }
    if (!command.contains(QLatin1Char('%')))
        return std::nullopt;
    const std::optional<QStringList> words = CommandLine::split(command);
    if (!words || words->first().startsWith(QLatin1Char('%')))
        return std::nullopt;
    return words->first();
}

} // namespace

DefaultBrowser::DefaultBrowser(Dialogs& dialogs, Registry& registry, Launcher& launcher,
                               NetworkGate& gate)
    : dialogs_(dialogs), registry_(registry), launcher_(launcher), gate_(gate) {}

void DefaultBrowser::open(const QString& address) {
    if (gate_.state() == NetworkGate::State::Undecided) {
        gate_.whenDecided([this, address] { open(address); });
        return;
    }
    if (gate_.state() == NetworkGate::State::Closed) {
        dialogs_.message(QStringLiteral("不能连接网络，请检查后重启本软件！"),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation);
        return;
    }
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        dialogs_.message(QStringLiteral("没有有效的URL连接"), Dialogs::programTitle(),
                         Dialogs::Icon::None);
        return;
    }
    const QString scheme = address.left(colon);
    const QString command =
        registry_
            .queryValue(RegistryBackend::classesRoot,
                        scheme + QStringLiteral("\\shell\\open\\command\\"), QString())
            .toString();
    const std::optional<QString> program = programOf(command);
    if (!program)
        return;
    if (!launcher_.openWithSchemeHandler(scheme, address))
        dialogs_.message(QStringLiteral("无法启动浏览器：\n\n") + *program, QStringLiteral("提示"),
                         Dialogs::Icon::Exclamation);
}
