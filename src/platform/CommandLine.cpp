#include "CommandLine.h"

#include <glib.h>

std::optional<QStringList> CommandLine::split(const QString& commandLine) {
    int argc = 0;
    char** argv = nullptr;
    if (!g_shell_parse_argv(commandLine.toUtf8().constData(), &argc, &argv, nullptr))
        return std::nullopt;
    QStringList words;
    for (int i = 0; i < argc; ++i)
        words << QString::fromUtf8(argv[i]);
    g_strfreev(argv);
    return words;
}
