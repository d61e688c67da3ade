#pragma once

#include "browsers/OpenPages.h"

// Open pages a test sets beforehand.
class CannedOpenPages : public OpenPageSource {
public:
    QList<OpenPage> openPages() const override { return pages; }

    QList<OpenPage> pages;
};
