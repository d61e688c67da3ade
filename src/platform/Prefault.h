#pragma once

#include <QtGlobal>

// Maps the pages of a buffer about to be filled in one call. Where every first touch of a
// page is costly (as in virtual machines), that is far cheaper than faulting each one in on
// its own. A hint only: small buffers, and systems that do not offer it, are left alone.
void prefaultPages(void* data, qsizetype size);
