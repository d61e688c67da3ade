#pragma once

#include "skin/SkinnedWindow.h"

#include <QPixmap>
#include <QStringList>

namespace DialogLayout {
struct Measures;
}

class QComboBox;
class QLineEdit;
class QListWidget;
class SkinnedButton;

// What the quick-save dialog is opened for.
enum class DialogMode {
    AddEntry = 1,
    EditEntry = 2,
    About = 3,
};

// The quick-save dialog's controls that its controller works with.
struct QuickSaveControls {
    QListWidget* pageTitles;    // ListName
    QListWidget* pageAddresses; // ListURL
    QLineEdit* address;         // TxtUrl
    QLineEdit* siteName;        // TxtSM
    QComboBox* category;        // Combo1
    SkinnedButton* ok;          // ImgComOK, caption Label4
    SkinnedButton* cancel;      // ImgComCancel, caption Label5
    SkinnedButton* close;       // ImgOptClose
    SkinnedButton* minimise;    // ImgOptMin
};

// The quick-save dialog frmOption, built afresh for one job: adding an entry (the harvested
// pages, the address and name rows, the category box), editing one (the two rows only) or the
// about box (nothing but the about picture). Deletes itself when closed.
class QuickSaveDialog : public SkinnedWindow {
    Q_OBJECT

public:
    QuickSaveDialog(DialogMode mode, ButtonPressFlag& buttonPress, WindowSystem& windowSystem,
                    QWidget* parent = nullptr);

    DialogMode mode() const { return mode_; }
    const QuickSaveControls& controls() const { return controls_; }

    // Dresses and lays the dialog out from the current skin for its job; the category box
    // lists the categories, the first one chosen. The about box shows only `aboutPicture`.
    void applySkin(const Skin& skin, const QStringList& categories, const QPixmap& aboutPicture);

Q_SIGNALS:
    // A click on the dialog itself, not on one of its controls.
    void clicked();
    // The dialog is closing, by any route.
    void closing();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createBoxes();
    DialogLayout::Measures measures() const;
    void colour(const Skin& skin);

    DialogMode mode_;
    QuickSaveControls controls_{};
    QPixmap aboutPicture_;
};
