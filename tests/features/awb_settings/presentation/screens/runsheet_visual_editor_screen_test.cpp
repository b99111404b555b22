/*
 * Follows the runsheet editor from a listed configuration, through its controls, to the PATCH it
 * sends. The preview sheet holds the layout as currently edited, so the tests read it to see the
 * effect of a control before anything is saved. A save rewrites the runsheet key inside
 * visual_layout and hands the neighbouring keys back as they were read. The lookups search inside
 * editor_, so the editor has to be opened first.
 */
#include "features/awb_settings/presentation/screens/runsheet_visual_editor_screen.h"

#include "core/widgets/placeholders/async_value_view.h"
#include "features/awb_settings/awb_screen_fixture.h"
#include "features/awb_settings/presentation/widgets/runsheet_preview_sheet.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

Json runsheetEditorRecord(Json visualLayout) {
    return Json{{"id", "c1"}, {"name", "Mine"}, {"company_name", "Nile Express"}, {"visual_layout", visualLayout}};
}

class RunsheetVisualEditorScreenTest : public AwbScreenTest {
protected:
    // The subtitle stays empty until the configuration has been read, so its text marks the end of
    // loading. This suits only records that end up with a subtitle.
    RunsheetVisualEditorScreen* openLoaded() {
        editor_ = open<RunsheetVisualEditorScreen>();
        EXPECT_TRUE(
            waitUntil([&] { return !findByKey<QLineEdit>(editor_, u"runsheet-subtitle"_s)->text().isEmpty(); }));
        return editor_;
    }
    const RunsheetPreview& preview() const {
        return findByKey<RunsheetPreviewSheet>(editor_, u"runsheet-preview-sheet"_s)->preview();
    }
    QCheckBox* check(const QString& key) { return findByKey<QCheckBox>(editor_, key); }

    RunsheetVisualEditorScreen* editor_ = nullptr;
};

}  // namespace

TEST_F(RunsheetVisualEditorScreenTest, AStoredDesignOpensAsReadAndSavingKeepsTheOtherLayoutKeys) {
    // The elements and canvas_width are not edited here; they are stored so that the save can be
    // seen to return them unchanged.
    const Json elements = Json::array({Json{{"id", "e1"}, {"type", "qr"}}});
    listConfigs(Json::array({runsheetEditorRecord(Json{
        {"elements", elements},
        {"canvas_width", 378.0},
        {"runsheet", Json{{"template", "compact"}, {"font_family", "Papyrus"}, {"columns", {"notes", "index"}}}}})}));
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(200, R"({"data":{}})");
    openLoaded();
    EXPECT_EQ(findByKey<QLineEdit>(editor_, u"runsheet-subtitle"_s)->text(), u"Nile"_s);  // the brand's name
    // The stored Papyrus is not kept: the read falls back to Cairo, which is also what the save
    // below writes.
    EXPECT_EQ(findByKey<QComboBox>(editor_, u"runsheet-font-family"_s)->currentText(), u"Cairo"_s);
    // Stored as notes, index, yet read as index, notes: the stored order does not count.
    EXPECT_EQ(preview().layout.orderedColumns(), (QStringList{u"index"_s, u"notes"_s}));

    check(u"runsheet-column-status"_s)->setChecked(true);  // follows the definition order, not the clicks
    EXPECT_EQ(preview().layout.orderedColumns(), (QStringList{u"index"_s, u"status"_s, u"notes"_s}));
    check(u"runsheet-switch-landscape"_s)->setChecked(false);
    EXPECT_EQ(findByKey<RunsheetPreviewSheet>(editor_, u"runsheet-preview-sheet"_s)->size(), QSize(640, 900));
    // A blank title falls back to a standard one in the preview, while the save below sends an
    // empty string, so the fallback text does not end up in the stored design.
    typeText(findByKey<QLineEdit>(editor_, u"runsheet-title"_s), u"   "_s, Typing::replace);
    EXPECT_EQ(preview().title, u"Data Run Sheet"_s);

    click(editor_, u"runsheet-save"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"Runsheet layout saved successfully"; }));
    const auto patches = backend.requestsTo("PATCH", u"/api/v1/awb-configs/c1"_s);
    ASSERT_EQ(patches.size(), 1);
    // The body wraps the changed fields in payload, so the layout is read from there.
    const Json layout = jsonOf(patches.front().body).at("payload").at("visual_layout");
    EXPECT_EQ(layout.at("elements"), elements);
    EXPECT_EQ(layout.at("canvas_width"), 378.0);
    // The stored design had only template, font and columns. The save writes the whole set, with
    // defaults such as 9.0 and 8.0 for the font sizes and 16.0 for the margin.
    EXPECT_THAT(layout.at("runsheet"), JsonIs(R"({"template":"compact","title":"","subtitle":"Nile",
        "font_family":"Cairo","landscape":false,"show_logo":true,"show_totals":true,"show_signatures":true,
        "zebra_rows":true,"show_page_numbers":true,"header_font_size":9.0,"table_font_size":8.0,
        "page_margin":16.0,"columns":["index","status","notes"]})"));
}

TEST_F(RunsheetVisualEditorScreenTest, APresetReplacesTheTextsAndColumnsAndAFailedSaveSaysWhy) {
    // An empty visual_layout opens with the defaults, zebra rows among them, which the preset then
    // turns off.
    listConfigs(Json::array({runsheetEditorRecord(Json::object())}));
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(500, R"({"message":"down"})");
    openLoaded();
    EXPECT_TRUE(preview().layout.zebraRows);
    auto* style = findByKey<QComboBox>(editor_, u"runsheet-sheet-style"_s);
    style->setCurrentIndex(style->findData(u"cash_review"_s));
    // Qt sends activated only when a user picks an entry, not for setCurrentIndex, so the test
    // emits it.
    emit style->activated(style->currentIndex());
    EXPECT_EQ(findByKey<QLineEdit>(editor_, u"runsheet-title"_s)->text(), u"شيت مراجعة عهدة المندوب"_s);
    // The preset replaces the set of columns instead of adding to it, so merchant is cleared while
    // status is ticked.
    EXPECT_FALSE(check(u"runsheet-column-merchant"_s)->isChecked());
    EXPECT_TRUE(check(u"runsheet-column-status"_s)->isChecked());
    EXPECT_FALSE(preview().layout.zebraRows);
    EXPECT_EQ(findByKey<QLabel>(editor_, u"runsheet-slider-table-value"_s)->text(), u"Table Font Size: 8.0"_s);

    click(editor_, u"runsheet-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !snackbarMessage().isEmpty(); }));
    // Only the start is compared, since the reason for the failure follows it.
    EXPECT_TRUE(snackbarMessage().startsWith(u"Failed to save design: "_s)) << snackbarMessage().toStdString();
    // A failed save leaves the edited texts in the form, so the work is not lost and can be saved
    // again.
    EXPECT_EQ(findByKey<QLineEdit>(editor_, u"runsheet-title"_s)->text(), u"شيت مراجعة عهدة المندوب"_s);
}

TEST_F(RunsheetVisualEditorScreenTest, WithoutAConfigurationTheEmptyViewShows) {
    listConfigs(Json::array(), false);
    // Opened directly, because openLoaded() would wait for a subtitle that no configuration fills.
    editor_ = open<RunsheetVisualEditorScreen>();
    auto* body = findByKey<AsyncValueFrame>(editor_, u"runsheet-editor-body"_s);
    ASSERT_TRUE(waitUntil([&] { return body->showing() == AsyncValueFrame::Showing::empty; }));
}

TEST_F(RunsheetVisualEditorScreenTest, GalleryInBothLanguages) {
    // The record holds no stored design, so both pictures show the default layout.
    listConfigs(Json::array({runsheetEditorRecord(Json::object())}));
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        openLoaded();
        EXPECT_TRUE(unnamedControls(editor_).isEmpty()) << unnamedControls(editor_).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(editor_, galleryImagePath(u"runsheet_visual_editor_"_s + QString::fromLatin1(language))));
    }
}
