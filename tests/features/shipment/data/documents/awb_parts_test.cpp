// Labels laid out in parts on several cores come out page for page as the labels laid out on one, their
// codes read back, on single-label papers and on sheets of several labels with several copies each.
#include "core/localization/app_locale_registry.h"
#include "core/printing/pdf_parts.h"
#include "core/printing/print_fonts.h"
#include "features/shipment/data/documents/awb_document.h"
#include "features/shipment/data/documents/awb_test_shipments.h"
#include "support/rendered_pdf.h"
#include "support/scoped_language.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(AwbPartsTest, LabelsInPartsMatchTheLabelsOnOneCorePageForPage) {
    const ScopedLanguage arabic{u"ar"_s};
    struct Case {
        QString paper;
        int copies;
        int shipments;
        qsizetype granule;
    };
    const Case cases[] = {
        {u"A4"_s, 1, 5, 1}, {u"A4_6up"_s, 4, 7, 3},  // twelve labels, two sheets, fill each three shipments
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper.toStdString());
        const std::optional<AwbConfig> config = awbTestConfig(c.paper, c.copies);
        EXPECT_EQ(awbShipmentsPerWholeSheets(config), c.granule);
        QList<Shipment> shipments;
        for (int i = 1; i <= c.shipments; ++i) shipments << awbTestShipment(u"TRV%1"_s.arg(20000000 + i));
        const pdf::PdfFonts fonts = printFonts();
        const auto part = [&](qsizetype first, qsizetype count) {
            return createAwbDocument(shipments.mid(first, count), config, QImage(), fonts);
        };
        const RenderedPdf oneCore(savedInParts(shipments.size(), part, {.granule = c.granule, .parts = 1}));
        const RenderedPdf inParts(
            savedInParts(shipments.size(), part, {.granule = c.granule, .leastPerPart = 1, .parts = 3}));
        ASSERT_TRUE(inParts.loaded());
        ASSERT_EQ(inParts.pageCount(), oneCore.pageCount());
        std::vector<QString> read;
        for (int page = 0; page < inParts.pageCount(); ++page) {
            EXPECT_EQ(inParts.image(page, 1.5), oneCore.image(page, 1.5)) << "page " << page + 1;
            for (const DecodedCode& code : inParts.codes(page))
                if (code.format == u"QRCode"_s) read.push_back(code.text);
        }
        std::vector<QString> expected;
        for (const Shipment& shipment : shipments)
            for (int copy = 0; copy < c.copies; ++copy) expected.push_back(shipment.trackingNumber);
        std::sort(read.begin(), read.end());
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace tarvo
