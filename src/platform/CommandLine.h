#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Command lines read by the rules of the POSIX shell, without running one.
namespace CommandLine {

// The words of a command line, quotes and escapes resolved; nullopt when it is empty or
// a quote is left open.
std::optional<QStringList> split(const QString& commandLine);

} // namespace CommandLine
