// Find-as-you-type over 100 generated library files of 32767 entries (3.3 M entries), each
// query beside a plain scan of the same folded names and addresses, in the same run:
//   build the index of the folder         reported beside reading the files' bytes
//   index memory                          against the files' bytes
//   each query of the typed sequence      against memmem over every folded name and address
//   linkvane --find on ten of the files   against iconv -f GBK -t UTF-8 | grep -i -c on them
#include "GeneratedLibrary.h"
#include "RatioReporter.h"
#include "find/FindIndex.h"
#include "find/Folding.h"
#include "library/DataFolder.h"
#include "library/EntryLine.h"
#include "library/LibraryFile.h"
#include "platform/Codec.h"
#include "platform/TextFile.h"
#include "support/PortableCopy.h"
#include "support/TempProgramFolder.h"
#include "support/VisitedEntryLine.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The folder's and a file's limits, so the bench measures the largest library a folder can hold;
// resultLimit caps each query's results and matches the rows' "best 500".
constexpr int fileCount = DataFolder::maxLibraryFiles;
constexpr int entriesPerFile = LibraryFile::maxEntries;
constexpr int resultLimit = 500;

// Words of Chinese site names, polyphones among them (银行, 重庆, 长城, 音乐, 行业, 朝阳).
const char16_t* const siteWords[] = {
    u"百度",   u"新浪",     u"网易",     u"搜狐",     u"腾讯",     u"淘宝",     u"京东",
    u"天猫",   u"工商银行", u"建设银行", u"农业银行", u"中国银行", u"招商银行", u"交通银行",
    u"银行",   u"中国",     u"人民",     u"新华",     u"重庆",     u"长城",     u"音乐",
    u"论坛",   u"视频",     u"新闻",     u"游戏",     u"电影",     u"小说",     u"地图",
    u"邮箱",   u"天气",     u"体育",     u"财经",     u"汽车",     u"房产",     u"教育",
    u"旅游",   u"购物",     u"微博",     u"知乎",     u"豆瓣",     u"百科",     u"贴吧",
    u"空间",   u"博客",     u"商城",     u"下载",     u"软件",     u"电脑",     u"手机",
    u"数码",   u"健康",     u"美食",     u"招聘",     u"考试",     u"学习",     u"大学",
    u"图书馆", u"医院",     u"政府",     u"公司",     u"工作室",   u"行业",     u"长沙",
    u"朝阳",   u"传奇",     u"单车",     u"调查",     u"都市",     u"还款",     u"觉醒",
    u"乐园",   u"快乐",     u"北京",     u"上海",     u"广州",     u"深圳",     u"杭州",
    u"南京",   u"武汉",     u"成都",     u"西安",     u"天津",     u"苏州",     u"青岛",
    u"厦门",   u"大连",     u"沈阳",     u"联通",     u"移动",     u"电信",     u"携程",
    u"去哪儿", u"美团",     u"大众点评", u"饿了么",   u"支付宝",   u"优酷",     u"爱奇艺",
    u"土豆",   u"迅雷",     u"金山",     u"瑞星",     u"卡巴斯基", u"360",      u"搜狗",
    u"凤凰",   u"环球",     u"参考",     u"人才",     u"求职",     u"证券",     u"基金",
    u"股票",   u"保险",     u"彩票",     u"足球",     u"篮球",     u"动漫",     u"漫画",
    u"壁纸",   u"图片",     u"摄影",     u"设计",     u"编程",     u"开发",     u"技术",
    u"社区",   u"家园",     u"之家",     u"联盟",     u"俱乐部",   u"频道",     u"在线",
    u"免费",   u"官方",
};
// Chosen only for one name in ten, as its first word.
const char16_t* const latinWords[] = {u"QQ",     u"sina",  u"MSN",   u"Google", u"IT",   u"CCTV",
                                      u"hao123", u"51job", u"Yahoo", u"ZOL",    u"CSDN", u"TOM"};
// The four empty endings come last, so with pick's skew about one name in five, those with u of at
// least sqrt(7/11), gets no ending.
const char16_t* const endings[] = {u"网",   u"官网", u"首页", u"吧", u"频道", u"论坛",
                                   u"中心", u"",     u"",     u"",   u""};
const char* const domains[] = {
    "baidu.com",   "sina.com.cn",  "163.com",         "sohu.com",        "qq.com",
    "taobao.com",  "jd.com",       "tmall.com",       "icbc.com.cn",     "ccb.com",
    "abchina.com", "boc.cn",       "cmbchina.com",    "xinhuanet.com",   "people.com.cn",
    "cq.gov.cn",   "weibo.com",    "zhihu.com",       "douban.com",      "ctrip.com",
    "qunar.com",   "meituan.com",  "youku.com",       "iqiyi.com",       "xunlei.com",
    "ifeng.com",   "huanqiu.com",  "zhaopin.com",     "51job.com",       "eastmoney.com",
    "csdn.net",    "zol.com.cn",   "pconline.com.cn", "autohome.com.cn", "hupu.com",
    "tom.com",     "cctv.com",     "hao123.com",      "gov.cn",          "edu.cn",
    "example.cn",  "dianping.com",
};
const char* const hosts[] = {"www",   "news", "bbs",    "blog",    "mail", "map",
                             "music", "v",    "sports", "finance", "auto", "house",
                             "tech",  "game", "book",   "tieba"};
const char* const paths[] = {"news",    "article", "forum", "thread", "list",    "detail", "item",
                             "channel", "html",    "p",     "topic",  "subject", "show",   "view"};

// Squaring a uniform u in [0, 1) keeps the index below n and makes it fall under k with
// probability sqrt(k/n); of the 16 hosts, the first four are picked half the time.
template <typename T, size_t n> const T& pick(std::mt19937& random, const T (&list)[n]) {
    // Earlier words are more common, as they are in real libraries.
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    return list[size_t(u * u * n)];
}

// kind 0 gives a Latin word and one site word, kinds 1 to 3 one site word, and kinds 4 to 9 two;
// an ending follows, and the name is cut to EntryLine::nameWidth.
QString siteName(std::mt19937& random) {
    QString name;
    const unsigned kind = random() % 10;
    if (kind == 0)
        name = QString::fromUtf16(pick(random, latinWords));
    if (kind < 6 || name.isEmpty())
        name += QString::fromUtf16(pick(random, siteWords));
    if (kind >= 4)
        name += QString::fromUtf16(pick(random, siteWords));
    name += QString::fromUtf16(pick(random, endings));
    return name.left(EntryLine::nameWidth);
}

QString address(std::mt19937& random) {
    // Three in four addresses use http, the rest https.
    std::string a = random() % 4 ? "http://" : "https://";
    a += pick(random, hosts);
    a += '.';
    a += pick(random, domains);
    a += '/';
    // Four in five get a path of a word, two numbers and .html or .shtml; the rest end at the
    // host's slash.
    if (random() % 5) {
        a += pick(random, paths);
        a += '/' + std::to_string(2000 + random() % 25) + '/' + std::to_string(random() % 100000);
        a += random() % 2 ? ".html" : ".shtml";
    }
    // One in six, whether or not it has a path, gets an id query.
    if (random() % 6 == 0)
        a += "?id=" + std::to_string(random() % 1000000);
    return QString::fromStdString(a);
}

// Most entries are seldom visited, a few often.
int visits(std::mt19937& random) {
    // u to the fourth power times 5000 gives 0 to 4999; half of all entries, those with u below
    // 0.5, get at most 312 visits.
    const double u = std::uniform_real_distribution<double>(0, 1)(random);
    return int(u * u * u * u * 5000);
}

// The program folder with the 100 library files, and the folded names and addresses of all
// their entries in UTF-8 for the plain scan.
class BenchFolder {
public:
    BenchFolder() {
        // A fixed seed, so every run writes the same files and both find and scan see the same
        // text.
        std::mt19937 random(936);
        QDir().mkpath(dir_.path() + QStringLiteral("/DataFile"));
        for (int f = 0; f < fileCount; ++f) {
            QStringList lines{LibraryFile::countLine(generatedCategories)};
            for (int k = 1; k <= generatedCategories; ++k)
                lines << generatedCategoryName(k);
            for (int e = 0; e < entriesPerFile; ++e) {
                const QString name = siteName(random);
                const QString url = address(random);
                const QChar letter(u'A' + int(random() % generatedCategories));
                lines << visitedEntryLine(visits(random), letter, name, url);
                // Each entry adds its name and then its address, which keeps starts_ in pairs in
                // file order.
                addFolded(name);
                addFolded(url);
            }
            // fileBytes_ sums the encoded files; it becomes the MB counter of BM_ReadFiles, the
            // baseline of the memory row.
            const QByteArray bytes = TextFile::encodeLines(lines);
            fileBytes_ += bytes.size();
            // Zero-padded to three digits: file 7 is 007.wf3 and file 42 is 042.wf3.
            writeBenchFile(folder().filePath(QStringLiteral("%1.wf3").arg(f, 3, 10, QChar(u'0'))),
                           bytes);
        }
        // The end offset bounds the last address; starts_ then holds two offsets per entry plus
        // one.
        starts_.push_back(folded_.size());
    }

    DataFolder folder() const { return DataFolder(dir_.path()); }
    qint64 fileBytes() const { return fileBytes_; }

    // The entries whose folded name or address holds the word.
    size_t scan(const std::string& word) const {
        size_t found = 0;
        // Steps one entry at a time; i + 1 < size stops before the end offset, and starts_[i + 2]
        // is the next name's start or the end. An entry that matches in both its name and its
        // address counts once.
        for (size_t i = 0; i + 1 < starts_.size(); i += 2) {
            const char* name = folded_.data() + starts_[i];
            const char* url = folded_.data() + starts_[i + 1];
            if (memmem(name, starts_[i + 1] - starts_[i], word.data(), word.size()) ||
                memmem(url, starts_[i + 2] - starts_[i + 1], word.data(), word.size()))
                ++found;
        }
        return found;
    }

private:
    void addFolded(const QString& text) {
        // The offset is recorded before appending, so it marks where this text starts.
        starts_.push_back(folded_.size());
        folded_ += Folding::fold(text).toStdString();
    }

    QTemporaryDir dir_;
    qint64 fileBytes_ = 0;
    std::string folded_;
    std::vector<size_t> starts_; // name, address, name, ... and the end
};

// A function-local static, generated on the first call and shared by every benchmark in the
// process.
BenchFolder& benchFolder() {
    static BenchFolder instance;
    return instance;
}

// Built once, on the first query benchmark's call before its loop, so later queries reuse it
// untimed.
const FindIndex& index() {
    static const FindIndex instance = FindIndex::ofFolder(benchFolder().folder());
    return instance;
}

// The typed sequence: each a keystroke or a paste of a user looking for a site.
struct Typed {
    const char* benchmark;
    const char16_t* text;
};
// Prefixes typed in order, a Chinese name, a pasted domain, and wikipedia, which appears in none
// of the word, host, domain or path lists above.
const Typed typedSequence[] = {
    {"b", u"b"},
    {"bd", u"bd"},
    {"baidu", u"baidu"},
    {"sina", u"新浪"},
    {"sina.com", u"sina.com"},
    {"yh", u"yh"},
    {"wikipedia", u"wikipedia"},
};

// Reads every library file's bytes each round; this is the baseline the index build is reported
// against.
void BM_ReadFiles(benchmark::State& state) {
    const DataFolder folder = benchFolder().folder();
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& name : folder.libraryFileNames())
            bytes += TextFile::readBytes(folder.filePath(name))->size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["MB"] = double(benchFolder().fileBytes()) / (1 << 20);
}

void BM_BuildIndex(benchmark::State& state) {
    // Generates the files before the timed loop, so the build rounds do not pay for it.
    benchFolder();
    for (auto _ : state) {
        const FindIndex built = FindIndex::ofFolder(benchFolder().folder());
        // The counters come from the index built in the last round; MB is set against the file
        // bytes in main.
        state.counters["MB"] = double(built.memoryBytes()) / (1 << 20);
        state.counters["entries"] = double(built.entryCount());
    }
}

void findTyped(benchmark::State& state, const char16_t* text) {
    const FindIndex& built = index();
    const QString typed = QString::fromUtf16(text);
    size_t results = 0;
    for (auto _ : state)
        results = built.find(typed, resultLimit)->results.size();
    state.counters["results"] = double(results);
}

void scanTyped(benchmark::State& state, const char16_t* text) {
    // The query is folded the same way as the stored text, so the scan compares like with like.
    const std::string word = Folding::fold(QString::fromUtf16(text)).toStdString();
    size_t found = 0;
    for (auto _ : state)
        found = benchFolder().scan(word);
    state.counters["found"] = double(found);
}

// A portable program folder holding the first ten library files of the bench folder.
class CommandFolder {
public:
    static constexpr int files = 10;

    CommandFolder() {
        folder_.write(QStringLiteral("Options.ini"), "[System]\r\nSkinPath=a\r\n");
        const DataFolder source = benchFolder().folder();
        // The first ten names of the folder's listing; paths_ holds where the copies went, for the
        // iconv and grep baseline.
        const QStringList names = source.libraryFileNames().first(files);
        for (const QString& name : names) {
            folder_.write(QStringLiteral("DataFile/") + name,
                          *TextFile::readBytes(source.filePath(name)));
            paths_.append(folder_.file(QStringLiteral("DataFile/") + name));
        }
    }
    const QString& program() const { return program_.path(); }
    const QStringList& paths() const { return paths_; }

private:
    TempProgramFolder folder_;
    // Declared after folder_, so it is built from a folder that already exists.
    PortableCopy program_{folder_};
    QStringList paths_;
};

CommandFolder& commandFolder() {
    static CommandFolder instance;
    return instance;
}

// Runs program on arguments with its output thrown away; its exit status.
int runQuietly(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Output goes to the null device, so writing results to a console is not part of the time.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setProcessEnvironment(PortableCopy::environment());
    process.start(program, arguments);
    process.waitForFinished(-1);
    // A crashed process gives -1 rather than its exit code.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Words for the command line: one found by pinyin and in addresses, one in Chinese.
const char16_t* const commandWords[] = {u"baidu", u"新浪"};

void findCommand(benchmark::State& state, const char16_t* word) {
    const CommandFolder& folder = commandFolder();
    for (auto _ : state) {
        // A non-zero exit marks the benchmark as errored, so its row reads not measured.
        if (runQuietly(folder.program(), {QStringLiteral("--find"), QString::fromUtf16(word)}) != 0)
            state.SkipWithError("linkvane --find found nothing or failed");
    }
}

void iconvGrep(benchmark::State& state, const char16_t* word) {
    const CommandFolder& folder = commandFolder();
    // "sh" becomes $0 and the file paths $1 onwards, so "$@" passes every path to iconv as its own
    // argument; -- stops grep from reading the word as an option, and -c counts matching lines.
    const QStringList arguments =
        QStringList{QStringLiteral("-c"),
                    QStringLiteral("iconv -f GBK -t UTF-8 \"$@\" | grep -i -c -- ") +
                        QString::fromUtf16(word),
                    QStringLiteral("sh")} +
        folder.paths();
    for (auto _ : state) {
        if (runQuietly(QStringLiteral("/bin/sh"), arguments) != 0)
            state.SkipWithError("iconv | grep found nothing or failed");
    }
}

// These names must match the ones main looks up for each row.
std::string findName(const Typed& t) {
    return std::string("BM_Find_") + t.benchmark;
}
std::string scanName(const Typed& t) {
    return std::string("BM_Scan_") + t.benchmark;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_ReadFiles", BM_ReadFiles)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    // One build per repetition, since each build indexes every entry of every file.
    benchmark::RegisterBenchmark("BM_BuildIndex", BM_BuildIndex)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
    // Each typed query gets a find and a scan benchmark under matching suffixes, so main can pair
    // them.
    for (const Typed& t : typedSequence) {
        benchmark::RegisterBenchmark(findName(t).c_str(), findTyped, t.text)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(scanName(t).c_str(), scanTyped, t.text)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    for (const char16_t* word : commandWords) {
        // The word as UTF-8, so the Chinese word's benchmark name holds its characters; the first
        // is BM_FindCommand_baidu.
        const std::string name = QString::fromUtf16(word).toStdString();
        benchmark::RegisterBenchmark(("BM_FindCommand_" + name).c_str(), findCommand, word)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("BM_IconvGrep_" + name).c_str(), iconvGrep, word)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    }
    return runWithRatios(argc, argv, [](const RatioReporter& reporter) {
        reporter.printTime("find index of 100 files x 32767 entries, build", "BM_BuildIndex");
        // A target of 0 only reports how the build time compares with reading the bytes.
        reporter.printTimeRatio("find index build", "BM_BuildIndex", "reading the files' bytes",
                                "BM_ReadFiles", 0);
        // Index memory from BM_BuildIndex is set against the generated files' size in
        // BM_ReadFiles's MB counter; the row is met at 1.5 times or less.
        reporter.printCounterRatio("find index memory", "MB", "MB", "BM_BuildIndex",
                                   "library files' bytes", "BM_ReadFiles", 1.5);
        for (const Typed& t : typedSequence) {
            const std::string what = std::string("find '") +
                                     QString::fromUtf16(t.text).toStdString() +
                                     "', best 500 of 3.3 M entries";
            // Each query must take at most a tenth of the plain scan's time.
            reporter.printTimeRatio(what.c_str(), findName(t), "plain scan of folded text",
                                    scanName(t), 0.1);
        }
        for (const char16_t* word : commandWords) {
            const std::string name = QString::fromUtf16(word).toStdString();
            const std::string what = "linkvane --find " + name + ", 10 files";
            // The command must be no slower than iconv piped into grep over the same ten files.
            reporter.printTimeRatio(what.c_str(), "BM_FindCommand_" + name,
                                    "iconv -f GBK -t UTF-8 | grep -i -c", "BM_IconvGrep_" + name,
                                    1.0);
        }
    });
}
