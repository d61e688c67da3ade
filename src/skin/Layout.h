#pragma once

#include "ControlName.h"
#include "SkinKey.h"
#include "TwipRect.h"

#include <QAnyStringView>
#include <QList>
#include <optional>

// Where one control of a skinned window goes. Images carry their picture and stretch flag;
// labels are only moved (their size follows their caption).
struct Placement {
    enum class Kind { Image, Label, Box };

    ControlName control;
    Kind kind = Kind::Box;
    std::optional<SkinKey> picture;
    bool stretch = false;
    TwipRect rect;
};

// A window's placements in the order the window is dressed. Pure: no widgets.
class Layout {
public:
    const QList<Placement>& placements() const { return placements_; }
    // The place of a control; a control not laid out is a fault of the layout and ends the
    // program with its name.
    const TwipRect& operator[](ControlName control) const;
    bool contains(ControlName control) const { return contains(control.view()); }
    bool contains(QAnyStringView objectName) const;

    void append(Placement placement) { placements_.append(std::move(placement)); }

private:
    QList<Placement> placements_;
};
