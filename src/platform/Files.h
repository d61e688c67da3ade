#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

// The file layer: what a read gave (FileRead), why a file could not be read or written
// (FileError), what a file held when last seen (FileFingerprint), whether a changed file is
// done being written (StillFile), bounded reads of files other programs wrote (OutsideFile),
// the lock of a folder among the program's own writers (FolderLock), and memory mapped ahead of
// being filled (prefaultPages).
// Crash-safe saves of the program's own files are TextFile's.

// Why a file was not read: the system's reason or one of ours ("is not a regular file", "is
// larger than 4 MB").
struct FileFailure {
    QString reason;

    bool operator==(const FileFailure&) const = default;
};

// What a read of a file gave: its content, or why there is none. Reads as an optional does.
template <typename Content = std::monostate> class FileRead {
public:
    FileRead(Content content) : result_(std::move(content)) {}
    FileRead(FileFailure failure) : result_(std::move(failure)) {}

    bool has_value() const { return result_.index() == 0; }
    explicit operator bool() const { return has_value(); }
    // The content; only when it was read.
    const Content& operator*() const& { return std::get<0>(result_); }
    Content& operator*() & { return std::get<0>(result_); }
    Content&& operator*() && { return std::get<0>(std::move(result_)); }
    const Content* operator->() const { return &std::get<0>(result_); }
    // Why the file was not read; empty when it was.
    QString reason() const { return has_value() ? QString() : std::get<1>(result_).reason; }

    // For callers that need only the content.
    operator std::optional<Content>() const& {
        return has_value() ? std::optional<Content>(**this) : std::nullopt;
    }
    operator std::optional<Content>() && {
        return has_value() ? std::optional<Content>(std::move(*this).operator*()) : std::nullopt;
    }

    bool operator==(const FileRead&) const = default;

private:
    std::variant<Content, FileFailure> result_;
};

// A file that could not be read or written: its path and why, either the system's error
// number or one of the program's own reasons.
class FileError : public std::runtime_error {
public:
    enum class Reason {
        // errorNumber() holds the system's reason.
        System,
        CannotRead,
        CannotDelete,
        CannotCreateFolder,
        ReadOnly,
        NotLibraryFile,
        NoLongerLibraryFile,
        // A change could not be made to what another program wrote meanwhile.
        ChangedByAnotherProgram,
        // A file in the older layout is never written over.
        OlderLayout,
        // Another writer kept the folder's lock past the wait.
        LockedByAnotherWriter,
        // Another program went on writing the file past the wait for it to be still.
        StillBeingWritten,
    };

    FileError(QString path, Reason reason);
    // The system's reason, an errno value.
    FileError(QString path, int errorNumber);
    // The system's reason for the call that just failed (errno; EIO when it holds none).
    static FileError ofLastCall(QString path);

    const QString& path() const { return path_; }
    Reason reason() const { return reason_; }
    // The errno value of a system reason, 0 for the program's own.
    int errorNumber() const { return errorNumber_; }
    // The reason in English, as the command line tells it.
    QString explanation() const;

private:
    QString path_;
    Reason reason_;
    int errorNumber_ = 0;
};

// What a file held when the program last read or wrote it: its status (size, times, inode) for
// a cheap look, and a hash of its bytes for a sure one. Equal status means nothing happened to
// the file; a different status means something may have, and only the bytes can tell.
class FileFingerprint {
public:
    struct Status {
        bool exists = false;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        quint64 device = 0;
        quint64 inode = 0;
        quint32 mode = 0; // type and permissions, as stat gives them
        quint32 owner = 0;

        friend bool operator==(const Status&, const Status&) = default;
    };

    // A file never seen: no bytes match it.
    FileFingerprint() = default;
    // The file as read: status is taken before its bytes were, so a write in between shows
    // as a change at the next look.
    FileFingerprint(const Status& status, QByteArrayView bytes);
    // The bytes just written: the status is left unknown, so the next look reads the file
    // once and learns it (whoever renames a file over ours right after is not missed).
    static FileFingerprint written(QByteArrayView bytes);

    static Status statusOf(const QString& path);
    // The status of a folder: it changes as entries come, go or are renamed in it.
    static Status folderStatusOf(const QString& path);
    // The status of whatever the path names: file, folder, device ...
    static Status entryStatusOf(const QString& path);

    // True when the file's status is the one seen: nothing was written or renamed over it.
    bool hasStatus(const Status& status) const { return known_ && status_ == status; }
    // True when bytes are those seen.
    bool matches(QByteArrayView bytes) const;
    // True when both saw the same bytes: no hashing again.
    bool sawSameBytesAs(const FileFingerprint& other) const {
        return !hash_.isEmpty() && hash_ == other.hash_;
    }
    // Learns the status of a file whose bytes matched.
    void learnStatus(const Status& status);

private:
    bool known_ = false;
    Status status_;
    QByteArray hash_;
};

// Whether a file changed on disk can be read whole: a program writing it in place may not be
// done yet. As sync tools do, a file is taken once it has been still for a while: no write
// and no rename for stillFor.
namespace StillFile {

constexpr std::chrono::milliseconds stillFor{1000};

// True when the file's modification and status change times both lie stillFor or more in the
// past. Times more than stillFor ahead of the clock come from a share whose clock differs:
// they tell nothing, and such a file counts as still.
bool isStill(const FileFingerprint::Status& status);

} // namespace StillFile

// A file another program wrote, read with bounds: opened without blocking (a FIFO never
// holds the reader up), read only when it is a regular file (not a device, pipe or socket,
// also behind a link), and never past a cap chosen for its kind, whatever its size says.
namespace OutsideFile {

// What to do with a file longer than the cap.
enum class Beyond {
    refuse, // the file is not read
    cut,    // its first cap bytes are read
};

// The bytes of the file, or why they are not read (the system's reason, "is not a regular
// file" or "is larger than N MB").
FileRead<QByteArray> read(const QString& path, qint64 cap, Beyond beyond);

// A file read a chunk at a time as its reader asks for the next, refused as read does: no
// chunk is handed out once the file is known to be larger than cap.
class ChunkReader {
public:
    ChunkReader(const QString& path, qint64 cap);
    ~ChunkReader();
    ChunkReader(const ChunkReader&) = delete;
    ChunkReader& operator=(const ChunkReader&) = delete;

    // The next chunk, valid until the next call; empty at the end of the file and once it
    // cannot be read.
    QByteArrayView next();
    // Why the file cannot be read, once that is known.
    FileRead<> state() const;

private:
    struct Open;
    std::unique_ptr<Open> open_;
};

// Copies the file to the new file to (created, or replaced), refusing it as read does.
FileRead<> copy(const QString& path, const QString& to, qint64 cap);

} // namespace OutsideFile

// An exclusive advisory lock (flock) on a folder, held while the object lives. The program's
// own writers of a folder's files (its windows and its command line) take it only around
// "read, re-apply, write", so that none writes over what another has just written and none
// waits long. Nothing is written without it: a folder that cannot be opened, or a lock another
// still holds after waitMs, throws FileError.
class FolderLock {
public:
    static constexpr std::chrono::milliseconds waitMs{3000};

    // Throws FileError.
    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

// Maps the pages of memory about to be filled in one call. Where every first touch of a page is
// costly (as in virtual machines), that is far cheaper than faulting each one in on its own. A
// hint only: systems that do not offer it are left alone.
void prefaultPages(void* data, qsizetype size);
