/*
 * Follows a QR payload from the text received to something that can be shown. The text is first
 * sorted into a data image, bare image bytes, an address or raw QR text, with the decoded bytes
 * kept beside it for the image kinds. Addresses must pass a check before they may be loaded, and
 * raw text is encoded into QR modules. To prove the encoding, a helper draws the modules as an
 * image and lets the ZXing library read them.
 */
#include "features/admin/data/models/qr_payload.h"

#include "core/printing/barcodes/barcode_blocks.h"
#include "support/png_bytes.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The modules drawn four pixels each with a quiet zone, read back by a QR reader: its text and level.
std::pair<QString, QString> qrReadBack(const QrModules& modules) {
    // Four light modules around the code is the margin the QR standard asks for. A side of 21
    // gives an image of (21 + 8) * 4 = 116 pixels.
    constexpr int scale = 4;
    constexpr int quiet = 4;
    QImage image((modules.side + 2 * quiet) * scale, (modules.side + 2 * quiet) * scale, QImage::Format_Grayscale8);
    // Starting from white means that the margin and the light modules need no drawing.
    image.fill(255);
    for (int row = 0; row < modules.side; ++row)
        for (int column = 0; column < modules.side; ++column)
            if (modules.isDark(row, column))
                for (int y = 0; y < scale; ++y)
                    for (int x = 0; x < scale; ++x)
                        image.setPixel((column + quiet) * scale + x, (row + quiet) * scale + y, qRgb(0, 0, 0));
    // The view points into the image's memory without copying it, so the image must outlive the
    // read. The row length is passed because QImage pads its rows to a multiple of four bytes,
    // which can be more than the width.
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                int(image.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view);
    return {QString::fromStdWString(result.text()), QString::fromStdWString(result.ecLevel())};
}

QString qrBase64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }

// The first bytes of a JPEG and of a WebP, enough for their signatures.
QByteArray qrJpegStart() { return QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(12, 'j'); }
// The length is given explicitly because the text holds zero bytes, where it would otherwise end.
QByteArray qrWebpStart() { return QByteArray("RIFF\x10\0\0\0WEBPVP8 ", 16); }

}  // namespace

TEST(QrPayloadTest, APayloadIsADataImageImageBytesAnAddressOrTheQrText) {
    const QByteArray png = pngBytes(Qt::black, QSize(4, 4));
    const QString pngBase64 = qrBase64(png);
    // The base64 of a plain text: a data address of it shows the error, the bare text is the QR's text.
    const QString textBase64 = qrBase64("not an image at all");
    struct Case {
        const char* name;
        QString payload;
        QrPayload::Kind kind;
        QByteArray bytes;
    };
    // A data address keeps its kind even when nothing usable can be decoded, and its bytes are
    // then empty. Bare base64 counts as an image just when the decoded bytes start like one;
    // otherwise the text itself is the QR content. Line breaks, spaces and missing padding inside
    // a data address do not stop the decoding.
    const Case cases[] = {
        {"blank", u"  \n "_s, QrPayload::Kind::none, {}},
        {"png data address", u"data:image/png;base64,"_s + pngBase64, QrPayload::Kind::dataImage, png},
        {"data address with breaks and no padding", u" data:image/png;base64,"_s + QString(pngBase64).remove(u'=').insert(8, u"\n "_s),
         QrPayload::Kind::dataImage, png},
        {"data address of text", u"data:image/png;base64,"_s + textBase64, QrPayload::Kind::dataImage, {}},
        {"data address without a comma", u"data:image/png"_s, QrPayload::Kind::dataImage, {}},
        {"bare png base64", pngBase64, QrPayload::Kind::imageBytes, png},
        {"bare jpeg base64", qrBase64(qrJpegStart()), QrPayload::Kind::imageBytes, qrJpegStart()},
        {"bare webp base64", qrBase64(qrWebpStart()), QrPayload::Kind::imageBytes, qrWebpStart()},
        {"bare base64 of text", textBase64, QrPayload::Kind::rawText, {}},
        {"https address", u" https://cdn.example/qr.png "_s, QrPayload::Kind::address, {}},
        {"gateway QR text", u"2@AbC/dEf+ghi==,XyZ123,QWErty=,1"_s, QrPayload::Kind::rawText, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QrPayload read = QrPayload::classify(c.payload);
        EXPECT_EQ(read.kind, c.kind);
        EXPECT_EQ(read.bytes, c.bytes);
        // Whatever the kind, the outer spaces are removed and the rest of the text is kept as
        // received.
        EXPECT_EQ(read.text, c.payload.trimmed());
    }
}

// Twelve bytes are needed because RIFF is shared by several formats: WebP and WAVE differ from the
// ninth byte on. A bare PNG signature has just 8.
TEST(QrPayloadTest, ImagesAreKnownByTheirFirstTwelveBytes) {
    EXPECT_TRUE(looksLikeImage(pngBytes(Qt::white, QSize(1, 1))));
    EXPECT_TRUE(looksLikeImage(qrJpegStart()));
    EXPECT_TRUE(looksLikeImage(qrWebpStart()));
    EXPECT_FALSE(looksLikeImage(QByteArray("\x89PNG\r\n\x1a\n", 8)));   // too short
    EXPECT_FALSE(looksLikeImage(QByteArray("RIFF\x10\0\0\0WAVEfmt ", 16)));
    // Text that is not base64 gives no value at all, so a caller can tell it from decoded bytes.
    EXPECT_EQ(decodeQrBytes(u"https://x.example/a.png"_s), std::nullopt);
    EXPECT_EQ(decodeQrBytes(u"%%%% not base64"_s), std::nullopt);
}

TEST(QrPayloadTest, OnlyHttpsAndLoopbackAddressesAreLoaded) {
    struct Case {
        const char* address;
        bool loaded;
    };
    // Plain http is accepted for the loopback host and refused elsewhere. The host must match as a
    // whole, so a name that merely begins with localhost is refused, as is https without a host.
    // The scheme must match fully too.
    const Case cases[] = {
        {"https://cdn.example/qr.png", true},    {"http://127.0.0.1:8080/qr.png", true},
        {"http://cdn.example/qr.png", false},    {"https:///qr.png", false},
        {"httpx://cdn.example/qr.png", false},   {"http://localhost.evil.example/qr", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isLoadableQrAddress(QString::fromLatin1(c.address)), c.loaded);
    }
}

TEST(QrPayloadTest, TheQrTextIsEncodedAtLevelMInTheSmallestVersion) {
    const std::optional<QrModules> small = qrModulesLevelM(u"hello"_s);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->side, 21);  // version 1 holds 14 bytes at level M
    // The modules are held as one flat list, with an entry for each row and column.
    EXPECT_EQ(small->dark.size(), 21 * 21);
    EXPECT_TRUE(small->isDark(0, 0));  // the finder pattern's corner
    // One character more than version 1 holds moves the text to version 2, whose side is 17 + 4 *
    // 2 = 25.
    EXPECT_EQ(qrModulesLevelM(QString(15, u'a'))->side, 25);
    const QString gatewayText = u"2@AbC/dEf+ghi==,XyZ123,QWErty=,1"_s;
    // A separate reader confirms both the text and the error correction level, which the side
    // alone could not show.
    EXPECT_EQ(qrReadBack(*qrModulesLevelM(gatewayText)), std::pair(gatewayText, u"M"_s));
    // Even the largest version, 40, holds 2331 bytes at level M, so 5000 give no code.
    EXPECT_EQ(qrModulesLevelM(QString(5000, u'a')), std::nullopt);
}
