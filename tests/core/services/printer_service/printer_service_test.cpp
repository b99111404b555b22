#include "core/services/printer_service/printer_service.h"

#include "core/printing/layout/pdf_box.h"
#include "core/printing/layout/pdf_document.h"
#include "core/printing/print_fonts.h"
#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_printing.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

const QByteArray kPdf("%PDF-1.4\n%%EOF\n");

PrinterService::PdfProducer answering(QByteArray bytes) {
    return [bytes]() -> QCoro::Task<QByteArray> {
        const QByteArray copy = bytes;
        co_return copy;
    };
}

class PrinterServiceTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(page->parentWidget(), &root);
    auto* scaffold = page->findChild<PrintPreviewScaffold*>();
    ASSERT_NE(scaffold, nullptr);
    EXPECT_TRUE(waitUntil([&] { return scaffold->bytes() == kPdf; }));
}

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
    EXPECT_EQ(PrinterService::showPreview(nullptr, u"AWB 7"_s, meta, answering(kPdf)), nullptr);
    ASSERT_TRUE(waitUntil([&] { return platform.printing().jobs().size() == 1; }));
    EXPECT_EQ(platform.printing().jobs().front().pdf, kPdf);

    EXPECT_EQ(PrinterService::showPreview(nullptr, u"AWB 8"_s, meta, answering("<html>")), nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(platform.printing().jobs().size(), 1);
}

TEST_F(PrinterServiceTest, ALaidOutDocumentGetsTheFacesAndNoLogoWithoutAConfigurationAndPrintsUnderItsTitle) {
    ScopedFakePlatform platform;
    bool laidOut = false;
    auto layout = [&](const QImage& logo, const pdf::PdfFonts& fonts) {
        laidOut = true;
        EXPECT_TRUE(logo.isNull());
        EXPECT_EQ(fonts.regular, printFonts().regular);
        pdf::PdfDocument document;
        for (int page = 0; page < 2; ++page) document.addPage({{595.28, 841.89}, 20}, pdf::space(10, 10), {});
        return document;
    };
    waitForTask(PrinterService::showLaidOutDocument(nullptr, std::nullopt, u"Return-R1"_s, layout));
    EXPECT_TRUE(laidOut);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs().front().jobName, u"Return-R1"_s);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 2);
}

}  // namespace
}  // namespace tarvo
