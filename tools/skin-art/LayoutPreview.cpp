/*
 * Renders preview images of skin windows from a skin folder. The constructor parses skin.ini,
 * keeping keys of the form win_…color as colour text and loading every .png value as a picture.
 * Layout arithmetic is done in twips, and Composer converts each Box to pixels only when drawing
 * or filling. Each dialog builder creates a Composer, paints the frame, rows and buttons through
 * the helper methods, and returns finish(). pic throws runtime_error for any missing or unloadable
 * picture, so a single missing key aborts the whole preview.
 */
#include "LayoutPreview.h"

#include "skin/Layout.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <cmath>
#include <stdexcept>

namespace {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    // right and bottom are one past the box's last twip, so a box placed at b.right() touches b
    // without overlapping it.
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

int twips(int pixels) {
    return pixels * twipsPerPixel;
}
int pixels(int value) {
    // Rounds to the nearest pixel. Because px converts left and width separately, a box's right
    // edge in pixels can differ by one from pixels(right()).
    return int(std::lround(value / double(twipsPerPixel)));
}

QFont font(int pixelSize) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    return f;
}

} // namespace

// A window canvas addressed in twips.
class Composer {
public:
    // image must be declared before painter so that it is constructed first; painter opens on
    // &image in this initializer list.
    Composer(int widthTwips, int heightTwips, const QColor& background)
        : image(pixels(widthTwips), pixels(heightTwips), QImage::Format_ARGB32_Premultiplied),
          painter(&image) {
        image.fill(background);
    }

    static QRect px(const Box& b) {
        return QRect(pixels(b.left), pixels(b.top), pixels(b.width), pixels(b.height));
    }
    // A box at the picture's own size, converted from pixels to twips.
    static Box natural(const QImage& picture, int left, int top) {
        return {left, top, twips(picture.width()), twips(picture.height())};
    }
    // drawImage scales the picture into the target rect, which is how stretched pieces are made.
    void draw(const QImage& picture, const Box& b) { painter.drawImage(px(b), picture); }
    void fill(const Box& b, const QColor& colour) { painter.fillRect(px(b), colour); }
    void text(const Box& b, const QString& content, const QFont& f, const QColor& colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        painter.setFont(f);
        painter.setPen(colour);
        painter.drawText(px(b), align, content);
    }
    // Ending the painter before returning makes sure all painting has reached image; the Composer
    // should not be drawn on afterwards.
    QImage finish() {
        painter.end();
        return image;
    }

    QImage image;
    QPainter painter;
};

LayoutPreview::LayoutPreview(const QString& skinFolder) {
    QFile ini(skinFolder + "/skin.ini");
    if (!ini.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + ini.fileName().toStdString());
    // Lines are split on '\n' and trimmed, which also removes '\r'. Lines with no '=' or with '='
    // first are skipped. There are no sections, so a repeated key takes the last value.
    for (const QByteArray& line : ini.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const int equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = QString::fromLatin1(trimmed.left(equals));
        const QString value = QString::fromLatin1(trimmed.mid(equals + 1));
        // Keys with the win_ prefix and the color suffix become colours. Any other key with a .png
        // value is loaded; all other lines are ignored. A failed load stores a null image, which
        // pic later reports as missing.
        if (key.startsWith("win_") && key.endsWith("color"))
            colours[key] = value;
        else if (value.endsWith(".png"))
            pictures[key] = QImage(skinFolder + '/' + value);
    }
}

QImage LayoutPreview::pic(const QString& key) const {
    // value() returns a null image for an absent key, so absent and unloadable pictures both throw
    // here.
    const QImage picture = pictures.value(key);
    if (picture.isNull())
        throw std::runtime_error("missing picture " + key.toStdString());
    return picture;
}

QColor LayoutPreview::colour(const QString& key) const {
    // An absent key gives empty text, which converts to 0 and so to black. The lowest byte is red,
    // then green, then blue. For example, "&HFF8000" gives red 0x00, green 0x80 and blue 0xFF.
    const QString text = colours.value(key);
    const bool hex = text.startsWith("&H");
    const uint value = hex ? text.mid(2).toUInt(nullptr, 16) : text.toUInt();
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

int LayoutPreview::widthOf(const QString& key) const {
    return twips(pic(key).width());
}

int LayoutPreview::heightOf(const QString& key) const {
    return twips(pic(key).height());
}

void LayoutPreview::dialogFrame(Composer& c, int W, int H) const {
    // The side pieces stretch to the full height. title1 and title3 keep their natural size at the
    // top corners, and title2 stretches between them.
    c.draw(pic("win_left"), {0, 0, widthOf("win_left"), H});
    c.draw(pic("win_right"), {W - widthOf("win_right"), 0, widthOf("win_right"), H});
    c.draw(pic("title1"), Composer::natural(pic("title1"), 0, 0));
    const Box tr = Composer::natural(pic("title3"), W - widthOf("title3"), 0);
    c.draw(pic("title3"), tr);
    c.draw(pic("title2"), {widthOf("title1"), 0, tr.left - widthOf("title1"), heightOf("title2")});
    c.draw(pic("botton4"), {0, H - heightOf("botton4"), W, heightOf("botton4")});
    // The close button's right edge is 200 twips in from the right side, and the minimise button
    // sits 50 twips to its left, both at the top.
    const Box close = Composer::natural(pic("win_close1"), W - widthOf("win_close1") - 200, 0);
    c.draw(pic("win_close1"), close);
    c.draw(pic("win_min1"),
           Composer::natural(pic("win_min1"), close.left - widthOf("win_min1") - 50, 0));
}

// A dialog text row: left end at (left, top), right end at rightLeft, the middle stretched
// between, and the text box over it (top + 30, height of the left end - 40).
void LayoutPreview::textRow(Composer& c, int left, int top, int rightLeft,
                            const QString& text) const {
    const Box l = Composer::natural(pic("win_text_left"), left, top);
    const Box r = Composer::natural(pic("win_text_right4"), rightLeft, top);
    c.draw(pic("win_text_left"), l);
    // The middle piece stretches across the gap between the two ends, using its own height.
    c.draw(pic("win_text_mid"), {l.right(), top, r.left - l.right(), heightOf("win_text_mid")});
    c.draw(pic("win_text_right4"), r);
    // The text box starts 30 below the row's top and is 40 shorter than the left end, which leaves
    // a 10-twip margin at the bottom.
    const Box box{l.right(), top + 30, r.left - l.right(), l.height - 40};
    c.fill(box, Qt::white);
    c.text(box, text, font(12), colour("win_comcolor"), Qt::AlignLeft | Qt::AlignVCenter);
}

// OK and Cancel, inset from both sides; okState shows one of them in another state.
void LayoutPreview::dialogButtons(Composer& c, int W, int top, int inset, int okState) const {
    const Box ok = Composer::natural(pic("win_button1"), inset, top);
    const Box cancel =
        Composer::natural(pic("win_button1"), W - widthOf("win_button1") - inset, top);
    // Both boxes are sized from win_button1, so the okState picture (e.g. win_button2) is scaled
    // into state 1's size.
    c.draw(pic(QStringLiteral("win_button%1").arg(okState)), ok);
    c.draw(pic("win_button1"), cancel);
    const QColor com = colour("win_comcolor");
    // Each label is placed 250 right of and 80 below the button's corner, in an 800 × 240 box
    // aligned top-left.
    c.text({ok.left + 250, ok.top + 80, 800, 240}, QStringLiteral("确定"), font(12), com);
    c.text({cancel.left + 250, cancel.top + 80, 800, 240}, QStringLiteral("取消"), font(12), com);
}

namespace {

// Designed sizes of the dialog's labels and category box (not part of the skin).
constexpr int labelHeight = 180;
constexpr int labelWidth = 540;
constexpr int comboWidth = 1200;

} // namespace

QImage LayoutPreview::addDialog() const {
    const int W = 4800, H = 4800;
    const QColor back = colour("win_backcolor"), com = colour("win_comcolor");
    Composer c(W, H, back);
    dialogFrame(c, W, H);
    const QFont caption = font(12);
    // optR is the left edge of the right frame piece, and the group frames are placed relative to
    // it.
    const int optR = W - widthOf("win_right");

    const Box label1{200, heightOf("title1") + 100, 2400, labelHeight};
    c.text(label1, QStringLiteral("打开的网页信息："), caption, com);
    // group draws a framed list. Four corner pictures sit with the bottom pair 1090 below top.
    // Vertical lines stretch between the corners, horizontal lines span the top and bottom, and
    // the returned bottom and right lines position what follows.
    const auto group = [&](int top, const QStringList& rows) {
        const Box lo = Composer::natural(pic("win_cape1"), 200, top);
        const Box ro = Composer::natural(pic("win_cape2"), optR - 300, top);
        const Box lb = Composer::natural(pic("win_cape3"), 200, top + 1090);
        const Box rb = Composer::natural(pic("win_cape4"), optR - 300, top + 1090);
        const int lw = widthOf("win_left_line"), lh = heightOf("win_on_line");
        const Box ll{lo.left, lo.bottom(), lw, lb.top - lo.bottom()};
        const Box rl{ro.right() - lw, ro.bottom(), lw, rb.top - ro.bottom()};
        const Box ol{lo.left, top, ro.left - lo.left, lh};
        // The bottom line is aligned to the bottom edge of the lower corners, not to their top.
        const Box bl{lb.right(), lb.bottom() - lh, rb.left - lb.right(), lh};
        // The lines are drawn before the corners so the corners cover the line ends.
        for (const auto& [key, b] : {std::pair{"win_left_line", ll},
                                     {"win_left_line", rl},
                                     {"win_on_line", ol},
                                     {"win_on_line", bl},
                                     {"win_cape1", lo},
                                     {"win_cape2", ro},
                                     {"win_cape3", lb},
                                     {"win_cape4", rb}})
            c.draw(pic(key), b);
        // The list is inset from the left by the top-left corner's height, starts below the top
        // line and stops at the right line. Each row is 240 twips tall, with the text 40 in.
        const Box list{lo.left + lo.height, ol.bottom(), rl.left - lo.left - lo.height, 1170};
        c.fill(list, back);
        for (int i = 0; i < rows.size(); ++i)
            c.text({list.left + 40, list.top + i * 240, list.width, 240}, rows[i], caption, com,
                   Qt::AlignLeft | Qt::AlignVCenter);
        return std::pair{bl, rl};
    };
    // The second group starts 50 below the first group's bottom line.
    const auto [bl1, rl1] = group(label1.bottom() + 50, {"新浪首页", "网易新闻"});
    const auto [bl2, rl2] =
        group(bl1.bottom() + 50, {"http://www.sina.com.cn/", "http://news.163.com/"});

    const Box label2{200, bl2.top + 150, labelWidth, labelHeight};
    const Box label3{200, label2.bottom() + 150, labelWidth, labelHeight};
    c.text(label2, QStringLiteral("网址："), caption, com);
    c.text(label3, QStringLiteral("说明："), caption, com);
    const int rowLeft = label2.right() + 50;
    // The URL row's right end is placed so that its right edge lines up with the second group's
    // right line.
    textRow(c, rowLeft, bl2.top + 100, rl2.right() - widthOf("win_text_right4"),
            QStringLiteral("http://www.sina.com.cn/"));
    // The combo is 1200 wide and 200 in from the right edge, level with the name row. The name
    // row's right end is pushed further left by the right line's width, the end piece's width and
    // 100.
    const Box combo{W - comboWidth - 200, label3.top - 50, comboWidth, 300};
    textRow(c, rowLeft, label3.top - 50, combo.left - rl2.width - widthOf("win_text_right4") - 100,
            QStringLiteral("新浪首页"));
    c.fill(combo, Qt::white);
    c.text({combo.left + 40, combo.top, combo.width, combo.height}, QStringLiteral("常用网站"),
           caption, com, Qt::AlignLeft | Qt::AlignVCenter);

    // This repeats textRow's box arithmetic: top + 30 + (left-end height - 40) is the bottom of
    // the name box. The buttons go 300 below it.
    const int nameBoxBottom = label3.top - 50 + 30 + heightOf("win_text_left") - 40;
    dialogButtons(c, W, nameBoxBottom + 300, 1200, 2);
    return c.finish();
}

QImage LayoutPreview::editDialog() const {
    const int W = 4200, H = 2200;
    const QColor com = colour("win_comcolor");
    Composer c(W, H, colour("win_backcolor"));
    dialogFrame(c, W, H);
    // The right ends of both rows sit 200 to the left of the right frame piece.
    const int rightLeft = W - widthOf("win_right") - widthOf("win_text_right4") - 200;

    const Box label2{200, heightOf("title1") + 350, labelWidth, labelHeight};
    const Box label3{200, label2.bottom() + 250, labelWidth, labelHeight};
    c.text(label2, QStringLiteral("网址："), font(12), com);
    c.text(label3, QStringLiteral("说明："), font(12), com);
    const int rowLeft = label2.right() + 50;
    textRow(c, rowLeft, heightOf("title1") + 300, rightLeft, QStringLiteral("http://www.163.com/"));
    textRow(c, rowLeft, label3.top - 50, rightLeft, QStringLiteral("网易"));

    const int nameBoxBottom = label3.top - 50 + 30 + heightOf("win_text_left") - 40;
    dialogButtons(c, W, nameBoxBottom + 300, 1000, 3);
    return c.finish();
}

QImage LayoutPreview::smallWindow(bool searchMode) const {
    const QColor back = colour("win_backcolor"), com = colour("win_comcolor");
    const auto w = [this](const QString& key) { return widthOf(key); };
    // The window's height is taken from small_win_left.
    const int height = twips(pic("small_win_left").height());

    // Place everything first; the window's width is known only at the end.
    QList<std::pair<QString, Box>> placed;
    const auto put = [&](const QString& key, int left, int top) {
        const Box b = Composer::natural(pic(key), left, top);
        placed.append({key, b});
        return b;
    };
    const auto panel = [&](int left, int width, const QString& text) {
        const Box l = put("small_win_text_left", left, 0);
        const Box r = put("small_win_text_right1", left + width - w("small_win_text_right1"), 0);
        placed.append(
            {"small_win_text_mid",
             {l.right(), 0, r.left - l.right(), twips(pic("small_win_text_mid").height())}});
        // The "text:" prefix marks an entry that is drawn as a white fill with text instead of a
        // picture.
        placed.append({"text:" + text, {l.left + 30, 90, r.left - l.right(), 230}});
        return Box{left, 0, width, height};
    };
    const Box la = put("small_win_left", 0, 0);
    const Box mnu = put("small_win_mnu1", la.right(), 0);
    const Box p1 = panel(mnu.right(), 1335, QStringLiteral("常用网站"));
    // The last entry panel appended is its text box. For the first panel it is replaced with a box
    // 40 in and 1000 wide.
    placed.last().second = {p1.left + 40, 90, 1000, 230};
    const Box ma = put("small_win_min", p1.right(), 0);
    const Box p2 = panel(ma.right(), 2805, QStringLiteral("新浪网"));
    const Box bra = put("small_win_browse1", p2.right(), 0);
    // Search mode uses coml and adds a third panel before the right end; otherwise comr is
    // followed directly by the right end.
    const Box jla = put(searchMode ? "small_win_coml1" : "small_win_comr1", bra.right(), 0);
    int end = jla.right();
    if (searchMode)
        end = panel(jla.right(), 1395, QStringLiteral("网易搜索")).right();
    const Box ra = put("small_win_right", end, 0);
    const int width = ra.right();
    // The close and minimise buttons are positioned from the final width, so they can only be
    // placed after small_win_right.
    put("small_win_close1", width - 130, 60);
    put("small_win_min1", width - 135, twips(pic("small_win_min1").height()) + 80);

    Composer c(width, height, back);
    const QFont caption = font(12);
    // Entries are painted in the order they were placed, so later ones cover earlier ones.
    for (const auto& [key, b] : placed) {
        if (key.startsWith("text:")) {
            c.fill(b, Qt::white);
            c.text(b, key.mid(5), caption, com, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            c.draw(pic(key), b);
        }
    }
    // The news strip is painted last, over the pictures near the bottom edge.
    const Box news{230, height - 295, 4485, 255};
    c.fill(news, back);
    c.text({news.left + 60, news.top, news.width, news.height},
           QStringLiteral("今日资讯：新版 3.1 发布，欢迎试用新皮肤"), caption, com,
           Qt::AlignLeft | Qt::AlignVCenter);
    return c.finish();
}

QImage LayoutPreview::stateSheet(int zoom) const {
    const QStringList families{
        "win_close",      "win_min",        "win_button",           "win_buttons",
        "win_text_right", "small_win_mnu",  "small_win_text_right", "small_win_browse",
        "small_win_comr", "small_win_coml", "small_win_close",      "small_win_min"};
    int rowHeight = 0, sheetWidth = 0;
    for (const QString& f : families) {
        // Row height and width come from each family's state 1 picture. Every row reserves three
        // slots, each 4 px wider than that picture.
        rowHeight = qMax(rowHeight, pic(f + "1").height());
        sheetWidth = qMax(sheetWidth, 3 * (pic(f + "1").width() + 4));
    }
    QImage sheet(sheetWidth * zoom, families.size() * (rowHeight + 4) * zoom,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(colour("win_backcolor"));
    QPainter p(&sheet);
    for (int r = 0; r < families.size(); ++r) {
        int x = 0;
        for (int s = 1; s <= 3; ++s) {
            const QString key = families[r] + QString::number(s);
            // A missing state 2 or 3 is skipped without advancing x, so the next state takes its
            // place.
            if (!pictures.contains(key))
                continue;
            const QImage picture = pic(key);
            // zoom scales the positions, sizes and 4 px gaps alike. With zoom 2 and a state 1
            // width of 20, state 2 starts at x 24, which is 48 pixels.
            p.drawImage(QRect(x * zoom, r * (rowHeight + 4) * zoom, picture.width() * zoom,
                              picture.height() * zoom),
                        picture);
            x += picture.width() + 4;
        }
    }
    return sheet;
}
