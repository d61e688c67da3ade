#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Command lines read by the rules of the POSIX shell, without running one.
namespace CommandLine {

// The words of a command line, quotes and escapes resolved; nullopt when it is empty or
// a quote is left open.
std::optional<QStringList> split(const QString& commandLine);

} // namespace CommandLine

// The program's command line for QApplication, with the Qt platform chosen for the session
// when the user chose none. Where the session offers X11 (XWayland included) the program runs
// through it, so that its frameless windows can be placed, kept on top and dragged; where it
// offers only Wayland, through Wayland. The choice goes on the command line, not into the
// environment, so the browsers the program starts see the user's environment unchanged.
class PlatformCommandLine {
public:
    // Reads QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY.
    PlatformCommandLine(int argc, char** argv);
    PlatformCommandLine(const PlatformCommandLine&) = delete;
    PlatformCommandLine& operator=(const PlatformCommandLine&) = delete;

    // "xcb" when DISPLAY is set, else "wayland" when WAYLAND_DISPLAY is; empty when the user
    // chose a platform (QT_QPA_PLATFORM or -platform) or the session offers neither.
    static QByteArray choice(const QByteArray& qpaPlatform, const QByteArray& display,
                             const QByteArray& waylandDisplay, bool platformArgument);

    int& argc() { return count_; }
    char** argv() { return arguments_.data(); }

private:
    QByteArray flag_ = "-platform";
    QByteArray platform_;
    std::vector<char*> arguments_;
    int count_ = 0;
};
