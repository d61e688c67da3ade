/*
 * A file's age comes from the later of its modification and change times, measured against the
 * system clock in nanoseconds.
 */
#include "StillFile.h"

#include <algorithm>

bool StillFile::isStill(const FileFingerprint::Status& status) {
    const std::chrono::nanoseconds now = std::chrono::system_clock::now().time_since_epoch();
    const std::chrono::nanoseconds age =
        now - std::chrono::nanoseconds(std::max(status.modifiedNs, status.changedNs));
    return age >= stillFor || age < -stillFor;
}
