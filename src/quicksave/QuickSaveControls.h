#pragma once

class QComboBox;
class QLineEdit;
class QListWidget;
class SkinnedButton;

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
