#include "StartupReadAhead.h"

#include "config/IniFile.h"
#include "shell/AppContext.h"

StartupReadAhead::StartupReadAhead(AppContext& context) {
    const QString fileName =
        IniFile::readValueQuietly(context.programFolder() + QStringLiteral("/Options.ini"),
                                  QStringLiteral("System"), QStringLiteral("FilePath"));
    if (!fileName.isEmpty() && fileName != QStringLiteral("NO"))
        context.library().document().readAhead(fileName);
}
