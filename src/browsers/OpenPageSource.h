#pragma once

#include "browsers/OpenPage.h"

#include <QList>

// Where the quick-save dialog takes the pages open in the user's browsers from: per open tab
// of a running browser, in a stable order (browser, window, tab). Reads only; safe to call
// from a worker thread.
class OpenPageSource {
public:
    virtual ~OpenPageSource() = default;
    virtual QList<OpenPage> openPages() const = 0;
};
