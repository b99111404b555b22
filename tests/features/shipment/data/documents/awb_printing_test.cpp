/*
 * Drives the label printing entry points from call to result and checks what reaches the preview
 * or the printer. With a window attached to the root navigator key, a print opens a preview inside
 * that window and its task stays pending until the page is closed. With none attached, the bulk
 * prints end as jobs in the fake platform, whose PDF is loaded to count its pages. The key is
 * shared by the tests, so each must leave it detached.
 */
#include "features/shipment/data/documents/awb_printing.h"

#include "core/router/root_navigator_key.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/text/themed_text.h"
#include "features/shipment/data/documents/awb_test_shipments.h"
#include "framework/async/wait_for_task.h"
#include "support/fake_printing.h"
#include "support/rendered_pdf.h"
#include "support/scoped_fake_platform.h"
#include "support/wait_until.h"

#include <QtCore/QTimer>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

class AwbPrintingTest : public ::testing::Test {
protected:
    // The attached window is a local of the test body and is gone by now. Detaching keeps the key
    // from pointing at it, and the bulk tests rely on finding no window.
    ~AwbPrintingTest() override { rootNavigatorKey().attach(nullptr); }

    const PrintPreviewMeta meta{u"Label_10x15"_s, 1, 1};
};

TEST_F(AwbPrintingTest, AnAwbPrintShowsItsTitledPreviewAndEndsWhenThePageCloses) {
    QWidget root;
    root.show();
    rootNavigatorKey().attach(&root);
    bool done = false;
    // The lambda is a coroutine that uses its captures after it resumes, so the closure must stay
    // in a named variable until the task ends.
    auto print = [&]() -> QCoro::Task<> {
        co_await PrinterService::printAWB(nullptr, awbTestShipment(), awbTestConfig(u"Label_10x15"_s, 9));
        done = true;
    };
    // The preview is looked up right after this call, with no event loop run between, so it must
    // open before the coroutine first suspends.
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

TEST_F(AwbPrintingTest, ABulkPrintOfNothingShowsNothingAndWithoutAWindowTheLabelsGoToThePrinter) {
    ScopedFakePlatform platform;
    waitForTask(PrinterService::printBulkAWBs(nullptr, {}, std::nullopt, meta));
    EXPECT_TRUE(platform.printing().jobs().isEmpty());
    waitForTask(PrinterService::printBulkAWBs(nullptr, {awbTestShipment(u"A1"_s), awbTestShipment(u"A2"_s)},
                                              std::nullopt, meta));
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(platform.printing().jobs().front().jobName, u"Bulk-AWBs"_s);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 2);
}

TEST_F(AwbPrintingTest, ManyLabelsAreLaidOutWhileAUiTimerKeepsFiring) {
    ScopedFakePlatform platform;
    QList<Shipment> shipments;
    for (int i = 0; i < 150; ++i) shipments.append(awbTestShipment(u"M%1"_s.arg(i)));
    int ticks = 0;
    QTimer uiTimer;
    QObject::connect(&uiTimer, &QTimer::timeout, [&] { ++ticks; });
    // The ticks can rise only if the event loop runs during the wait. A layout that blocked this
    // thread from start to end would leave them at 0.
    uiTimer.start(1);
    waitForTask(PrinterService::printBulkAWBs(nullptr, shipments, std::nullopt, meta));
    EXPECT_GT(ticks, 0);
    ASSERT_EQ(platform.printing().jobs().size(), 1);
    EXPECT_EQ(RenderedPdf(platform.printing().jobs().front().pdf).pageCount(), 150);
}

TEST(AwbPrintingMeta, DetailsFromAConfigurationHoldTheCopiesToOneToFive) {
    struct Case {
        std::optional<QString> paper;
        int copies;
        PrintPreviewMeta expected;
    };
    // Copies are held to 1 to 5, so 0 becomes 1 and 9 becomes 5. Pages follow from the labels a
    // sheet holds: 5 copies at four to a sheet need 2 pages.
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
