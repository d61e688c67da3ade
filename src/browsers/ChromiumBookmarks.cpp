#include "browsers/ChromiumBookmarks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// As deep as Qt's JSON parser nests.
constexpr int maxNesting = 1024;
// Keys longer than this are none the reader looks for.
constexpr qsizetype maxKeyBytes = 32;

// What a JSON text holds, as the scanner meets it.
class JsonEvents {
public:
    virtual void open(bool object) = 0;
    virtual void close() = 0;
    virtual void key(QByteArrayView key) = 0;
    // Where the text of the string value that starts now goes; null to skip it.
    virtual QByteArray* stringTarget() = 0;
    virtual void stringEnd() = 0;
    // A number, true, false or null.
    virtual void scalar() = 0;

protected:
    ~JsonEvents() = default;
};

void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xC0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.append(char(0xE0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    } else {
        out.append(char(0xF0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3F)));
        out.append(char(0x80 | ((code >> 6) & 0x3F)));
        out.append(char(0x80 | (code & 0x3F)));
    }
}

bool isJsonSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexValue(char c) {
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A JSON text (RFC 8259, an object or an array at the top) checked byte by byte as chunks
// come, its structure handed to events. Strings are decoded to UTF-8; a surrogate escape
// without its partner becomes U+FFFD.
class JsonScanner {
public:
    explicit JsonScanner(JsonEvents& events) : events_(events) {}

    void feed(QByteArrayView chunk) {
        for (const char c : chunk) {
            if (state_ == State::Failed)
                return;
            if (!step(c))
                state_ = State::Failed;
        }
    }
    // True when the text was one whole value and nothing else.
    bool finish() const { return state_ == State::End; }

private:
    enum class State {
        Start,
        Value,
        ValueOrEnd,
        KeyOrEnd,
        Key,
        Colon,
        AfterValue,
        String,
        Escape,
        Unicode,
        Number,
        Literal,
        End,
        Failed
    };
    // Where a number stands: after its sign, first digit 0, other digits, point, fraction,
    // exponent mark, exponent sign, exponent digits.
    enum class NumberPart { Sign, Zero, Digits, Point, Fraction, Mark, ExponentSign, Exponent };

    bool step(char c) {
        switch (state_) {
        case State::Start:
            if (isJsonSpace(c))
                return true;
            return (c == '{' || c == '[') && startValue(c);
        case State::Value:
            return isJsonSpace(c) || startValue(c);
        case State::ValueOrEnd:
            if (c == ']')
                return close(c);
            return isJsonSpace(c) || startValue(c);
        case State::KeyOrEnd:
            if (c == '}')
                return close(c);
            [[fallthrough]];
        case State::Key:
            if (c == '"')
                return startString(true);
            return isJsonSpace(c);
        case State::Colon:
            if (c == ':')
                state_ = State::Value;
            return c == ':' || isJsonSpace(c);
        case State::AfterValue:
            return afterValue(c);
        case State::String:
            return stringByte(c);
        case State::Escape:
            return escape(c);
        case State::Unicode:
            return unicodeDigit(c);
        case State::Number:
            return numberByte(c);
        case State::Literal:
            return literalByte(c);
        case State::End:
            return isJsonSpace(c);
        case State::Failed:
            return false;
        }
        return false;
    }

    bool startValue(char c) {
        switch (c) {
        case '{':
        case '[':
            if (containers_.size() >= size_t(maxNesting))
                return false;
            containers_.push_back(c);
            events_.open(c == '{');
            state_ = c == '{' ? State::KeyOrEnd : State::ValueOrEnd;
            return true;
        case '"':
            return startString(false);
        case 't':
            return startLiteral("true");
        case 'f':
            return startLiteral("false");
        case 'n':
            return startLiteral("null");
        default:
            if (c != '-' && !isDigit(c))
                return false;
            state_ = State::Number;
            number_ = c == '-'   ? NumberPart::Sign
                      : c == '0' ? NumberPart::Zero
                                 : NumberPart::Digits;
            return true;
        }
    }

    bool close(char c) {
        if (containers_.empty() || containers_.back() != (c == '}' ? '{' : '['))
            return false;
        containers_.pop_back();
        events_.close();
        valueDone();
        return true;
    }

    void valueDone() { state_ = containers_.empty() ? State::End : State::AfterValue; }

    bool afterValue(char c) {
        if (c == ',') {
            state_ = containers_.back() == '{' ? State::Key : State::Value;
            return true;
        }
        if (c == '}' || c == ']')
            return close(c);
        return isJsonSpace(c);
    }

    bool startString(bool isKey) {
        isKey_ = isKey;
        key_.clear();
        target_ = isKey ? &key_ : events_.stringTarget();
        highSurrogate_ = 0;
        state_ = State::String;
        return true;
    }

    void append(char c) {
        if (target_ && !(isKey_ && key_.size() > maxKeyBytes))
            target_->append(c);
    }

    void appendCode(char32_t code) {
        if (!target_ || (isKey_ && key_.size() > maxKeyBytes))
            return;
        appendUtf8(*target_, code);
    }

    // A high surrogate not followed by its low one.
    void dropLoneSurrogate() {
        if (highSurrogate_ != 0)
            appendCode(0xFFFD);
        highSurrogate_ = 0;
    }

    bool stringByte(char c) {
        if (c == '\\') {
            state_ = State::Escape;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        dropLoneSurrogate();
        if (c != '"') {
            append(c);
            return true;
        }
        if (isKey_)
            events_.key(key_.size() > maxKeyBytes ? QByteArrayView() : QByteArrayView(key_));
        else
            events_.stringEnd();
        state_ = isKey_ ? State::Colon : State::AfterValue;
        return true;
    }

    bool escape(char c) {
        static constexpr std::array<std::pair<char, char>, 8> escapes{{{'"', '"'},
                                                                       {'\\', '\\'},
                                                                       {'/', '/'},
                                                                       {'b', '\b'},
                                                                       {'f', '\f'},
                                                                       {'n', '\n'},
                                                                       {'r', '\r'},
                                                                       {'t', '\t'}}};
        state_ = State::String;
        if (c == 'u') {
            state_ = State::Unicode;
            unit_ = 0;
            unitDigits_ = 0;
            return true;
        }
        const auto* found = std::find_if(escapes.begin(), escapes.end(),
                                         [c](const auto& pair) { return pair.first == c; });
        if (found == escapes.end())
            return false;
        dropLoneSurrogate();
        append(found->second);
        return true;
    }

    bool unicodeDigit(char c) {
        const int digit = hexValue(c);
        if (digit < 0)
            return false;
        unit_ = unit_ * 16 + char32_t(digit);
        if (++unitDigits_ < 4)
            return true;
        state_ = State::String;
        const bool isHigh = unit_ >= 0xD800 && unit_ <= 0xDBFF;
        const bool isLow = unit_ >= 0xDC00 && unit_ <= 0xDFFF;
        if (isLow && highSurrogate_ != 0) {
            appendCode(0x10000 + ((highSurrogate_ - 0xD800) << 10) + (unit_ - 0xDC00));
            highSurrogate_ = 0;
            return true;
        }
        dropLoneSurrogate();
        if (isHigh)
            highSurrogate_ = unit_;
        else
            appendCode(isLow ? 0xFFFD : unit_);
        return true;
    }

    bool numberByte(char c) {
        const bool digit = isDigit(c);
        const bool mark = c == 'e' || c == 'E';
        switch (number_) {
        case NumberPart::Sign:
            number_ = c == '0' ? NumberPart::Zero : NumberPart::Digits;
            return digit;
        case NumberPart::Point:
            number_ = NumberPart::Fraction;
            return digit;
        case NumberPart::Mark:
            if (c == '+' || c == '-') {
                number_ = NumberPart::ExponentSign;
                return true;
            }
            number_ = NumberPart::Exponent;
            return digit;
        case NumberPart::ExponentSign:
            number_ = NumberPart::Exponent;
            return digit;
        case NumberPart::Digits:
        case NumberPart::Fraction:
        case NumberPart::Exponent:
            if (digit)
                return true;
            break;
        case NumberPart::Zero:
            break;
        }
        if (c == '.' && (number_ == NumberPart::Zero || number_ == NumberPart::Digits)) {
            number_ = NumberPart::Point;
            return true;
        }
        if (mark && number_ != NumberPart::Exponent) {
            number_ = NumberPart::Mark;
            return true;
        }
        // The byte after the number belongs to what follows it.
        events_.scalar();
        valueDone();
        return step(c);
    }

    bool startLiteral(const char* literal) {
        literal_ = literal;
        literalAt_ = 1;
        state_ = State::Literal;
        return true;
    }

    bool literalByte(char c) {
        if (literal_[literalAt_] != c)
            return false;
        if (literal_[++literalAt_] == '\0') {
            events_.scalar();
            valueDone();
        }
        return true;
    }

    JsonEvents& events_;
    State state_ = State::Start;
    std::vector<char> containers_;
    bool isKey_ = false;
    QByteArray key_;
    QByteArray* target_ = nullptr;
    char32_t unit_ = 0;
    int unitDigits_ = 0;
    char32_t highSurrogate_ = 0;
    NumberPart number_ = NumberPart::Zero;
    const char* literal_ = "";
    int literalAt_ = 0;
};

// The roots in the order their bookmarks are handed on.
constexpr std::array<QByteArrayView, 3> rootKeys{"bookmark_bar", "other", "synced"};

} // namespace

// Bookmarks are kept as soon as their node ends, their texts in one buffer. Which of them
// count is known only when the nodes around them end ("children" comes before "type" in
// Chromium's files): a node that turns out to be neither a folder nor a bookmark takes the
// bookmarks and folders kept since it began with it.
class ChromiumBookmarks::Reader final : public JsonEvents {
public:
    explicit Reader(BookmarkSink sink) : sink_(std::move(sink)), scanner_(*this) {}

    void feed(QByteArrayView chunk) { scanner_.feed(chunk); }

    bool finish() {
        if (!scanner_.finish() || !rootsIsObject_)
            return false;
        // Deeper folders are numbered in tree order across the roots, as they are handed on.
        qint64 foldersBefore = 0;
        for (const std::optional<Root>& root : roots_) {
            if (!root)
                continue;
            QList<qint64> folders = folders_.mid(root->folders, root->folderCount);
            std::sort(folders.begin(), folders.end());
            for (qsizetype i = root->records; i < root->records + root->recordCount; ++i) {
                const Record& record = records_.at(i);
                const auto found =
                    std::lower_bound(folders.cbegin(), folders.cend(), record.parentNode);
                const qint64 deeper = found != folders.cend() && *found == record.parentNode
                                          ? foldersBefore + (found - folders.cbegin()) + 1
                                          : 0;
                sink_({text(record.folder), deeper, text(record.title), text(record.address), {}});
            }
            foldersBefore += folders.size();
        }
        return true;
    }

private:
    // A text in the buffer.
    struct Text {
        qsizetype at = 0;
        qsizetype size = 0;
    };
    struct Record {
        Text folder;
        bool hasFolder = false;
        Text title;
        Text address;
        qint64 parentNode = 0;
    };
    enum class Role { Document, Roots, Node, Children, Ignored };
    enum class NodeType { Other, Url, Folder };
    struct Frame {
        Role role = Role::Ignored;
        QByteArray key;
        // A node's.
        qint64 id = 0;
        int root = -1;
        bool isTopFolder = false;
        NodeType type = NodeType::Other;
        Text name;
        Text address;
        qsizetype records = 0;
        qsizetype folders = 0;
    };
    struct Root {
        qsizetype records = 0;
        qsizetype recordCount = 0;
        qsizetype folders = 0;
        qsizetype folderCount = 0;
    };

    QString text(Text t) const { return QString::fromUtf8(buffer_.constData() + t.at, t.size); }

    Frame* top() { return frames_.isEmpty() ? nullptr : &frames_.last(); }

    Role roleOfNext(bool object) {
        const Frame* parent = top();
        if (!parent)
            return object ? Role::Document : Role::Ignored;
        switch (parent->role) {
        case Role::Document:
            return object && parent->key == "roots" ? Role::Roots : Role::Ignored;
        case Role::Roots:
            return object && rootIndex(parent->key) >= 0 ? Role::Node : Role::Ignored;
        case Role::Node:
            return !object && parent->key == "children" ? Role::Children : Role::Ignored;
        case Role::Children:
            return object ? Role::Node : Role::Ignored;
        case Role::Ignored:
            break;
        }
        return Role::Ignored;
    }

    static int rootIndex(QByteArrayView key) {
        const auto* found = std::find(rootKeys.begin(), rootKeys.end(), key);
        return found == rootKeys.end() ? -1 : int(found - rootKeys.begin());
    }

    // The value of the document's "roots" starts.
    void noteRoots(bool isObject) {
        if (const Frame* parent = top();
            parent && parent->role == Role::Document && parent->key == "roots")
            rootsIsObject_ = isObject;
    }

    void open(bool object) override {
        noteRoots(object);
        Frame frame;
        frame.role = roleOfNext(object);
        if (frame.role == Role::Node)
            openNode(frame);
        else if (frame.role == Role::Children)
            forgetChildren(*top());
        frames_.append(std::move(frame));
    }

    void openNode(Frame& node) {
        const Frame& parent = frames_.last();
        node.id = nextNode_++;
        node.records = records_.size();
        node.folders = folders_.size();
        if (parent.role == Role::Roots)
            node.root = rootIndex(parent.key);
        else
            node.isTopFolder = frames_.at(frames_.size() - 2).root >= 0;
    }

    // A node's "children" given again: only the last counts.
    void forgetChildren(const Frame& node) {
        records_.resize(node.records);
        folders_.resize(node.folders);
    }

    void close() override {
        const Frame frame = frames_.takeLast();
        if (frame.role != Role::Node)
            return;
        if (frame.root >= 0)
            closeRoot(frame);
        else if (frame.type == NodeType::Url)
            closeBookmark(frame);
        else if (frame.type == NodeType::Folder)
            closeFolder(frame);
        else
            forgetChildren(frame);
    }

    void closeRoot(const Frame& root) {
        // A root's own bookmarks sit in a folder of its name.
        nameFolder(root, root.name);
        roots_[size_t(root.root)] = Root{root.records, records_.size() - root.records, root.folders,
                                         folders_.size() - root.folders};
    }

    void closeBookmark(const Frame& node) {
        forgetChildren(node);
        // The node around this one's "children" array.
        const qint64 parent = frames_.at(frames_.size() - 2).id;
        records_.append({{}, false, node.name, node.address, parent});
    }

    void closeFolder(const Frame& folder) {
        if (folder.isTopFolder)
            nameFolder(folder, folder.name);
        else
            folders_.append(folder.id);
    }

    // The bookmarks kept since node began that have no top folder yet sit in name.
    void nameFolder(const Frame& node, Text name) {
        for (qsizetype i = node.records; i < records_.size(); ++i) {
            Record& record = records_[i];
            if (!record.hasFolder) {
                record.folder = name;
                record.hasFolder = true;
            }
        }
    }

    void key(QByteArrayView key) override {
        QByteArray& current = frames_.last().key;
        current.truncate(0);
        current.append(key);
    }

    QByteArray* stringTarget() override {
        noteRoots(false);
        Frame* node = top();
        if (!node || node->role != Role::Node ||
            !(node->key == "name" || node->key == "type" || node->key == "url"))
            return nullptr;
        stringStart_ = buffer_.size();
        return &buffer_;
    }

    void stringEnd() override {
        Frame* node = top();
        if (!node || node->role != Role::Node)
            return;
        const Text value{stringStart_, buffer_.size() - stringStart_};
        if (node->key == "name") {
            node->name = value;
        } else if (node->key == "url") {
            node->address = value;
        } else if (node->key == "type") {
            const QByteArrayView type(buffer_.constData() + value.at, value.size);
            node->type = type == "url"      ? NodeType::Url
                         : type == "folder" ? NodeType::Folder
                                            : NodeType::Other;
            buffer_.resize(stringStart_);
        }
    }

    void scalar() override { noteRoots(false); }

    BookmarkSink sink_;
    JsonScanner scanner_;
    QList<Frame> frames_;
    QByteArray buffer_;
    qsizetype stringStart_ = 0;
    QList<Record> records_;
    // The nodes of the deeper folders kept.
    QList<qint64> folders_;
    qint64 nextNode_ = 0;
    std::array<std::optional<Root>, rootKeys.size()> roots_;
    bool rootsIsObject_ = false;
};

ChromiumBookmarks::ChromiumBookmarks(BookmarkSink sink)
    : reader_(std::make_unique<Reader>(std::move(sink))) {}

ChromiumBookmarks::~ChromiumBookmarks() = default;

void ChromiumBookmarks::feed(QByteArrayView chunk) {
    reader_->feed(chunk);
}

bool ChromiumBookmarks::finish() {
    return reader_->finish();
}

bool ChromiumBookmarks::looksLikeJson(QByteArrayView bytes) {
    const QByteArrayView start = bytes.trimmed();
    return start.startsWith('{');
}

std::optional<QList<Bookmark>> ChromiumBookmarks::read(QByteArrayView bytes) {
    QList<Bookmark> bookmarks;
    ChromiumBookmarks reader([&bookmarks](Bookmark&& bookmark) { bookmarks.append(bookmark); });
    reader.feed(bytes);
    if (!reader.finish())
        return std::nullopt;
    return bookmarks;
}
