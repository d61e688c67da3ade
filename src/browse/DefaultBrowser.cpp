#include "DefaultBrowser.h"

#include "platform/SchemeHandlers.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"

void NetworkGate::decide(bool open) {
    if (state_ != State::Undecided)
        return;
    state_ = open ? State::Open : State::Closed;
    // A step may open another address, which then runs at once.
    const std::vector<std::function<void()>> waiting = std::move(waiting_);
    waiting_.clear();
    for (const std::function<void()>& step : waiting)
        step();
}

void NetworkGate::whenDecided(std::function<void()> step) {
    if (state_ == State::Undecided)
        waiting_.push_back(std::move(step));
    else
        step();
}

namespace {

// The longest address handed to a browser, in bytes of its URI: a program's argument holds
// at most 128 KiB, and the command of a desktop entry may wrap the address in more.
constexpr qsizetype maxUriBytes = 64 * 1024;

} // namespace

DefaultBrowser::DefaultBrowser(Dialogs& dialogs, SchemeHandlers& handlers, NetworkGate& gate)
    : dialogs_(dialogs), handlers_(handlers), gate_(gate) {}

bool DefaultBrowser::open(const QString& address) {
    if (AddressUri::of(address).size() > maxUriBytes) {
        dialogs_.message(QStringLiteral("网址太长，无法打开！"), QStringLiteral("提示"),
                         Dialogs::Icon::Exclamation);
        return false;
    }
    if (gate_.state() == NetworkGate::State::Undecided) {
        gate_.whenDecided([this, address] { open(address); });
        return true;
    }
    if (gate_.state() == NetworkGate::State::Closed) {
        dialogs_.message(QStringLiteral("不能连接网络，请检查后重启本软件！"),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation);
        return true;
    }
    const qsizetype colon = address.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        dialogs_.message(QStringLiteral("没有有效的URL连接"), Dialogs::programTitle(),
                         Dialogs::Icon::None);
        return true;
    }
    const std::unique_ptr<SchemeHandler> handler = handlers_.defaultFor(address.left(colon));
    if (handler && !handler->open(address))
        dialogs_.message(QStringLiteral("无法启动浏览器：\n\n") + handler->program(),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation);
    return true;
}
