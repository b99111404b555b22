#include "core/services/printer_service/printer_service.h"

#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/text/themed_text.h"
#include "core/printing/documents/awb_test_shipments.h"
#include "support/fake_printing.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"
#include "framework/async/wait_for_task.h"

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

TEST_F(PrinterServiceTest, AnAwbPrintShowsItsTitledPreviewAndEndsWhenThePageCloses) {
    QWidget root;
    root.show();
    rootNavigatorKey().attach(&root);
    bool done = false;
    auto print = [&]() -> QCoro::Task<> {
        co_await PrinterService::printAWB(nullptr, awbTestShipment(), awbTestConfig(u"Label_10x15"_s, 9));
        done = true;
    };
    auto task = print();
    auto* scaffold = root.findChild<PrintPreviewScaffold*>();
    ASSERT_NE(scaffold, nullptr);
    auto* title = dynamic_cast<ThemedText*>(scaffold->findChild<QWidget*>(u"printPreviewTitle"_s));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"AWB-TRV12345678"_s);
    ASSERT_TRUE(waitUntil([&] { return !scaffold->bytes().isEmpty(); }, std::chrono::seconds(20)));
    const RenderedPdf pdf(scaffold->bytes());
    EXPECT_EQ(pdf.pageCount(), 5);  // nine copies asked for, five printed
    EXPECT_FALSE(done);
    root.findChild<FullScreenPage*>()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // as the application's own loop does
    EXPECT_TRUE(waitUntil([&] { return done; }));
}

TEST_F(PrinterServiceTest, ABulkPrintOfNothingShowsNothingAndWithoutAWindowTheLabelsGoToThePrinter) {
    ScopedFakePlatform platform;
    waitForTask(PrinterService::printBulkAWBs(nullptr, {}, std::nullopt, meta));
    EXPECT_TRUE(platform.printing().jobs().isEmpty());
    waitForTask(PrinterService::printBulkAWBs(nullptr, {awbTestShipment(u"A1"_s), awbTestShipment(u"A2"_s)},
                                              std::nullopt, meta));
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs().front().jobName, u"Bulk-AWBs"_s);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 2);
}

TEST(PrinterServiceMeta, DetailsFromAConfigurationHoldTheCopiesToOneToFive) {
    struct Case {
        std::optional<QString> paper;
        int copies;
        PrintPreviewMeta expected;
    };
    const Case cases[] = {{std::nullopt, 3, {u"A4"_s, 1, 1}},
                          {u"A5"_s, 0, {u"A5"_s, 1, 1}},
                          {u"Label_10x15"_s, 9, {u"Label_10x15"_s, 5, 5}},
                          {u"A4_4up"_s, 5, {u"A4_4up"_s, 5, 2}}};
    for (const Case& c : cases) {
        std::optional<AwbConfig> config;
        if (c.paper) config = awbTestConfig(*c.paper, c.copies);
        const PrintPreviewMeta meta = PrinterService::metaFromConfig(config);
        EXPECT_EQ(meta.paperSize, c.expected.paperSize);
        EXPECT_EQ(meta.copies, c.expected.copies);
        EXPECT_EQ(meta.pages, c.expected.pages);
    }
}

}  // namespace
}  // namespace tarvo
