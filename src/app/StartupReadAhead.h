#pragma once

class AppContext;
class SkinLoader;

// Starts reading what Options.ini names, the current skin's pictures and the remembered
// library file, on other threads as soon as the program folder is known, so that the reads
// overlap the building of the windows; the start-up sequence's loads take them. Reads
// quietly: whatever is wrong with the settings is reported by the sequence itself.
class StartupReadAhead {
public:
    StartupReadAhead(AppContext& context, const SkinLoader& skins);
};
