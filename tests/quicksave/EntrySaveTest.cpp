#include "quicksave/EntrySave.h"

#include "platform/Codec.h"
#include "support/LibraryFixture.h"

#include <gtest/gtest.h>

namespace {

const QByteArray sina = entryBytes("932766A", gbk::Sina, 2, "http://sina.example/");
const QByteArray baiduNews = entryBytes("832766A", gbk::Baidu, 2, "http://baidu.example/news");
const QByteArray baiduSearch = entryBytes("932760B", gbk::Baidu, 2, "http://baidu.example/");
const QByteArray libraryBytes = crlf({" 2 ", gbk::News, gbk::Search, sina, baiduNews, baiduSearch});

class EntrySaveTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        open("a.wf3", libraryBytes);
    }

    QStringList messages() const {
        QStringList texts;
        for (const auto& shown : dialogs.messages) {
            EXPECT_EQ(shown.title, "提示");
            EXPECT_EQ(shown.icon, Dialogs::Icon::Exclamation);
            texts.append(shown.text);
        }
        return texts;
    }
    QStringList lines() { return library.document().content().entries.lines(); }
    // The file after `line` was appended.
    static QByteArray with(const QString& line) {
        return libraryBytes + Codec::encode(line) + "\r\n";
    }

    EntrySave save{library, dialogs};
};

using Outcome = EntrySave::Outcome;

} // namespace

TEST_F(EntrySaveTest, AddRulesInTheirOrder) {
    const struct {
        QString address, name;
        int category;
        Outcome outcome;
        QString message;    // empty: none
        QString written;    // the line appended; empty: the file stays as it was
        QString addressBox; // what TxtUrl shows afterwards
    } cases[] = {
        {"", "名", 1, Outcome::Refused, "请输入完整的信息！", "", ""},
        {"www.example.com", "Ex", 1, Outcome::Saved, "",
         "932767AEx             http://www.example.com", ""},
        {"https://secure.example/", "S", 2, Outcome::Saved, "",
         "932767BS              https://secure.example/", ""},
        {"HTTP://UP.example/", "U", 1, Outcome::Saved, "",
         "932767AU              HTTP://UP.example/", ""},
        {"mms://media.example/", "M", 1, Outcome::Saved, "",
         "932767AM              mms://media.example/", ""},
        {"  http://sina.example/  ", "X", 1, Outcome::Refused, "网页地址已经保存在列表中！", "",
         "  http://sina.example/  "},
        {"http://baidu.example/", "X", 1, Outcome::Refused, "网页地址已经保存在列表中！", "",
         "http://baidu.example/"},
        {"sina.example/", "X", 1, Outcome::Refused, "网页地址已经保存在列表中！", "",
         "http://sina.example/"},
        {"http://n.example/", "123456789012345", 1, Outcome::Saved, "",
         "932767A123456789012345http://n.example/", ""},
        {"http://n.example/", "1234567890123456", 1, Outcome::NameTooLong,
         "网名内容的字符数不能超过15！", "", "http://n.example/"},
        {"http://n.example/", " 12345678901234 ", 1, Outcome::NameTooLong,
         "网名内容的字符数不能超过15！", "", "http://n.example/"},
        {"http://c.example/", "一二三四五六七八九十一二三四五", 1, Outcome::Saved, "",
         "932767A一二三四五六七八九十一二三四五http://c.example/", ""},
        {"http://e.example/", "", 2, Outcome::Saved, "",
         "932767B没有该网址的网名！      http://e.example/", ""},
        {"http://f.example/", "F", 3, Outcome::NoCategory, "", "", "http://f.example/"},
        {"http://f.example/", "F", 0, Outcome::NoCategory, "", "", "http://f.example/"},
        {"http://g.example/\uD55C\U0001F600", "G\u20a9\uD55C", 1, Outcome::Refused,
         "网址或网名中有无法保存的字符：\uD55C\U0001F600\u20a9", "",
         "http://g.example/\uD55C\U0001F600"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString() + " / " + c.name.toStdString());
        open("a.wf3", libraryBytes);
        dialogs.messages.clear();
        EntrySave::Boxes boxes{c.address, c.name, c.category};
        EXPECT_EQ(save.add(boxes), c.outcome);
        EXPECT_EQ(messages(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(boxes.address, c.addressBox);
        if (c.written.isEmpty()) {
            EXPECT_EQ(dataFile("a.wf3"), libraryBytes);
            EXPECT_EQ(lines().size(), 3);
        } else {
            EXPECT_TRUE(boxes.siteName.isEmpty());
            EXPECT_EQ(lines().last(), c.written);
            EXPECT_EQ(dataFile("a.wf3"), with(c.written));
        }
    }
}

TEST_F(EntrySaveTest, SeveralPagesAddedOneAfterAnother) {
    EntrySave::Boxes first{"http://one.example/", "One", 1};
    EntrySave::Boxes second{"two.example", "Two", 1};
    ASSERT_EQ(save.add(first), Outcome::Saved);
    ASSERT_EQ(save.add(second), Outcome::Saved);
    EXPECT_EQ(lines().mid(3), (QStringList{"932767AOne            http://one.example/",
                                           "932767ATwo            http://two.example"}));
    // The main window's list shows the new entries once the dialog closes.
    EXPECT_EQ(library.urlList().rowCount(), 2);
    save.finishAdding();
    EXPECT_EQ(library.urlList().rowCount(), 4);
}

TEST_F(EntrySaveTest, EditKeepsThePrefixAndMovesTheEntryToTheEnd) {
    library.selection().setAddress("http://baidu.example/news");
    EntrySave::Boxes boxes{"http://baidu.example/today", "今日", 0};
    EXPECT_EQ(save.edit(boxes), Outcome::Saved);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const QString edited = "832766A今日             http://baidu.example/today";
    EXPECT_EQ(dataFile("a.wf3"),
              crlf({" 2 ", gbk::News, gbk::Search, sina, baiduSearch, Codec::encode(edited)}));
    // The current category is shown again, the edited entry last.
    EXPECT_EQ(library.urlList().rowEntries().lines(), (QStringList{lines().at(0), edited}));
}

TEST_F(EntrySaveTest, EditMayTakeAnotherEntrysAddress) {
    library.selection().setAddress("http://sina.example/");
    EntrySave::Boxes boxes{"http://baidu.example/", "Twin", 0};
    EXPECT_EQ(save.edit(boxes), Outcome::Saved);
    EXPECT_EQ(lines().last(), "932766ATwin           http://baidu.example/");
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(EntrySaveTest, EditWithTooLongANameChangesNothingUntilShortened) {
    library.selection().setAddress("http://sina.example/");
    EntrySave::Boxes boxes{"http://sina.example/", "a name far too long", 0};
    EXPECT_EQ(save.edit(boxes), Outcome::NameTooLong);
    EXPECT_EQ(dataFile("a.wf3"), libraryBytes);
    boxes.siteName = "short";
    EXPECT_EQ(save.edit(boxes), Outcome::Saved);
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(lines().count("932766Ashort          http://sina.example/"), 1);
}

TEST_F(EntrySaveTest, EditWithoutAnEntryForTheAddressIsRefusedAndWritesNothing) {
    library.selection().setAddress("http://typed.example/");
    EntrySave::Boxes boxes{"http://typed.example/", "Typed", 0};
    EXPECT_EQ(save.edit(boxes), Outcome::Refused);
    EXPECT_EQ(messages(), QStringList{"没有可修改的网址，请先选中\n\r要修改的网址在进行此操作！"});
    EXPECT_EQ(dataFile("a.wf3"), libraryBytes);
    EXPECT_EQ(lines().size(), 3);
}

TEST_F(EntrySaveTest, OfTwoCategoriesOfOneNameTheChosenOneTakesTheEntry) {
    open("twins.wf3", crlf({" 2 ", gbk::News, gbk::News}));
    EntrySave::Boxes second{"http://two.example/", "Two", 2};
    EntrySave::Boxes first{"http://one.example/", "One", 1};
    EXPECT_EQ(save.add(second), Outcome::Saved);
    EXPECT_EQ(save.add(first), Outcome::Saved);
    EXPECT_EQ(lines(), (QStringList{"932767BTwo            http://two.example/",
                                    "932767AOne            http://one.example/"}));
}

TEST_F(EntrySaveTest, AnEditWithCharactersALibraryCannotHoldIsRefusedAndWritesNothing) {
    library.selection().setAddress("http://sina.example/");
    EntrySave::Boxes boxes{"http://sina.example/", QStringLiteral("Caf\uD55C \u20a9"), 0};
    EXPECT_EQ(save.edit(boxes), Outcome::Refused);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("网址或网名中有无法保存的字符：\uD55C\u20a9")});
    EXPECT_EQ(dataFile("a.wf3"), libraryBytes);
}

TEST(AddressScheme, OnlyAnAddressWithoutSchemeGetsHttp) {
    const struct {
        QString typed;
        QString saved;
    } cases[] = {
        {"www.example.com", "http://www.example.com"},
        {"http://a.example/", "http://a.example/"},
        {"https://secure.example/x", "https://secure.example/x"},
        {"HTTP://UPPER.example/", "HTTP://UPPER.example/"},
        {"Https://mixed.example/", "Https://mixed.example/"},
        {"ftp://files.example/", "ftp://files.example/"},
        {"mms://media.example/", "mms://media.example/"},
        {"svn+ssh://host/repo", "svn+ssh://host/repo"},
        {"x-my.app2://open", "x-my.app2://open"},
        {"  https://spaced.example/ ", "  https://spaced.example/ "},
        {"  spaced.example", "http://  spaced.example"},
        {"://nothing", "http://://nothing"},
        {"www.example.com/go?to=http://b.example", "http://www.example.com/go?to=http://b.example"},
        {"mailto:someone@example.com", "http://mailto:someone@example.com"},
        {"ht tp://gap.example", "http://ht tp://gap.example"},
        {"网址://x", "http://网址://x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddressScheme::completed(c.typed), c.saved) << c.typed.toStdString();
}
