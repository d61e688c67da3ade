#include "browsers/ChromiumBookmarks.h"

#include <algorithm>
#include <array>
#include <istream>
#include <nlohmann/json.hpp>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Json = nlohmann::json;

// As deep as Qt's JSON parser nests.
constexpr std::size_t maxNesting = 1024;

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The text as the parser reads it, a chunk at a time. An escaped UTF-16 surrogate without
// its partner, which the parser refuses, reaches it as an escaped U+FFFD.
class JsonText final : public std::streambuf {
public:
    explicit JsonText(const ChromiumBookmarks::Chunks& next) : next_(next) {}

protected:
    int_type underflow() override {
        out_.clear();
        while (out_.empty() && !ended_) {
            const QByteArrayView chunk = next_();
            ended_ = chunk.isEmpty();
            take(chunk);
        }
        if (ended_) {
            out_ += escape_;
            escape_.clear();
        }
        if (out_.empty())
            return traits_type::eof();
        setg(out_.data(), out_.data(), out_.data() + out_.size());
        return traits_type::to_int_type(out_.front());
    }

private:
    void take(QByteArrayView bytes) {
        while (!bytes.isEmpty()) {
            if (escape_.empty()) {
                const qsizetype slash = bytes.indexOf('\\');
                const qsizetype plain = slash < 0 ? bytes.size() : slash;
                out_.append(bytes.data(), size_t(plain));
                bytes = bytes.sliced(plain);
                if (bytes.isEmpty())
                    return;
            }
            escape_ += bytes.front();
            bytes = bytes.sliced(1);
            settleEscape();
        }
    }

    // Passes on the escape being read once it is known whether it is a lone surrogate.
    void settleEscape() {
        const std::string_view escape = escape_;
        const auto isUnitAt = [escape](size_t at) {
            // "\uXXXX" at at, as far as it goes.
            for (size_t i = at; i < std::min(escape.size(), at + 6); ++i) {
                if (i == at       ? escape[i] != '\\'
                    : i == at + 1 ? escape[i] != 'u'
                                  : !isHex(escape[i]))
                    return false;
            }
            return true;
        };
        const auto unitAt = [escape](size_t at) {
            return std::stoi(std::string(escape.substr(at + 2, 4)), nullptr, 16);
        };
        if (!isUnitAt(0)) {
            passEscape();
            return;
        }
        if (escape.size() < 6)
            return;
        const int unit = unitAt(0);
        const bool isHigh = unit >= 0xD800 && unit <= 0xDBFF;
        const bool isLow = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!isHigh && !isLow) {
            passEscape();
            return;
        }
        const bool pairs = isHigh && isUnitAt(6);
        if (pairs && escape.size() < 12)
            return;
        if (pairs && unitAt(6) >= 0xDC00 && unitAt(6) <= 0xDFFF) {
            passEscape();
            return;
        }
        // What follows the lone surrogate is read afresh: it may start another escape.
        const std::string rest(isHigh ? escape.substr(6) : std::string_view());
        escape_.clear();
        out_ += "\\ufffd";
        take(QByteArrayView(rest.data(), qsizetype(rest.size())));
    }

    void passEscape() {
        out_ += escape_;
        escape_.clear();
    }

    const ChromiumBookmarks::Chunks& next_;
    bool ended_ = false;
    std::string out_;
    // An escape not yet passed on, from its backslash.
    std::string escape_;
};

// The roots in the order their bookmarks are handed on.
constexpr std::array<std::string_view, 3> rootKeys{"bookmark_bar", "other", "synced"};

int rootIndex(std::string_view key) {
    const auto* found = std::find(rootKeys.begin(), rootKeys.end(), key);
    return found == rootKeys.end() ? -1 : int(found - rootKeys.begin());
}

// Walks the text as the parser reads it, keeping a root's bookmarks, their texts in one
// buffer, until the root ends: which of them count is known only when the nodes around them
// end ("children" comes before "type" and "name" in Chromium's files). A node that turns out
// to be neither a folder nor a bookmark takes the bookmarks and folders kept since it began
// with it. A root is handed on once it and the roots before it have ended.
class BookmarkWalk final : public nlohmann::json_sax<Json> {
public:
    explicit BookmarkWalk(const BookmarkSink& sink) : sink_(sink) {}

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }

    bool string(string_t& text) override {
        noteRoots(false);
        if (frames_.empty() || frames_.back().role != Role::Node)
            return true;
        Frame& node = frames_.back();
        if (node.key == "name")
            node.name = keep(text);
        else if (node.key == "url")
            node.address = keep(text);
        else if (node.key == "type")
            node.type = text == "url"      ? NodeType::Url
                        : text == "folder" ? NodeType::Folder
                                           : NodeType::Other;
        return true;
    }

    bool key(string_t& name) override {
        frames_.back().key = std::move(name);
        return true;
    }

    bool start_object(std::size_t) override { return open(true); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_array() override { return close(); }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    // After the whole text: hands on the roots still kept; false when it had no "roots" object.
    bool finish() {
        if (roots_ != RootsValue::Object)
            return false;
        for (; nextRoot_ < rootKeys.size(); ++nextRoot_)
            handOn(root_[nextRoot_]);
        return true;
    }

private:
    // A text in a root's buffer.
    struct Text {
        size_t at = 0;
        size_t size = 0;
    };
    struct Record {
        Text folder;
        bool hasFolder = false;
        Text title;
        Text address;
        qint64 parentNode = 0;
    };
    struct Root {
        bool seen = false;
        bool ended = false;
        std::string texts;
        std::vector<Record> records;
        // The nodes of the deeper folders kept.
        std::vector<qint64> folders;
    };
    enum class Role { Document, Roots, Node, Children, Ignored };
    enum class NodeType { Other, Url, Folder };
    enum class RootsValue { None, Object, Other };
    struct Frame {
        Role role = Role::Ignored;
        std::string key;
        // A node's.
        qint64 id = 0;
        bool isRoot = false;
        bool isTopFolder = false;
        NodeType type = NodeType::Other;
        Text name;
        Text address;
        size_t records = 0;
        size_t folders = 0;
    };

    Text keep(const std::string& text) {
        Text kept{current_->texts.size(), text.size()};
        current_->texts += text;
        return kept;
    }

    Role roleOfNext(bool object) const {
        if (frames_.empty())
            return object ? Role::Document : Role::Ignored;
        const Frame& parent = frames_.back();
        switch (parent.role) {
        case Role::Document:
            return object && parent.key == "roots" && roots_ == RootsValue::None ? Role::Roots
                                                                                 : Role::Ignored;
        case Role::Roots: {
            const int root = rootIndex(parent.key);
            return object && root >= 0 && !root_[size_t(root)].seen ? Role::Node : Role::Ignored;
        }
        case Role::Node:
            return !object && parent.key == "children" ? Role::Children : Role::Ignored;
        case Role::Children:
            return object ? Role::Node : Role::Ignored;
        case Role::Ignored:
            break;
        }
        return Role::Ignored;
    }

    // A value of the document's first "roots" starts.
    void noteRoots(bool isObject) {
        if (!frames_.empty() && frames_.back().role == Role::Document &&
            frames_.back().key == "roots" && roots_ == RootsValue::None)
            roots_ = isObject ? RootsValue::Object : RootsValue::Other;
    }

    bool scalar() {
        noteRoots(false);
        return true;
    }

    bool open(bool object) {
        if (frames_.size() >= maxNesting)
            return false;
        Frame frame;
        frame.role = roleOfNext(object);
        noteRoots(object);
        if (frame.role == Role::Node)
            openNode(frame);
        else if (frame.role == Role::Children)
            forgetChildren(frames_.back());
        frames_.push_back(std::move(frame));
        return true;
    }

    void openNode(Frame& node) {
        const Frame& parent = frames_.back();
        node.id = nextNode_++;
        node.isRoot = parent.role == Role::Roots;
        if (node.isRoot) {
            current_ = &root_[size_t(rootIndex(parent.key))];
            current_->seen = true;
        } else {
            node.isTopFolder = frames_.at(frames_.size() - 2).isRoot;
        }
        node.records = current_->records.size();
        node.folders = current_->folders.size();
    }

    // A node's "children" given again: only the last counts.
    void forgetChildren(const Frame& node) {
        current_->records.resize(node.records);
        current_->folders.resize(node.folders);
    }

    bool close() {
        const Frame frame = std::move(frames_.back());
        frames_.pop_back();
        if (frame.role != Role::Node)
            return true;
        if (frame.isRoot)
            closeRoot(frame);
        else if (frame.type == NodeType::Url)
            closeBookmark(frame);
        else if (frame.type == NodeType::Folder)
            closeFolder(frame);
        else
            forgetChildren(frame);
        return true;
    }

    void closeRoot(const Frame& root) {
        // A root's own bookmarks sit in a folder of its name.
        nameFolder(root, root.name);
        current_->ended = true;
        for (; nextRoot_ < rootKeys.size() && root_[nextRoot_].ended; ++nextRoot_)
            handOn(root_[nextRoot_]);
    }

    void closeBookmark(const Frame& node) {
        forgetChildren(node);
        // The node around this one's "children" array.
        const qint64 parent = frames_.at(frames_.size() - 2).id;
        current_->records.push_back({{}, false, node.name, node.address, parent});
    }

    void closeFolder(const Frame& folder) {
        if (folder.isTopFolder)
            nameFolder(folder, folder.name);
        else
            current_->folders.push_back(folder.id);
    }

    // The bookmarks kept since node began that have no top folder yet sit in name.
    void nameFolder(const Frame& node, Text name) {
        for (size_t i = node.records; i < current_->records.size(); ++i) {
            Record& record = current_->records[i];
            if (!record.hasFolder) {
                record.folder = name;
                record.hasFolder = true;
            }
        }
    }

    // Deeper folders are numbered in tree order across the roots, as they are handed on.
    void handOn(Root& root) {
        const auto text = [&root](Text t) {
            return QString::fromUtf8(root.texts.data() + t.at, qsizetype(t.size));
        };
        std::vector<qint64>& folders = root.folders;
        std::sort(folders.begin(), folders.end());
        for (const Record& record : root.records) {
            const auto found =
                std::lower_bound(folders.cbegin(), folders.cend(), record.parentNode);
            const qint64 deeper = found != folders.cend() && *found == record.parentNode
                                      ? foldersBefore_ + (found - folders.cbegin()) + 1
                                      : 0;
            sink_({text(record.folder), deeper, text(record.title), text(record.address), {}});
        }
        foldersBefore_ += qint64(folders.size());
        root.texts = {};
        root.records = {};
        root.folders = {};
    }

    const BookmarkSink& sink_;
    std::vector<Frame> frames_;
    std::array<Root, rootKeys.size()> root_;
    // The root being read.
    Root* current_ = nullptr;
    size_t nextRoot_ = 0;
    qint64 foldersBefore_ = 0;
    qint64 nextNode_ = 0;
    RootsValue roots_ = RootsValue::None;
};

} // namespace

bool ChromiumBookmarks::looksLikeJson(QByteArrayView bytes) {
    return bytes.trimmed().startsWith('{');
}

bool ChromiumBookmarks::read(const Chunks& next, const BookmarkSink& sink) {
    JsonText text(next);
    std::istream stream(&text);
    BookmarkWalk walk(sink);
    return Json::sax_parse(stream, &walk) && walk.finish();
}

std::optional<QList<Bookmark>> ChromiumBookmarks::read(QByteArrayView bytes) {
    bool given = false;
    const auto next = [&]() {
        const bool first = !given;
        given = true;
        return first ? bytes : QByteArrayView();
    };
    QList<Bookmark> bookmarks;
    if (!read(next, [&bookmarks](Bookmark&& bookmark) { bookmarks.append(std::move(bookmark)); }))
        return std::nullopt;
    return bookmarks;
}
