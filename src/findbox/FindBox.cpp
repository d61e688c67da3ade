/*
 * Builds the find window by hand: a fixed-size frameless box whose title strip and field are
 * painted from skin pictures, with a line edit over the field, a five-column list below it and a
 * note line at the bottom. The line edit keeps the focus, and the event filter turns its keys into
 * moving the list's current row, asking to open or show the chosen entry, or closing the box.
 * showAnswer keeps the results in the same order as the rows, so chosen maps the current row back
 * to its result by index.
 */
#include "FindBox.h"

#include "skin/FindNames.h"
#include "skin/Skin.h"
#include "skin/SkinnedWindow.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTreeWidget>

namespace {

namespace N = FindNames;

constexpr int boxWidth = 600;
constexpr int boxHeight = 340;
constexpr int margin = 8;
constexpr int titleHeight = 26;
constexpr int fieldHeight = 22;
constexpr int noteHeight = 18;

// The order must match columnTitles and columnWidths, which are indexed by these values.
enum Column { SiteName, Address, Category, LibraryFile, Visits };

const QStringList columnTitles = {QStringLiteral("名称"), QStringLiteral("网址"),
                                  QStringLiteral("分类"), QStringLiteral("文件"),
                                  QStringLiteral("浏览")};
// The address takes what the others leave.
constexpr int columnWidths[] = {140, 0, 80, 90, 44};

void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    SkinnedWindow::setColor(widget, role, color);
}

// Draws a picture's left cap, its middle stretched and its right cap across a rectangle.
void drawStrip(QPainter& painter, const QRect& strip, const QPixmap& left, const QPixmap& middle,
               const QPixmap& right) {
    // A null picture counts as width 0, so a missing cap leaves its part of the strip to the
    // middle.
    const int leftWidth = left.isNull() ? 0 : left.width();
    const int rightWidth = right.isNull() ? 0 : right.width();
    // The middle is drawn first, and the caps are drawn over its ends.
    if (!middle.isNull())
        painter.drawPixmap(QRect(strip.left() + leftWidth, strip.top(),
                                 strip.width() - leftWidth - rightWidth, strip.height()),
                           middle);
    if (!left.isNull())
        painter.drawPixmap(QRect(strip.left(), strip.top(), leftWidth, strip.height()), left);
    if (!right.isNull())
        painter.drawPixmap(
            QRect(strip.right() - rightWidth + 1, strip.top(), rightWidth, strip.height()), right);
}

} // namespace

FindBox::FindBox(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(N::frmFind);
    setWindowTitle(QStringLiteral("查找网址"));
    setFixedSize(boxWidth, boxHeight);
    setAutoFillBackground(true);

    auto* typed = new QLineEdit(this);
    typed->setObjectName(N::txtFind);
    typed->setFrame(false);
    typed->setPlaceholderText(QStringLiteral("输入名称、网址或拼音"));
    // The line edit sits inset inside the painted field so the field's caps show around it.
    typed->setGeometry(typedField().adjusted(6, 2, -8, -2));
    // Key presses are routed through eventFilter so the list can be driven while the edit keeps
    // the focus.
    typed->installEventFilter(this);
    connect(typed, &QLineEdit::textChanged, this, &FindBox::typedChanged);

    auto* results = new QTreeWidget(this);
    results->setObjectName(N::listFind);
    results->setColumnCount(int(columnTitles.size()));
    results->setHeaderLabels(columnTitles);
    results->setRootIsDecorated(false);
    results->setUniformRowHeights(true);
    results->setAllColumnsShowFocus(true);
    // The list never takes the focus, so typing always reaches the line edit.
    results->setFocusPolicy(Qt::NoFocus);
    results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    results->setTextElideMode(Qt::ElideMiddle);
    QHeaderView* header = results->header();
    header->setStretchLastSection(false);
    header->setSectionsMovable(false);
    // Every column keeps at least the visits column's 44 pixels when resized.
    header->setMinimumSectionSize(columnWidths[Visits]);
    for (int column = 0; column < int(std::size(columnWidths)); ++column)
        results->setColumnWidth(column, columnWidths[column]);
    header->setSectionResizeMode(Address, QHeaderView::Stretch);
    // The field spans y 34 to 55, so the list starts at y 64 and is 340 − 64 − 18 − 8 = 250 high,
    // and the note sits at y 314.
    const int listTop = typedField().bottom() + 1 + margin;
    results->setGeometry(margin, listTop, boxWidth - 2 * margin,
                         boxHeight - listTop - noteHeight - margin);
    connect(results, &QTreeWidget::itemDoubleClicked, this, &FindBox::openChosen);

    auto* note = new QLabel(this);
    note->setObjectName(N::labFindNote);
    note->setGeometry(margin, boxHeight - margin - noteHeight, boxWidth - 2 * margin, noteHeight);
    // Kept so dress, the key filter and the host can reach the controls later.
    controls_ = {typed, results, note};
}

void FindBox::dress(const Skin& skin) {
    const SkinImages& images = skin.images;
    // The pictures are only stored here; paintEvent draws them, and update at the end asks for
    // that repaint.
    titleLeft_ = images[SkinKey::title1];
    titleMiddle_ = images[SkinKey::title2];
    titleRight_ = images[SkinKey::title3];
    fieldLeft_ = images[SkinKey::win_text_left];
    fieldMiddle_ = images[SkinKey::win_text_mid];
    fieldRight_ = images[SkinKey::win_text_right4];
    border_ = skin.forecolor;

    setColor(this, QPalette::Window, skin.backcolor);
    setColor(controls_.typed, QPalette::Base, Qt::transparent);
    setColor(controls_.typed, QPalette::Text, skin.comcolor);
    QTreeWidget* results = controls_.results;
    // As the URL list: the skin's ink on white; the chosen row in the headings' colour.
    setColor(results, QPalette::Base, Qt::white);
    // QColor::lighter(104) gives 104 percent of the brightness, so alternate rows differ only
    // faintly.
    setColor(results, QPalette::AlternateBase, skin.backcolor.lighter(104));
    setColor(results, QPalette::Text, skin.comcolor);
    setColor(results, QPalette::Highlight, skin.forecolor);
    setColor(results, QPalette::HighlightedText, Qt::white);
    setColor(results, QPalette::Button, skin.backcolor);
    setColor(results, QPalette::ButtonText, skin.forecolor);
    results->setAlternatingRowColors(true);
    QFont listFont = results->font();
    listFont.setPointSize(9);
    results->setFont(listFont);
    setColor(controls_.note, QPalette::WindowText, skin.forecolor);
    update();
}

void FindBox::showAnswer(const FindAnswer& answer) {
    // The rows are built in the same order as results_, which chosen relies on to map a row back
    // to its result.
    results_ = answer.results;
    QTreeWidget* results = controls_.results;
    results->clear();
    QList<QTreeWidgetItem*> items;
    for (const FindResult& found : results_) {
        auto* item = new QTreeWidgetItem(
            QStringList{found.siteName, found.address,
                        found.categoryName.isEmpty() ? found.categoryLetter : found.categoryName,
                        found.libraryFile, QString::number(found.visits)});
        item->setTextAlignment(Visits, Qt::AlignRight | Qt::AlignVCenter);
        item->setToolTip(Address, found.address);
        items.append(item);
    }
    results->addTopLevelItems(items);
    // Choosing row 0 does nothing when the answer is empty.
    choose(0);
}

void FindBox::showLeftOut(const QStringList& fileNames) {
    controls_.note->setText(fileNames.isEmpty() ? QString()
                                                : QStringLiteral("未能读取：") +
                                                      fileNames.join(QStringLiteral("、")));
}

std::optional<FindResult> FindBox::chosen() const {
    QTreeWidgetItem* item = controls_.results->currentItem();
    const int row = item ? controls_.results->indexOfTopLevelItem(item) : -1;
    // A row of -1 means no current item; the upper bound guards against the list and results_
    // disagreeing.
    if (row < 0 || row >= results_.size())
        return std::nullopt;
    return results_.at(row);
}

void FindBox::placeBy(const QWidget& opener) {
    const QRect window = opener.frameGeometry();
    const QScreen* screen = opener.screen();
    const QRect area = screen ? screen->availableGeometry() : window;
    // The box is centred horizontally on the opener; the cases below only pick its top.
    QPoint at(window.center().x() - width() / 2, 0);
    // An opener 800 high takes a box 340 high plus the 26-pixel title, so the box covers its upper
    // part just under the title height.
    if (window.height() > height() + titleHeight)
        at.setY(window.top() + titleHeight);
    else if (window.bottom() + height() <= area.bottom())
        at.setY(window.bottom() + 1);
    else
        at.setY(window.top() - height());
    // The max keeps the upper bound from falling below the lower one when the box is larger than
    // the area, which std::clamp requires.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    move(at);
}

bool FindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != controls_.typed || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    QTreeWidget* results = controls_.results;
    // With no current row, Down gives 0 and Up gives max(−2, 0) = 0; on an empty list, Down asks
    // for −1, which choose ignores.
    const int row =
        results->currentItem() ? results->indexOfTopLevelItem(results->currentItem()) : -1;
    switch (key->key()) {
    case Qt::Key_Down:
        choose(std::min(row + 1, results->topLevelItemCount() - 1));
        return true;
    case Qt::Key_Up:
        choose(std::max(row - 1, 0));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (key->modifiers() & Qt::AltModifier)
            Q_EMIT showChosen();
        else
            Q_EMIT openChosen();
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    // Other keys go on to the line edit so typing still works.
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void FindBox::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    QPainter painter(this);
    drawStrip(painter, titleStrip(), titleLeft_, titleMiddle_, titleRight_);
    drawStrip(painter, typedField(), fieldLeft_, fieldMiddle_, fieldRight_);
    painter.setPen(border_);
    // Shrinking the rect by 1 keeps the border's right and bottom lines inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FindBox::choose(int row) {
    QTreeWidget* results = controls_.results;
    // Rows out of range are ignored, so callers can pass −1 or the row count without checking.
    if (row < 0 || row >= results->topLevelItemCount())
        return;
    results->setCurrentItem(results->topLevelItem(row));
    results->scrollToItem(results->currentItem());
}

QRect FindBox::titleStrip() const {
    return QRect(0, 0, boxWidth, titleHeight);
}

QRect FindBox::typedField() const {
    return QRect(margin, titleHeight + margin, boxWidth - 2 * margin, fieldHeight);
}
