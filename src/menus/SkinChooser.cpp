#include "SkinChooser.h"

#include "app/AppContext.h"
#include "app/MainWindow.h"
#include "app/NewsRefresher.h"
#include "skin/SkinLoader.h"

SkinChooser::SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                         NewsRefresher& news)
    : context_(context), skins_(skins), mainWindow_(mainWindow), news_(news) {}

void SkinChooser::choose(int index) {
    const QString name = context_.skinNames().value(index);
    if (name.isEmpty())
        return;
    mainWindow_.controls().newsStrip->hide();
    context_.skin() = skins_.load(name);
    emit skinChanged(context_.skin());
    context_.options().setSkinPath(name);
    news_.showAgain();
}
