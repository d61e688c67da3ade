#include "SkinnedWindow.h"

#include "MouseReport.h"
#include "Skin.h"
#include "SkinImage.h"
#include "SkinLabel.h"
#include "SkinnedButton.h"
#include "platform/WindowSystem.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

namespace {

QFont headFont() {
    QFont font;
    font.setFamilies({QStringLiteral("方正舒体"), QStringLiteral("WenQuanYi Micro Hei")});
    font.setBold(true);
    font.setPointSize(11);
    return font;
}

} // namespace

SkinnedWindow::SkinnedWindow(ButtonPressFlag& buttonPress, WindowSystem& windowSystem,
                             std::span<const ButtonRow> buttonRows,
                             std::span<const CaptionRow> captionRows, int widthTwips,
                             int heightTwips, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), buttonPress_(buttonPress),
      windowSystem_(windowSystem), buttonRows_(buttonRows), captionRows_(captionRows) {
    setMouseTracking(true);
    setFixedSize(TwipRect::toPixels(widthTwips), TwipRect::toPixels(heightTwips));
    // Not drawn: the windows have no system title bar. The task bar shows it.
    setWindowTitle(QStringLiteral("Vanelink 2005"));
}

void SkinnedWindow::setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(role, color);
    widget->setPalette(palette);
}

SkinImage* SkinnedWindow::addImage(const QString& name) {
    auto* image = new SkinImage(this);
    image->setObjectName(name);
    return image;
}

SkinLabel* SkinnedWindow::addLabel(const QString& name) {
    auto* label = new SkinLabel({}, this);
    label->setObjectName(name);
    return label;
}

void SkinnedWindow::createButtons() {
    for (const CaptionRow& row : captionRows_)
        findChild<SkinLabel*>(QString::fromLatin1(row.label))->setText(QString::fromUtf8(row.text));
    for (const ButtonRow& row : buttonRows_) {
        auto* image = findChild<SkinImage*>(QString::fromLatin1(row.image));
        auto* caption =
            row.caption ? findChild<SkinLabel*>(QString::fromLatin1(row.caption)) : nullptr;
        image->setToolTip(QString::fromUtf8(row.hint));
        if (caption)
            caption->setToolTip(QString::fromUtf8(row.hint));
        buttons_.insert(image->objectName(), new SkinnedButton(image, caption, buttonPress_));
    }
}

void SkinnedWindow::makeDragHandle(SkinImage* handle) {
    connect(handle->mouse(), &MouseReport::moved, this, &SkinnedWindow::resetButtons);
    connect(handle->mouse(), &MouseReport::pressed, this,
            [this] { windowSystem_.dragWindow(this); });
}

void SkinnedWindow::makeEnterKeyButton(QPushButton* button) {
    for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    }
}

void SkinnedWindow::dressButtonsAndCaptions(const Skin& skin) {
    for (const ButtonRow& row : buttonRows_) {
        button(QString::fromLatin1(row.image))
            ->setFamily({skin.images[SkinKeys::state(row.family, 1)],
                         skin.images[SkinKeys::state(row.family, 2)],
                         skin.images[SkinKeys::state(row.family, 3)]});
    }
    for (const CaptionRow& row : captionRows_) {
        auto* label = findChild<SkinLabel*>(QString::fromLatin1(row.label));
        if (row.ink == Ink::Fore)
            label->setFont(headFont());
        setColor(label, QPalette::WindowText,
                 row.ink == Ink::Fore ? skin.forecolor : skin.comcolor);
        label->adjustSize();
    }
}

void SkinnedWindow::applyLayout(const Layout& layout, const SkinImages& images) {
    for (const Placement& place : layout.placements()) {
        auto* control = findChild<QWidget*>(place.control);
        Q_ASSERT(control);
        switch (place.kind) {
        case Placement::Kind::Image: {
            auto* image = static_cast<SkinImage*>(control);
            image->setStretch(place.stretch);
            image->setPicture(images[*place.picture]);
            image->setGeometry(place.rect.toPixels());
            break;
        }
        case Placement::Kind::Label:
            control->move(place.rect.toPixels().topLeft());
            break;
        case Placement::Kind::Box:
            control->setGeometry(place.rect.toPixels());
            break;
        }
    }
}

void SkinnedWindow::resetButtons() {
    for (const ButtonRow& row : buttonRows_)
        button(QString::fromLatin1(row.image))->show(SkinnedButton::Normal);
}

void SkinnedWindow::mouseMoveEvent(QMouseEvent*) {
    resetButtons();
}
