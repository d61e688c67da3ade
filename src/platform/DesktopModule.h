#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <mutex>

class DesktopLibrary;
class SqliteReader;

// The module holding what needs GIO and SQLite (liblinkvane-desktop.so), loaded on first use,
// so a start that does not need them does not load those libraries. Once loaded it stays
// loaded until the program ends.
class DesktopModule {
public:
    static constexpr char fileName[] = "liblinkvane-desktop.so";

    // Told the path tried and the loader's reason when the module cannot be loaded, once, on
    // the thread of the first use.
    using Failure = std::function<void(const QString& path, const QString& reason)>;

    // Where this executable finds the module: beside it, or, installed, in its library folder.
    static QString pathForExecutable();

    explicit DesktopModule(QString path, Failure failed = {});
    ~DesktopModule();
    DesktopModule(const DesktopModule&) = delete;
    DesktopModule& operator=(const DesktopModule&) = delete;

    // The module's library, loaded by the first call from any thread; null when it cannot be
    // loaded, after a line on the error output naming the file and the reason.
    DesktopLibrary* library() const;
    // A private snapshot of the SQLite database at path; null when it cannot be read or the
    // module cannot be loaded.
    std::unique_ptr<SqliteReader> sqliteSnapshot(const QString& path) const;

private:
    QString path_;
    Failure failed_;
    mutable std::once_flag loaded_;
    mutable std::unique_ptr<DesktopLibrary> library_;
};
