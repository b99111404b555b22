/*
 * Covers the design settings of the run sheet: reading them from a stored layout, filling them
 * from a named preset and saving them back. Reading begins with default values and takes over the
 * stored ones field by field, so one unusable value costs only itself. Columns have a fixed order
 * of their own, whatever order they were stored in. Saving replaces the runsheet key and leaves
 * its neighbours in the layout alone.
 */
#include "features/awb_settings/data/models/runsheet_layout.h"

#include "support/json_assertions.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// The element beside the run sheet lets the saving test see that other keys are left untouched.
Json runsheetStoredLayout(const char* runsheet) {
    return Json{{"elements", Json::array({Json{{"id", "e1"}}})}, {"runsheet", Json::parse(runsheet)}};
}

}  // namespace

TEST(RunsheetLayout, WithoutAStoredDesignItOpensOnTheDataRunSheetPreset) {
    // Four ways of having no design: no runsheet key, one that is not an object, and a layout that
    // is an array or null. They must read alike, without an exception.
    for (const Json& visualLayout : {Json::object(), Json{{"runsheet", "text"}}, Json::array(), Json(nullptr)}) {
        SCOPED_TRACE(visualLayout.dump());
        const RunsheetLayout layout = RunsheetLayout::read(visualLayout, u" Nile "_s);
        EXPECT_EQ(layout.templateName, u"data_run_sheet"_s);
        EXPECT_EQ(layout.title, u"Data Run Sheet"_s);
        EXPECT_EQ(layout.subtitle, u"Nile"_s);
        EXPECT_TRUE(layout.landscape);
        EXPECT_TRUE(layout.zebraRows);
        EXPECT_EQ(layout.headerFontSize, 9);
        EXPECT_EQ(layout.pageMargin, 16);
        // The preset's shipping_cost and courier_net have no column.
        EXPECT_EQ(layout.orderedColumns(),
                  (QStringList{u"index"_s, u"tracking_number"_s, u"merchant"_s, u"customer_name"_s,
                               u"customer_address"_s, u"customer_phone"_s, u"cod"_s, u"notes"_s}));
    }
    // Without a company name the subtitle falls back to a fixed Arabic text.
    EXPECT_EQ(RunsheetLayout::read(Json::object(), std::nullopt).subtitle, u"شركة الشحن"_s);
}

TEST(RunsheetLayout, StoredValuesAreReadOneByOneAndWrongKindsKeepTheirDefaults) {
    struct Case {
        const char* runsheet;
        QString templateName;
        QString font;
        bool landscape;
        double headerSize;
        QStringList columns;
    };
    const QStringList initial{u"index"_s,
                              u"tracking_number"_s,
                              u"merchant"_s,
                              u"customer_name"_s,
                              u"customer_address"_s,
                              u"customer_phone"_s,
                              u"cod"_s,
                              u"notes"_s};
    // The stored "notes, index" comes back as "index, notes". An empty or non-list value gives the
    // initial eight columns, while a list with one usable entry keeps just that one. A template of
    // 7 becomes the text "7", but a header size of "12" is not parsed and stays 9. A font that is
    // not accepted, such as Comic Sans here, falls back to Cairo.
    const Case cases[] = {
        {R"({"template":"compact","font_family":"Amiri","landscape":false,"header_font_size":18,
             "columns":["notes","index"]})",
         u"compact"_s,
         u"Amiri"_s,
         false,
         18,
         {u"index"_s, u"notes"_s}},
        {R"({"template":"weekly","font_family":"Comic Sans","header_font_size":10.5,"columns":[]})", u"weekly"_s,
         u"Cairo"_s, true, 10.5, initial},
        {R"({"template":7,"landscape":"no","header_font_size":"12","columns":"index"})", u"7"_s, u"Cairo"_s, true, 9,
         initial},
        {R"({"template":null,"font_family":null,"columns":[null,"status",5]})",
         u"data_run_sheet"_s,
         u"Cairo"_s,
         true,
         9,
         {u"status"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runsheet);
        const RunsheetLayout layout = RunsheetLayout::read(runsheetStoredLayout(c.runsheet), u"Nile"_s);
        EXPECT_EQ(layout.templateName, c.templateName);
        EXPECT_EQ(layout.fontFamily, c.font);
        EXPECT_EQ(layout.landscape, c.landscape);
        EXPECT_EQ(layout.headerFontSize, c.headerSize);
        EXPECT_EQ(layout.orderedColumns(), c.columns);
        // No case stores a title. Even the stored name "compact" does not bring in that preset's
        // values; it is only kept as a name.
        EXPECT_EQ(layout.title, u"Data Run Sheet"_s);
        EXPECT_EQ(layout.subtitle, u"Nile"_s);
    }
}

TEST(RunsheetLayout, PresetsReplaceEverythingButTheFont) {
    RunsheetLayout layout;
    layout.fontFamily = u"Tajawal"_s;
    layout.applyPreset(u"cash_review"_s, u"Nile"_s);
    EXPECT_EQ(layout.title, u"شيت مراجعة عهدة المندوب"_s);
    EXPECT_EQ(layout.fontFamily, u"Tajawal"_s);
    EXPECT_EQ(layout.orderedColumns(),
              (QStringList{u"index"_s, u"tracking_number"_s, u"customer_name"_s, u"cod"_s, u"status"_s, u"notes"_s}));
    // Each row holds the name, landscape, zebra rows and table font size. An unknown name ends on
    // the same values as data_run_sheet.
    const std::tuple<const char*, bool, bool, double> presets[] = {{"standard", false, false, 8},
                                                                   {"compact", true, false, 7},
                                                                   {"cash_review", true, false, 8},
                                                                   {"data_run_sheet", true, true, 8},
                                                                   {"unknown", true, true, 8}};
    // One layout passes through the presets in turn, so a value that a preset failed to set would
    // carry over. "standard" follows the landscape cash_review, for example, and must turn
    // landscape off itself.
    for (const auto& [name, landscape, zebra, tableSize] : presets) {
        layout.applyPreset(QString::fromLatin1(name), std::nullopt);
        EXPECT_EQ(layout.landscape, landscape) << name;
        EXPECT_EQ(layout.zebraRows, zebra) << name;
        EXPECT_EQ(layout.tableFontSize, tableSize) << name;
        EXPECT_EQ(layout.subtitle, u"شركة الشحن"_s) << name;
    }
}

TEST(RunsheetLayout, SavingWritesTheFourteenKeysInOrderAndKeepsTheOtherLayoutKeys) {
    // shipping_cost has no column, so it is gone from the saved list, and the other two are
    // written in column order.
    RunsheetLayout layout =
        RunsheetLayout::read(runsheetStoredLayout(R"({"columns":["notes","index","shipping_cost"]})"), std::nullopt);
    // A blank title is saved as an empty text and not replaced by the default; the subtitle loses
    // its outer blanks.
    layout.title = u"  "_s;
    layout.subtitle = u" Nile "_s;
    const Json saved = layout.savedInto(runsheetStoredLayout("{}"));
    EXPECT_EQ(saved.at("elements"), runsheetStoredLayout("{}").at("elements"));
    EXPECT_THAT(saved.at("runsheet"), JsonIs(R"({"template":"data_run_sheet","title":"","subtitle":"Nile",
        "font_family":"Cairo","landscape":true,"show_logo":true,"show_totals":true,"show_signatures":true,
        "zebra_rows":true,"show_page_numbers":true,"header_font_size":9.0,"table_font_size":8.0,
        "page_margin":16.0,"columns":["index","notes"]})"));
}
