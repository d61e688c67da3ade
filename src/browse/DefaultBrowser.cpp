#include "DefaultBrowser.h"

#include "NetworkGate.h"
#include "platform/Dialogs.h"
#include "platform/SchemeHandlers.h"

DefaultBrowser::DefaultBrowser(Dialogs& dialogs, SchemeHandlers& handlers, NetworkGate& gate)
    : dialogs_(dialogs), handlers_(handlers), gate_(gate) {}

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
    const std::unique_ptr<SchemeHandler> handler = handlers_.defaultFor(address.left(colon));
    if (!handler)
        return;
    if (!handler->open(address))
        dialogs_.message(QStringLiteral("无法启动浏览器：\n\n") + handler->program(),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}
