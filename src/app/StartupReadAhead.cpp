#include "StartupReadAhead.h"

#include "config/Options.h"
#include "shell/AppContext.h"
#include "skin/SkinLoader.h"

StartupReadAhead::StartupReadAhead(AppContext& context, const SkinLoader& skins) {
    // Without either name start-up ends at its own read, so both are read at once or none.
    const std::optional<Options::StartNames> names =
        Options::peekStartNames(Options::pathIn(context.programFolder()));
    if (!names)
        return;
    skins.readAhead(names->skinPath);
    if (!names->filePath.isEmpty() && !Options::isNoLibrary(names->filePath))
        context.library().document().readAhead(names->filePath);
}
