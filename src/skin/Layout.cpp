#include "Layout.h"

#include <algorithm>

const TwipRect& Layout::operator[](ControlName control) const {
    for (const Placement& placement : placements_) {
        if (placement.control == control)
            return placement.rect;
    }
    qFatal("Layout: %s is not laid out", control.latin1());
}

bool Layout::contains(QAnyStringView objectName) const {
    return std::any_of(placements_.cbegin(), placements_.cend(), [&](const Placement& placement) {
        return QAnyStringView(placement.control.view()) == objectName;
    });
}
