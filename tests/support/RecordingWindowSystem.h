#pragma once

#include "platform/UserInterface.h"

#include <QList>
#include <utility>

// Window services that only record what they were asked to do.
class RecordingWindowSystem : public WindowSystem {
public:
    void dragWindow(QWidget* window) override { drags.append(window); }
    void keepOnTop(QWidget* window, bool on) override { tops.append({window, on}); }

    QList<QWidget*> drags;
    QList<std::pair<QWidget*, bool>> tops;
};
