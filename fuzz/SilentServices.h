#pragma once

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/HttpClient.h"

// Services for fuzz targets: boxes answer OK unseen, there is no network, time stands still.
class SilentDialogs : public Dialogs {
public:
    Answer message(const QString&, const QString&, Icon, Buttons) override { return Answer::Ok; }
    QString input(const QString&, const QString&) override { return {}; }
};

class NoNetwork : public HttpClient {
public:
    void getAsync(const QUrl&, QObject*, Done) override {}
};

class StillClock : public Clock {
public:
    std::chrono::milliseconds now() const override { return {}; }
};
