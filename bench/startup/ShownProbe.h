#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

// Ends the process the moment a window named windowName (any window when empty) is first
// exposed on the screen, printing "shown <peak resident kB>" on standard output.
class ShownProbe : public QObject {
public:
    explicit ShownProbe(QString windowName) : windowName_(std::move(windowName)) {}

    // Shows a baseline's window and runs the application until it is on the screen.
    static int showAndRun(QCoreApplication& app, QWidget& window) {
        ShownProbe probe{QString()};
        app.installEventFilter(&probe);
        window.show();
        return app.exec();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose) {
            auto* window = qobject_cast<QWindow*>(watched);
            QWidget* widget = window ? QWidget::find(window->winId()) : nullptr;
            if (widget && widget->isVisible() &&
                (windowName_.isEmpty() || widget->objectName() == windowName_)) {
                std::printf("shown %lld\n", peakResidentKilobytes());
                std::fflush(stdout);
                std::_Exit(0);
            }
        }
        return false;
    }

private:
    // VmHWM of this process.
    static long long peakResidentKilobytes() {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    QString windowName_;
};
