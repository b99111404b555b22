// The type an attachment's first bytes show: any bytes give one of the known image types or none, and a
// type is only named for bytes that begin as that type does.
#include "core/services/image_picker.h"
#include "fuzz_check.h"

#include <QtCore/QByteArray>

using namespace tarvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString type = imageContentTypeOf(bytes);
    fuzz::require(type.isEmpty() || type == u"image/jpeg"_s || type == u"image/png"_s || type == u"image/webp"_s ||
                      type == u"image/gif"_s,
                  "a known type or none");
    if (type == u"image/webp"_s) fuzz::require(bytes.size() >= 12 && bytes.mid(8, 4) == "WEBP", "a WebP says so");
    if (type == u"image/jpeg"_s) fuzz::require(bytes.size() >= 3 && uchar(bytes[0]) == 0xFF, "a JPEG starts so");
    return 0;
}
