#define ZX_USE_UTF8
#include "support/rendered_pdf.h"

#include <QtCore/QTemporaryFile>
#include <QtGui/QPainter>
#include <QtGui/QPainter>
#include <QtPdf/QPdfDocument>
#include <QtPdf/QPdfSelection>
#include <ZXing/ReadBarcode.h>

#include <algorithm>
#include <cmath>

namespace tarvo {

RenderedPdf::RenderedPdf(const QByteArray& bytes)
    : file_(std::make_unique<QTemporaryFile>()), document_(std::make_unique<QPdfDocument>()) {
    if (!file_->open()) return;
    file_->write(bytes);
    file_->flush();
    document_->load(file_->fileName());
}

RenderedPdf::~RenderedPdf() = default;

bool RenderedPdf::loaded() const { return document_->status() == QPdfDocument::Status::Ready; }
int RenderedPdf::pageCount() const { return document_->pageCount(); }
QSizeF RenderedPdf::pageSize(int page) const { return document_->pagePointSize(page); }
QString RenderedPdf::text(int page) const { return document_->getAllText(page).text(); }

QString RenderedPdf::compactText(int page) const {
    QString words = text(page);
    words.removeIf([](QChar c) { return c.isSpace(); });
    return words;
}

std::optional<QRectF> RenderedPdf::placeOf(int page, const QString& needle) const {
    // Found in the text without white space, so letters QtPdf broke apart are still found.
    const QString words = text(page);
    QString compact;
    std::vector<qsizetype> origin;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (words[i].isSpace()) continue;
        compact.append(words[i]);
        origin.push_back(i);
    }
    QString wanted = needle;
    wanted.removeIf([](QChar c) { return c.isSpace(); });
    const qsizetype at = compact.indexOf(wanted);
    if (at < 0 || wanted.isEmpty()) return std::nullopt;
    const qsizetype first = origin[std::size_t(at)];
    const qsizetype last = origin[std::size_t(at + wanted.size() - 1)];
    return document_->getSelectionAtIndex(page, int(first), int(last - first + 1)).boundingRectangle();
}

QImage RenderedPdf::image(int page, qreal pixelsPerPoint) const {
    const QSize size = (pageSize(page) * pixelsPerPoint).toSize();
    QImage rendered = document_->render(page, size);
    // Transparent paper reads as white, as it prints.
    QImage paper(rendered.size(), QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, rendered);
    return paper;
}

// QR codes are read from the whole page. Bars are read band by band and a symbol's bands joined, since the
// reader's own merging of linear codes across rows trips an assertion in this version of the library.
std::vector<DecodedCode> RenderedPdf::codes(int page, qreal pixelsPerPoint) const {
    const QImage gray = image(page, pixelsPerPoint).convertToFormat(QImage::Format_Grayscale8);
    std::vector<DecodedCode> found;
    const auto pointsOf = [&](const ZXing::Position& position, int rowOffset) {
        QRectF place;
        for (const auto& corner : position)
            place |= QRectF(QPointF(corner.x, corner.y + rowOffset) / pixelsPerPoint, QSizeF(0.01, 0.01));
        return place;
    };
    ZXing::DecodeHints squares;
    squares.setFormats(ZXing::BarcodeFormat::QRCode);
    const ZXing::ImageView whole(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                 int(gray.bytesPerLine()));
    for (const ZXing::Result& result : ZXing::ReadBarcodes(whole, squares))
        if (result.isValid())
            found.push_back({u"QRCode"_s, QString::fromStdString(result.text()),
                             QString::fromStdString(result.ecLevel()), pointsOf(result.position(), 0)});
    // Bars beside a QR code may stand closer to it than their quiet zone: blank the squares out first.
    QImage barsOnly = gray;
    {
        QPainter blank(&barsOnly);
        for (const DecodedCode& square : found) {
            const QRectF pixels(square.place.topLeft() * pixelsPerPoint, square.place.size() * pixelsPerPoint);
            blank.fillRect(
                pixels.adjusted(-4 * pixelsPerPoint, -4 * pixelsPerPoint, 4 * pixelsPerPoint, 4 * pixelsPerPoint),
                Qt::white);
        }
    }
    ZXing::DecodeHints bars;
    bars.setFormats(ZXing::BarcodeFormat::Code128);
    bars.setTryRotate(false);
    constexpr int band =
        12;  // pixels; each band is read once per symbol in it, a found symbol blanked to find the next
    std::vector<std::pair<int, std::size_t>> open;  // last band seen and index of each symbol being read
    for (int y = 0; y + band <= barsOnly.height(); y += band) {
        QImage strip = barsOnly.copy(0, y, barsOnly.width(), band);
        for (int attempt = 0; attempt < 4; ++attempt) {
            const ZXing::ImageView view(strip.constBits(), strip.width(), strip.height(), ZXing::ImageFormat::Lum,
                                        int(strip.bytesPerLine()));
            const ZXing::Result result = ZXing::ReadBarcode(view, bars);
            if (!result.isValid()) break;
            const QString text = QString::fromStdString(result.text());
            const QRectF place = pointsOf(result.position(), y);
            QPainter(&strip).fillRect(
                QRectF(place.left() * pixelsPerPoint - 2, 0, place.width() * pixelsPerPoint + 4, band), Qt::white);
            auto same = std::find_if(open.begin(), open.end(), [&](const auto& entry) {
                return found[entry.second].text == text && y - entry.first <= 2 * band &&
                       std::abs(found[entry.second].place.center().x() - place.center().x()) < 20;
            });
            if (same == open.end()) {
                found.push_back({u"Code128"_s, text, QString(), place});
                open.emplace_back(y, found.size() - 1);
            } else {
                found[same->second].place |= place;
                same->first = y;
            }
        }
    }
    return found;
}

}  // namespace tarvo
