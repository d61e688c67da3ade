#pragma once

#include "SkinKey.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <optional>

// The object name of a control of a skinned window. Each window declares its names once, as
// constants (MainNames.h, SmallNames.h, DialogNames.h); layouts and the windows' tables take
// nothing else, so a name that was never declared does not compile.
class ControlName {
public:
    explicit consteval ControlName(const char* name) : name_(name) {}

    QLatin1StringView view() const { return QLatin1StringView(name_); }
    const char* latin1() const { return name_; }
    // For setObjectName and findChild.
    operator QString() const { return QString::fromLatin1(name_); }

    friend bool operator==(ControlName a, ControlName b) { return a.view() == b.view(); }

private:
    const char* name_;
};

// Twips in one logical pixel; Qt maps logical pixels to the screen.
constexpr int twipsPerPixel = 15;

// A control's place in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TwipRect&) const = default;

    static int toPixels(int twips) { return qRound(double(twips) / twipsPerPixel); }
    QRect toPixels() const {
        return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
    }
};

// Picture sizes of a skin in twips, by slot (colour slots are empty).
using SkinSizes = std::array<QSize, SkinKeys::count>;

// Where one control of a skinned window goes. Images carry their picture and stretch flag;
// labels are only moved (their size follows their caption).
struct Placement {
    enum class Kind { Image, Label, Box };

    ControlName control;
    Kind kind = Kind::Box;
    std::optional<SkinKey> picture;
    bool stretch = false;
    TwipRect rect;
};

// A window's placements in the order the window is dressed. Pure: no widgets.
class Layout {
public:
    const QList<Placement>& placements() const { return placements_; }
    // The place of a control; a control not laid out is a fault of the layout and ends the
    // program with its name.
    const TwipRect& operator[](ControlName control) const;
    bool contains(ControlName control) const { return contains(control.view()); }
    bool contains(QAnyStringView objectName) const;

    void append(Placement placement) { placements_.append(std::move(placement)); }

private:
    QList<Placement> placements_;
};

// Builds a layout rule by rule from a skin's picture sizes; each rule returns the place it
// gave, and earlier places are read back by control name.
class LayoutBuilder {
public:
    explicit LayoutBuilder(const SkinSizes& pictures) : pictures_(pictures) {}

    QSize size(SkinKey key) const { return pictures_[SkinKeys::slot(key)]; }
    const TwipRect& operator[](ControlName control) const { return layout_[control]; }

    // A picture at its own size.
    const TwipRect& image(ControlName control, SkinKey key, int left, int top);
    // A picture stretched over the given place.
    const TwipRect& stretched(ControlName control, SkinKey key, TwipRect rect);
    // A label moved to the given point.
    const TwipRect& label(ControlName control, int left, int top);
    // Any other control set to the given place.
    const TwipRect& box(ControlName control, TwipRect rect);

    const Layout& layout() const { return layout_; }

private:
    const TwipRect& add(Placement placement);

    SkinSizes pictures_;
    Layout layout_;
};

// Where a window goes so that it lies within the free area of its screen: where it stands
// when it fits there, else moved just far enough on each axis; a window wider or higher than
// the area starts at its left or top edge.
namespace ScreenFit {

inline QPoint within(const QRect& free, const QRect& window) {
    const auto fitted = [](int start, int length, int freeStart, int freeLength) {
        return std::clamp(start, freeStart, freeStart + std::max(0, freeLength - length));
    };
    return {fitted(window.x(), window.width(), free.x(), free.width()),
            fitted(window.y(), window.height(), free.y(), free.height())};
}

} // namespace ScreenFit
