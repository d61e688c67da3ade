#pragma once

#include "browsers/OpenPage.h"

#include <QList>

// The open pages the dialog lists, in the order given: web documents whose address does not
// begin with "file:///" (case-sensitive). Nothing is merged, trimmed or shortened.
QList<OpenPage> listedPages(const QList<OpenPage>& pages);
