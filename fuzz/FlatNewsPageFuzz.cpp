// Flattening a news page: whatever the bytes, the result is well-formed and within its bounds.
#include "FuzzCheck.h"
#include "news/FlatNewsPage.h"

#include <QStringList>
#include <cstdint>

namespace {

// Walks the flat HTML: every tag closes an open one or opens one within the depth bound, all
// are closed at the end, and the elements and text stay within their bounds.
void checkBounded(const QString& flat) {
    QStringList open;
    int elements = 0;
    qsizetype text = 0;
    for (qsizetype i = 0; i < flat.size();) {
        if (flat[i] == u'<') {
            const qsizetype end = flat.indexOf(u'>', i);
            FUZZ_CHECK(end > i);
            const QString tag = flat.mid(i + 1, end - i - 1);
            i = end + 1;
            if (tag.startsWith(u'/')) {
                FUZZ_CHECK(!open.isEmpty() && open.takeLast() == tag.mid(1));
                continue;
            }
            ++elements;
            if (tag != u"br")
                open << tag.section(u' ', 0, 0);
            FUZZ_CHECK(open.size() <= FlatNewsPage::depthLimit);
        } else {
            if (flat[i] == u'&')
                i = flat.indexOf(u';', i);
            FUZZ_CHECK(i >= 0);
            ++text;
            ++i;
        }
    }
    FUZZ_CHECK(open.isEmpty());
    FUZZ_CHECK(elements <= FlatNewsPage::elementLimit);
    // Text characters, each possibly a surrogate pair, and the breaks put into long words.
    FUZZ_CHECK(text <=
               2 * FlatNewsPage::textLimit + FlatNewsPage::textLimit / FlatNewsPage::wordLimit + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    checkBounded(
        FlatNewsPage::fromBody(body, QUrl(QStringLiteral("http://news.example/new/1.htm"))));
    return 0;
}
