/*
 * Builds the entry, setting and skin command objects from Parts and binds each menu command to one
 * of them, to a browser page, or to the About dialog. SettingCommands flips option switches and
 * applies the ones that take effect at once. SkinChooser loads the chosen skin, stores it in the
 * context, announces it through skinChanged and saves its name. The EntryCommands methods work as
 * described for the save menu.
 */
#include "MenuCommandSet.h"

#include "MenuCommands.h"
#include "MenuTree.h"
#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "mainwindow/MainWindow.h"
#include "news/NewsRefresher.h"
#include "platform/Text.h"
#include "platform/UserInterface.h"
#include "quicksave/QuickSaveDialog.h"
#include "quicksave/QuickSaveOpener.h"
#include "shell/AppContext.h"
#include "skin/Skin.h"
#include "skin/SkinLoader.h"

#include <QAction>
#include <QLineEdit>
#include <QUrl>

MenuCommandSet::MenuCommandSet(const Parts& parts)
    : entries_(parts.context.library(), parts.context.dialogs(), parts.quickSave),
      settings_(parts.context.options(), parts.context.library(), parts.autostart,
                parts.windowSystem, parts.mainWindow, parts.news, parts.hosts,
                parts.context.skin()),
      skinChooser_(parts.context, parts.skins, parts.mainWindow, parts.news) {
    // Binding happens after all three members exist, since the lambdas call them.
    bindAll(parts);
}

void MenuCommandSet::bindAll(const Parts& parts) {
    using C = MenuCommand;
    using S = Options::Switch;
    MenuCommands& menus = parts.menus;
    // A pointer to the menu commands is captured, so the bound lambdas read the menus at click
    // time.
    MenuCommands* marks = &parts.menus;
    menus.bind(C::AddEntry, [this] { entries_.add(); });
    menus.bind(C::EditEntry, [this] { entries_.edit(); });
    menus.bind(C::DeleteEntry, [this] { entries_.remove(); });
    menus.bind(C::FindEntry, [marks, &findBox = parts.findBox, &mainWindow = parts.mainWindow] {
        // The find box opens over the window the menu popped up over, or over the main window when
        // there is none.
        SkinnedWindow* over = marks->poppedOver();
        findBox.openFindBox(over ? *over : static_cast<QWidget&>(mainWindow));
    });
    // Each menu item that only flips an option switch is paired with its switch here.
    const std::pair<C, S> switches[] = {
        {C::ShowAllEntries, S::ShowAllEntries},
        {C::ShowNames, S::ShowNames},
        {C::MinimiseAfterBrowsing, S::SmallWindowAfterVisit},
        {C::StayOnTop, S::StayOnTop},
        {C::StartAsToolbar, S::StartInSmallWindow},
    };
    for (const auto& [command, setting] : switches)
        menus.bind(command, [this, setting = setting] { settings_.toggle(setting); });
    menus.bind(C::Autostart, [this, marks] {
        // The item's mark has flipped already; the command goes by the mark it had.
        const bool wasChecked = !marks->isChecked(C::Autostart);
        marks->showAutostart(settings_.toggleAutostart(wasChecked));
    });
    menus.bind(C::RealNews, [this] { settings_.chooseNews(false); });
    menus.bind(C::EntertainmentNews, [this] { settings_.chooseNews(true); });
    const WebHosts* hosts = &parts.hosts;
    DefaultBrowser* browser = &parts.browser;
    // [=] copies the two pointers; each URL is read from the hosts when the item is clicked.
    menus.bind(C::OpenTarnwell, [=] { browser->open(hosts->secondSiteUrl()); });
    menus.bind(C::OpenForum, [=] { browser->open(hosts->forumPageUrl()); });
    menus.bind(C::OpenHomePage, [=] { browser->open(hosts->homePageUrl()); });
    QuickSaveOpener* quickSave = &parts.quickSave;
    menus.bind(C::About, [quickSave] { quickSave->open(DialogMode::About); });
    // Skin items are bound by their index; SkinChooser turns the index into a skin name.
    menus.bindSkinItems([this](int index) { skinChooser_.choose(index); });
}

EntryCommands::EntryCommands(Library& library, Dialogs& dialogs, QuickSaveOpener& quickSave)
    : library_(library), dialogs_(dialogs), quickSave_(quickSave) {}

void EntryCommands::add() {
    // Adding needs at least one category; otherwise a notice is shown.
    if (library_.document().content().categoryCount == 0) {
        notice(QStringLiteral("请先建立保存网址的分类！"));
        return;
    }
    quickSave_.open(DialogMode::AddEntry);
}

void EntryCommands::edit() {
    const QString address = library_.selection().address();
    const UrlListModel& urlList = library_.urlList();
    // Editing needs a selected address and a non-empty list.
    if (address.isEmpty() || urlList.rowCount() < 1) {
        notice(QStringLiteral("没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！"));
        return;
    }
    const QString line = urlList.rowEntryLine(library_.selection().selectedRow());
    const QuickSaveControls& boxes = quickSave_.open(DialogMode::EditEntry)->controls();
    boxes.address->setText(address);
    boxes.siteName->setText(EntryLine::siteName(line));
}

void EntryCommands::remove() {
    if (dialogs_.message(QStringLiteral("确定要删除选中的网址？\n\r请核实！删除请按“确定”"),
                         QStringLiteral("提示"), Dialogs::Icon::Exclamation,
                         Dialogs::Buttons::OkCancel) != Dialogs::Answer::Ok)
        return;
    LibraryDocument& document = library_.document();
    LibrarySelection& selection = library_.selection();
    // Deletion matches the trimmed address across the whole file, not only the shown category.
    document.removeEntriesWithAddress(Spaces::trim(selection.address()));
    if (const int k = document.content().findCategory(selection.categoryName()); k > 0)
        library_.selectCategory(k);
    const UrlListModel& urlList = library_.urlList();
    // With an empty list the selection is cleared to row −1 and no address.
    if (urlList.rowCount() == 0) {
        selection.setSelectedRow(-1);
        selection.setAddress(QString());
        return;
    }
    selection.setSelectedRow(0);
    selection.setAddress(EntryLine::address(urlList.rowEntryLine(0)).toString());
}

void EntryCommands::notice(const QString& text) {
    dialogs_.message(text, QStringLiteral("提示"), Dialogs::Icon::Exclamation);
}

SettingCommands::SettingCommands(Options& options, Library& library, const Autostart& autostart,
                                 WindowSystem& windowSystem, QWidget& mainWindow,
                                 NewsRefresher& news, const WebHosts& hosts, const Skin& skin)
    : options_(options), library_(library), autostart_(autostart), windowSystem_(windowSystem),
      mainWindow_(mainWindow), news_(news), hosts_(hosts), skin_(skin) {}

void SettingCommands::toggle(Options::Switch which) {
    // The new value is the opposite of the stored one, and it is saved before any effect is
    // applied.
    const bool on = !options_.isOn(which);
    options_.setSwitch(which, on);
    switch (which) {
    case Options::Switch::ShowAllEntries:
    case Options::Switch::ShowNames:
        // Both display switches change how rows are shown, so the list is rebuilt at once.
        library_.urlList().rebuild();
        break;
    case Options::Switch::StayOnTop:
        windowSystem_.keepOnTop(&mainWindow_, on);
        break;
    // The other switches are only stored here and are read when they are needed, such as
    // SmallWindowAfterVisit in openAddress.
    default:
        break;
    }
}

bool SettingCommands::toggleAutostart(bool wasChecked) {
    return autostart_.toggle(wasChecked);
}

void SettingCommands::chooseNews(bool entertainment) {
    // Choosing the kind of news already set does nothing, with no reload.
    if (options_.isOn(Options::Switch::EntertainmentNews) == entertainment)
        return;
    options_.setSwitch(Options::Switch::EntertainmentNews, entertainment);
    // The page index is 1 for entertainment and 0 for real news, combined with the current skin's
    // news index.
    news_.navigate(QUrl(hosts_.newsPageUrl(entertainment ? 1 : 0, skin_.newsIndex)));
}

SkinChooser::SkinChooser(AppContext& context, const SkinLoader& skins, MainWindow& mainWindow,
                         NewsRefresher& news)
    : context_(context), skins_(skins), mainWindow_(mainWindow), news_(news) {}

void SkinChooser::choose(int index) {
    // An index out of range gives an empty name through value(), and nothing changes.
    const QString name = context_.skinNames().value(index);
    if (name.isEmpty())
        return;
    Skin chosen;
    try {
        chosen = skins_.load(name);
    } catch (const SkinLoader::Broken&) {
        return;
    }
    // The news strip is hidden before the swap and shown again by showAgain after the new skin is
    // announced.
    mainWindow_.controls().newsStrip->hide();
    context_.skin() = std::move(chosen);
    Q_EMIT skinChanged(context_.skin());
    // The skin name is saved only after the skin loaded and was announced.
    context_.options().setSkinPath(name);
    news_.showAgain();
}
