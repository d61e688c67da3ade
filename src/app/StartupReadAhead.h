#pragma once

class AppContext;

// Starts reading the library file that Options.ini remembers on another thread, as soon as
// the program folder is known, so that the read overlaps the building of the windows; the
// start-up sequence's load of that file takes it. Reads quietly: whatever is wrong with the
// settings is reported by the sequence itself.
class StartupReadAhead {
public:
    explicit StartupReadAhead(AppContext& context);
};
