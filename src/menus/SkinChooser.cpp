#include "SkinChooser.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/NewsRefresher.h"
#include "config/WebHosts.h"
#include "skin/SkinLabel.h"
#include "skin/SkinLoader.h"

#include <QUrl>

SkinChooser::SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                         NewsRefresher& news, const WebHosts& hosts,
                         std::function<bool()> messagePageFetched)
    : context_(context), skins_(skins), mainWindow_(mainWindow), news_(news), hosts_(hosts),
      messagePageFetched_(std::move(messagePageFetched)) {}

void SkinChooser::choose(int index) {
    const QString name = context_.skinNames().value(index);
    if (name.isEmpty())
        return;
    const MainControls& main = mainWindow_.controls();
    main.newsStrip->hide();
    context_.skin() = skins_.load(name);
    emit skinChanged(context_.skin());
    Options& options = context_.options();
    options.setSkinPath(name);
    if (!messagePageFetched_()) {
        main.statusLine->show();
        return;
    }
    const int newsKind = options.value(Options::Switch::EntertainmentNews);
    news_.navigate(QUrl(hosts_.newsPageUrl(newsKind, context_.skin().newsIndex)));
    main.newsStrip->show();
}
