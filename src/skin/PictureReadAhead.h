#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <QStringList>
#include <future>
#include <optional>

// Pictures decoded on another thread while the caller goes on, for the next load to take.
// Waits for the decoding when it goes.
class PictureReadAhead {
public:
    using Pictures = QHash<QString, std::optional<QImage>>;

    // Decodes each file (PictureFile's bounds), by its path.
    void start(QStringList paths);
    // What was decoded, waited for; empty when nothing was started. Spends the read.
    Pictures take();

private:
    std::future<Pictures> pictures_;
};
