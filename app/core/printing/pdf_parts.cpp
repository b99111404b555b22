/*
 * Splits a long document into runs of items, builds and saves each run as a PDF of its own on
 * several threads, and joins the results in item order. pdfPartRanges chooses the runs,
 * savedInParts carries them out and joinedPdfs hands the bytes to the joining module. A document
 * that yields a single run needs neither the thread pool nor the module.
 */
#include "core/printing/pdf_parts.h"

#include "core/printing/layout/pdf_document.h"
#include "core/printing/pdf_trace.h"
#include "core/utils/app_library_folder.h"
#include "core/utils/late_bound_library.h"
#include "core/utils/state_error.h"
#include "pdf_join_module/pdf_join_module.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <algorithm>
#include <exception>
#include <latch>

namespace tarvo {

namespace {

// qpdf comes with the joining module beside the application library, opened at the first join.
struct PdfJoinModule {
    LateBoundLibrary library{QDir(appLibraryFolder()).filePath(u"tarvo_pdf_join"_s).toUtf8().constData()};
    TARVO_LATE_BOUND(tarvo_pdf_join);
};

const PdfJoinModule& pdfJoinModule() {
    // A local static is made once even when several threads arrive together, and not before a join
    // is wanted.
    static const PdfJoinModule module;
    return module;
}

// Parts run beside the global pool, whose threads may be waiting on this document.
QThreadPool& partsPool() {
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;  // lives with the process, like the global pool
        made->setMaxThreadCount(std::max(1, QThread::idealThreadCount()));
        return made;
    }();
    return *pool;
}

}  // namespace

// Counts in granules so that no sheet is split between parts. 130 items with granule 4,
// leastPerPart 50 and 8 parts allowed: 33 granules, worth 130 / 50 = 2, so 2 parts of 17 and 16
// granules, giving {0, 68} and {68, 62}.
std::vector<std::pair<qsizetype, qsizetype>> pdfPartRanges(qsizetype itemCount, const PdfPartsPlan& plan) {
    // No items still give one empty range, so savedInParts calls the builder once and saves what
    // it returns.
    if (itemCount <= 0) return {{0, 0}};
    const qsizetype granule = std::max<qsizetype>(1, plan.granule);
    const qsizetype granules = (itemCount + granule - 1) / granule;
    const qsizetype cores = plan.parts > 0 ? plan.parts : std::max(1, QThread::idealThreadCount());
    const qsizetype worth = std::max<qsizetype>(1, itemCount / std::max<qsizetype>(1, plan.leastPerPart));
    // Never more parts than granules, so each part gets at least one. granules is at least 1 here,
    // which clamp needs for its bounds to be in order.
    const qsizetype parts = std::clamp<qsizetype>(std::min(cores, worth), 1, granules);
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    qsizetype first = 0;
    for (qsizetype part = 0; part < parts; ++part) {
        const qsizetype share = granules / parts + (part < granules % parts ? 1 : 0);
        // Only the last part can be cut short, when the final granule is not full.
        const qsizetype count = std::min(share * granule, itemCount - first);
        ranges.emplace_back(first, count);
        first += count;
    }
    return ranges;
}

QByteArray joinedPdfs(const std::vector<QByteArray>& parts) {
    std::vector<const char*> data;
    std::vector<std::size_t> sizes;
    for (const QByteArray& part : parts) {
        // Only pointers are collected, so the parts must stay unchanged until the join returns.
        data.push_back(part.constData());
        sizes.push_back(std::size_t(part.size()));
    }
    QByteArray handed;
    // Copies the bytes, so the result does not depend on the module's buffer afterwards. The
    // lambda captures nothing and reaches its target through context. After a failed join the same
    // target holds the error text.
    const auto take = [](void* context, const char* bytes, std::size_t size) {
        *static_cast<QByteArray*>(context) = QByteArray(bytes, qsizetype(size));
    };
    if (!pdfJoinModule().tarvo_pdf_join(data.data(), sizes.data(), int(parts.size()), take, &handed))
        throw StateError(u"The document's parts could not be joined: "_s + QString::fromUtf8(handed));
    return handed;
}

QByteArray savedInParts(qsizetype itemCount, const PdfPartBuilder& build, const PdfPartsPlan& plan,
                        const QString& title) {
    const std::vector<std::pair<qsizetype, qsizetype>> ranges = pdfPartRanges(itemCount, plan);
    if (ranges.size() == 1) return savedWithTrace(build(0, itemCount), title);
    QElapsedTimer clock;
    clock.start();
    tracePdf(u"document_save_started"_s, {});
    std::vector<QByteArray> saved(ranges.size());
    std::vector<std::exception_ptr> failures(ranges.size());
    // The exception is kept in the part's own slot: leaving a pool task it would end the process,
    // and count_down would be skipped. Both vectors have their full size beforehand, so threads
    // write to separate elements without a lock.
    const auto makePart = [&](std::size_t part) {
        try {
            saved[part] = build(ranges[part].first, ranges[part].second).save(title);
        } catch (...) {
            failures[part] = std::current_exception();
        }
    };
    // Counts the pool's parts only; part 0 runs on this thread.
    std::latch done(std::ptrdiff_t(ranges.size() - 1));
    for (std::size_t part = 1; part < ranges.size(); ++part) {
        // The tasks use this function's locals by reference, which holds because done.wait() comes
        // before any return. part is copied, as the loop goes on changing it.
        partsPool().start([&, part] {
            makePart(part);
            done.count_down();
        });
    }
    makePart(0);  // this thread takes a part too, so the document goes on even when the pool is busy
    done.wait();
    // Read only after the wait, when no part is still writing. If several failed, the error of the
    // earliest part in item order is thrown, not of the first to fail in time.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    QByteArray bytes = joinedPdfs(saved);
    tracePdf(u"document_save_completed"_s, {.bytes = bytes.size(), .elapsedMilliseconds = clock.elapsed()});
    return bytes;
}

}  // namespace tarvo
