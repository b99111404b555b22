#include "core/printing/barcodes/barcode_blocks.h"

#include "barcode_module/barcode_modules.h"
#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/theme/app_palette.h"
#include "core/utils/app_library_folder.h"
#include "core/utils/late_bound_library.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// The dark modules of a symbol as runs along its rows, in module units: one rectangle per run, so a
// bar is one element whatever its width. Drawn as rectangles, a PDF writes each run as one short
// operator, where a path takes five.
struct BarcodeRuns {
    int width = 0;
    int height = 0;
    QList<QRectF> rects;
};

// ZXing comes with the barcode module beside the application library, opened at the first barcode; a
// missing module is a StateError, so a document cannot come out without the bars it should carry.
struct BarcodeModule {
    LateBoundLibrary library{QDir(appLibraryFolder()).filePath(u"tarvo_barcodes"_s).toUtf8().constData()};
    TARVO_LATE_BOUND(tarvo_barcode_modules);
};

const BarcodeModule& barcodeModule() {
    static const BarcodeModule module;  // documents are built on several threads: made once
    return module;
}

std::optional<BarcodeRuns> barcodeRuns(TarvoBarcodeFormat format, const QString& content, int eccLevel, bool oneRow) {
    std::optional<BarcodeRuns> runs;
    const auto collect = [](void* context, int width, int height, const unsigned char* modules) {
        auto& found = *static_cast<std::optional<BarcodeRuns>*>(context);
        found = BarcodeRuns{width, height, {}};
        for (int y = 0; y < height; ++y) {
            const unsigned char* row = modules + qsizetype(y) * width;
            for (int x = 0; x < width;) {
                if (!row[x]) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < width && row[x]) ++x;
                found->rects.append(QRectF(start, y, x - start, 1));
            }
        }
    };
    if (!barcodeModule().tarvo_barcode_modules(format, reinterpret_cast<const char16_t*>(content.utf16()),
                                               int(content.size()), eccLevel, oneRow, collect, &runs))
        return std::nullopt;  // the symbology cannot carry the text
    return runs;
}

void paintRuns(QPainter& painter, const BarcodeRuns& runs, const QRectF& box) {
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / runs.width, box.height() / runs.height);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppPalette::black));
    painter.drawRects(runs.rects);
    painter.restore();
}

bool printableAscii(const QString& content) {
    if (content.isEmpty()) return false;
    for (QChar c : content)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// ZXing's writer takes levels 0 to 8 and gives its QR writer one less, halved: 3 is level M.
constexpr int qrLevelM = 3;

}  // namespace

pdf::BlockPtr code128Block(const QString& content, QSizeF size, std::optional<pdf::TextStyle> caption) {
    if (!printableAscii(content)) return nullptr;
    auto runs = barcodeRuns(tarvoCode128, content, -1, true);
    if (!runs) return nullptr;
    if (!caption) {
        return pdf::painted(
            size, [runs = std::move(*runs)](QPainter& painter, const QRectF& box) { paintRuns(painter, runs, box); });
    }
    caption->align = pdf::TextAlign::center;
    caption->direction = Qt::LeftToRight;
    const pdf::BlockPtr label = pdf::text(content, *caption);
    const qreal labelHeight = label->measure(size.width(), {}).height();
    const qreal barsHeight = std::max<qreal>(1, size.height() - labelHeight);
    const pdf::BlockPtr bars = pdf::painted(
        {size.width(), barsHeight},
        [runs = std::move(*runs)](QPainter& painter, const QRectF& box) { paintRuns(painter, runs, box); });
    return pdf::column({bars, label});
}

pdf::BlockPtr qrBlock(const QString& content, qreal side) {
    auto runs = barcodeRuns(tarvoQrCode, content.isEmpty() ? u" "_s : content, 1, false);
    if (!runs) return pdf::painted({side, side}, [](QPainter&, const QRectF&) {});
    return pdf::painted({side, side}, [runs = std::move(*runs)](QPainter& painter, const QRectF& box) {
        paintRuns(painter, runs, box);
    });
}

std::optional<QrModules> qrModulesLevelM(const QString& content) {
    std::optional<QrModules> found;
    const auto collect = [](void* context, int width, int height, const unsigned char* modules) {
        if (width != height) return;
        auto& matrix = *static_cast<std::optional<QrModules>*>(context);
        matrix = QrModules{width, QByteArray(reinterpret_cast<const char*>(modules), qsizetype(width) * height)};
    };
    // Each UTF-8 byte goes as the Latin-1 character of the same value, the encoder's default byte set, so
    // the symbol carries the bytes as they are and no ECI header.
    const QByteArray bytes = content.toUtf8();
    std::u16string units(bytes.begin(), bytes.end());
    for (char16_t& unit : units) unit &= 0xFF;
    if (!barcodeModule().tarvo_barcode_modules(tarvoQrCode, units.data(), int(units.size()), qrLevelM, false, collect,
                                               &found))
        return std::nullopt;
    return found;
}

}  // namespace tarvo
