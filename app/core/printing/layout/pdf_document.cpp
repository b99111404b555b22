/*
 * Collects sequences of blocks, splits them into pages and writes those as a PDF. Adding a
 * sequence only stores it and marks the page list stale; paginate rebuilds the list when a count
 * or a save next needs it. A page holds paint closures with their offsets, so saving replays them
 * without breaking pages again. Footers are the exception: they are built during the save, once
 * each page knows its number and the total.
 */
#include "core/printing/layout/pdf_document.h"

#include <QtCore/QBuffer>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

namespace tarvo::pdf {

// Owns the blocks its pages paint. Default flow pieces refer to their block by a bare pointer, so
// the blocks must stay here as long as the pages do.
struct PdfDocument::Sequence {
    PageFormat format;
    std::vector<BlockPtr> blocks;
    LayoutContext context;
    PageFooter footer;
    bool flows = false;
};

// One page of the saved document: its sequence and the pieces it shows, each at its offset from the top
// of the content area.
struct PdfDocument::Page {
    // Points at an object held by a shared_ptr in sequences_, so it stays valid when that vector
    // grows or the document is moved.
    const Sequence* sequence = nullptr;
    std::vector<std::pair<qreal, FlowPiece>> pieces;
    int numberInSequence = 1;
    int pagesInSequence = 1;
};

PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;

void PdfDocument::addPage(PageFormat format, BlockPtr content, LayoutContext context) {
    sequences_.push_back(std::make_shared<Sequence>(Sequence{format, {std::move(content)}, context, {}, false}));
    paginated_ = false;
}

void PdfDocument::addFlow(PageFormat format, std::vector<BlockPtr> blocks, LayoutContext context, PageFooter footer) {
    sequences_.push_back(
        std::make_shared<Sequence>(Sequence{format, std::move(blocks), context, std::move(footer), true}));
    paginated_ = false;
}

int PdfDocument::pageCount() const {
    paginate();
    return int(pages_.size());
}

// Const because it only fills the mutable page cache. With room for 700 points and pieces of 300,
// two go at 0 and 300, and the third would end at 900, so it starts a new page.
void PdfDocument::paginate() const {
    if (paginated_) return;
    pages_.clear();
    for (const auto& sequence : sequences_) {
        const QSizeF content = sequence->format.contentSize();
        if (!sequence->flows) {
            // A single page never breaks: its block gets the whole content height as one box.
            Page page{sequence.get(), {}, 1, 1};
            const BlockPtr& block = sequence->blocks.front();
            page.pieces.push_back({0, FlowPiece{content.height(), [block, context = sequence->context](
                                                                      QPainter& painter, const QRectF& box) {
                                                    block->paint(painter, box, context);
                                                }}});
            pages_.push_back(std::move(page));
            continue;
        }
        // Pagination needs the footer's height before the page count is known, so it measures one
        // made for page 1 of 1. The height must therefore not depend on the numbers.
        const qreal footerHeight =
            sequence->footer ? sequence->footer(1, 1)->measure(content.width(), sequence->context).height() : 0;
        const qreal room = content.height() - footerHeight;
        const std::size_t first = pages_.size();
        Page page{sequence.get(), {}, 1, 1};
        qreal y = 0;
        for (const BlockPtr& block : sequence->blocks) {
            std::optional<FlowPiece> repeated;
            for (FlowPiece& piece : block->flowPieces(content.width(), sequence->context)) {
                // A page that is empty or holds just the repeated heading takes the next piece
                // even if it is too tall. Otherwise a row of 900 in a room of 700 would gain
                // nothing from a new page, which starts out the same. The 0.01 absorbs rounding in
                // the summed heights.
                const bool onlyRepeatsSoFar = page.pieces.empty() || (repeated && y <= repeated->height + 0.01);
                if (y + piece.height > room + 0.01 && !onlyRepeatsSoFar) {
                    pages_.push_back(std::move(page));
                    page = Page{sequence.get(), {}, 1, 1};
                    y = 0;
                    // A piece that itself repeats is a new heading, so the old one is not put
                    // above it.
                    if (repeated && !piece.repeatsOnEveryPage) {
                        page.pieces.push_back({y, *repeated});
                        y += repeated->height;
                    }
                }
                if (piece.repeatsOnEveryPage) repeated = piece;
                page.pieces.push_back({y, piece});
                y += piece.height;
            }
        }
        // Closes the last page of the flow; a flow without blocks still yields one empty page.
        pages_.push_back(std::move(page));
        const int count = int(pages_.size() - first);
        for (int i = 0; i < count; ++i) {
            pages_[first + std::size_t(i)].numberInSequence = i + 1;
            pages_[first + std::size_t(i)].pagesInSequence = count;
        }
    }
    paginated_ = true;
}

QByteArray PdfDocument::save(const QString& title) const {
    paginate();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The painter and then the writer are destroyed at the end of this scope, which finishes
        // the PDF before the bytes are returned.
        QPdfWriter writer(&buffer);
        // At 72 dots per inch one painter unit is one point, so layout coordinates need no
        // conversion.
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(u"Tarvo"_s);
        const auto layoutFor = [](const QSizeF& size) {
            // The page size is given in portrait and the orientation turns it: 842 by 595 becomes
            // 595 by 842 with Landscape.
            const bool landscape = size.width() > size.height();
            const QSizeF portrait = landscape ? size.transposed() : size;
            return QPageLayout(QPageSize(portrait, QPageSize::Point, QString(), QPageSize::ExactMatch),
                               landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
        };
        if (!pages_.empty()) writer.setPageLayout(layoutFor(pages_.front().sequence->format.size));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::Antialiasing);
        for (std::size_t i = 0; i < pages_.size(); ++i) {
            const Page& page = pages_[i];
            const PageFormat& format = page.sequence->format;
            if (i > 0) {
                // A changed layout takes effect with the next new page, so it has to be set before
                // newPage.
                if (format.size != pages_[i - 1].sequence->format.size) writer.setPageLayout(layoutFor(format.size));
                writer.newPage();
            }
            const QSizeF content = format.contentSize();
            const QPointF origin(format.margin, format.margin);
            painter.save();
            // Cuts off a piece taller than the page.
            painter.setClipRect(QRectF(origin, content));
            for (const auto& [offset, piece] : page.pieces)
                piece.paint(painter, QRectF(origin + QPointF(0, offset), QSizeF(content.width(), piece.height)));
            painter.restore();
            if (page.sequence->footer) {
                const BlockPtr footer = page.sequence->footer(page.numberInSequence, page.pagesInSequence);
                const qreal height = footer->measure(content.width(), page.sequence->context).height();
                footer->paint(painter,
                              QRectF(origin.x(), origin.y() + content.height() - height, content.width(), height),
                              page.sequence->context);
            }
        }
    }
    return bytes;
}

}  // namespace tarvo::pdf
