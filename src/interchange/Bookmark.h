#pragma once

// Bookmark lives with the browser readers; ChromiumBookmarks still names it here.
#include "browsers/Bookmark.h"
