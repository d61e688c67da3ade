/*
 * Builds controls as named children and later finds them by object name with findChild. A name in
 * a window's tables that matches no child ends the program. Buttons are made from tables with
 * their key family recorded. A skin is put on afterwards by dressButtonsAndCaptions and
 * applyLayout.
 */
#include "SkinnedWindow.h"

#include "Skin.h"
#include "SkinControls.h"
#include "platform/UserInterface.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

// Families are tried in list order, so the second stands in where the first is not installed.
QFont headFont() {
    QFont font;
    font.setFamilies({QStringLiteral("方正舒体"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setBold(true);
    font.setPointSize(11);
    return font;
}

} // namespace

SkinnedWindow::SkinnedWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem,
                             std::span<const CaptionRow> captionRows, int widthTwips,
                             int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), buttonPress_(buttonPress),
      windowSystem_(windowSystem), captionRows_(captionRows) {
    // Tracking delivers mouseMoveEvent with no button held, which lets a pass over the bare window
    // put the buttons back to normal.
    setMouseTracking(true);
    // Twips round to pixels at 15 per pixel: for example, 4800 twips gives 320 pixels and 4810
    // gives 321.
    setFixedSize(TwipRect::toPixels(widthTwips), TwipRect::toPixels(heightTwips));
    // Not drawn: the windows have no system title bar. The task bar shows it.
    setWindowTitle(QStringLiteral("Vanelink 2005"));
}

void SkinnedWindow::setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

void SkinnedWindow::missingControl(ControlName name) {
    qFatal("SkinnedWindow: no control %s", name.latin1());
}

SkinImage* SkinnedWindow::addImage(ControlName name) {
    auto* image = new SkinImage(this);
    image->setObjectName(name);
    return image;
}

SkinLabel* SkinnedWindow::addLabel(ControlName name) {
    auto* label = new SkinLabel({}, this);
    label->setObjectName(name);
    return label;
}

void SkinnedWindow::writeCaptions() {
    for (const CaptionRow& row : captionRows_)
        control<SkinLabel>(row.label)->setText(QString::fromUtf8(row.text));
}

// The family is kept beside the button so dressButtonsAndCaptions can later give it the pictures
// of any skin. The hint becomes the tooltip of both picture and caption.
SkinnedButton* SkinnedWindow::addButton(ControlName image, std::optional<ControlName> caption,
                                        SkinKey family, const char* hint) {
    auto* picture = control<SkinImage>(image);
    auto* label = caption ? control<SkinLabel>(*caption) : nullptr;
    picture->setToolTip(QString::fromUtf8(hint));
    if (label)
        label->setToolTip(QString::fromUtf8(hint));
    auto* button = new SkinnedButton(picture, label, buttonPress_);
    buttons_.append({button, family});
    return button;
}

// A handle acts like the bare window for resets, and pressing it hands the window to the window
// system to drag.
void SkinnedWindow::makeDragHandle(SkinImage* handle) {
    connect(handle->mouse(), &MouseReport::moved, this, &SkinnedWindow::resetButtons);
    connect(handle->mouse(), &MouseReport::pressed, this,
            [this] { windowSystem_.dragWindow(this); });
}

// One shortcut for the main Return key and one for keypad Enter.
void SkinnedWindow::makeEnterKeyButton(QPushButton* button) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

// The three pictures are the family's key and the two keys after it: for example, win_close1 gives
// win_close1, win_close2 and win_close3. Captions are resized to fit after the font and colour
// change, since applyLayout only moves labels.
void SkinnedWindow::dressButtonsAndCaptions(const Skin& skin) {
    for (const OwnButton& own : buttons_) {
        own.button->setFamily({skin.images[SkinKeys::state(own.family, 1)],
                               skin.images[SkinKeys::state(own.family, 2)],
                               skin.images[SkinKeys::state(own.family, 3)]});
    }
    for (const CaptionRow& row : captionRows_) {
        auto* label = control<SkinLabel>(row.label);
        if (row.ink == Ink::Fore)
            label->setFont(headFont());
        setColor(label, QPalette::WindowText,
                 row.ink == Ink::Fore ? skin.forecolor : skin.comcolor);
        label->adjustSize();
    }
}

void SkinnedWindow::applyLayout(const Layout& layout, const SkinImages& images) {
    // An Image placement must carry a picture key. Labels keep the size adjustSize gave them,
    // while boxes take the whole rectangle.
    for (const Placement& place : layout.placements()) {
        switch (place.kind) {
        case Placement::Kind::Image: {
            auto* image = control<SkinImage>(place.control);
            image->setStretch(place.stretch);
            image->setPicture(images[*place.picture]);
            image->setGeometry(place.rect.toPixels());
            break;
        }
        case Placement::Kind::Label:
            control<QWidget>(place.control)->move(place.rect.toPixels().topLeft());
            break;
        case Placement::Kind::Box:
            control<QWidget>(place.control)->setGeometry(place.rect.toPixels());
            break;
        }
    }
}

QList<SkinnedButton*> SkinnedWindow::buttons() const {
    QList<SkinnedButton*> all;
    for (const OwnButton& own : buttons_)
        all.append(own.button);
    return all;
}

// Virtual so a window can reset more than its table buttons; the shared press flag is left as it
// is.
void SkinnedWindow::resetButtons() {
    for (const OwnButton& own : buttons_)
        own.button->show(SkinnedButton::Normal);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent*) {
    resetButtons();
}
