/*
 * Tests how a preview generates a PDF, shows it, and copes with failure, retry, slowness and
 * closing. Showing the view starts a run of the producer; its answer is checked for the PDF
 * marker, kept as the bytes, and passed to an inner viewer that opens the document in the
 * background. Two failures are kept apart: a generation that gave no PDF, and a PDF that the
 * viewer cannot read. Most of this is asynchronous, so tests wait for a state, and use a held
 * producer where the order of answers matters.
 */
#include "core/widgets/print/pdf_document_preview.h"

#include "core/widgets/print/pdf_bytes_preview.h"

#include "framework/async/wait_for_task.h"
#include "framework/platform/printing_plugin.h"
#include "support/fake_printing.h"
#include "support/scoped_fake_platform.h"
#include "support/held_pdf_producer.h"
#include "support/wait_until.h"

#include <QtCore/QBuffer>
#include <QtCore/QThread>
#include <QtCore/QThreadPool>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdf/QPdfDocument>
#include <QtPdfWidgets/QPdfView>
#include <QtWidgets/QAbstractButton>
#include <qcoro/qcorotimer.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>

namespace tarvo {
namespace {

// Enough to pass the check on generated bytes, which wants the marker with its dash, but without
// any pages.
const QByteArray kStubPdf("%PDF-1.4\n%%EOF\n");

// Makes a producer that gives the same answer on every run. The capture is copied into the
// coroutine's frame, since the frame does not hold the lambda's captures.
PdfDocumentPreview::PdfProducer answering(QByteArray answer) {
    return [answer]() -> QCoro::Task<QByteArray> {
        const QByteArray copy = answer;
        co_return copy;
    };
}

// In each row loading ends, and the row either holds the bytes or has a failure with no bytes.
// "%PDF" is one byte short of the marker and "%PDFx" has the wrong fifth byte, so both fail.
TEST(PdfDocumentPreviewTest, ShowsOnlyPdfBytesAndFailsOtherwise) {
    struct Case {
        const char* name;
        PdfDocumentPreview::PdfProducer producer;
        bool shown;
    };
    const Case cases[] = {
        {"a pdf", answering(kStubPdf), true},
        {"not a pdf", answering("<html>"), false},
        {"four bytes", answering("%PDF"), false},
        {"no dash after the marker", answering("%PDFx-1.4 %%EOF"), false},
        {"empty", answering(QByteArray()), false},
        {"throws", []() -> QCoro::Task<QByteArray> {
             throw std::runtime_error("renderer crashed");
             // Never reached, but it makes the lambda a coroutine: the exception then travels in
             // the task instead of leaving the call itself.
             co_return QByteArray();
         }, false},
    };
    for (const Case& c : cases) {
        PdfDocumentPreview preview(c.producer, u"AWB"_s);
        preview.show();
        ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); })) << c.name;
        EXPECT_EQ(preview.hasFailed(), !c.shown) << c.name;
        EXPECT_EQ(preview.failure() != nullptr, !c.shown) << c.name;
        EXPECT_EQ(preview.bytes(), c.shown ? kStubPdf : QByteArray()) << c.name;
    }
}

TEST(PdfDocumentPreviewTest, TheFailureViewsRetryGeneratesAgain) {
    int runs = 0;
    PdfDocumentPreview preview(
        [&runs]() -> QCoro::Task<QByteArray> {
            // The first run answers "oops" and fails; the second gives the stub, so a success
            // proves that the producer was asked again.
            const QByteArray answer = ++runs == 1 ? QByteArray("oops") : kStubPdf;
            co_return answer;
        },
        u"AWB"_s);
    // Nothing runs before the view is shown, so its owner can listen first.
    EXPECT_EQ(runs, 0);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return preview.hasFailed(); }));
    auto* failure = preview.findChild<QWidget*>(u"pdfGenerationFailure"_s);
    ASSERT_NE(failure, nullptr);
    auto* retry = failure->findChild<QAbstractButton*>();
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); }));
    EXPECT_FALSE(preview.hasFailed());
    EXPECT_EQ(preview.bytes(), kStubPdf);
    EXPECT_EQ(runs, 2);
}

// The marker is there, so generation counts as successful and the bytes are kept. The fault shows
// up only when the viewer tries to open them.
TEST(PdfDocumentPreviewTest, BytesTheViewerCannotReadShowThePreviewFailure) {
    const QByteArray unreadable("%PDF-not really a document");
    PdfDocumentPreview preview(answering(unreadable), u"AWB"_s);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return preview.isPreviewBroken(); }));
    EXPECT_FALSE(preview.hasFailed());
    EXPECT_EQ(preview.bytes(), unreadable);
}

TEST(PdfDocumentPreviewTest, ShowsARealDocumentInTheViewer) {
    QByteArray pdf;
    {
        // The block makes painter, writer and buffer go, in that order, before the bytes are used;
        // ending the painter completes the PDF.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, u"AWB 1"_s);
    }
    PdfDocumentPreview preview(answering(pdf), u"AWB"_s);
    preview.show();
    auto* viewer = preview.findChild<QPdfView*>();
    ASSERT_NE(viewer, nullptr);
    // The viewer has no document at first and gets one once it is opened, so both the pointer and
    // its status are polled.
    ASSERT_TRUE(waitUntil([&] { return viewer->document() && viewer->document()->status() == QPdfDocument::Status::Ready; }));
    EXPECT_EQ(viewer->document()->pageCount(), 1);
    EXPECT_FALSE(preview.isPreviewBroken());
}

// Closing a long document frees every page it read: the viewer lets go of it and it is deleted in the pool,
// also when the preview goes before the document has opened.
TEST(PdfDocumentPreviewTest, AClosedPreviewDeletesItsDocumentOffTheUiThread) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        for (int page = 0; page < 3; ++page) {
            if (page > 0) writer.newPage();
            painter.drawText(100, 100, u"AWB %1"_s.arg(page));
        }
    }
    for (const bool opened : {true, false}) {
        SCOPED_TRACE(opened ? "open document" : "closed while opening");
        auto preview = std::make_unique<PdfDocumentPreview>(answering(pdf), u"AWB"_s);
        preview->show();
        // At this point the inner preview exists, but its document may still be opening, which is
        // what the second pass needs.
        ASSERT_TRUE(waitUntil([&] { return preview->bytesPreview() != nullptr; }));
        // Written on the deleting thread and read on this one, hence atomic. The slot holds a
        // shared copy, so the value outlives whichever side finishes first.
        auto deletedOn = std::make_shared<std::atomic<QThread*>>(nullptr);
        if (opened) {
            auto* viewer = preview->findChild<QPdfView*>();
            ASSERT_TRUE(waitUntil([&] { return viewer->document() != nullptr; }));
            EXPECT_EQ(viewer->document()->pageCount(), 3);
            // A direct connection runs the slot on the thread that deletes the document, which is
            // the thread to record. An automatic one could queue the call to an object about to
            // vanish, and it would not arrive.
            QObject::connect(viewer->document(), &QObject::destroyed, viewer->document(),
                             [deletedOn] { deletedOn->store(QThread::currentThread()); }, Qt::DirectConnection);
            preview.reset();
            ASSERT_TRUE(waitUntil([&] { return deletedOn->load() != nullptr; }));
            EXPECT_NE(deletedOn->load(), QCoreApplication::instance()->thread());
        } else {
            preview.reset();  // the document opens in the pool after its viewer is gone
            // Waits out the opening still under way in the pool, then runs what it posted back.
            // This pass has no expectation of its own: it must get through with the viewer already
            // gone.
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }
}

TEST(PdfDocumentPreviewTest, FailsWhenTheProducerOverrunsItsLimit) {
    HeldPdfProducer slow;
    // The limit is 1 ms and the producer holds its answer back, so the run must time out.
    PdfDocumentPreview preview(slow.producer(), u"AWB"_s, nullptr, std::chrono::milliseconds(1));
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return preview.hasFailed(); }));
    // The answer to run 0 comes after the failure and must not fill in the bytes.
    slow.finish(0, kStubPdf);
    QCoreApplication::processEvents();
    EXPECT_TRUE(preview.bytes().isEmpty());
}

// Showing starts run 0 and generate() starts run 1 while run 0 is still held. Run 1 is answered
// first, and the later answer to run 0 must neither replace the bytes nor be announced.
TEST(PdfDocumentPreviewTest, RetryDuringASlowRunWins) {
    HeldPdfProducer slow;
    PdfDocumentPreview preview(slow.producer(), u"AWB"_s);
    preview.show();
    QList<QByteArray> announced;
    QObject::connect(&preview, &PdfDocumentPreview::bytesChanged, [&](const QByteArray& b) { announced << b; });
    preview.generate();
    ASSERT_EQ(slow.started(), 2);
    const QByteArray newer = kStubPdf + "newer";
    slow.finish(1, newer);
    ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); }));
    slow.finish(0, kStubPdf);
    // Waits until the old run has really ended; otherwise the checks could pass simply because its
    // answer had not come yet.
    ASSERT_TRUE(waitUntil([&] { return slow.finished(0); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(preview.bytes(), newer);
    EXPECT_EQ(announced, QList<QByteArray>{newer});
}

// The producer is declared before the preview and outlives it, so run 0 can still be answered
// after the preview is deleted. The run must then end without touching the preview.
TEST(PdfDocumentPreviewTest, AClosedPreviewIgnoresALateResult) {
    HeldPdfProducer slow;
    auto preview = std::make_unique<PdfDocumentPreview>(slow.producer(), u"AWB"_s);
    preview->show();
    preview.reset();
    slow.finish(0, kStubPdf);
    EXPECT_TRUE(waitUntil([&] { return slow.finished(0); }));
    QCoreApplication::processEvents();
}

TEST(PdfDocumentPreviewTest, PrintsTheBytesHeldThroughThePlatform) {
    ScopedFakePlatform platform;
    PdfDocumentPreview preview(answering(kStubPdf), u"AWB"_s);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return !preview.isLoading(); }));
    ASSERT_NE(preview.bytesPreview(), nullptr);
    // The stub has no page to render, yet it prints: the job carries the bytes held, not what the
    // viewer shows.
    EXPECT_EQ(waitForTask(preview.bytesPreview()->print()), PrintOutcome::printed);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs().front().pdf, kStubPdf);
}

// bytesPreview() is null until a run has given a PDF, so callers must check it before printing.
TEST(PdfDocumentPreviewTest, HasNothingToPrintWhileGeneratingOrAfterAFailure) {
    HeldPdfProducer slow;
    PdfDocumentPreview preview(slow.producer(), u"AWB"_s);
    preview.show();
    EXPECT_EQ(preview.bytesPreview(), nullptr);
    slow.finish(0, "<html>");
    ASSERT_TRUE(waitUntil([&] { return preview.hasFailed(); }));
    EXPECT_EQ(preview.bytesPreview(), nullptr);
}

// This retry differs from the one after a failed generation: it builds a new viewer from the bytes
// held, so runs stays at 1.
TEST(PdfDocumentPreviewTest, ThePreviewFailuresRetryRebuildsTheViewerFromTheSameBytes) {
    int runs = 0;
    const QByteArray unreadable("%PDF-not really a document");
    PdfDocumentPreview preview(
        [&]() -> QCoro::Task<QByteArray> {
            ++runs;
            const QByteArray answer = unreadable;
            co_return answer;
        },
        u"AWB"_s);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return preview.isPreviewBroken(); }));
    // The key is kept as a number because the retry replaces the inner preview, and a pointer to
    // the old one may no longer be valid.
    const int firstKey = preview.bytesPreview()->key();
    auto* retry = preview.bytesPreview()->findChild<QAbstractButton*>(u"pdf_failure_retry"_s);
    ASSERT_NE(retry, nullptr);
    retry->click();
    // The inner preview is fetched anew on each poll and may be null during the change. The
    // rebuilt one has the next key, one higher than the first.
    ASSERT_TRUE(waitUntil([&] { return preview.bytesPreview() && preview.bytesPreview()->key() != firstKey; }));
    EXPECT_EQ(preview.bytesPreview()->key(), firstKey + 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(preview.bytes(), unreadable);
}

}  // namespace
}  // namespace tarvo
