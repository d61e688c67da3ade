#pragma once

#include "Layout.h"
#include "SkinImages.h"

// Builds a layout rule by rule from a skin's picture sizes; each rule returns the place it
// gave, and earlier places are read back by control name.
class LayoutBuilder {
public:
    explicit LayoutBuilder(const SkinSizes& pictures) : pictures_(pictures) {}

    QSize size(SkinKey key) const { return pictures_[SkinKeys::slot(key)]; }
    const TwipRect& operator[](ControlName control) const { return layout_[control]; }

    // A picture at its own size.
    const TwipRect& image(ControlName control, SkinKey key, int left, int top);
    // A picture stretched over the given place.
    const TwipRect& stretched(ControlName control, SkinKey key, TwipRect rect);
    // A label moved to the given point.
    const TwipRect& label(ControlName control, int left, int top);
    // Any other control set to the given place.
    const TwipRect& box(ControlName control, TwipRect rect);

    const Layout& layout() const { return layout_; }

private:
    const TwipRect& add(Placement placement);

    SkinSizes pictures_;
    Layout layout_;
};
