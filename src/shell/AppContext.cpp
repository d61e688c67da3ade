/*
 * Builds the program state; the library uses the already-initialised member programFolder_, not
 * the moved-from parameter.
 */
#include "AppContext.h"

AppContext::AppContext(QString programFolder, Dialogs& dialogs, IniFile& ini)
    : programFolder_(std::move(programFolder)), dialogs_(dialogs), ini_(ini), options_(ini),
      library_(DataFolder(programFolder_), options_, dialogs) {}
