#include "Layout.h"

const TwipRect& Layout::operator[](QAnyStringView control) const {
    for (const Placement& placement : placements_) {
        if (QAnyStringView(placement.control) == control)
            return placement.rect;
    }
    Q_ASSERT_X(false, "Layout", "control not laid out");
    static const TwipRect none;
    return none;
}
