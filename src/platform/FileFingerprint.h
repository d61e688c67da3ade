#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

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
