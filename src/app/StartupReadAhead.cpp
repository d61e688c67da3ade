#include "StartupReadAhead.h"

#include "config/IniFile.h"
#include "shell/AppContext.h"
#include "skin/SkinLoader.h"

StartupReadAhead::StartupReadAhead(AppContext& context, const SkinLoader& skins) {
    const QString options = context.programFolder() + QStringLiteral("/Options.ini");
    const QString system = QStringLiteral("System");
    skins.readAhead(IniFile::readValueQuietly(options, system, QStringLiteral("SkinPath")));
    const QString fileName = IniFile::readValueQuietly(options, system, QStringLiteral("FilePath"));
    if (!fileName.isEmpty() && fileName != QStringLiteral("NO"))
        context.library().document().readAhead(fileName);
}
