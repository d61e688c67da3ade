// Any bytes decode and encode back to themselves.
#include "FuzzCheck.h"
#include "platform/Codec.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = Codec::decode(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    FUZZ_CHECK(Codec::encode(text) == bytes);
    return 0;
}
