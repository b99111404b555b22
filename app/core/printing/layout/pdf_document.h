#pragma once

#include "core/printing/layout/pdf_block.h"

#include <QtCore/QByteArray>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <memory>

namespace tarvo::pdf {

// A page's size in points and the equal margin on its four sides.
struct PageFormat {
    QSizeF size;
    qreal margin = 0;

    QSizeF contentSize() const { return {size.width() - 2 * margin, size.height() - 2 * margin}; }
};

// The footer of a flowing page sequence, made for page `page` (from 1) of `pages`.
using PageFooter = std::function<BlockPtr(int page, int pages)>;

// A PDF made of pages. A single page holds one block in its margins (what does not fit is the block's
// own concern: labels shrink). A flow places blocks one under another over as many pages as they need,
// breaking tables between rows; a block taller than a whole page is cut at the page's end. The pages are
// laid out on the first save or count and kept; every save writes the whole document again.
class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(PdfDocument&&) noexcept;
    PdfDocument& operator=(PdfDocument&&) noexcept;

    void addPage(PageFormat format, BlockPtr content, LayoutContext context);
    void addFlow(PageFormat format, std::vector<BlockPtr> blocks, LayoutContext context, PageFooter footer = {});

    int pageCount() const;
    QByteArray save(const QString& title = {}) const;

private:
    struct Sequence;
    struct Page;
    void paginate() const;

    std::vector<std::shared_ptr<Sequence>> sequences_;
    mutable std::vector<Page> pages_;
    mutable bool paginated_ = false;
};

}  // namespace tarvo::pdf
