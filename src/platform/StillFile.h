#pragma once

#include "FileFingerprint.h"

#include <QString>
#include <chrono>

// Whether a file changed on disk can be read whole: a program writing it in place may not be
// done yet. As sync tools do, a file is taken once it has been still for a while: no write
// and no rename for stillFor.
namespace StillFile {

constexpr std::chrono::milliseconds stillFor{1000};

// True when the file's modification and status change times both lie stillFor or more in the
// past. Times more than stillFor ahead of the clock come from a share whose clock differs:
// they tell nothing, and such a file counts as still.
bool isStill(const FileFingerprint::Status& status);

} // namespace StillFile
