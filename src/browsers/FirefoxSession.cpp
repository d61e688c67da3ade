/*
 * Turns a Firefox session file into the pages its open tabs show. MozLz4::decompress checks the
 * header and inflates the LZ4 block, then SessionWalk takes the JSON as SAX events. The walk keeps
 * a stack of places to recognise windows[].tabs[].entries[]. It collects each entry's url and
 * title and the tab's index, and at each tab's end it appends the shown entry to pages.
 * readOpenPages bounds the file's size before all this.
 */
#include "browsers/FirefoxSession.h"

#include "platform/Files.h"

#include <QtEndian>
#include <climits>
#include <cmath>
#include <lz4.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr QByteArrayView magic("mozLz40\0", 8);
// 8 magic bytes then a 32-bit little-endian decompressed size, so the LZ4 block starts at byte 12.
constexpr qsizetype headerSize = magic.size() + qsizetype(sizeof(quint32));

using Json = nlohmann::json;

struct Entry {
    std::optional<std::string> address; // nullopt when not a string or too long
    std::string title;
};

// Walks the session text as it is read, without building its tree, keeping only the open
// windows' tabs and, of the tab being read, its entries: memory stays that of the pages
// listed, whatever the text holds.
class SessionWalk final : public nlohmann::json_sax<Json> {
public:
    QList<OpenPage> pages;

    bool null() override { return scalar(std::nullopt); }
    bool boolean(bool) override { return scalar(std::nullopt); }
    bool number_integer(number_integer_t number) override { return scalar(number); }
    bool number_unsigned(number_unsigned_t number) override {
        // Clamped so a huge unsigned value stays positive and later falls out of range as an
        // index.
        return scalar(number > number_unsigned_t(INT64_MAX) ? INT64_MAX : qint64(number));
    }
    bool number_float(number_float_t number, const string_t&) override {
        // Only whole numbers below 1e15 in magnitude become integers, so 2.0 gives 2 and 2.5 gives
        // none; the bound keeps the cast in range.
        const bool isWhole = number == std::floor(number) && std::abs(number) < 1e15;
        return scalar(isWhole ? std::optional(qint64(number)) : std::nullopt);
    }
    bool binary(binary_t&) override { return scalar(std::nullopt); }

    bool string(string_t& text) override {
        // key_ still holds this value's key here; scalar clears it afterwards so a later value
        // cannot reuse it.
        if (place() == Place::entry && key_ == "url")
            entry_.address = text.size() <= FirefoxSession::maxAddressBytes
                                 ? std::optional(std::move(text))
                                 : std::nullopt;
        else if (place() == Place::entry && key_ == "title")
            entry_.title = text.substr(0, FirefoxSession::maxTitleBytes);
        return scalar(std::nullopt);
    }

    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override {
        const Place parent = place();
        // The top object is the session; an object directly in the windows, tabs or entries list
        // becomes a window, tab or entry. Anything else is elsewhere, and everything below
        // elsewhere stays elsewhere, since no rule matches under it.
        const Place inner = parent == Place::session && key_.empty() && depth_ == 0 ? Place::session
                            : parent == Place::windows && inList_                   ? Place::window
                            : parent == Place::tabs && inList_                      ? Place::tab
                            : parent == Place::entries && inList_                   ? Place::entry
                                                                  : Place::elsewhere;
        // Each tab starts fresh; a tab with no index key keeps hasIndex_ false and shows its last
        // entry.
        if (inner == Place::tab) {
            entries_.clear();
            entriesSeen_ = 0;
            index_.reset();
            hasIndex_ = false;
        } else if (inner == Place::entry) {
            entry_ = {};
        }
        enter(inner, false);
        return true;
    }

    bool end_object() override {
        const Place ended = place();
        leave();
        if (ended == Place::entry) {
            ++entriesSeen_;
            if (qsizetype(entries_.size()) < FirefoxSession::maxEntriesPerTab)
                entries_.push_back(std::move(entry_));
            else
                entries_.back() = std::move(entry_); // past the bound, the last one is kept
        } else if (ended == Place::tab) {
            endTab();
        }
        // Returning false stops the parse once maxPages pages are listed; failed stays false, so
        // those pages are still returned.
        return pages.size() < FirefoxSession::maxPages;
    }

    bool start_array(std::size_t) override {
        const Place parent = place();
        const Place inner = parent == Place::session && key_ == "windows" ? Place::windows
                            : parent == Place::window && key_ == "tabs"   ? Place::tabs
                            : parent == Place::tab && key_ == "entries"   ? Place::entries
                                                                          : Place::elsewhere;
        enter(inner, true);
        return true;
    }

    bool end_array() override {
        leave();
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        failed = true;
        return false;
    }

    bool failed = false;

private:
    enum class Place { session, windows, window, tabs, tab, entries, entry, elsewhere };

    Place place() const { return places_.empty() ? Place::session : places_.back(); }

    void enter(Place inner, bool isList) {
        // Past maxDepth every deeper level is elsewhere, while depth_ still counts so that leave
        // stays in step.
        places_.push_back(depth_ > maxDepth ? Place::elsewhere : inner);
        lists_.push_back(isList);
        inList_ = isList;
        ++depth_;
        key_.clear();
    }

    void leave() {
        if (places_.empty())
            return;
        places_.pop_back();
        lists_.pop_back();
        // inList_ is restored from the parent, since start_object asks whether an object sits
        // directly in a list.
        inList_ = !lists_.empty() && lists_.back();
        --depth_;
        key_.clear();
    }

    // A value that is not an object or a list; integer is its whole number, if it is one.
    bool scalar(std::optional<qint64> integer) {
        if (place() == Place::tab && key_ == "index") {
            index_ = integer;
            hasIndex_ = true;
        }
        key_.clear();
        return true;
    }

    // The entry a tab shows: entries[index - 1], index counting from 1; no index means the
    // last.
    void endTab() {
        // A present but non-integer index becomes 0 and is rejected. With K entries kept and 70
        // seen, index 70 maps to slot K, which holds the latest entry; indices K to 69 show
        // nothing.
        const qint64 position = hasIndex_ ? index_.value_or(0) : entriesSeen_;
        if (position < 1 || position > entriesSeen_)
            return;
        const qint64 kept = qint64(entries_.size());
        if (position >= kept && position != entriesSeen_)
            return; // past the entries kept
        const Entry& entry = entries_[size_t(std::min(position, kept) - 1)];
        if (!entry.address)
            return;
        const QString address = QString::fromStdString(*entry.address);
        pages.append({documentKindOf(address), QString::fromStdString(entry.title), address});
    }

    static constexpr int maxDepth = 10000;

    std::vector<Place> places_;
    std::vector<bool> lists_;
    bool inList_ = false;
    int depth_ = 0;
    std::string key_;
    std::vector<Entry> entries_;
    Entry entry_;
    std::optional<qint64> index_;
    bool hasIndex_ = false;
    qint64 entriesSeen_ = 0;
};

} // namespace

std::optional<QByteArray> MozLz4::decompress(QByteArrayView bytes) {
    if (bytes.size() < headerSize || !bytes.startsWith(magic))
        return std::nullopt;
    const quint32 size = qFromLittleEndian<quint32>(bytes.data() + magic.size());
    const QByteArrayView block = bytes.sliced(headerSize);
    // The header's size is capped before allocating; LZ4 takes int sizes, hence the check on the
    // block.
    if (size > maxDecompressedSize || block.size() > INT_MAX)
        return std::nullopt;
    QByteArray decompressed(qsizetype(size), Qt::Uninitialized);
    const int written =
        LZ4_decompress_safe(block.data(), decompressed.data(), int(block.size()), int(size));
    // A corrupt block gives a negative count; a shorter output is truncated to what was written.
    if (written < 0)
        return std::nullopt;
    decompressed.truncate(written);
    return decompressed;
}

QList<OpenPage> FirefoxSession::openPages(QByteArrayView fileBytes) {
    const std::optional<QByteArray> json = MozLz4::decompress(fileBytes);
    if (!json)
        return {};
    SessionWalk walk;
    // A parse error sets failed through parse_error, and then nothing is returned, not even pages
    // found before it.
    Json::sax_parse(json->cbegin(), json->cend(), &walk);
    if (walk.failed)
        return {};
    return walk.pages;
}

QList<OpenPage> FirefoxSession::readOpenPages(const QString& path) {
    const auto bytes =
        OutsideFile::read(path, MozLz4::maxContainerSize, OutsideFile::Beyond::refuse);
    if (!bytes)
        return {};
    return openPages(*bytes);
}
