#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtGui/QImage>
#include <memory>
#include <optional>
#include <vector>

class QPdfDocument;
class QTemporaryFile;

namespace tarvo {

// A barcode read back from a rendered page: its format name ("Code128", "QRCode"), text, error
// correction level and where it lies, in points from the page's top-left corner.
struct DecodedCode {
    QString format;
    QString text;
    QString ecLevel;
    QRectF place;
};

// PDF bytes opened with QtPdf, as a reader sees them: page sizes, extracted text with its places, and the
// pages rendered to images to decode their barcodes.
class RenderedPdf {
public:
    explicit RenderedPdf(const QByteArray& bytes);
    ~RenderedPdf();

    bool loaded() const;
    int pageCount() const;
    QSizeF pageSize(int page) const;  // points
    QString text(int page) const;
    // The text without any white space: QtPdf sometimes breaks the runs of later pages of a flow into
    // single letters, though they print as written.
    QString compactText(int page) const;
    // Where the first occurrence of `needle` in the page's text lies, in points; nothing when absent.
    std::optional<QRectF> placeOf(int page, const QString& needle) const;
    QImage image(int page, qreal pixelsPerPoint = 4) const;
    std::vector<DecodedCode> codes(int page, qreal pixelsPerPoint = 4) const;

private:
    std::unique_ptr<QTemporaryFile> file_;
    std::unique_ptr<QPdfDocument> document_;
};

}  // namespace tarvo
