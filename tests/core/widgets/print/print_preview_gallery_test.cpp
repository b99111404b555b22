/*
 * Renders the print preview in each gallery look, a pairing of theme and language, and saves the
 * result as an image. One test shows the view after a failed generation, the other a real label
 * page inside the full preview screen. Both generation and page rendering finish later, so each
 * test waits for the state it wants to picture before grabbing it. The theme is application-wide
 * and goes back to light at the end.
 */
#include "core/theme/app_theme.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/pdf_bytes_preview.h"
#include "core/widgets/print/pdf_document_preview.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "support/scoped_language.h"
#include "support/gallery.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtGui/QPageSize>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPdfWidgets/QPdfView>

using namespace tarvo;

namespace {

// Draws one sheet of 100 x 150 mm with a frame and a line of text, giving the viewer dark ink to
// show on white.
QByteArray labelPdf() {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QSizeF(100, 150), QPageSize::Millimeter));
    QPainter painter(&writer);
    painter.setFont(QFont(u"Cairo"_s, 14));
    // Coordinates are in the writer's device units. The frame starts at 100 and is 200 less than
    // the page in each direction, leaving the same margin on all four sides.
    painter.drawRect(QRect(100, 100, writer.width() - 200, writer.height() - 200));
    painter.drawText(QRect(100, 100, writer.width() - 200, 600), Qt::AlignCenter, u"AWB 1001"_s);
    // Ending the painter completes the document; the bytes must be whole before they are returned.
    painter.end();
    return pdf;
}

// The viewer draws a blank sheet first and the page's content once rendered off the event loop: the
// content is the dark ink on the white sheet.
bool showsRenderedPage(QPdfView* view) {
    const QImage shot = view->viewport()->grab().toImage();
    // The sheet is the smallest rectangle around all pure white pixels. With none it stays null,
    // its bottom is above its top, the second pair of loops does not run and the answer is false.
    // Looking only inside it keeps a dark theme's background around the sheet from counting as
    // ink.
    QRect sheet;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 255, 255)) sheet |= QRect(x, y, 1, 1);
    for (int y = sheet.top(); y <= sheet.bottom(); ++y)
        for (int x = sheet.left(); x <= sheet.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 96) return true;
    return false;
}

TEST(PrintPreviewGallery, GenerationFailureInEveryLook) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        // The answer has no PDF marker, so the preview ends in its failure view.
        PdfDocumentPreview preview([]() -> QCoro::Task<QByteArray> { co_return QByteArray("<html>"); },
                                   u"AWB"_s);
        preview.setAutoFillBackground(true);
        preview.resize(480, 420);
        preview.show();
        ASSERT_TRUE(waitUntil([&] { return preview.hasFailed(); }));
        // Lets updates posted along with the failure run before the picture is taken.
        QCoreApplication::processEvents();
        const QString path = galleryImagePath(u"print_preview_failure_"_s + QString::fromLatin1(look.name));
        EXPECT_TRUE(grabToPng(&preview, path)) << path.toStdString();
    }
    applyThemeToApplication(AppTheme::lightTheme());
}

TEST(PrintPreviewGallery, ThePageInEveryLook) {
    const QByteArray pdf = labelPdf();
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QWidget window;
        window.resize(1000, 720);
        window.show();
        // Filled in by the builder below, which captures it by reference; it is read only once the
        // scaffold can download.
        PdfDocumentPreview* preview = nullptr;
        auto* scaffold = new PrintPreviewScaffold(
            u"AWB 1001"_s, PrintPreviewMeta{u"Thermal_4x6"_s, 2, 4},
            [&](PrintPreviewScaffold::BytesCallback onBytesChanged) {
                preview = new PdfDocumentPreview([pdf]() -> QCoro::Task<QByteArray> {
                    // Captures live in the lambda object and not in the coroutine's frame, so the
                    // bytes are copied into a local of the coroutine.
                    const QByteArray bytes = pdf;
                    co_return bytes;
                }, u"AWB 1001"_s);
                // This link tells the scaffold about the bytes. With the preview as context, the
                // connection ends when the preview is deleted.
                QObject::connect(preview, &PdfDocumentPreview::bytesChanged, preview, onBytesChanged);
                return preview;
            });
        FullScreenPage::open(&window, scaffold);
        ASSERT_TRUE(waitUntil([&] { return scaffold->canDownload(); }));
        EXPECT_FALSE(preview->isPreviewBroken());
        auto* view = findByKey<QPdfView>(&window, u"pdfView"_s);
        // Having the bytes does not mean the page is drawn; a grab made now could show a blank
        // sheet.
        ASSERT_TRUE(waitUntil([&] { return showsRenderedPage(view); }));
        const QString path = galleryImagePath(u"print_preview_page_"_s + QString::fromLatin1(look.name));
        EXPECT_TRUE(grabToPng(&window, path)) << path.toStdString();
    }
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
