#include "desktop/GioSqliteLibrary.h"

// The module's entry; the loader owns what it returns.
extern "C" Q_DECL_EXPORT DesktopLibrary* linkvaneCreateDesktopLibrary() {
    return new GioSqliteLibrary;
}
