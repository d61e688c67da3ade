#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

class NewsView;
class QUrl;

// The news strips and the one timer Timer1 that refreshes them: a tick a minute, and every
// 31st tick fetches each strip's page again.
class NewsRefresher : public QObject {
    Q_OBJECT

public:
    explicit NewsRefresher(QObject* parent = nullptr);

    // The view takes part until it is destroyed.
    void addView(NewsView* view);
    // Shows the news page in every strip and starts the ticks.
    void show(const QUrl& page);
    // Shows the page in every strip; the ticks go on as they were.
    void navigate(const QUrl& page);
    void stop() { timer_.stop(); }
    // Timer1.
    QTimer* timer() { return &timer_; }

private:
    void tick();

    QTimer timer_;
    QList<NewsView*> views_;
    qint16 ticks_ = 0;
};
