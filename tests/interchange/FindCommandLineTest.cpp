/*
 * Exercises the `--find` command line of `ProgramCommandLine` against a temporary program folder
 * whose `DataFile` folder holds library files. The fixture writes two library files and one file
 * that is not a library file. Its `find` helper runs the command with the given words and captures
 * the status together with both output streams. The tests check the order of printed lines, the
 * tab-separated fields of each line, and the status codes 0, 1 and 2.
 */
#include "interchange/ProgramCommandLine.h"
#include "platform/TextFile.h"
#include "support/TempProgramFolder.h"

#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// An entry line with its visits: each visit lowers the countdown by one.
QString entry(QChar letter, const QString& name, const QString& address, int visits) {
    // The countdown column starts at 32767 and drops by the visit count, so 5 visits give
    // "932762", followed by the category letter, the name padded to 15 characters and the address.
    return QStringLiteral("9%1").arg(32767 - visits) + letter + name.leftJustified(15, u' ') +
           address;
}

// Two library files and one that is not a library file.
class FindCommandLine : public ::testing::Test {
protected:
    FindCommandLine() {
        // The head line gives the category count, and the category names follow it in order;
        // letter A selects 门户 and letter B selects 银行, as the expected lines show.
        program_.write(QStringLiteral("DataFile/常用.wf3"),
                       TextFile::encodeLines({
                           QStringLiteral(" 2 "),
                           QStringLiteral("门户"),
                           QStringLiteral("银行"),
                           entry(u'A', QStringLiteral("百度"), "http://www.baidu.com/", 5),
                           entry(u'A', QStringLiteral("新浪"), "http://www.sina.com.cn/", 2),
                           entry(u'B', QStringLiteral("工商银行"), "http://www.icbc.com.cn/", 9),
                           entry(u'B', QStringLiteral("建设银行"), "http://www.ccb.com/", 0),
                       }));
        program_.write(QStringLiteral("DataFile/b.wf3"),
                       TextFile::encodeLines({
                           QStringLiteral(" 1 "),
                           QStringLiteral("工具"),
                           entry(u'A', QStringLiteral("百度翻译"), "http://fanyi.baidu.com/", 20),
                       }));
        // Every run reports this file on the error stream and leaves it out, yet still ends with
        // status 0 when matches are found.
        program_.write(QStringLiteral("DataFile/坏.wf3"), "not a library file\r\n");
    }

    struct Run {
        int status = 0;
        QString out;
        QString err;
    };

    // Each call prepends the program name and `--find`, so the cases list only the search words
    // and any extra options.
    Run find(const QStringList& arguments) const {
        Run run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.status =
            ProgramCommandLine(program_.path())
                .run(QStringList{QStringLiteral("linkvane"), QStringLiteral("--find")} + arguments,
                     out, err);
        return run;
    }

    TempProgramFolder program_;
};

// Each expected line holds the file name without its folder, the category, the name, the address
// and the visits, separated by tabs.
const QString baidu = QStringLiteral("常用.wf3\t门户\t百度\thttp://www.baidu.com/\t5\n");
const QString sina = QStringLiteral("常用.wf3\t门户\t新浪\thttp://www.sina.com.cn/\t2\n");
const QString icbc = QStringLiteral("常用.wf3\t银行\t工商银行\thttp://www.icbc.com.cn/\t9\n");
const QString ccb = QStringLiteral("常用.wf3\t银行\t建设银行\thttp://www.ccb.com/\t0\n");
const QString fanyi = QStringLiteral("b.wf3\t工具\t百度翻译\thttp://fanyi.baidu.com/\t20\n");

// Lines best first: the kind of match before the visits, the visits before the file.
TEST_F(FindCommandLine, PrintsEveryMatchBestFirst) {
    // For "com" every entry matches alike, so the lines go by visits alone: 20, 9, 5, 2, 0.
    const struct {
        QStringList words;
        QString out;
    } cases[] = {
        {{QStringLiteral("gsyh")}, icbc},
        {{QStringLiteral("yinhang")}, icbc + ccb},
        {{QStringLiteral("bd")}, baidu + fanyi},    // the whole name before a part of one
        {{QStringLiteral("百度")}, baidu + fanyi},  // equal to the name, then its start
        {{QStringLiteral("baidu")}, baidu + fanyi}, // pinyin of 百度 before fanyi.baidu.com
        {{QStringLiteral("sina"), QStringLiteral("cn")}, sina}, // every word must match
        {{QStringLiteral("ＢＤ")}, baidu + fanyi},              // full-width and upper case fold
        {{QStringLiteral("com")}, fanyi + icbc + baidu + sina + ccb},
    };
    for (const auto& c : cases) {
        const Run run = find(c.words);
        EXPECT_EQ(run.status, 0) << c.words.join(' ').toStdString();
        EXPECT_EQ(run.out, c.out) << c.words.join(' ').toStdString();
        // The warning names the bad file by its full path, as `program_.file` gives it.
        EXPECT_EQ(run.err, QStringLiteral("linkvane: %1 is not a library file; left out\n")
                               .arg(program_.file(QStringLiteral("DataFile/坏.wf3"))));
    }
}

// Status 1 means the search found nothing, and status 2 means a usage error.
TEST_F(FindCommandLine, NothingFoundAndUsageErrorsSayItInTheStatus) {
    const Run nothing = find({QStringLiteral("zzzz")});
    EXPECT_EQ(nothing.status, 1);
    EXPECT_TRUE(nothing.out.isEmpty());

    // A usage error here is a missing word, a blank word, or `--find` combined with `--into` or
    // `--export`.
    const QList<QStringList> usageErrors = {
        {},
        {QStringLiteral("  ")},
        {QStringLiteral("bd"), QStringLiteral("--into"), QStringLiteral("a")},
        {QStringLiteral("bd"), QStringLiteral("--export"), QStringLiteral("a")},
    };
    for (const QStringList& arguments : usageErrors) {
        const Run run = find(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("linkvane: "))) << run.err.toStdString();
    }
}

// Entries found alike go by library file name, as the find index orders them, whatever order
// the folder lists the files in (upper case before lower, then the file order).
TEST(FindCommandLineFolder, EntriesFoundAlikeGoByFileNameThenFileOrder) {
    const TempProgramFolder program;
    const auto file = [](const QStringList& entries) {
        return TextFile::encodeLines(QStringList{QStringLiteral(" 1 "), QStringLiteral("门户")} +
                                     entries);
    };
    const QString first = entry(u'A', QStringLiteral("百度"), "http://1.cn/", 5);
    const QString second = entry(u'A', QStringLiteral("百度"), "http://2.cn/", 5);
    // The two files list the same pair of entries in opposite orders. The expected output
    // therefore shows each file keeping its own order, with B.wf3 placed before a.wf3.
    program.write(QStringLiteral("DataFile/a.wf3"), file({second, first}));
    program.write(QStringLiteral("DataFile/B.wf3"), file({first, second}));
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    EXPECT_EQ(
        ProgramCommandLine(program.path())
            .run({QStringLiteral("linkvane"), QStringLiteral("--find"), QStringLiteral("百度")},
                 outStream, errStream),
        0);
    EXPECT_EQ(out, QStringLiteral("B.wf3\t门户\t百度\thttp://1.cn/\t5\n"
                                  "B.wf3\t门户\t百度\thttp://2.cn/\t5\n"
                                  "a.wf3\t门户\t百度\thttp://2.cn/\t5\n"
                                  "a.wf3\t门户\t百度\thttp://1.cn/\t5\n"));
    EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
}

TEST(FindCommandLineFolder, ADataFileThatCannotBeReadIsStatus2) {
    const TempProgramFolder program;
    // A plain file where the `DataFile` folder should be makes the folder unreadable, which gives
    // status 2 and a message naming that path.
    program.write(QStringLiteral("DataFile"), "a file where the folder should be");
    QString out;
    QString errors;
    QTextStream outStream(&out);
    QTextStream errStream(&errors);
    EXPECT_EQ(ProgramCommandLine(program.path())
                  .run({QStringLiteral("linkvane"), QStringLiteral("--find"), QStringLiteral("bd")},
                       outStream, errStream),
              2);
    EXPECT_EQ(errors,
              QStringLiteral("linkvane: %1 cannot be read\n").arg(program.file("DataFile")));
}

} // namespace
