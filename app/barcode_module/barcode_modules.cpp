/*
 * Encodes text as a QR code or Code 128 symbol with ZXing and hands the result to a callback. The
 * UTF-16 input is first widened to the string type the writer takes, then the bit matrix is copied
 * row by row into one buffer, which lives only until the callback returns.
 */
#include "barcode_modules.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <exception>
#include <string>
#include <vector>

namespace {

// The text as wide characters: UTF-16 pairs joined where wchar_t holds a whole code point.
std::wstring wideText(const char16_t* text, int length) {
    std::wstring wide;
    wide.reserve(std::size_t(length));
    for (int i = 0; i < length; ++i) {
        const char32_t unit = text[i];
        // The bound is checked before the next unit is read, so a lone surrogate, even at the very
        // end, is passed on as it is.
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < length && text[i + 1] >= 0xDC00 &&
                          text[i + 1] < 0xE000;
        if (sizeof(wchar_t) == 4 && pair) {
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            wide.push_back(wchar_t(0x10000 + ((unit - 0xD800) << 10) + (char32_t(text[i + 1]) - 0xDC00)));
            ++i;
        } else {
            wide.push_back(wchar_t(unit));
        }
    }
    return wide;
}

}  // namespace

bool tarvo_barcode_modules(int format, const char16_t* text, int length, int eccLevel, bool oneRow,
                           TarvoBarcodeSink sink, void* context) {
    if (!text || length < 0 || !sink) return false;
    try {
        // Every format value other than tarvoQrCode is encoded as Code 128.
        ZXing::MultiFormatWriter writer(format == tarvoQrCode ? ZXing::BarcodeFormat::QRCode
                                                              : ZXing::BarcodeFormat::Code128);
        writer.setMargin(0);
        if (eccLevel >= 0) writer.setEccLevel(eccLevel);
        const ZXing::BitMatrix matrix = writer.encode(wideText(text, length), 0, oneRow ? 1 : 0);
        const int width = matrix.width();
        const int height = oneRow ? 1 : matrix.height();
        if (width <= 0 || height <= 0) return false;
        std::vector<unsigned char> modules(std::size_t(width) * std::size_t(height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) modules[std::size_t(y) * std::size_t(width) + std::size_t(x)] = matrix.get(x, y);
        sink(context, width, height, modules.data());
        return true;
    } catch (const std::exception&) {
        return false;  // the writer refuses text the symbology cannot carry
    }
}
