#pragma once

#include "skin/Layout.h"
#include "skin/Skin.h"

#include <gtest/gtest.h>
#include <initializer_list>

// Helpers for the layout tables: picture sizes and the expected places of controls.
inline SkinSizes square(int twips) {
    SkinSizes sizes;
    sizes.fill(QSize(twips, twips));
    return sizes;
}

inline void setSize(SkinSizes& sizes, SkinKey key, QSize twips) {
    sizes[SkinKeys::slot(key)] = twips;
}

// Left, top, width, height; -1 where the case does not fix the value.
struct Expected {
    ControlName control;
    int left, top, width, height;
};

inline void expectPlaces(const Layout& layout, std::initializer_list<Expected> cases) {
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.control.latin1());
        ASSERT_TRUE(layout.contains(c.control));
        const TwipRect& r = layout[c.control];
        if (c.left != -1) {
            EXPECT_EQ(r.left, c.left);
        }
        if (c.top != -1) {
            EXPECT_EQ(r.top, c.top);
        }
        if (c.width != -1) {
            EXPECT_EQ(r.width, c.width);
        }
        if (c.height != -1) {
            EXPECT_EQ(r.height, c.height);
        }
    }
}
