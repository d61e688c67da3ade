#pragma once

#include <QString>
#include <memory>

class DesktopLibrary;
class SqliteReader;

// The module holding what needs GIO and SQLite, loaded on first use from beside the
// executable (or, installed, from its library folder), so a start that does not need them
// does not load those libraries.
class DesktopModule {
public:
    static constexpr char fileName[] = "liblinkvane-desktop.so";

    // The module's library, loaded once; null when it cannot be loaded, after a message
    // naming the file and the reason on the error output.
    static DesktopLibrary* library();
    // A private snapshot of the SQLite database at path; null when it cannot be read or the
    // module cannot be loaded.
    static std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path);
};
