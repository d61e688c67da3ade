#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

class QAction;
class QMenu;

// The popup menu tree shared by the main window and the small window. Every item is a
// QAction (or a QMenu for the popups) named as the item; check items are checkable.
class MenuTree : public QObject {
    Q_OBJECT

public:
    explicit MenuTree(QObject* parent = nullptr);
    ~MenuTree() override;

    QMenu* MnuSave() const { return mnuSave_; }
    QMenu* MnuOpt() const { return mnuOpt_; }
    QMenu* MnuSkin() const { return mnuSkin_; }
    QMenu* Mnu2News() const { return mnu2News_; }

    // The item of the given name (actions, separators and the popups' own actions).
    QAction* item(const QString& name) const;
    // One `Mnu3Item` per installed skin, in order; the one named `current` is checked.
    void setSkinItems(const QStringList& skinNames, const QString& current);
    const QList<QAction*>& skinItems() const { return skinItems_; }
    void checkSkinItem(int index);

    // `line0` and `MnuSkin` inside `MnuOpt`: hidden for the main window, shown for the small one.
    void setSkinChooserInOptions(bool visible);

private:
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption, bool checkable);
    QAction* addSeparator(QMenu* menu, const QString& name);
    QMenu* addSubmenu(QMenu* menu, const QString& name, const QString& caption);

    QMenu* mnuSave_;
    QMenu* mnuOpt_;
    QMenu* mnuSkin_ = nullptr;
    QMenu* mnu2News_ = nullptr;
    QList<QAction*> skinItems_;
};
