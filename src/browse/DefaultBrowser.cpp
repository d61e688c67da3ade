#include "DefaultBrowser.h"

#include "config/Registry.h"
#include "platform/CommandLine.h"
#include "platform/Dialogs.h"
#include "platform/ProcessStarter.h"

namespace {

// The text before the placeholder, without a quote left open right before it.
QString wordsBeforePlaceholder(const QString& command) {
    QString head = command.left(command.indexOf(QLatin1Char('%')));
    if (!head.isEmpty() && (head.back() == QLatin1Char('"') || head.back() == QLatin1Char('\'')) &&
        head.count(head.back()) % 2 == 1)
        head.chop(1);
    return head;
}

} // namespace

DefaultBrowser::DefaultBrowser(Dialogs& dialogs, Registry& registry, ProcessStarter& starter,
                               std::function<bool()> messagePageFetched)
    : dialogs_(dialogs), registry_(registry), starter_(starter),
      messagePageFetched_(std::move(messagePageFetched)) {}

void DefaultBrowser::OpenInDefaultBrowser(const QString& address) {
    if (!messagePageFetched_()) {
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
            .QueryRegistryValue(RegistryBackend::ClassesRoot,
                                scheme + QStringLiteral("\\shell\\open\\command\\"), QString())
            .toString();
    const std::optional<Launch> launch = launchFor(command, address);
    if (!launch)
        return;
    if (!starter_.startDetached(launch->program, launch->arguments))
        dialogs_.message(QStringLiteral("无法启动浏览器：\n\n") + launch->program,
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}

std::optional<DefaultBrowser::Launch> DefaultBrowser::launchFor(const QString& command,
                                                                const QString& address) {
    if (command.startsWith(QLatin1Char('"'))) {
        const qsizetype close = command.indexOf(QLatin1Char('"'), 1);
        if (close <= 1)
            return std::nullopt;
        return Launch{command.mid(1, close - 1), {address}};
    }
    if (!command.contains(QLatin1Char('%')))
        return std::nullopt;
    const QString head = wordsBeforePlaceholder(command);
    std::optional<QStringList> words = CommandLine::split(head);
    if (!words || words->isEmpty())
        return std::nullopt;
    Launch launch{words->takeFirst(), *words};
    // Text right before the placeholder ("--url=%1") takes the address into its word.
    if (!head.back().isSpace()) {
        if (launch.arguments.isEmpty())
            return std::nullopt;
        launch.arguments.last() += address;
    } else {
        launch.arguments << address;
    }
    return launch;
}
