#pragma once

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

class QImage;
class QPdfDocument;

namespace tarvo::host {

// Where the pages of a printed PDF go: the system's printer, or a test's.
class PageSink {
public:
    virtual ~PageSink() = default;
    // Dots per inch the pages are painted at.
    virtual int resolution() const = 0;
    // The paper sizes the printer offers by name; none when it does not say.
    virtual QList<QPageSize> offeredSizes() const = 0;
    // Starts the next page (the first starts the job) on paper of this layout, without margins.
    virtual bool startPage(const QPageLayout& layout) = 0;
    // The page's image at the paper's corner, one image pixel to one printer dot.
    virtual bool paint(const QImage& page) = 0;
    virtual bool finish() = 0;
    // Drops the job after a refused page.
    virtual void abort() = 0;
};

// The paper of a PDF page of `points`: the offered paper of that size in either orientation when there is
// one (so the driver's own name is used), else a custom size; never margins.
QPageLayout paperFor(const QSizeF& points, const QList<QPageSize>& offered);

// Pages `first` to `last` (from 0) of `document`, each on paper of its own size at 100 %, rendered at the
// sink's resolution one at a time; each page's image is gone before the next is made. False, with the job
// dropped, at the first page the printer refuses; false when it cannot finish the job.
bool printPdfPages(QPdfDocument& document, int first, int last, PageSink& sink);

}  // namespace tarvo::host
