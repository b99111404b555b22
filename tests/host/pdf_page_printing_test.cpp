/*
 * Runs PDF print jobs end to end with a recording printer in place of a real one. pdfOfPages
 * builds documents in memory, and printThroughFake hands them to QtPdfPrinting with a chooser that
 * supplies a FakePrinter as the sink. The sink writes what it is asked for into a PrinterLog,
 * which is shared so that the test can still read it after the sink has been given away. The tests
 * compare the log and the outcome for paper sizes, a cancelled dialog, a refused page, unreadable
 * input and a UI thread that must keep ticking.
 */
#include "printing_module/pdf_page_printing.h"
#include "printing_module/qt_pdf_printing.h"

#include "framework/async/wait_for_task.h"

#include <QtCore/QBuffer>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace tarvo;
using namespace tarvo::host;

namespace {

// A point is 1/72 inch and an inch is 25.4 mm, so 100 mm comes to about 283.5 points.
constexpr qreal kPointsPerMm = 72.0 / 25.4;

// A PDF whose pages have these sizes in points, each filled black.
QByteArray pdfOfPages(const QList<QSizeF>& sizes) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        // At 72 dots per inch a painter unit equals one point, so the sizes serve unchanged as the
        // rectangles filled below.
        writer.setResolution(72);
        const auto layout = [](const QSizeF& size) {
            // ExactMatch keeps a custom size from being snapped to a nearby standard one. Portrait
            // leaves width and height as given, so 432 x 288 is still written as a wide page.
            return QPageLayout(QPageSize(size, QPageSize::Point, QString(), QPageSize::ExactMatch),
                               QPageLayout::Portrait, QMarginsF());
        };
        // The first page opens when the painter starts on the writer, so its layout has to be set
        // before that.
        writer.setPageLayout(layout(sizes.front()));
        QPainter painter(&writer);
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            // A changed layout takes effect with the next page, hence layout first and newPage()
            // second. The first page is already open, and a newPage() for it would put a blank
            // page in front.
            if (i > 0) {
                writer.setPageLayout(layout(sizes[i]));
                writer.newPage();
            }
            painter.fillRect(QRectF(QPointF(), sizes[i]), Qt::black);
        }
    }
    // The block above has destroyed the painter and then the writer, which completes the PDF in
    // the buffer; before that the bytes are not a whole document.
    return bytes;
}

// What a printer was asked for, page by page.
struct PrinterLog {
    // Filled before the page is accepted or refused, so after a refusal this list is one longer
    // than painted.
    QList<QPageLayout> papers;
    QList<QSize> painted;
    bool finished = false;
    bool aborted = false;
    // Set by a timer of the UI thread; each page waits for a tick first when asked to.
    std::atomic<int> ticks = 0;
    bool paintAfterATick = false;
};

class FakePrinter : public PageSink {
public:
    FakePrinter(std::shared_ptr<PrinterLog> log, int resolution, QList<QPageSize> offered, int refusedPage)
        : log_(std::move(log)), resolution_(resolution), offered_(std::move(offered)), refusedPage_(refusedPage) {}

    int resolution() const override { return resolution_; }
    QList<QPageSize> offeredSizes() const override { return offered_; }
    bool startPage(const QPageLayout& layout) override {
        log_->papers.append(layout);
        // Counted from 1, because the layout is appended first: 2 refuses the second page, and 0
        // refuses none since the list holds at least one entry here.
        return log_->papers.size() != refusedPage_;
    }
    bool paint(const QImage& page) override {
        // Bounded so a page painted on the UI thread itself fails the test instead of hanging it.
        const int seen = log_->ticks;
        // When the guard expires the page is logged all the same, so a UI thread that stood still
        // shows up in the tick count and not as a failed paint.
        QDeadlineTimer guard(5000);
        while (log_->paintAfterATick && log_->ticks == seen && !guard.hasExpired()) QThread::msleep(1);
        log_->painted.append(page.size());
        return true;
    }
    bool finish() override {
        log_->finished = true;
        return true;
    }
    void abort() override { log_->aborted = true; }

private:
    std::shared_ptr<PrinterLog> log_;
    int resolution_;
    QList<QPageSize> offered_;
    int refusedPage_;
};

struct PrintRun {
    PrintOutcome outcome;
    std::shared_ptr<PrinterLog> log;
};

// Prints through the plug-in with the fake printer chosen in its dialog (or the dialog cancelled).
PrintRun printThroughFake(const QByteArray& pdf, int resolution, bool cancel = false, int refusedPage = 0,
                          std::shared_ptr<PrinterLog> log = std::make_shared<PrinterLog>()) {
    // A4 is among the offered sizes so that an A4 page can be matched to it by name, while the
    // label and the strip fit neither size and have to become custom paper.
    const QList<QPageSize> offered{QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)};
    QtPdfPrinting printing([=](QString, int pageCount, QWidget*) -> QCoro::Task<std::optional<QtPdfPrinting::Choice>> {
        if (cancel) co_return std::nullopt;
        QtPdfPrinting::Choice choice;
        choice.sink = std::make_unique<FakePrinter>(log, resolution, offered, refusedPage);
        // Pages count from 0 here, so a document of three pages gets 2 and is printed to its end.
        choice.last = pageCount - 1;
        co_return std::move(choice);
    });
    const PrintOutcome outcome = waitForTask(printing.printPdf(pdf, QStringLiteral("job"), nullptr));
    return {outcome, log};
}

TEST(PdfPagePrinting, EachPageGetsPaperOfItsOwnSizeAndIsPaintedAtFullSize) {
    const QSizeF label(100 * kPointsPerMm, 150 * kPointsPerMm);
    const QSizeF a4(595.28, 841.89);
    // 432 points are 6 inches or 152.4 mm, and 288 points are 4 inches or 101.6 mm, the figures
    // expected of the third paper.
    const QSizeF landscapeStrip(432, 288);
    const PrintRun run = printThroughFake(pdfOfPages({label, a4, landscapeStrip}), 300);
    EXPECT_EQ(run.outcome, PrintOutcome::printed);
    // Both lists are indexed up to 2 below, so a wrong count has to stop the test here.
    ASSERT_EQ(run.log->papers.size(), 3);
    ASSERT_EQ(run.log->painted.size(), 3);
    EXPECT_TRUE(run.log->finished);

    struct Expected {
        QSizeF millimetres;  // the paper, as it stands
        QPageLayout::Orientation orientation;
        std::optional<QPageSize::PageSizeId> named;  // the printer's own paper of that size
    };
    const Expected expected[] = {{{100, 150}, QPageLayout::Portrait, std::nullopt},
                                 {{210, 297}, QPageLayout::Portrait, QPageSize::A4},
                                 {{152.4, 101.6}, QPageLayout::Landscape, std::nullopt}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QPageLayout& paper = run.log->papers[i];
        const QSizeF mm = paper.fullRect(QPageLayout::Millimeter).size();
        // Half a point is about 0.18 mm, so the tolerance accepts a size rounded to whole points
        // but not a different paper.
        EXPECT_NEAR(mm.width(), expected[i].millimetres.width(), 0.2);
        EXPECT_NEAR(mm.height(), expected[i].millimetres.height(), 0.2);
        EXPECT_EQ(paper.orientation(), expected[i].orientation);
        EXPECT_EQ(paper.margins(), QMarginsF());
        if (expected[i].named) EXPECT_EQ(paper.pageSize().id(), *expected[i].named);
        else EXPECT_EQ(paper.pageSize().id(), QPageSize::Custom);
        // 100 %: one image pixel per dot of that paper at the printer's resolution, never fitted to another.
        const QSizeF dots = QSizeF(paper.fullRectPoints().size()) / 72 * 300;
        // Whole points are the base: A4 is 595 x 842 of them, which at 300 dpi makes about 2479 x
        // 3508 dots. The 1.5 leaves room for rounding to whole pixels.
        EXPECT_NEAR(run.log->painted[i].width(), dots.width(), 1.5);
        EXPECT_NEAR(run.log->painted[i].height(), dots.height(), 1.5);
    }
}

TEST(PdfPagePrinting, ACancelledDialogPrintsNothingAndARefusedPageEndsTheJobAsFailed) {
    const QByteArray pdf = pdfOfPages({{288, 432}, {288, 432}, {288, 432}});
    // The chooser returns before it creates a sink, so nothing can reach the log.
    const PrintRun cancelled = printThroughFake(pdf, 203, true);
    EXPECT_EQ(cancelled.outcome, PrintOutcome::cancelled);
    EXPECT_TRUE(cancelled.log->papers.isEmpty());

    const PrintRun refused = printThroughFake(pdf, 203, false, 2);
    EXPECT_EQ(refused.outcome, PrintOutcome::failed);
    // The second page's layout is logged and then refused, so two papers stand against one painted
    // page.
    EXPECT_EQ(refused.log->papers.size(), 2);  // nothing after the page the printer refused
    EXPECT_EQ(refused.log->painted.size(), 1);
    EXPECT_FALSE(refused.log->finished);
    EXPECT_TRUE(refused.log->aborted);

    // Bytes that are no PDF end as failed, the same outcome as a refused page, and not as
    // cancelled.
    EXPECT_EQ(printThroughFake("not a pdf", 203).outcome, PrintOutcome::failed);
}

TEST(PdfPagePrinting, PagesAreRenderedAndPaintedWhileTheWindowKeepsAnswering) {
    auto log = std::make_shared<PrinterLog>();
    // Set before the job starts, since paint() reads this plain flag while the job runs; ticks is
    // atomic because it changes during the wait.
    log->paintAfterATick = true;
    QTimer uiTimer;
    // The timer fires only while this thread processes events, so ticks stands still if rendering
    // or painting holds the thread. A page waits until the count differs from the one it saw,
    // which makes twelve pages need at least twelve ticks.
    QObject::connect(&uiTimer, &QTimer::timeout, [log] { ++log->ticks; });
    uiTimer.start(1);
    const PrintRun run = printThroughFake(pdfOfPages(QList<QSizeF>(12, QSizeF(595.28, 841.89))), 150, false, 0, log);
    EXPECT_EQ(run.outcome, PrintOutcome::printed);
    EXPECT_EQ(log->painted.size(), 12);
    EXPECT_GE(log->ticks, 12);  // at least one tick of the UI thread before each page
}

}  // namespace
