/*
 * Stores placements as a list searched by control name, and lets LayoutBuilder append one
 * placement per rule and return its rect.
 */
#include "Layout.h"

#include <algorithm>

// Linear search; with a name placed twice, the first placement wins.
const TwipRect& Layout::operator[](ControlName control) const {
    for (const Placement& placement : placements_) {
        if (placement.control == control)
            return placement.rect;
    }
    // qFatal ends the program, so nothing follows.
    qFatal("Layout: %s is not laid out", control.latin1());
}

// Compares by text, so any string form of an object name matches.
bool Layout::contains(QAnyStringView objectName) const {
    return std::any_of(placements_.cbegin(), placements_.cend(), [&](const Placement& placement) {
        return QAnyStringView(placement.control.view()) == objectName;
    });
}

const TwipRect& LayoutBuilder::add(Placement placement) {
    layout_.append(std::move(placement));
    // The returned reference points into the list and a later append may move it, so callers copy
    // what they keep.
    return layout_.placements().constLast().rect;
}

const TwipRect& LayoutBuilder::image(ControlName control, SkinKey key, int left, int top) {
    const QSize picture = size(key);
    // Size comes from the picture, not from the caller.
    return add({control,
                Placement::Kind::Image,
                key,
                false,
                {left, top, picture.width(), picture.height()}});
}

const TwipRect& LayoutBuilder::stretched(ControlName control, SkinKey key, TwipRect rect) {
    return add({control, Placement::Kind::Image, key, true, rect});
}

const TwipRect& LayoutBuilder::label(ControlName control, int left, int top) {
    // Zero size: a label's size follows its caption.
    return add({control, Placement::Kind::Label, std::nullopt, false, {left, top, 0, 0}});
}

const TwipRect& LayoutBuilder::box(ControlName control, TwipRect rect) {
    return add({control, Placement::Kind::Box, std::nullopt, false, rect});
}
