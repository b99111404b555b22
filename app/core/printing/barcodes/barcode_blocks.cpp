#include "core/printing/barcodes/barcode_blocks.h"

#include "core/printing/layout/pdf_flex.h"
#include "core/printing/layout/pdf_painted.h"
#include "core/theme/app_palette.h"

#include <QtGui/QPainter>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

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

std::optional<BarcodeRuns> barcodeRuns(ZXing::BarcodeFormat format, const QString& content, int eccLevel, bool oneRow) {
    try {
        ZXing::MultiFormatWriter writer(format);
        writer.setMargin(0);
        if (eccLevel >= 0) writer.setEccLevel(eccLevel);
        const ZXing::BitMatrix matrix = writer.encode(content.toStdWString(), 0, oneRow ? 1 : 0);
        BarcodeRuns runs{matrix.width(), oneRow ? 1 : matrix.height(), {}};
        for (int y = 0; y < runs.height; ++y) {
            for (int x = 0; x < matrix.width();) {
                if (!matrix.get(x, y)) {
                    ++x;
                    continue;
                }
                const int start = x;
                while (x < matrix.width() && matrix.get(x, y)) ++x;
                runs.rects.append(QRectF(start, y, x - start, 1));
            }
        }
        if (runs.width <= 0) return std::nullopt;
        return runs;
    } catch (const std::exception&) {
        return std::nullopt;  // the writer refuses text the symbology cannot carry
    }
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

}  // namespace

pdf::BlockPtr code128Block(const QString& content, QSizeF size, std::optional<pdf::TextStyle> caption) {
    if (!printableAscii(content)) return nullptr;
    auto runs = barcodeRuns(ZXing::BarcodeFormat::Code128, content, -1, true);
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
    auto runs = barcodeRuns(ZXing::BarcodeFormat::QRCode, content.isEmpty() ? u" "_s : content, 1, false);
    if (!runs) return pdf::painted({side, side}, [](QPainter&, const QRectF&) {});
    return pdf::painted({side, side}, [runs = std::move(*runs)](QPainter& painter, const QRectF& box) {
        paintRuns(painter, runs, box);
    });
}

}  // namespace tarvo
