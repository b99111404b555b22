/*
 * Drives PrinterService with real Qt widgets and a fake printing platform. A PdfProducer or a
 * layout function goes in, and the tests look for the outcome in one of two places: a preview page
 * under some window, or a job recorded by the fake platform. Which of the two is used depends on
 * the root navigator key, which is shared by the whole process, and on the caller widget. Much of
 * the work ends after the call has returned, so results are read only after waitUntil or
 * waitForTask has run the event loop.
 */
#include "core/services/printer_service/printer_service.h"

#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/print_fonts.h"
#include "core/router/root_navigator_key.h"
#include "core/utils/state_error.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_printing.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <atomic>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Only a header and an end marker, without pages. That is enough where bytes are compared; the
// tests that count pages lay out a real document instead.
const QByteArray kPdf("%PDF-1.4\n%%EOF\n");

// Captures of a lambda coroutine live in the closure, not in the coroutine frame. The bytes are
// therefore copied into a local first, so the running task does not depend on the closure still
// being there.
PrinterService::PdfProducer answering(QByteArray bytes) {
    return [bytes]() -> QCoro::Task<QByteArray> {
        const QByteArray copy = bytes;
        co_return copy;
    };
}

class PrinterServiceTest : public ::testing::Test {
protected:
    // The key outlives each test while the attached widgets are locals of the test body. Detaching
    // here keeps the next test from starting with a window that is gone.
    ~PrinterServiceTest() override { rootNavigatorKey().attach(nullptr); }

    const PrintPreviewMeta meta{u"Label_10x15"_s, 1, 1};
};

TEST_F(PrinterServiceTest, OpensThePreviewOverTheRootNavigatorFirst) {
    QWidget root;
    QWidget caller;
    root.show();
    rootNavigatorKey().attach(&root);
    QWidget* page = PrinterService::showPreview(&caller, u"AWB 7"_s, meta, answering(kPdf), 300.0);
    ASSERT_NE(page, nullptr);
    // The caller is a window of its own and would also serve as parent, so finding root here
    // proves the order of preference.
    EXPECT_EQ(page->parentWidget(), &root);
    auto* scaffold = page->findChild<PrintPreviewScaffold*>();
    ASSERT_NE(scaffold, nullptr);
    // The bytes reach the scaffold through a task, so they are awaited rather than read straight
    // after the call.
    EXPECT_TRUE(waitUntil([&] { return scaffold->bytes() == kPdf; }));
}

// No root is attached here. The caller is a child widget, and the page is expected under its
// top-level window, not under the caller itself.
TEST_F(PrinterServiceTest, FallsBackToTheCallersWindow) {
    QWidget window;
    auto* caller = new QWidget(&window);
    window.show();
    QWidget* page = PrinterService::showPreview(caller, u"AWB 7"_s, meta, answering(kPdf));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), &window);
    EXPECT_TRUE(qobject_cast<FullScreenPage*>(page)->page()->isVisible());
}

TEST_F(PrinterServiceTest, WithNowhereToShowItPrintsDirectlyButNeverWhatIsNotAPdf) {
    ScopedFakePlatform platform;
    // With neither a root nor a caller there is no parent for a page: the null result tells that
    // no preview was opened, and the job arrives later.
    EXPECT_EQ(PrinterService::showPreview(nullptr, u"AWB 7"_s, meta, answering(kPdf)), nullptr);
    ASSERT_TRUE(waitUntil([&] { return platform.printing().jobs().size() == 1; }));
    EXPECT_EQ(platform.printing().jobs().front().pdf, kPdf);

    EXPECT_EQ(PrinterService::showPreview(nullptr, u"AWB 8"_s, meta, answering("<html>")), nullptr);
    QCoreApplication::processEvents();
    // The count is still the one job of the first call, so the HTML bytes added none.
    EXPECT_EQ(platform.printing().jobs().size(), 1);
}

TEST_F(PrinterServiceTest, ALaidOutDocumentGetsTheFacesAndNoLogoWithoutAConfigurationAndPrintsUnderItsTitle) {
    ScopedFakePlatform platform;
    bool laidOut = false;
    auto layout = [&](const QImage& logo, const pdf::PdfFonts& fonts) {
        laidOut = true;
        // The missing configuration (nullopt) reaches the layout as a null image, so a layout
        // function has to cope with having no logo.
        EXPECT_TRUE(logo.isNull());
        EXPECT_EQ(fonts.regular, printFonts().regular);
        pdf::PdfDocument document;
        for (int page = 0; page < 2; ++page) document.addPage({{595.28, 841.89}, 20}, pdf::space(10, 10), {});
        return document;
    };
    // The layout captures locals by reference, so the task must be finished before this function
    // goes on to read them or returns.
    waitForTask(PrinterService::showLaidOutDocument(nullptr, std::nullopt, u"Return-R1"_s, layout));
    EXPECT_TRUE(laidOut);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs().front().jobName, u"Return-R1"_s);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 2);
}

// Runs `print` over a shown root window until its preview has settled, then closes the preview; whether
// the print ended in a failure, and with which message.
std::optional<QString> printedThenClosed(const std::function<QCoro::Task<>()>& print) {
    QWidget root;
    root.show();
    rootNavigatorKey().attach(&root);
    std::optional<QString> failure;
    bool done = false;
    // Turns the outcome into plain locals: an exception becomes the failure text, and done is set
    // on both paths so the wait below also ends after a failure.
    auto run = [&]() -> QCoro::Task<> {
        try {
            co_await print();
        } catch (const std::exception& error) {
            failure = QString::fromUtf8(error.what());
        }
        done = true;
    };
    // A QCoro task starts running at the call and goes on to its first suspension, which is why
    // the preview is looked up right away without waiting.
    auto task = run();
    auto* preview = root.findChild<PdfDocumentPreview*>();
    EXPECT_NE(preview, nullptr);
    if (!preview) return u"no preview"_s;
    EXPECT_TRUE(waitUntil([&] { return !preview->isLoading(); }));
    root.findChild<FullScreenPage*>()->close();
    // Delivers deletions queued with deleteLater now, so none of them is still pending when the
    // wait for the print begins.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(waitUntil([&] { return done; }));
    rootNavigatorKey().attach(nullptr);
    return failure;
}

TEST_F(PrinterServiceTest, ADocumentThatFailedToBuildEndsThePrintWithItsFailureAndOneShownDoesNot) {
    struct Case {
        const char* name;
        PrinterService::PdfProducer producer;
        std::optional<QString> failure;
    };
    const Case cases[] = {
        {"built", answering(kPdf), std::nullopt},
        {"not a pdf", answering("<html>"), u"The printed document is not a PDF"_s},
        {"layout failed", []() -> QCoro::Task<QByteArray> {
             throw StateError(u"The print font x cannot be loaded"_s);
             // Not reached, but the co_return makes the lambda a coroutine, so the exception is
             // stored in the task instead of leaving the call itself.
             co_return QByteArray();
         }, u"The print font x cannot be loaded"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the page is what lets showAndWait finish. For the built document it ends without
        // an exception, so nullopt is expected.
        EXPECT_EQ(printedThenClosed([&] { return PrinterService::showAndWait(nullptr, u"AWB-1"_s, meta, c.producer); }),
                  c.failure);
    }
}

TEST_F(PrinterServiceTest, ADocumentIsBuiltOnceHoweverOftenThePreviewAsksAgain) {
    int builds = 0;
    PrinterService::PdfProducer counted = [&builds]() -> QCoro::Task<QByteArray> {
        ++builds;
        co_return kPdf;
    };
    PdfDocumentPreview preview(PrinterService::builtOnce(counted), u"AWB"_s);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); }));
    // Asks the producer a second time. The bytes must be there again while the counter stays at 1,
    // so builtOnce has to keep the first result.
    preview.generate();
    ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); }));
    EXPECT_EQ(preview.bytes(), kPdf);
    EXPECT_EQ(builds, 1);
}

TEST_F(PrinterServiceTest, ADocumentOfManyPagesIsLaidOutWhileTheWindowKeepsAnswering) {
    ScopedFakePlatform platform;
    // Atomic because the timer raises it on the UI thread while the layout reads it from another
    // thread.
    std::atomic<int> ticks = 0;
    QTimer uiTimer;
    QObject::connect(&uiTimer, &QTimer::timeout, [&] { ++ticks; });
    uiTimer.start(1);
    // Holds the layout back until the timer has fired three times. That can only happen if the
    // event loop runs while the layout is still busy.
    auto layout = [&](const QImage&, const pdf::PdfFonts&) {
        // Bounded, so a layout run on the UI thread fails the test instead of hanging it.
        QDeadlineTimer guard(5000);
        while (ticks < 3 && !guard.hasExpired()) QThread::msleep(1);
        pdf::PdfDocument document;
        for (int page = 0; page < 200; ++page) document.addPage({{595.28, 841.89}, 20}, pdf::space(10, 10), {});
        return document;
    };
    waitForTask(PrinterService::showLaidOutDocument(nullptr, std::nullopt, u"Runsheet-1"_s, layout));
    EXPECT_GE(ticks, 3);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 200);
}

}  // namespace
}  // namespace tarvo

namespace tarvo {
namespace {

TEST_F(PrinterServiceTest, APrintWhosePageClosesWhileItIsLaidOutShowsAndPrintsNothing) {
    ScopedFakePlatform platform;
    auto window = std::make_unique<QWidget>();
    // A child of the window, so it is destroyed together with it. A caller that has gone must not
    // be taken for a null caller, for which the document would be printed directly.
    auto* caller = new QWidget(window.get());
    window->show();
    auto layout = [](const QImage&, const pdf::PdfFonts&) {
        pdf::PdfDocument document;
        document.addPage({{595.28, 841.89}, 20}, pdf::space(10, 10), {});
        return document;
    };
    QCoro::Task<> print = PrinterService::showLaidOutDocument(caller, std::nullopt, u"Statement"_s, layout);
    window.reset();  // the page goes while the document is laid out off the UI thread
    waitForTask(std::move(print));
    EXPECT_TRUE(platform.printing().jobs().empty());
}

}  // namespace
}  // namespace tarvo
