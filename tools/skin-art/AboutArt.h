#pragma once

#include <QImage>

// The about picture: the program's mark, its name in Latin and Chinese, and the edition.
class AboutArt {
public:
    static constexpr int pictureWidth = 286;
    static constexpr int pictureHeight = 181;

    static QImage draw();
};
