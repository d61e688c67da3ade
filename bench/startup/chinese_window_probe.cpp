// The least a Qt Widgets program does to show a window of Chinese entries: a label, an
// address box and a list of 20 rows of Chinese text, all in the desktop's font. The baseline
// of start-up time and memory for any window that shows Chinese.
#include "ShownProbe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(395, 420);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("欢迎使用网址收藏：请选择分类")));
    layout->addWidget(new QLineEdit(QStringLiteral("http://www.sina.com.cn/")));
    auto* list = new QListWidget;
    const QString names =
        QStringLiteral("新浪网易搜狐腾讯百度谷歌淘宝京东人民新华中国电脑游戏音乐");
    for (int row = 0; row < 20; ++row)
        list->addItem(names.mid(row % 10 * 2, 2 + row % 6) + QStringLiteral("首页"));
    layout->addWidget(list);
    return ShownProbe::showAndRun(app, window);
}
