// The INI scan over any text: the first line names the section, the second the key.
#include "FuzzCheck.h"
#include "config/IniFile.h"
#include "platform/Codec.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString input = Codec::decode(QByteArrayView(data, qsizetype(size)));
    const qsizetype first = input.indexOf(u'\n');
    const qsizetype second = first < 0 ? -1 : input.indexOf(u'\n', first + 1);
    if (second < 0)
        return 0;
    const QStringView all(input);
    const auto value = IniFile::scan(all.mid(second + 1), all.first(first),
                                     all.mid(first + 1, second - first - 1));
    FUZZ_CHECK(!value || value->size() <= all.size());
    return 0;
}
