#include "StartupReadAhead.h"

#include "config/IniFile.h"
#include "shell/AppContext.h"
#include "skin/SkinLoader.h"

StartupReadAhead::StartupReadAhead(AppContext& context, const SkinLoader& skins) {
    // Without either value start-up ends at its own read, so both are read at once or none.
    const QString system = QStringLiteral("System");
    const std::optional<QStringList> values = IniFile::readValuesQuietly(
        context.programFolder() + QStringLiteral("/Options.ini"),
        {{system, QStringLiteral("SkinPath")}, {system, QStringLiteral("FilePath")}});
    if (!values)
        return;
    skins.readAhead(values->at(0));
    const QString& fileName = values->at(1);
    if (!fileName.isEmpty() && fileName != QStringLiteral("NO"))
        context.library().document().readAhead(fileName);
}
