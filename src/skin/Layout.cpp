#include "Layout.h"

#include <algorithm>

const TwipRect& Layout::operator[](QAnyStringView control) const {
    for (const Placement& placement : placements_) {
        if (QAnyStringView(placement.control) == control)
            return placement.rect;
    }
    Q_ASSERT_X(false, "Layout", "control not laid out");
    static const TwipRect none;
    return none;
}

bool Layout::contains(QAnyStringView control) const {
    return std::any_of(placements_.cbegin(), placements_.cend(), [&](const Placement& placement) {
        return QAnyStringView(placement.control) == control;
    });
}
