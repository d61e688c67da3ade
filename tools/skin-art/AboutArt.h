#pragma once

#include <QImage>

// The about picture: the program's mark, its name in Latin and Chinese, and the edition.
class AboutArt {
public:
    static constexpr int Width = 286;
    static constexpr int Height = 181;

    static QImage draw();
};
