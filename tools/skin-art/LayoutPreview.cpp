#include "LayoutPreview.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <cmath>
#include <stdexcept>

namespace {

constexpr int TwipsPerPixel = 15;

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
};

int twips(int pixels) {
    return pixels * TwipsPerPixel;
}
int pixels(int value) {
    return int(std::lround(value / double(TwipsPerPixel)));
}

QFont font(int pixelSize, bool bold = false) {
    QFont f(QStringLiteral("WenQuanYi Micro Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace

// A window canvas addressed in twips.
class Composer {
public:
    Composer(int widthTwips, int heightTwips, const QColor& background)
        : image(pixels(widthTwips), pixels(heightTwips), QImage::Format_ARGB32_Premultiplied),
          painter(&image) {
        image.fill(background);
    }

    static QRect px(const Box& b) {
        return QRect(pixels(b.left), pixels(b.top), pixels(b.width), pixels(b.height));
    }
    static Box natural(const QImage& picture, int left, int top) {
        return {left, top, twips(picture.width()), twips(picture.height())};
    }
    void draw(const QImage& picture, const Box& b) { painter.drawImage(px(b), picture); }
    void fill(const Box& b, const QColor& colour) { painter.fillRect(px(b), colour); }
    void text(const Box& b, const QString& content, const QFont& f, const QColor& colour,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
        painter.setFont(f);
        painter.setPen(colour);
        painter.drawText(px(b), align, content);
    }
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
    for (const QByteArray& line : ini.readAll().split('\n')) {
        const QByteArray trimmed = line.trimmed();
        const int equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        const QString key = QString::fromLatin1(trimmed.left(equals));
        const QString value = QString::fromLatin1(trimmed.mid(equals + 1));
        if (key.startsWith("win_") && key.endsWith("color"))
            colours[key] = value;
        else if (value.endsWith(".png"))
            pictures[key] = QImage(skinFolder + '/' + value);
    }
}

QImage LayoutPreview::pic(const QString& key) const {
    const QImage picture = pictures.value(key);
    if (picture.isNull())
        throw std::runtime_error("missing picture " + key.toStdString());
    return picture;
}

QColor LayoutPreview::colour(const QString& key) const {
    const QString text = colours.value(key);
    const bool hex = text.startsWith("&H");
    const uint value = hex ? text.mid(2).toUInt(nullptr, 16) : text.toUInt();
    return QColor(value & 0xff, (value >> 8) & 0xff, (value >> 16) & 0xff);
}

QImage LayoutPreview::mainWindow(bool showStates) const {
    const int W = 5925, H = 5450;
    const QColor back = colour("win_backcolor"), fore = colour("win_forecolor"),
                 com = colour("win_comcolor");
    Composer c(W, H, back);
    const auto state = [showStates](const QString& key, int shown) {
        return key + QString::number(showStates ? shown : 1);
    };
    const auto at = [this](const QString& key, int left, int top) {
        return Composer::natural(pic(key), left, top);
    };
    const auto w = [this](const QString& key) { return widthOf(key); };
    const auto h = [this](const QString& key) { return heightOf(key); };

    // Title bar, edges, bottom bar, title buttons.
    const Box t1 = at("title1", 0, 0);
    const Box t3 = at("title3", W - w("title3"), 0);
    const Box t2{t1.width, 0, t3.left - t1.width, t1.height};
    const Box wl{0, t1.height, w("win_left"), H - t1.height};
    const Box wr{W - w("win_right"), t1.height, w("win_right"), H - t3.height};
    const Box bl = at("botton1", 0, H - h("botton1"));
    const Box br = at("botton3", W - w("botton3"), H - h("botton3"));
    const Box bm{bl.width, H - h("botton2"), br.left - bl.width, h("botton2")};
    const Box close = at("win_close1", W - w("win_close1") - 200, 0);
    const Box min = at("win_min1", close.left - w("win_min1") - 50, 0);

    // Frames 1 and 2.
    const int cw = w("win_cape1"), lw = w("win_left_line"), lh = h("win_on_line");
    const Box lo1 = at("win_cape1", 300, 800);
    const Box ll1{300, lo1.height + 800, lw, 700};
    const Box lb1 = at("win_cape3", 300, ll1.bottom());
    const Box ro1 = at("win_cape2", 2100, 800);
    const Box bl1{lb1.width + 300, lb1.bottom() - lh, 1800 - lb1.width, lh};
    const Box rb1 = at("win_cape4", 2100, bl1.bottom() - h("win_cape4"));
    const Box rl1{ro1.right() - lw, ro1.height + 800, lw, bl1.top - ro1.top - ro1.height};
    const Box ol1{1600, 800, 500, lh};
    const Box txl1 = at("win_text_left", ll1.left + 200, 1000);
    const Box txr1 = at("win_text_right1", rl1.left - w("win_text_right1") - 200, 1000);
    const Box txm1{txl1.right(), 1000, txr1.left - txl1.right() + 10, h("win_text_mid")};
    const Box add1{txl1.left, txl1.bottom() + 100, 650, 255};
    const Box del1{add1.right() + 210, add1.top, 650, 255};
    const Box lo2 = at("win_cape1", rl1.left + 100, 800);
    const Box ll2{lo2.left, lo2.height + 800, lw, 700};
    const Box lb2 = at("win_cape3", lo2.left, ll2.bottom());
    const Box ro2 = at("win_cape2", ll2.left + 1800, 800);
    const Box bl2{lb2.right(), lb2.bottom() - lh, 1800 - lb2.width, lh};
    const Box rb2 = at("win_cape4", ll2.left + 1800, bl2.bottom() - h("win_cape4"));
    const Box rl2{ro2.right() - lw, ro2.height + 800, lw, bl2.top - ro2.top - ro2.height};
    const Box ol2{3600, 800, ro2.left - 3600, lh};
    const Box txl2 = at("win_text_left", ll2.left + 200, 1000);
    const Box txr2 = at("win_text_right1", rl2.left - w("win_text_right1") - 200, 1000);
    const Box txm2{txl2.right(), 1000, txr2.left - txl2.right(), h("win_text_mid")};
    const Box add2{ll2.left + 120, txl2.bottom() + 100, 500, 255};
    const Box del2{add2.right() + 100, add2.top, 500, 255};
    const Box name2{del2.right() + 100, add2.top, 500, 255};

    // Address row, command row, frame 3.
    const Box tl = at("win_text_left", ll1.left, bl1.top + 150);
    const Box tr = at("win_text_right4", W - w("win_text_right4") - tl.left, bl1.top + 150);
    const Box tm{tl.right(), bl1.top + 150, tr.left - tl.right(), h("win_text_mid")};
    const Box bar = at("win_button1", tl.left, tl.bottom() + 50);
    const Box save = at("win_buttons1", bar.right() + 100, bar.top);
    const Box opt = at("win_buttons1", save.right() + 100, bar.top);
    const Box skin = at("win_buttons1", opt.right() + 100, bar.top);
    const Box small = at("win_button1", skin.right() + 100, bar.top);
    const Box lo3 = at("win_cape1", bar.left, bar.bottom() + 50);
    const Box ll3{lo3.left, lo3.bottom(), lw, 1950};
    const Box lb3 = at("win_cape3", lo3.left, ll3.bottom());
    const Box ro3 = at("win_cape2", tr.right() - cw, lo3.top);
    const Box rb3 = at("win_cape4", ro3.right() - w("win_cape4"), lb3.bottom() - h("win_cape4"));
    const Box rl3{ro3.right() - lw, ro3.bottom(), lw, rb3.top - ro3.top - ro3.height};
    const Box ol3{lo3.right(), lo3.top, ro3.left - lo3.right(), lh};
    const Box bl3{lb3.right(), lb3.bottom() - lh, rb3.left - lb3.right(), lh};
    const Box list{ll3.left + 10, ol3.bottom() + 20, rl3.left - ll3.left - ll3.width,
                   bl3.top - lo3.top - lo3.height + 70};

    // Paint back to front.
    c.draw(pic("title1"), t1);
    c.draw(pic("title3"), t3);
    c.draw(pic("title2"), t2);
    c.draw(pic("win_left"), wl);
    c.draw(pic("win_right"), wr);
    c.draw(pic("botton2"), bm);
    c.draw(pic("botton3"), br);
    c.draw(pic(state("win_close", 2)), close);
    c.draw(pic("win_min1"), min);
    const auto frame = [&](const Box& lo, const Box& ll, const Box& lb, const Box& bl,
                           const Box& ro, const Box& rl, const Box& rb, const Box& ol) {
        c.draw(pic("win_cape1"), lo);
        c.draw(pic("win_left_line"), ll);
        c.draw(pic("win_cape3"), lb);
        c.draw(pic("win_on_line"), bl);
        c.draw(pic("win_cape2"), ro);
        c.draw(pic("win_left_line"), rl);
        c.draw(pic("win_cape4"), rb);
        c.draw(pic("win_on_line"), ol);
    };
    frame(lo1, ll1, lb1, bl1, ro1, rl1, rb1, ol1);
    frame(lo2, ll2, lb2, bl2, ro2, rl2, rb2, ol2);
    c.draw(pic("win_text_left"), txl1);
    c.draw(pic("win_text_mid"), txm1);
    c.draw(pic("win_text_right1"), txr1);
    c.draw(pic("win_button1"), add1);
    c.draw(pic(state("win_button", 2)), del1);
    c.draw(pic("win_button1"), add2);
    c.draw(pic(state("win_button", 3)), del2);
    c.draw(pic("win_button1"), name2);
    c.draw(pic(state("win_text_right", 2)), txr2);
    c.draw(pic("win_text_mid"), txm2);
    c.draw(pic("win_text_left"), txl2);
    c.draw(pic("win_text_left"), tl);
    c.draw(pic("win_text_mid"), tm);
    c.draw(pic("win_text_right4"), tr);
    c.draw(pic("win_button1"), bar);
    c.draw(pic(state("win_buttons", 2)), save);
    c.draw(pic(state("win_buttons", 3)), opt);
    c.draw(pic("win_buttons1"), skin);
    c.draw(pic("win_button1"), small);
    frame(lo3, ll3, lb3, bl3, ro3, rl3, rb3, ol3);

    const QFont head = font(15, true), caption = font(12);
    c.text({500, 650, 1500, 300}, QStringLiteral("选择文件:"), head, fore);
    c.text({ll2.right() + 200, 650, 1500, 300}, QStringLiteral("选择分类:"), head, fore);
    const auto label = [&](const Box& b, int dx, int dy, const QString& s) {
        c.text({b.left + dx, b.top + dy, 1200, 240}, s, caption, com);
    };
    label(add1, 150, 40, QStringLiteral("增加"));
    label(del1, 150, 40, QStringLiteral("删除"));
    label(add2, 90, 40, QStringLiteral("增加"));
    label(del2, 80, 40, QStringLiteral("删除"));
    label(name2, 80, 40, QStringLiteral("重名"));
    label(bar, 250, 70, QStringLiteral("浏览"));
    label(save, 250, 70, QStringLiteral("操作"));
    label(opt, 250, 70, QStringLiteral("设置"));
    label(skin, 250, 70, QStringLiteral("换肤"));
    label(small, 150, 70, QStringLiteral("小窗口"));
    c.draw(pic("botton1"), bl);

    // Boxes lie in front of every picture.
    const auto box = [&](const Box& l, const Box& r, const QString& s) {
        const Box b{l.right(), l.top + 30, r.left - l.right(), l.height - 50};
        c.fill(b, Qt::white);
        c.text({b.left + 30, b.top, b.width, b.height}, s, caption, com,
               Qt::AlignLeft | Qt::AlignVCenter);
    };
    box(txl1, txr1, QStringLiteral("我的网址.wf3"));
    box(txl2, txr2, QStringLiteral("常用网站"));
    box(tl, tr, QStringLiteral("http://www.example.com/"));
    c.fill(list, Qt::white);
    const QStringList rows{"新浪网",     "网易",   "搜狐",         "百度",
                           "中关村在线", "天极网", "太平洋电脑网", "华军软件园"};
    for (int i = 0; i < rows.size(); ++i) {
        const Box row{list.left, list.top + i * 240, list.width, 240};
        if (row.bottom() > list.bottom())
            break;
        if (i == 2)
            c.fill(row, QColor("#3875d7"));
        c.text({row.left + 40, row.top, row.width, row.height}, rows[i], caption,
               i == 2 ? Qt::white : com, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const Box news{1380, 5160, 4485, 255};
    c.fill(news, back);
    c.text({news.left + 60, news.top, news.width, news.height},
           QStringLiteral("新版 3.1 发布：更快的启动，更多的皮肤。"), caption, com,
           Qt::AlignLeft | Qt::AlignVCenter);
    return c.finish();
}

int LayoutPreview::widthOf(const QString& key) const {
    return twips(pic(key).width());
}

int LayoutPreview::heightOf(const QString& key) const {
    return twips(pic(key).height());
}

void LayoutPreview::dialogFrame(Composer& c, int W, int H) const {
    c.draw(pic("win_left"), {0, 0, widthOf("win_left"), H});
    c.draw(pic("win_right"), {W - widthOf("win_right"), 0, widthOf("win_right"), H});
    c.draw(pic("title1"), Composer::natural(pic("title1"), 0, 0));
    const Box tr = Composer::natural(pic("title3"), W - widthOf("title3"), 0);
    c.draw(pic("title3"), tr);
    c.draw(pic("title2"), {widthOf("title1"), 0, tr.left - widthOf("title1"), heightOf("title2")});
    c.draw(pic("botton4"), {0, H - heightOf("botton4"), W, heightOf("botton4")});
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
    c.draw(pic("win_text_mid"), {l.right(), top, r.left - l.right(), heightOf("win_text_mid")});
    c.draw(pic("win_text_right4"), r);
    const Box box{l.right(), top + 30, r.left - l.right(), l.height - 40};
    c.fill(box, Qt::white);
    c.text(box, text, font(12), colour("win_comcolor"), Qt::AlignLeft | Qt::AlignVCenter);
}

// OK and Cancel, inset from both sides; okState shows one of them in another state.
void LayoutPreview::dialogButtons(Composer& c, int W, int top, int inset, int okState) const {
    const Box ok = Composer::natural(pic("win_button1"), inset, top);
    const Box cancel =
        Composer::natural(pic("win_button1"), W - widthOf("win_button1") - inset, top);
    c.draw(pic(QStringLiteral("win_button%1").arg(okState)), ok);
    c.draw(pic("win_button1"), cancel);
    const QColor com = colour("win_comcolor");
    c.text({ok.left + 250, ok.top + 80, 800, 240}, QStringLiteral("确定"), font(12), com);
    c.text({cancel.left + 250, cancel.top + 80, 800, 240}, QStringLiteral("取消"), font(12), com);
}

namespace {

// Designed sizes of the dialog's labels and category box (not part of the skin).
constexpr int LabelHeight = 180;
constexpr int LabelWidth = 540;
constexpr int ComboWidth = 1200;

} // namespace

QImage LayoutPreview::addDialog() const {
    const int W = 4800, H = 4800;
    const QColor back = colour("win_backcolor"), com = colour("win_comcolor");
    Composer c(W, H, back);
    dialogFrame(c, W, H);
    const QFont caption = font(12);
    const int optR = W - widthOf("win_right");

    const Box label1{200, heightOf("title1") + 100, 2400, LabelHeight};
    c.text(label1, QStringLiteral("打开的网页信息："), caption, com);
    const auto group = [&](int top, const QStringList& rows) {
        const Box lo = Composer::natural(pic("win_cape1"), 200, top);
        const Box ro = Composer::natural(pic("win_cape2"), optR - 300, top);
        const Box lb = Composer::natural(pic("win_cape3"), 200, top + 1090);
        const Box rb = Composer::natural(pic("win_cape4"), optR - 300, top + 1090);
        const int lw = widthOf("win_left_line"), lh = heightOf("win_on_line");
        const Box ll{lo.left, lo.bottom(), lw, lb.top - lo.bottom()};
        const Box rl{ro.right() - lw, ro.bottom(), lw, rb.top - ro.bottom()};
        const Box ol{lo.left, top, ro.left - lo.left, lh};
        const Box bl{lb.right(), lb.bottom() - lh, rb.left - lb.right(), lh};
        for (const auto& [key, b] : {std::pair{"win_left_line", ll},
                                     {"win_left_line", rl},
                                     {"win_on_line", ol},
                                     {"win_on_line", bl},
                                     {"win_cape1", lo},
                                     {"win_cape2", ro},
                                     {"win_cape3", lb},
                                     {"win_cape4", rb}})
            c.draw(pic(key), b);
        const Box list{lo.left + lo.height, ol.bottom(), rl.left - lo.left - lo.height, 1170};
        c.fill(list, back);
        for (int i = 0; i < rows.size(); ++i)
            c.text({list.left + 40, list.top + i * 240, list.width, 240}, rows[i], caption, com,
                   Qt::AlignLeft | Qt::AlignVCenter);
        return std::pair{bl, rl};
    };
    const auto [bl1, rl1] = group(label1.bottom() + 50, {"新浪首页", "网易新闻"});
    const auto [bl2, rl2] =
        group(bl1.bottom() + 50, {"http://www.sina.com.cn/", "http://news.163.com/"});

    const Box label2{200, bl2.top + 150, LabelWidth, LabelHeight};
    const Box label3{200, label2.bottom() + 150, LabelWidth, LabelHeight};
    c.text(label2, QStringLiteral("网址："), caption, com);
    c.text(label3, QStringLiteral("说明："), caption, com);
    const int rowLeft = label2.right() + 50;
    textRow(c, rowLeft, bl2.top + 100, rl2.right() - widthOf("win_text_right4"),
            QStringLiteral("http://www.sina.com.cn/"));
    const Box combo{W - ComboWidth - 200, label3.top - 50, ComboWidth, 300};
    textRow(c, rowLeft, label3.top - 50, combo.left - rl2.width - widthOf("win_text_right4") - 100,
            QStringLiteral("新浪首页"));
    c.fill(combo, Qt::white);
    c.text({combo.left + 40, combo.top, combo.width, combo.height}, QStringLiteral("常用网站"),
           caption, com, Qt::AlignLeft | Qt::AlignVCenter);

    const int nameBoxBottom = label3.top - 50 + 30 + heightOf("win_text_left") - 40;
    dialogButtons(c, W, nameBoxBottom + 300, 1200, 2);
    return c.finish();
}

QImage LayoutPreview::editDialog() const {
    const int W = 4200, H = 2200;
    const QColor com = colour("win_comcolor");
    Composer c(W, H, colour("win_backcolor"));
    dialogFrame(c, W, H);
    const int rightLeft = W - widthOf("win_right") - widthOf("win_text_right4") - 200;

    const Box label2{200, heightOf("title1") + 350, LabelWidth, LabelHeight};
    const Box label3{200, label2.bottom() + 250, LabelWidth, LabelHeight};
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
        placed.append({"text:" + text, {l.left + 30, 90, r.left - l.right(), 230}});
        return Box{left, 0, width, height};
    };
    const Box la = put("small_win_left", 0, 0);
    const Box mnu = put("small_win_mnu1", la.right(), 0);
    const Box p1 = panel(mnu.right(), 1335, QStringLiteral("常用网站"));
    placed.last().second = {p1.left + 40, 90, 1000, 230};
    const Box ma = put("small_win_min", p1.right(), 0);
    const Box p2 = panel(ma.right(), 2805, QStringLiteral("新浪网"));
    const Box bra = put("small_win_browse1", p2.right(), 0);
    const Box jla = put(searchMode ? "small_win_coml1" : "small_win_comr1", bra.right(), 0);
    int end = jla.right();
    if (searchMode)
        end = panel(jla.right(), 1395, QStringLiteral("网易搜索")).right();
    const Box ra = put("small_win_right", end, 0);
    const int width = ra.right();
    put("small_win_close1", width - 130, 60);
    put("small_win_min1", width - 135, twips(pic("small_win_min1").height()) + 80);

    Composer c(width, height, back);
    const QFont caption = font(12);
    for (const auto& [key, b] : placed) {
        if (key.startsWith("text:")) {
            c.fill(b, Qt::white);
            c.text(b, key.mid(5), caption, com, Qt::AlignLeft | Qt::AlignVCenter);
        } else {
            c.draw(pic(key), b);
        }
    }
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
            if (!pictures.contains(key))
                continue;
            const QImage picture = pic(key);
            p.drawImage(QRect(x * zoom, r * (rowHeight + 4) * zoom, picture.width() * zoom,
                              picture.height() * zoom),
                        picture);
            x += picture.width() + 4;
        }
    }
    return sheet;
}
