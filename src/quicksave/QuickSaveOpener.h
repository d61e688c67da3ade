#pragma once

#include "PageHarvester.h"
#include "QuickSaveDialog.h"
#include "TitleFetcher.h"
#include "platform/HttpClient.h"

#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <memory>
#include <optional>

class AppContext;
class CommandGuard;
class OpenPageSource;
class WindowSystem;

// Opens the quick-save dialog for one job, built and dressed afresh each time: on top of
// other windows while "窗体总在最上面" is on, and harvesting the open pages when adding.
class QuickSaveOpener : public QObject {
    Q_OBJECT

public:
    QuickSaveOpener(AppContext& context, WindowSystem& windowSystem,
                    std::shared_ptr<const OpenPageSource> pages, const CommandGuard& guard);
    // Dialogs still open go with the program, without the closing steps.
    ~QuickSaveOpener() override;

    // The shown dialog; it deletes itself when closed. One about box at a time: asked again,
    // the open one is raised. An about picture that cannot be read is reported and nothing
    // opens (nullptr).
    QuickSaveDialog* open(DialogMode mode);

Q_SIGNALS:
    void opened(DialogMode mode);
    void closed(DialogMode mode);

private:
    QuickSaveDialog* openAboutBox() const;
    // The about picture, or nullopt after the error box.
    std::optional<QPixmap> readAboutPicture() const;

    AppContext& context_;
    WindowSystem& windowSystem_;
    const CommandGuard& guard_;
    PageHarvester harvester_;
    QtHttpClient titleHttp_{TitleFetcher::timeLimit, TitleFetcher::maxBytes};
    TitleFetcher titleFetcher_{titleHttp_};
    QList<QPointer<QuickSaveDialog>> dialogs_;
};
