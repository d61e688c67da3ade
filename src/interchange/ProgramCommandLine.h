#pragma once

#include "platform/DesktopModule.h"
#include "platform/ProgramFolder.h"

#include <QString>
#include <QStringList>

class QTextStream;

// The program's command line: "--import FILE [--into NAME.wf3]" adds the bookmarks of a file
// to a library file in DataFile, "--export NAME.wf3" writes a library file as a Netscape
// bookmark file to standard output, "--find WORDS..." prints the entries of every library file
// that the words find, "--help" and "--version".
class ProgramCommandLine {
public:
    // True when the arguments ask for one of these instead of the windows.
    static bool isAsked(int argc, const char* const* argv);

    explicit ProgramCommandLine(QString programFolder);

    // Runs the command of arguments (the program's name first); the exit status.
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) const;
    // The same on the process's standard output and error, in the program folder of places
    // (prepared as the windows prepare it).
    static int run(const ProgramFolder::Places& places, const QStringList& arguments);

private:
    int dispatch(const QStringList& arguments, QTextStream& out, QTextStream& err) const;
    int importFile(const QString& file, QString libraryName, QTextStream& out,
                   QTextStream& err) const;
    int exportLibrary(const QString& libraryName, QTextStream& out, QTextStream& err) const;
    int findEntries(const QString& typed, QTextStream& out, QTextStream& err) const;
    // Flushes out; false, with the reason on err, when what was written did not all arrive.
    static bool isWritten(QTextStream& out, QTextStream& err);

    QString programFolder_;
    // Loaded by an import of a Firefox database; without it, the reason goes to the error
    // output.
    DesktopModule desktop_{DesktopModule::pathForExecutable()};
};
