#pragma once

#include "news/MessagePage.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <optional>

class AppContext;
class NewsView;
class QLabel;
class QUrl;
class WebHosts;

// The news strips of the windows and the one timer that refreshes them: a tick a
// minute, and every 31st tick fetches each strip's page again. The one place that decides
// what the strips show: the news page of the current news kind and skin once the message
// page has arrived, the failure in the main window's status line once its fetch has failed,
// neither while the outcome is awaited.
class NewsRefresher : public QObject {
    Q_OBJECT

public:
    NewsRefresher(AppContext& context, const WebHosts& hosts, QObject* parent = nullptr);

    // A window's news strip: the pane that holds its view, shown only with the news. It takes
    // part until the view is destroyed, and shows what the others show from now on.
    void addStrip(QWidget* pane, NewsView* view);
    // The main window's status line, shown instead of the news when the fetch failed.
    void setStatusLine(QLabel* statusLine) { statusLine_ = statusLine; }
    // The outcome of the message page's fetch: it arrived, and the ticks start, or it failed.
    void settle(const MessagePage& page);
    // Shows the news or the status line again, for the current news kind and skin.
    void showAgain();
    // Shows the page in every strip; the ticks go on as they were.
    void navigate(const QUrl& page);
    // The timer that ticks once a minute.
    QTimer* timer() { return &timer_; }

private:
    struct Strip {
        QWidget* pane;
        NewsView* view;
    };

    bool newsShown() const { return page_ && page_->isFetched(); }
    void show(const Strip& strip);
    QUrl newsPage() const;
    void tick();

    AppContext& context_;
    const WebHosts& hosts_;
    QTimer timer_;
    QList<Strip> strips_;
    QLabel* statusLine_ = nullptr;
    std::optional<MessagePage> page_;
    qint16 ticks_ = 0;
};
