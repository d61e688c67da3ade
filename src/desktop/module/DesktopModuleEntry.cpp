#include "desktop/GioSqliteLibrary.h"

// The module's entry: its one library, alive until the program ends.
extern "C" Q_DECL_EXPORT DesktopLibrary* linkvaneDesktopLibrary() {
    static GioSqliteLibrary library;
    return &library;
}
