#pragma once

#include <QStringView>

// A file or folder name that stays inside the folder it is looked up in.
class PlainName {
public:
    // True unless the name is empty or "." or holds "/", "\" or "..".
    static bool isPlain(QStringView name);
};
