/*
 * Keeps a list of news views and one timer that ticks each minute. show() navigates every view and
 * starts the timer, and every 31st tick reloads each view's current page.
 */
#include "NewsRefresher.h"

#include "NewsView.h"

namespace {

constexpr int tickMilliseconds = 60000;
constexpr int ticksBetweenRefreshes = 30;

} // namespace

NewsRefresher::NewsRefresher(QObject* parent) : QObject(parent), timer_(this) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(tickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &NewsRefresher::tick);
}

void NewsRefresher::addView(NewsView* view) {
    views_.append(view);
    // Dropping the view when it is destroyed keeps navigate and tick from reaching a deleted view.
    connect(view, &QObject::destroyed, this, [this, view] { views_.removeAll(view); });
}

void NewsRefresher::show(const QUrl& page) {
    navigate(page);
    timer_.start();
}

void NewsRefresher::navigate(const QUrl& page) {
    for (NewsView* view : views_)
        view->navigate(page);
}

void NewsRefresher::tick() {
    ++ticks_;
    // Ticks 1 to 30 only count; the 31st tick takes ticks_ past 30, reloads every view and resets
    // the count.
    if (ticks_ > ticksBetweenRefreshes) {
        for (NewsView* view : views_)
            view->refresh();
        ticks_ = 0;
    }
}
