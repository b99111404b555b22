#pragma once

// The barcode module's C entry: the app opens the module, and ZXing with it, when the first barcode is
// drawn, so the start-up does not load them.

#if defined(_WIN32)
#  define TARVO_BARCODE_EXPORT __declspec(dllexport)
#else
#  define TARVO_BARCODE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
// What the dark modules of a symbol are handed to: `width` by `height`, row after row, one byte each
// (1 dark, 0 light); valid only during the call.
using TarvoBarcodeSink = void (*)(void* context, int width, int height, const unsigned char* modules);

enum TarvoBarcodeFormat { tarvoCode128 = 0, tarvoQrCode = 1 };

// Encodes `length` UTF-16 code units of `text` in `format`, without a margin, with the error correction
// `eccLevel` (negative: the symbology's own) and, for `oneRow`, only its first row, and hands the modules
// to `sink`. False, and nothing handed, when the symbology cannot carry the text.
TARVO_BARCODE_EXPORT bool tarvo_barcode_modules(int format, const char16_t* text, int length, int eccLevel,
                                                bool oneRow, TarvoBarcodeSink sink, void* context);
}
