/*
 * Prints each PDF page at its true size: paperFor() picks the paper, the page is rendered at the
 * sink's resolution, and the sink takes both in turn. A refusal at either step aborts the job.
 */
#include "pdf_page_printing.h"

#include <QtGui/QImage>
#include <QtPdf/QPdfDocument>
#include <cmath>

namespace tarvo::host {

namespace {

// Within a point in each direction: PDF sizes are written rounded.
bool sameSize(const QSizeF& a, const QSizeF& b) {
    // 595.3 matches 595, but 594 does not.
    return std::abs(a.width() - b.width()) < 1.0 && std::abs(a.height() - b.height()) < 1.0;
}

}  // namespace

QPageLayout paperFor(const QSizeF& points, const QList<QPageSize>& offered) {
    const bool landscape = points.width() > points.height();
    // Sizes are compared upright: 842 x 595 becomes 595 x 842 with landscape orientation. A square
    // page counts as portrait.
    const QSizeF portrait = landscape ? points.transposed() : points;
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    for (const QPageSize& size : offered)
        if (sameSize(size.size(QPageSize::Point), portrait)) return QPageLayout(size, orientation, QMarginsF());
    // ExactMatch keeps Qt from substituting a standard size that is merely close.
    return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch), orientation,
                       QMarginsF());
}

bool printPdfPages(QPdfDocument& document, int first, int last, PageSink& sink) {
    const QList<QPageSize> offered = sink.offeredSizes();
    const qreal dotsPerPoint = sink.resolution() / 72.0;
    for (int page = first; page <= last && page < document.pageCount(); ++page) {
        const QSizeF points = document.pagePointSize(page);
        // A point is 1/72 inch: at 600 dpi, 595 points become 4958 dots.
        const QSize dots(qRound(points.width() * dotsPerPoint), qRound(points.height() * dotsPerPoint));
        // When startPage() refuses, the costly render is skipped.
        if (!sink.startPage(paperFor(points, offered)) || !sink.paint(document.render(page, dots))) {
            sink.abort();
            return false;
        }
    }
    return sink.finish();
}

}  // namespace tarvo::host
