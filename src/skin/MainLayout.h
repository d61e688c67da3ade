#pragma once

#include "SkinImages.h"
#include "TwipRect.h"

#include <QAnyStringView>
#include <QList>
#include <QString>
#include <optional>

// Where one control of the main window goes. Images carry their picture and stretch flag;
// labels are only moved (their size follows their caption).
struct MainPlacement {
    enum class Kind { Image, Label, Box };

    QString control;
    Kind kind = Kind::Box;
    std::optional<SkinKey> picture;
    bool stretch = false;
    TwipRect rect;
};

// The main window's layout from the skin's picture sizes, every rule in the order the
// window is dressed, so later rules read the places of earlier ones. Pure: no widgets.
class MainLayout {
public:
    static constexpr int W = 5925;
    static constexpr int H = 5450;
    // LabMsg starts this far left of the bottom bar's middle piece, under its left piece.
    static constexpr int labMsgUnderBottonLeft = 160;

    explicit MainLayout(const SkinSizes& pictures);

    const QList<MainPlacement>& placements() const { return placements_; }
    // The place of a control laid out so far; asserts that it exists.
    const TwipRect& operator[](QAnyStringView control) const;

private:
    void compute();
    QSize size(SkinKey key) const { return pictures_[SkinKeys::slot(key)]; }
    // A picture at its own size.
    void image(const QString& control, SkinKey key, int left, int top);
    // A picture stretched to the given size.
    void stretched(const QString& control, SkinKey key, TwipRect rect);
    void label(const QString& control, int left, int top);
    void box(const QString& control, TwipRect rect);
    const TwipRect& add(MainPlacement placement);

    SkinSizes pictures_;
    QList<MainPlacement> placements_;
};
