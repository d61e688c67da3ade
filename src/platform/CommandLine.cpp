/*
 * Splits command lines with GLib's shell parser. Also builds the argc/argv handed to QApplication:
 * the caller's arguments, followed by -platform and the platform when choice names one.
 */
#include "CommandLine.h"

#include <QtGlobal>
#include <cstring>
#include <glib.h>

std::optional<QStringList> CommandLine::split(const QString& commandLine) {
    int argc = 0;
    char** argv = nullptr;
    // GLib allocates argv; it is freed only after the words have been copied out.
    if (!g_shell_parse_argv(commandLine.toUtf8().constData(), &argc, &argv, nullptr))
        return std::nullopt;
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    return words;
}

// The vector holds the caller's pointers, and later pointers into flag_ and platform_, so all of
// these must outlive every use of argv().
PlatformCommandLine::PlatformCommandLine(int argc, char** argv) : arguments_(argv, argv + argc) {
    bool platformArgument = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platformArgument = true;
    }
    platform_ = choice(qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"),
                       platformArgument);
    if (!platform_.isEmpty()) {
        arguments_.push_back(flag_.data());
        arguments_.push_back(platform_.data());
    }
    // The count leaves out the trailing null, which argv()[argc] must be.
    count_ = int(arguments_.size());
    arguments_.push_back(nullptr);
}

QByteArray PlatformCommandLine::choice(const QByteArray& qpaPlatform, const QByteArray& display,
                                       const QByteArray& waylandDisplay, bool platformArgument) {
    if (!qpaPlatform.isEmpty() || platformArgument)
        return {};
    if (!display.isEmpty())
        return "xcb";
    if (!waylandDisplay.isEmpty())
        return "wayland";
    return {};
}
