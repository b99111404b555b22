/*
 * Pins the data and arithmetic behind printing waybills, without any widgets. The catalogue
 * describes the paper formats, the sheet layouts say how some of them are divided, and the page
 * counts build on those layouts. Initial options are taken from a stored configuration and
 * clamped; once chosen, they are written back into a copy of that configuration, or into a session
 * configuration when none is stored. The tests follow that path from the formats to the finished
 * configuration.
 */
#include "core/models/awb_config.h"
#include "core/printing/paper_size_option.h"
#include "core/printing/print_options.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Compares by position, so moving a format in the list fails here as much as changing its texts.
// The value is the key that configurations store, so changing one would cut stored settings off
// from their format.
TEST(PaperSizeCatalogue, TenFormatsInListOrderWithThermalFlagsAndHints) {
    const struct {
        const char* value;
        const char* labelEn;
        const char* sizeEn;
        bool thermal;
        bool hasHint;
    } expected[] = {
        {"A4", "A4", "210 × 297 mm", false, false},
        {"A4_3up", "A4 — 3 waybills per sheet", "21 × 9.9 cm each", false, true},
        {"A4_4up", "A4 — 4 waybills per sheet", "10.5 × 14.8 cm each", false, true},
        {"A4_6up", "A4 — 6 waybills per sheet", "10.5 × 9.9 cm each", false, true},
        {"A5", "A5", "148 × 210 mm", false, false},
        {"Label_10x15", "Label 10×15 cm", "100 × 150 mm", false, false},
        {"Thermal_4x6", "Thermal 4×6 in", "102 × 152 mm", true, true},
        {"Thermal_80mm", "Thermal 80 mm", "80 × 183 mm", true, true},
        {"Label_100x100", "Label 10×10 cm", "100 × 100 mm", false, false},
        {"Thermal_2x1", "Barcode Label 2×1 in", "50 × 25 mm", true, true},
    };
    const QList<PaperSizeOption>& catalogue = PaperSizeOption::all();
    // Must stop the test on a mismatch, because the loop runs over the catalogue and indexes the
    // expected rows with the same number.
    ASSERT_EQ(catalogue.size(), int(std::size(expected)));
    for (int i = 0; i < catalogue.size(); ++i) {
        const PaperSizeOption& option = catalogue[i];
        SCOPED_TRACE(expected[i].value);
        EXPECT_EQ(option.value, QString::fromUtf8(expected[i].value));
        EXPECT_EQ(option.labelEn, QString::fromUtf8(expected[i].labelEn));
        EXPECT_EQ(option.sizeEn, QString::fromUtf8(expected[i].sizeEn));
        EXPECT_EQ(option.thermal, expected[i].thermal);
        // A hint is present in both languages or in neither.
        EXPECT_EQ(option.hintAr.has_value(), expected[i].hasHint);
        EXPECT_EQ(option.hintEn.has_value(), expected[i].hasHint);
        EXPECT_FALSE(option.labelAr.isEmpty());
        EXPECT_FALSE(option.sizeAr.isEmpty());
    }
    // Entries 3 and 1 are A4_6up and A4_3up, which share one hint text.
    EXPECT_EQ(catalogue[3].hintEn, catalogue[1].hintEn);
    EXPECT_EQ(catalogue[3].labelAr, u"A4 فيها 6 بوالص"_s);
}

// Matching is case-sensitive and takes the whole value, so "a4_6up" gives A4 and not the six-up
// format. An empty or unknown value also gives A4 instead of an error.
TEST(PaperSizeCatalogue, LookupIsExactAndFallsBackToA4) {
    const struct {
        const char* asked;
        const char* found;
    } cases[] = {
        {"A4_6up", "A4_6up"}, {"Thermal_2x1", "Thermal_2x1"}, {"Thermal_58mm", "A4"}, {"", "A4"}, {"a4", "A4"},
        {"a4_6up", "A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(paperSizeOptionFor(QString::fromUtf8(c.asked)).value, QString::fromUtf8(c.found));
    }
}

// A format that fills the whole page has no layout at all, rather than a layout of one. The A4_4up
// cells name Label_10x15 as their own paper size; the other two divided formats name none.
TEST(AwbSheetLayouts, OnlyTheMultiUpFormatsDivideASheet) {
    const struct {
        const char* format;
        std::optional<int> perSheet;
        std::optional<QString> cell;
    } cases[] = {
        {"A4_3up", 3, std::nullopt}, {"A4_4up", 4, u"Label_10x15"_s}, {"A4_6up", 6, std::nullopt},
        {"A4", std::nullopt, std::nullopt}, {"Thermal_4x6", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const std::optional<AwbSheetLayout> layout = awbSheetLayoutFor(QString::fromUtf8(c.format));
        // Stops the test if just one side has a value, which is what makes reading c.perSheet
        // below valid.
        ASSERT_EQ(layout.has_value(), c.perSheet.has_value());
        if (!layout) continue;
        EXPECT_EQ(layout->perSheet(), *c.perSheet);
        EXPECT_EQ(layout->cellPaperSize, c.cell);
    }
    // The number per sheet alone would not tell rows from columns; these two values settle which
    // way the sheet is divided.
    EXPECT_EQ(awbSheetLayoutFor(u"A4_3up"_s)->columns, 1);
    EXPECT_EQ(awbSheetLayoutFor(u"A4_6up"_s)->rows, 3);
}

// Seven labels on A4_6up need a second sheet, six fill exactly one, and none need no sheet. A
// format without a layout, even an unknown one, counts one page per label.
TEST(AwbPageCounts, MultiUpRoundsUpAndOtherFormatsPrintOnePerPage) {
    const struct {
        const char* format;
        int labels;
        int pages;
    } cases[] = {
        {"A4_6up", 7, 2}, {"A4_6up", 6, 1}, {"A4_6up", 0, 0}, {"A4_3up", 7, 3}, {"A4_4up", 8, 2},
        {"A4_4up", 9, 3}, {"Label_10x15", 7, 7}, {"A4", 1, 1}, {"Unknown", 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " x" << c.labels);
        EXPECT_EQ(awbPageCount(QString::fromUtf8(c.format), c.labels), c.pages);
    }
}

// Five shipments in 2 copies are 10 labels, and at 6 per sheet that is 2 pages. Rounding up for
// each shipment separately would give 5, so the multiplication has to come first.
TEST(ExpectedPageCounts, MultiplyShipmentsByCopiesBeforeFillingSheets) {
    const struct {
        PrintOptions options;
        int shipments;
        int pages;
    } cases[] = {
        {{"A4_6up", 2}, 5, 2}, {{"A4_3up", 1}, 4, 2}, {{"Thermal_4x6", 3}, 2, 6}, {{"A4", 5}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.options.paperSize.toStdString() << " x" << c.shipments);
        EXPECT_EQ(expectedPageCountFor(c.options, c.shipments), c.pages);
    }
}

// Beyond paper and copies it sets values that differ from those of the session configuration
// tested below: active, weight hidden and a footer text. A rebuilt configuration could therefore
// not pass for the stored one.
AwbConfig storedConfig(const QString& paperSize, int copies) {
    AwbConfig config;
    config.id = u"42"_s;
    config.name = u"Main"_s;
    config.isActive = true;
    config.paperSize = paperSize;
    config.defaultCopies = copies;
    config.showWeight = false;
    config.footerText = u"Thanks"_s;
    return config;
}

// Copies end up between 1 and 5 whether they come from the configuration or from the caller, and
// the caller's number wins: 4 over a stored 2, while 12 becomes 5. An empty paper size turns into
// A4, but an unknown one is kept, unlike in the catalogue lookup, which would answer A4.
TEST(InitialPrintOptions, StartFromTheConfigurationWithCopiesClamped) {
    const struct {
        const char* name;
        std::optional<AwbConfig> config;
        std::optional<int> initialCopies;
        PrintOptions expected;
    } cases[] = {
        {"no configuration", std::nullopt, std::nullopt, {"A4", 1}},
        {"configuration values", storedConfig("Thermal_4x6", 3), std::nullopt, {"Thermal_4x6", 3}},
        {"too many copies", storedConfig("A5", 9), std::nullopt, {"A5", 5}},
        {"no copies", storedConfig("A5", 0), std::nullopt, {"A5", 1}},
        {"asked copies win", storedConfig("A5", 2), 4, {"A5", 4}},
        {"asked copies clamped", std::nullopt, 12, {"A4", 5}},
        {"no stored paper", storedConfig("", 2), std::nullopt, {"A4", 2}},
        {"unknown stored paper kept", storedConfig("Thermal_58mm", 1), std::nullopt, {"Thermal_58mm", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintOptions::initialFor(c.config, c.initialCopies), c.expected);
    }
}

// The stored configuration is const and the result is a separate object, so the fields that must
// survive can be compared against the original.
TEST(ApplyPrintOptions, ReplacesOnlyPaperAndCopiesOfAConfiguration) {
    const AwbConfig stored = storedConfig(u"A4"_s, 1);
    const AwbConfig applied = applyPrintOptionsToConfig(stored, {u"A4_4up"_s, 3});
    EXPECT_EQ(applied.paperSize, u"A4_4up"_s);
    EXPECT_EQ(applied.defaultCopies, 3);
    EXPECT_EQ(applied.id, stored.id);
    EXPECT_EQ(applied.name, stored.name);
    EXPECT_TRUE(applied.isActive);
    EXPECT_FALSE(applied.showWeight);
    EXPECT_EQ(applied.footerText, stored.footerText);
}

// With no stored configuration, the options still need a complete one to print with. Its fixed id
// tells it from a stored one, and it is marked neither active nor the system default.
TEST(ApplyPrintOptions, WithoutAConfigurationBuildsTheSessionOne) {
    const AwbConfig session = applyPrintOptionsToConfig(std::nullopt, {u"Label_10x15"_s, 2});
    EXPECT_EQ(session.id, u"session-print-options"_s);
    EXPECT_EQ(session.name, u"قالب مخصص"_s);
    EXPECT_EQ(session.paperSize, u"Label_10x15"_s);
    EXPECT_EQ(session.defaultCopies, 2);
    EXPECT_FALSE(session.isSystemDefault);
    EXPECT_FALSE(session.isActive);
    EXPECT_EQ(session.templateName, u"default"_s);
    EXPECT_EQ(session.awbPrefix, u"TRV"_s);
    EXPECT_EQ(session.awbRandomLength, 8);
    EXPECT_EQ(session.layoutStyle, u"classic"_s);
    EXPECT_TRUE(session.showQr && session.showBarcode);
    const bool switches[] = {session.showSenderDetails,    session.showReturnAddress,   session.showShippingCost,
                             session.showCodAmount,        session.showMerchantCode,    session.showAttemptsBox,
                             session.showReceiverSignature, session.showReceiverPhone,  session.showReceiverAddress,
                             session.showReceiverCity,     session.showWeight,          session.showServiceType,
                             session.showPartialDelivery};
    // The session configuration hides nothing: all of these parts of the waybill start switched
    // on.
    for (bool on : switches) EXPECT_TRUE(on);
    // Emptiness alone would not tell an empty object from an empty array, so the type is checked
    // too.
    EXPECT_TRUE(session.visualLayout.is_object() && session.visualLayout.empty());
    // One negation over the four optionals, so a value in any of them fails the line.
    EXPECT_FALSE(session.merchantId || session.companyLogoUrl || session.footerText || session.labelNotes);
}

}  // namespace
