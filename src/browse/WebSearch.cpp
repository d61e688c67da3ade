#include "WebSearch.h"

#include "browse/DefaultBrowser.h"
#include "config/Options.h"
#include "platform/Codec.h"

#include <QByteArray>
#include <optional>

namespace {

// A character GBK has no code for goes as a numeric character reference ("&#128512;"), as
// browsers send it in a GBK form.
QByteArray gbkBytes(QStringView words) {
    QByteArray bytes;
    for (qsizetype i = 0; i < words.size();) {
        const bool pair =
            words[i].isHighSurrogate() && i + 1 < words.size() && words[i + 1].isLowSurrogate();
        const QStringView character = words.sliced(i, pair ? 2 : 1);
        const char32_t point =
            pair ? QChar::surrogateToUcs4(words[i], words[i + 1]) : words[i].unicode();
        i += character.size();
        if (const std::optional<QByteArray> code = Codec::encodeExactly(character))
            bytes += *code;
        else
            bytes += "&#" + QByteArray::number(uint(point)) + ';';
    }
    return bytes;
}

// Search words go as the value of a query parameter: every character but the unreserved ASCII
// ones percent-encoded, so that "&", "#", "+", "%" and spaces stay part of the words instead
// of changing the address around them. The engines of Chinese portals read their query in
// GBK; Google's template carries UTF-8.
QString inGbk(const QString& words) {
    return QString::fromLatin1(gbkBytes(words).toPercentEncoding());
}

QString inUtf8(const QString& words) {
    return QString::fromLatin1(words.toUtf8().toPercentEncoding());
}

QString netEase(const WebHosts& hosts, const QString& number, const QString& words) {
    return QStringLiteral("http://") + hosts.netEaseHost +
           QStringLiteral("/process4.jsp?ID=corvex&NO=") + number +
           QStringLiteral("&searchurl=http%3A%2F%2F") + hosts.netEasePageHost +
           QStringLiteral("%2Fpsearch.php&q=") + inGbk(words);
}

} // namespace

const QStringList& WebSearch::engines() {
    static const QStringList names = {QStringLiteral("网易搜索"), QStringLiteral("百度搜索"),
                                      QStringLiteral("3721搜索"), QStringLiteral("新浪搜索"),
                                      QStringLiteral("Google")};
    return names;
}

WebSearch::WebSearch(const WebHosts& hosts, DefaultBrowser& browser)
    : hosts_(hosts), browser_(browser) {}

void WebSearch::search(const QString& engine, const QString& words) const {
    for (const QString& address : addresses(hosts_, engine, words))
        browser_.open(address);
}

QStringList WebSearch::addresses(const WebHosts& hosts, const QString& engine,
                                 const QString& words) {
    switch (engines().indexOf(engine)) {
    case 0:
        return {netEase(hosts, QStringLiteral("19919"), words)};
    case 1:
        return {QStringLiteral("http://") + hosts.baiduHost +
                QStringLiteral("/s?tn=corvex&ct=&lm=&z=&rn=&word=") + inGbk(words) +
                QStringLiteral("&_si.x=16&_si.y=5")};
    case 2:
        return {QStringLiteral("http://") + hosts.host3721 +
                QStringLiteral("/search_result.htm?name=") + inGbk(words) +
                QStringLiteral("&oid=5342855732&e=") + hosts.token3721 +
                QStringLiteral("&pid=S_corvex_143752&fw=union")};
    case 3:
        return {QStringLiteral("http://") + hosts.sinaHost +
                QStringLiteral("/cgi-bin/search/searchpfp.cgi?_pid=33725&_searchkey=") +
                inGbk(words) + QStringLiteral("&fromlianmeng")};
    case 4:
        return {QStringLiteral("http://") + hosts.googleHost +
                    QStringLiteral("/search?hl=zh-CN&q=") + inUtf8(words) +
                    QStringLiteral("&btnG=Google%E6%90%9C%E7%B4%A2&lr="),
                netEase(hosts, QStringLiteral("0"), words)};
    default:
        return {};
    }
}
