/*
 * Keeps every registered strip showing the same thing and refreshes the strips on a minute timer.
 * settle stores the message page's outcome and calls showAgain, which makes each strip navigate to
 * newsPage or hides it, and shows the status line only on failure. addStrip brings a new strip up
 * to that state at once. Only a fetched outcome starts the timer, and tick counts its timeouts.
 */
#include "NewsRefresher.h"

#include "config/Options.h"
#include "news/MessagePage.h"
#include "news/NewsView.h"
#include "shell/AppContext.h"

#include <QLabel>

namespace {

constexpr int tickMilliseconds = 60000;
constexpr int ticksBetweenRefreshes = 30;

} // namespace

NewsRefresher::NewsRefresher(AppContext& context, const WebHosts& hosts, QObject* parent)
    : QObject(parent), context_(context), hosts_(hosts), timer_(this) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(tickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &NewsRefresher::tick);
}

void NewsRefresher::addStrip(QWidget* pane, NewsView* view) {
    strips_.append({pane, view});
    // Drops the strip when its view is destroyed, so no later call reaches a deleted view.
    connect(view, &QObject::destroyed, this, [this, view] {
        strips_.removeIf([view](const Strip& strip) { return strip.view == view; });
    });
    show(strips_.last());
}

void NewsRefresher::settle(const MessagePage& page) {
    page_ = page;
    showAgain();
    if (page.isFetched())
        timer_.start();
}

void NewsRefresher::showAgain() {
    for (const Strip& strip : strips_)
        show(strip);
    if (!statusLine_)
        return;
    const bool failed = page_ && !page_->isFetched();
    if (failed)
        statusLine_->setText(page_->errorText());
    statusLine_->setVisible(failed);
}

void NewsRefresher::show(const Strip& strip) {
    if (newsShown())
        strip.view->navigate(newsPage());
    strip.pane->setVisible(newsShown());
}

void NewsRefresher::navigate(const QUrl& page) {
    for (const Strip& strip : strips_)
        strip.view->navigate(page);
}

QUrl NewsRefresher::newsPage() const {
    const int newsKind = context_.options().value(Options::Switch::EntertainmentNews);
    return QUrl(hosts_.newsPageUrl(newsKind, context_.skin().newsIndex));
}

void NewsRefresher::tick() {
    ++ticks_;
    // With 30 ticks allowed, the 31st tick refreshes, about 31 minutes after the last refresh, and
    // the count restarts.
    if (ticks_ > ticksBetweenRefreshes) {
        for (const Strip& strip : strips_)
            strip.view->refresh();
        ticks_ = 0;
    }
}
