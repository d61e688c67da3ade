// Titles of fetched pages: whatever the bytes and the charset, the title is one line with
// its white space collapsed, and a page that declares no charset reads as UTF-8 does.
#include "FuzzCheck.h"
#include "quicksave/TitleFetcher.h"

#include <cstdint>

namespace {

bool isCollapsed(QChar character) {
    return QStringView(u" \t\n\f\r\u00a0").contains(character);
}

void checkCollapsed(const QString& title) {
    if (title.isEmpty())
        return;
    FUZZ_CHECK(!isCollapsed(title.front()) && !isCollapsed(title.back()));
    for (qsizetype i = 0; i < title.size(); ++i) {
        FUZZ_CHECK(!QStringView(u"\t\n\f\r\u00a0").contains(title[i]));
        FUZZ_CHECK(i == 0 || title[i] != u' ' || title[i - 1] != u' ');
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView page(data, qsizetype(size));
    const QString undeclared = PageTitle::of(page, "");
    checkCollapsed(undeclared);
    for (const char* contentType :
         {"text/html; charset=utf-8", "text/html; charset=gbk", "text/html; charset=big5"})
        checkCollapsed(PageTitle::of(page, contentType));
    if (!page.toByteArray().toLower().contains("charset"))
        FUZZ_CHECK(PageTitle::of(page, "text/html; charset=utf-8") == undeclared);
    return 0;
}
