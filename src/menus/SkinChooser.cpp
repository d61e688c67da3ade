/*
 * Switches to installed skin `index`. An unknown index or a skin that fails to load with
 * SkinLoader::Broken leaves everything unchanged. Otherwise the new skin replaces the current one,
 * is broadcast, is stored in Options and the news strip is shown again.
 */
#include "SkinChooser.h"

#include "mainwindow/MainWindow.h"
#include "news/NewsRefresher.h"
#include "shell/AppContext.h"
#include "skin/SkinLoader.h"

SkinChooser::SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                         NewsRefresher& news)
    : context_(context), skins_(skins), mainWindow_(mainWindow), news_(news) {}

void SkinChooser::choose(int index) {
    // QList::value returns an empty name for an index out of range, so the method returns without
    // effect.
    const QString name = context_.skinNames().value(index);
    if (name.isEmpty())
        return;
    Skin chosen;
    try {
        chosen = skins_.load(name);
    } catch (const SkinLoader::Broken&) {
        return;
    }
    // The strip stays hidden while windows are redressed; showAgain brings it back last.
    mainWindow_.controls().newsStrip->hide();
    context_.skin() = std::move(chosen);
    Q_EMIT skinChanged(context_.skin());
    context_.options().setSkinPath(name);
    news_.showAgain();
}
