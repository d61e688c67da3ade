#pragma once

#include <QByteArrayView>
#include <QStringView>
#include <QtEndian>
#include <algorithm>
#include <optional>
#include <type_traits>

// A read position in bytes or text from outside that never passes the end: a read that does
// not fit is refused and leaves the cursor at the end, so every later read is refused too.
template <typename View> class BoundedCursor {
public:
    using Element = std::remove_cvref_t<decltype(View()[0])>;

    explicit BoundedCursor(View view) : view_(view) {}

    bool atEnd() const { return position_ >= view_.size(); }
    qsizetype left() const { return view_.size() - position_; }
    // The next element; only when not at the end.
    Element peek() const { return view_[position_]; }
    // What is left, from the position on.
    View rest() const { return view_.sliced(position_); }

    // The next size elements, or nothing when fewer are left.
    std::optional<View> take(qsizetype size) {
        if (size < 0 || size > left()) {
            position_ = view_.size();
            return std::nullopt;
        }
        const View taken = view_.sliced(position_, size);
        position_ += size;
        return taken;
    }
    // Moves on by count elements, at most to the end.
    void skip(qsizetype count) { position_ += std::clamp<qsizetype>(count, 0, left()); }
    // Moves past the elements that keep holds for; the elements passed.
    template <typename Keep> View takeWhile(Keep keep) {
        const qsizetype start = position_;
        while (!atEnd() && keep(view_[position_]))
            ++position_;
        return view_.sliced(start, position_ - start);
    }
    // Moves to the next needle, or to the end when none follows; the elements passed.
    template <typename Needle> View takeUntil(const Needle& needle) {
        const qsizetype at = view_.indexOf(needle, position_);
        const qsizetype start = position_;
        position_ = at < 0 ? view_.size() : at;
        return view_.sliced(start, position_ - start);
    }
    // Moves past the next needle, or to the end when none follows.
    void skipPast(Element needle) {
        takeUntil(needle);
        skip(1);
    }
    void skipPast(View needle) {
        takeUntil(needle);
        skip(needle.size());
    }

    // A little-endian integer of type Integer, or nothing when too few bytes are left.
    template <typename Integer> std::optional<Integer> takeLittleEndian() {
        const std::optional<View> bytes = take(qsizetype(sizeof(Integer)));
        if (!bytes)
            return std::nullopt;
        return qFromLittleEndian<Integer>(bytes->data());
    }

private:
    View view_;
    qsizetype position_ = 0;
};
