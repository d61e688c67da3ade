/*
 * Runs PictureFile::read for each path on a separate thread through std::async and keeps every
 * result, nullopt included, by its path. take blocks on the future; once get has spent it, valid()
 * is false and a later take returns an empty hash.
 */
#include "PictureReadAhead.h"

#include "PictureFile.h"

void PictureReadAhead::start(QStringList paths) {
    pictures_ = std::async(std::launch::async, [paths = std::move(paths)] {
        Pictures pictures;
        for (const QString& path : paths)
            pictures.insert(path, PictureFile::read(path));
        return pictures;
    });
}

PictureReadAhead::Pictures PictureReadAhead::take() {
    return pictures_.valid() ? pictures_.get() : Pictures();
}
