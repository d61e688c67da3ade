/*
 * Connects the small window's controls to the library, the browser and web search. The entry combo
 * uses the library's URL list model directly, so any reset of that model refills it. The reset
 * handler then refreshes the category list if the categories changed and puts the first row into
 * the entry box. Clicks, list choices, news links and the mouse-move hint all run through the
 * CommandGuard. browse chooses between searching, opening typed text and visiting the selected
 * entry through EntryVisit, and setSearchMode writes the owner's flag and lays the window out
 * again.
 */
#include "SmallWindowController.h"

#include "SmallWindow.h"
#include "browse/DefaultBrowser.h"
#include "browse/WebSearch.h"
#include "library/EntryLine.h"
#include "library/Library.h"
#include "platform/Text.h"
#include "shell/CommandGuard.h"
#include "shell/WindowLinks.h"
#include "skin/SkinControls.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <optional>

namespace {

// Shown as a placeholder, never as text, so it is never searched for.
const QString searchPrompt = QStringLiteral("请输入关键字搜索");

// Shows the start of a text.
void showText(QLineEdit* box, const QString& text) {
    box->setText(text);
    // Puts the cursor back to the start so that a text longer than the box shows its beginning.
    box->setCursorPosition(0);
}

// The address of the first entry of the file whose site name or address is text.
std::optional<QString> addressOfEntryNamed(const EntryList& entries, QStringView text) {
    // The first matching line in file order wins. A line whose address is empty is skipped even
    // when its site name matches.
    for (qsizetype row = 0; row < entries.size(); ++row) {
        const QString line = entries.at(row);
        const QStringView address = EntryLine::address(line);
        if (!address.isEmpty() && (address == text || EntryLine::siteName(line) == text))
            return address.toString();
    }
    return std::nullopt;
}

// An address typed in full: a scheme, "://" and a host.
bool isFullAddress(QStringView text) {
    const QUrl url(text.toString(), QUrl::StrictMode);
    return url.isValid() && text.contains(u"://") && !url.host().isEmpty();
}

} // namespace

// controls_ refers to the window's own SmallControls, so this controller must not outlive the
// window. The host makes the window its parent for that reason.
SmallWindowController::SmallWindowController(SmallWindow& window, Library& library,
                                             Options& options, const Skin& skin,
                                             DefaultBrowser& browser, const WebSearch& search,
                                             MenuPopups& menus, bool& searchMode,
                                             std::function<void()> backToMainWindow,
                                             const CommandGuard& guard)
    : window_(window), controls_(window.controls()), library_(library), skin_(skin),
      browser_(browser), search_(search), visit_(library, browser, options),
      searchMode_(searchMode), guard_(guard) {
    const SmallControls& c = controls_;
    // The entry list shows the URL list's rows themselves: whatever rebuilds the URL list (a
    // category, a display setting, the file read again after a change on disk) refills it,
    // and its first row goes into the entry box. The category list follows when the file's
    // categories changed.
    c.entryList->setModel(&library_.urlList());
    connect(&library_.urlList(), &QAbstractItemModel::modelReset, this, guard_.guarded([this] {
        // The categories are rebuilt only when they differ, so a reset that merely changes the
        // shown entries leaves the category list and box alone.
        if (listedCategories() != library_.document().content().categoryNames)
            fillCategories();
        showFirstEntry();
    }));
    const auto onChoice = [this](QComboBox* list, void (SmallWindowController::*choose)(int)) {
        // QComboBox::activated fires only on a user's choice, so filling or clearing a list never
        // runs these handlers.
        connect(list, &QComboBox::activated, this,
                [this, choose](int row) { guard_.run([&] { (this->*choose)(row); }); });
    };
    onChoice(c.categoryList, &SmallWindowController::chooseCategory);
    onChoice(c.entryList, &SmallWindowController::chooseEntry);
    onChoice(c.engineList, &SmallWindowController::chooseEngine);

    connect(c.chooseCategory, &SkinnedButton::clicked, this,
            guard_.guarded([this] { controls_.categoryList->showPopup(); }));
    connect(c.chooseEntry, &SkinnedButton::clicked, this,
            guard_.guarded([this] { controls_.entryList->showPopup(); }));
    connect(c.chooseEngine, &SkinnedButton::clicked, this,
            guard_.guarded([this] { controls_.engineList->showPopup(); }));
    connect(c.browse, &SkinnedButton::clicked, this, guard_.guarded([this] { browse(); }));
    connect(c.searchSwitch, &SkinnedButton::clicked, this,
            guard_.guarded([this] { setSearchMode(!searchMode_); }));
    connect(c.menu, &SkinnedButton::clicked, this,
            guard_.guarded([this, &menus] { menus.popUpOptionsMenuWithSkinChooser(window_); }));
    connect(c.backToMain, &SkinnedButton::clicked, this,
            guard_.guarded(std::move(backToMainWindow)));
    // Quits the whole program, not just the strip.
    connect(c.close, &SkinnedButton::clicked, this, guard_.guarded(&QCoreApplication::quit));

    // The hidden Enter-key button does the same as the browse button.
    connect(c.enterButton, &QPushButton::clicked, this, guard_.guarded([this] { browse(); }));
    connect(&window_, &SmallWindow::newsLinkClicked, this,
            [this](const QString& address) { guard_.run([&] { browser_.open(address); }); });
    // With mouse tracking on, MouseMove reaches the filter without a button held, so hovering the
    // entry box refreshes its visit hint.
    c.entryBox->setMouseTracking(true);
    c.entryBox->installEventFilter(this);
}

// The host has already applied the skin in the stored mode. In search mode, setSearchMode(true)
// also adds the prompt, empties the entry box and shows the first engine.
void SmallWindowController::load() {
    fillCategories();
    showFirstEntry();
    controls_.engineList->clear();
    controls_.engineList->addItems(WebSearch::engines());
    if (searchMode_)
        setSearchMode(true);
}

void SmallWindowController::fillCategories() {
    QComboBox* categories = controls_.categoryList;
    // Clearing first means duplicates are not stacked up when this runs again on every show.
    categories->clear();
    categories->addItems(library_.document().content().categoryNames);
    // The category whose entries the entry list shows.
    const QString current = library_.selection().categoryName();
    // An empty selection leaves the box showing whatever it showed before.
    if (!current.isEmpty())
        showText(controls_.categoryBox, current);
}

QStringList SmallWindowController::listedCategories() const {
    QStringList names;
    for (int row = 0; row < controls_.categoryList->count(); ++row)
        names.append(controls_.categoryList->itemText(row));
    return names;
}

void SmallWindowController::showFirstEntry() {
    // An empty list leaves the entry box untouched.
    if (controls_.entryList->count() > 0)
        showText(controls_.entryBox, controls_.entryList->itemText(0));
}

void SmallWindowController::chooseCategory(int row) {
    // Drops the previous entry's visit hint, which belongs to the old category.
    controls_.entryBox->setToolTip(QString());
    const QString name = controls_.categoryList->itemText(row);
    showText(controls_.categoryBox, name);
    window_.resetButtons();
    // The chosen category follows, so that the main window names the category its list shows.
    library_.selection().setCategoryName(name);
    // Passed one above the combo row, so the first listed category, row 0, goes as 1.
    library_.selectCategory(row + 1);
}

void SmallWindowController::chooseEntry(int row) {
    const QString chosen = controls_.entryList->itemText(row);
    showText(controls_.entryBox, chosen);
    const UrlListModel& urlList = library_.urlList();
    // Every row with the chosen text is written in turn, so the last one wins. If rows 2 and 5
    // show the same text, the selection ends at row 5.
    for (int i = 0; i < controls_.entryList->count(); ++i) {
        if (controls_.entryList->itemText(i) != chosen)
            continue;
        library_.selection().setAddress(EntryLine::address(urlList.rowEntryLine(i)).toString());
        library_.selection().setSelectedRow(i);
    }
    window_.resetButtons();
}

void SmallWindowController::chooseEngine(int row) {
    showText(controls_.engineBox, controls_.engineList->itemText(row));
    window_.resetButtons();
}

void SmallWindowController::browse() {
    if (searchMode_) {
        search_.search(controls_.engineBox->text(), controls_.entryBox->text());
        return;
    }
    // QLineEdit::setText clears the modified flag, so it is set only when the user typed after the
    // last showText.
    if (controls_.entryBox->isModified()) {
        openTypedText();
        return;
    }
    visit_.open();
    showVisitHint();
}

// What the user typed over the chosen entry: the entry it names is visited and counted, an
// address typed in full is opened uncounted, anything else opens nothing.
void SmallWindowController::openTypedText() {
    // Blank or all-space input opens nothing.
    const QStringView typed = Spaces::trim(controls_.entryBox->text());
    if (typed.isEmpty())
        return;
    if (const std::optional<QString> address =
            addressOfEntryNamed(library_.document().content().entries, typed)) {
        library_.selection().setAddress(*address);
        visit_.open();
        showVisitHint();
    } else if (isFullAddress(typed)) {
        browser_.open(typed.toString());
    }
}

void SmallWindowController::setSearchMode(bool on) {
    // Writes through the reference into the host's flag, so the mode survives unloading the
    // window.
    searchMode_ = on;
    window_.layOut(skin_, on);
    // The prompt is no text of the box: searching without typing searches for nothing.
    controls_.entryBox->setPlaceholderText(on ? searchPrompt : QString());
    if (on) {
        controls_.entryBox->clear();
        showText(controls_.engineBox, WebSearch::engines().first());
    } else {
        showFirstEntry();
    }
}

// The result of the base class is returned, so the entry box still receives every event.
bool SmallWindowController::eventFilter(QObject* watched, QEvent* event) {
    if (watched == controls_.entryBox && event->type() == QEvent::MouseMove)
        guard_.run([this] { showVisitHint(); });
    return QObject::eventFilter(watched, event);
}

void SmallWindowController::showVisitHint() {
    // With no entries listed there is nothing to hint about. An empty hint leaves the earlier
    // tooltip in place.
    if (library_.urlList().rowCount() == 0)
        return;
    const QString hint = visit_.hintFor(controls_.entryBox->text());
    if (!hint.isEmpty())
        controls_.entryBox->setToolTip(hint);
}
