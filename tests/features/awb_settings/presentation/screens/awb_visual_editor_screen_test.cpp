/*
 * Exercises the visual label editor: elements are moved, resized, dropped and edited on a canvas
 * of 378 by 567, then saved into the configuration that is open. Tests open the editor, wait until
 * its configuration has arrived, act through mouse events, menus or dialogs, and compare the
 * canvas's element list or the recorded requests. The canvas holds the elements and the selection,
 * and the properties panel shows or hides with that selection. Saving sends the edited elements
 * together with the rest of the stored layout.
 */
#include "features/awb_settings/presentation/screens/awb_visual_editor_screen.h"

#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/awb_settings/awb_screen_fixture.h"
#include "features/awb_settings/presentation/widgets/awb_element_properties.h"
#include "features/awb_settings/presentation/widgets/awb_label_canvas.h"
#include "features/awb_settings/presentation/widgets/awb_palette_entries.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSlider>

using namespace tarvo;

namespace {

// Belongs to the stored layout but not to the canvas, so a save has to carry it through unchanged.
const Json editorRunsheet = Json{{"template", "compact"}};

Json editorRecord(const char* id, const char* name, Json elements, bool systemDefault = false) {
    return Json{{"id", id},
                {"name", name},
                {"is_system_default", systemDefault},
                {"visual_layout", Json{{"elements", elements}, {"runsheet", editorRunsheet}}}};
}

// The id doubles as the label. Two elements may be given the same id, which the deletion test
// relies on.
Json editorElement(const char* id, const char* type, double x, double y, double width, double height,
                   const char* fieldKey = "") {
    return Json{{"id", id}, {"type", type}, {"fieldKey", fieldKey}, {"label", id},
                {"x", x},   {"y", y},       {"width", width},       {"height", height}};
}

// Shared access to the editor opened last. The helpers go through editor_, so a test must open an
// editor before it uses them.
class AwbVisualEditorScreenTest : public AwbScreenTest {
protected:
    AwbVisualEditorScreen* openLoaded() {
        editor_ = open<AwbVisualEditorScreen>();
        // Until the configuration arrives the canvas has nothing to show. EXPECT is used because
        // the fatal ASSERT form cannot return from a function that has a result.
        EXPECT_TRUE(waitUntil([&] { return editor_->config().has_value(); }));
        return editor_;
    }
    AwbLabelCanvas* canvas() const { return editor_->canvas(); }
    // A reference into the canvas's own list: read it again after a step that adds, removes or
    // replaces elements.
    const AwbElement& element(int index) const { return canvas()->elements().at(index); }
    QRectF box(int index) const {
        const AwbElement& e = element(index);
        return {e.x, e.y, e.width, e.height};
    }
    // Sends a move with no button held straight to the canvas. Delivery is synchronous, so the
    // cursor shape can be read on the next line.
    void hover(QPoint at) {
        QMouseEvent move(QEvent::MouseMove, at, canvas()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, {});
        QCoreApplication::sendEvent(canvas(), &move);
    }
    // Triggers an entry by its position without opening the menu, so the tests depend on the order
    // of the entries. In the default layouts, 0 is thermal, 1 is A4 classic and 2 is compact.
    void chooseMenu(const QString& cluster, int entry) {
        findByKey<AppActionCluster>(editor_, cluster)->overflowMenu()->actions().at(entry)->trigger();
    }
    AwbElementProperties* properties() { return findByKey<AwbElementProperties>(editor_, u"awb-element-properties"_s); }

    AwbVisualEditorScreen* editor_ = nullptr;
};

}  // namespace

TEST_F(AwbVisualEditorScreenTest, TheMouseMovesAndResizesAnElementAndItNeverLeavesTheCanvas) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("b1", "box", 10, 10, 100, 50)}))}));
    openLoaded();
    EXPECT_FALSE(properties()->isVisible());
    hover({30, 30});
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeAllCursor);
    hover({300, 300});
    EXPECT_EQ(canvas()->cursor().shape(), Qt::PointingHandCursor);

    // The grip is 20 right of and 20 below the element's corner, and the element keeps that
    // distance while it is dragged.
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {30, 30});  // selects and starts moving
    EXPECT_TRUE(properties()->isVisible());
    QTest::mouseMove(canvas(), {80, 50});
    // The pointer went 50 right and 20 down, so the corner goes from (10, 10) to (60, 30); the
    // size is untouched.
    EXPECT_EQ(box(0), QRectF(60, 30, 100, 50));
    QTest::mouseMove(canvas(), {900, 900});  // far past the corner: stops at the edges
    // The corner stops where the element still fits: 378 - 100 = 278 across and 567 - 50 = 517
    // down.
    EXPECT_EQ(box(0), QRectF(278, 517, 100, 50));
    QTest::mouseMove(canvas(), {0, 0});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {0, 0});
    // With the grip kept, the corner would land at (-20, -20); both coordinates are held at 0.
    EXPECT_EQ(box(0), QRectF(0, 0, 100, 50));

    hover({100, 50});  // the handle overhangs the corner
    EXPECT_EQ(canvas()->cursor().shape(), Qt::SizeFDiagCursor);
    QTest::mousePress(canvas(), Qt::LeftButton, {}, {100, 50});
    QTest::mouseMove(canvas(), {700, 800});
    // From the origin, the size can grow to the full canvas and no further.
    EXPECT_EQ(box(0), QRectF(0, 0, 378, 567));
    QTest::mouseMove(canvas(), {-400, -400});
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, {-400, -400});
    // Pulling past the opposite corner neither inverts nor empties the element: it stops at 8 wide
    // and 2 high.
    EXPECT_EQ(box(0), QRectF(0, 0, 8, 2));

    // After the shrink, this point is clear of the element.
    QTest::mouseClick(canvas(), Qt::LeftButton, {}, {300, 300});  // the bare canvas clears the selection
    EXPECT_EQ(canvas()->selected(), nullptr);
    EXPECT_FALSE(properties()->isVisible());
}

TEST_F(AwbVisualEditorScreenTest, ADroppedEntryLandsWhereTheCardsCornerIsHeldInsideTheCanvasAndIsSelected) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array())}));
    openLoaded();
    const struct {
        int entry;
        QPoint grabbedAt;
        QPointF released;
        QRectF placed;
    } cases[] = {
        {0, {10, 5}, {370, 560}, {178, 517, 200, 50}},  // a barcode near the bottom-right corner
        {14, {30, 8}, {40, 100}, {10, 92, 200, 2}},     // a line, its card grabbed off its corner
        {3, {60, 20}, {5, 5}, {0, 0, 100, 20}},         // a text whose corner lands left of and above the canvas
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // The drag data carries the palette index and the point where the card was grabbed; the
        // canvas needs both to place the element.
        QMimeData* data = awbPaletteMimeData({c.entry, c.grabbedAt});
        QDragEnterEvent enter(c.released.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
        // A real drag enters a widget before it drops there, so the enter event comes first.
        QCoreApplication::sendEvent(canvas(), &enter);
        QDropEvent drop(c.released, Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(canvas(), &drop);
        // No QDrag takes ownership of the data here. Both events have been handled by now, so it
        // can be freed.
        delete data;
        ASSERT_FALSE(canvas()->elements().isEmpty());
        // A dropped element goes to the end of the list, and the canvas keeps those from the
        // earlier cases.
        const AwbElement& added = canvas()->elements().back();
        EXPECT_EQ(box(int(canvas()->elements().size()) - 1), c.placed);
        EXPECT_EQ(added.type, awbPaletteEntries()[c.entry].type);
        EXPECT_EQ(added.label, awbPaletteEntries()[c.entry].label);
        EXPECT_EQ(added.fontSize, 12);
        EXPECT_FALSE(added.isBold);
        // Compares addresses: the selection must point at the element in the list, not at a copy.
        EXPECT_EQ(canvas()->selected(), &added);
    }
    EXPECT_TRUE(properties()->isVisible());
}

TEST_F(AwbVisualEditorScreenTest, ThePropertiesEditTheSelectedTextAndDeleteRemovesEveryElementOfItsId) {
    listConfigs(Json::array({editorRecord(
        "c1", "Mine",
        Json::array({editorElement("t1", "text", 10, 10, 150, 40, "static_text"),
                     editorElement("d", "box", 10, 100, 50, 50), editorElement("d", "line", 10, 200, 50, 2)}))}));
    // The last two elements share the id "d" but differ in type, so removal by id can be told from
    // removal by position.
    openLoaded();
    canvas()->select(0);
    auto* text = findByKey<QLineEdit>(editor_, u"awb-element-text"_s);
    ASSERT_TRUE(text->isVisible());
    // The field starts empty although the element's label is "t1". What is typed becomes the new
    // label.
    EXPECT_TRUE(text->text().isEmpty());
    typeText(text, u"Fragile"_s);
    // The slider counts in tenths, since it holds whole numbers: 205 stands for a size of 20.5.
    findByKey<QSlider>(editor_, u"awb-element-font-size"_s)->setValue(205);
    click(editor_, u"awb-element-bold"_s);
    EXPECT_EQ(element(0).label, u"Fragile"_s);
    EXPECT_EQ(element(0).fontSize, 20.5);
    EXPECT_TRUE(element(0).isBold);

    canvas()->select(1);
    EXPECT_FALSE(findByKey<QSlider>(editor_, u"awb-element-font-size"_s)->isVisible());  // not a text element
    click(editor_, u"awb-element-delete"_s);
    // Deleting the selected box also takes the line with the same id, so three elements become
    // one.
    ASSERT_EQ(canvas()->elements().size(), 1);
    EXPECT_EQ(element(0).id, u"t1"_s);
    EXPECT_FALSE(properties()->isVisible());
}

TEST_F(AwbVisualEditorScreenTest, SavingWritesTheElementsIntoTheOpenConfigurationAndAFailureKeepsTheEdits) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("b1", "box", 10, 10, 100, 50)}))}));
    // The first save succeeds and the second fails, in that order.
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(200, R"({"data":{}})").reply(500, R"({"message":"down"})");
    openLoaded();
    chooseMenu(u"awb-editor-defaults"_s, 2);  // compact
    ASSERT_EQ(canvas()->elements().size(), 4);
    click(editor_, u"awb-editor-save"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"Template changes saved."; }));
    const auto patches = backend.requestsTo("PATCH", u"/api/v1/awb-configs/c1"_s);
    ASSERT_EQ(patches.size(), 1);
    // The elements just loaded from the menu are sent inside the stored layout, with the canvas
    // size beside them and the runsheet as it was.
    const Json layout = jsonOf(patches.back().body).at("payload").at("visual_layout");
    EXPECT_EQ(layout.at("runsheet"), editorRunsheet);
    EXPECT_EQ(layout.at("canvas_width"), 378.0);
    EXPECT_EQ(layout.at("canvas_height"), 567.0);
    ASSERT_EQ(layout.at("elements").size(), 4);
    EXPECT_EQ(layout.at("elements").at(0).at("type"), "barcode");
    EXPECT_EQ(layout.at("elements").at(3).at("label"), "التحصيل");

    // This layout has nine elements against the four just saved, so the final count tells kept
    // edits from a canvas put back to the saved state.
    chooseMenu(u"awb-editor-defaults"_s, 0);  // thermal 10x15
    click(editor_, u"awb-editor-save"_s);
    // The success notice may still be showing, so the wait is for the text of the failure.
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage().startsWith(u"Failed to save template: "_s); }))
        << snackbarMessage().toStdString();
    EXPECT_EQ(canvas()->elements().size(), 9);
}

TEST_F(AwbVisualEditorScreenTest, ASystemTemplateIsNotSavedInPlaceButSavesAsANewTemplateUnderTheTrimmedName) {
    listConfigs(Json::array({editorRecord("s1", "System", Json::array(), true)}));
    backend.on("POST", u"/api/v1/awb-configs"_s).reply(201, R"({"data":{"id":"n1"}})");
    openLoaded();
    click(editor_, u"awb-editor-save"_s);
    // Read without waiting: the refusal is made on the spot and needs no answer from the backend.
    EXPECT_EQ(snackbarMessage(),
              u"System default templates cannot be modified directly. Use \"Save as New Template\"."_s);

    chooseMenu(u"awb-editor-save-options"_s, 0);
    // The dialog is looked for from the window rather than inside the editor.
    AppDialog* dialog = waitForOpenDialog(*editor_->window());
    ASSERT_TRUE(dialog);
    auto* name = findByKey<QLineEdit>(dialog, u"awb-save-as-name"_s);
    typeText(name, u"   "_s);
    click(dialog, u"awb-save-as-save"_s);  // a blank name does nothing
    EXPECT_TRUE(dialog->isVisible());
    typeText(name, u"Special  "_s);
    click(dialog, u"awb-save-as-save"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"Saved new template \"Special\"."; }));
    const auto created = posts(u"/api/v1/awb-configs"_s);
    ASSERT_EQ(created.size(), 1);
    const Json body = jsonOf(created.front().body);
    // The new name is set at the top of the body, with its outer spaces removed. The payload still
    // describes the template it was copied from, so its name stays "System".
    EXPECT_EQ(body.at("name"), "Special");
    EXPECT_EQ(body.at("payload").at("name"), "System");
    // The copy leaves the system template itself unwritten.
    EXPECT_TRUE(backend.requestsTo("PATCH", u"/api/v1/awb-configs/s1"_s).isEmpty());
    EXPECT_EQ(editor_->config()->id, u"s1"_s);  // the new template is not opened
}

TEST_F(AwbVisualEditorScreenTest, TheTemplatesDialogOpensATemplateOrMakesItTheOneInForce) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("b1", "box", 10, 10, 100, 50)})),
                             editorRecord("t2", "Thermal",
                                          Json::array({editorElement("q", "qr", 5, 5, 60, 60),
                                                       editorElement("l", "line", 5, 90, 60, 2)}))}));
    backend.on("PATCH", u"/api/v1/awb-configs/t2"_s).reply(200, R"({"data":{}})");
    openLoaded();
    // Something has to be selected beforehand, or the check that opening a template clears the
    // selection would prove nothing.
    canvas()->select(0);

    click(editor_, u"awb-editor-templates"_s);
    AppDialog* dialog = waitForOpenDialog(*editor_->window());
    ASSERT_TRUE(dialog);
    // The dialog can be open before its templates are listed, so the row is awaited separately.
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"awb-template-t2"_s) != nullptr; }));
    // The row is found first and the button inside it, because the button's key does not say which
    // template it belongs to.
    click(findByKey(dialog, u"awb-template-t2"_s), u"awb-template-open"_s);
    ASSERT_TRUE(waitUntil([&] { return editor_->config()->id == u"t2"; }));
    EXPECT_EQ(canvas()->elements().size(), 2);
    EXPECT_EQ(canvas()->selected(), nullptr);

    click(editor_, u"awb-editor-templates"_s);
    dialog = waitForOpenDialog(*editor_->window());
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(waitUntil([&] { return dialog->findChild<QWidget*>(u"awb-template-t2"_s) != nullptr; }));
    click(findByKey(dialog, u"awb-template-t2"_s), u"awb-template-activate"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"القالب اتفعل"; }));
    const auto activations = backend.requestsTo("PATCH", u"/api/v1/awb-configs/t2"_s);
    // A single PATCH in total shows that opening the template earlier wrote nothing.
    ASSERT_EQ(activations.size(), 1);
    // Activation sends the flag alone, so unsaved canvas edits cannot slip into the stored layout
    // with it.
    EXPECT_THAT(activations.front().body, JsonIs(R"({"is_active":true})"));
    EXPECT_EQ(canvas()->elements().size(), 2);  // activating leaves the canvas alone
}

TEST_F(AwbVisualEditorScreenTest, ClearingAllAsksFirstAndADefaultLayoutReplacesTheCanvas) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("b1", "box", 10, 10, 100, 50)}))}));
    openLoaded();
    chooseMenu(u"awb-editor-defaults"_s, 1);  // A4 classic
    EXPECT_EQ(canvas()->elements().size(), 8);
    // Selects an element of the eight so that the next layout has a selection to clear. A
    // selection left over from the old list would refer to an element that is gone.
    canvas()->select(2);
    chooseMenu(u"awb-editor-defaults"_s, 2);  // compact
    EXPECT_EQ(canvas()->elements().size(), 4);
    EXPECT_EQ(canvas()->selected(), nullptr);

    click(editor_, u"awb-editor-clear"_s);
    AppDialog* dialog = waitForOpenDialog(*editor_->window());
    ASSERT_TRUE(dialog);
    // Clearing goes through the confirmation dialog, and the canvas is polled because it empties
    // after the answer.
    click(dialog, u"app_confirm_accept"_s);
    ASSERT_TRUE(waitUntil([&] { return canvas()->elements().isEmpty(); }));
}

TEST_F(AwbVisualEditorScreenTest, OpenedAgainOnceTheConfigurationIsLoadedItShowsTheDesignAtOnce) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("b1", "box", 10, 10, 100, 50)}))}));
    openLoaded();
    // The second editor finds the configuration in force already loaded, as the settings menu's does.
    AwbVisualEditorScreen again;
    // Shown explicitly because isVisible() is false for children of a window that is not shown.
    again.resize(1280, 900);
    again.show();
    // No wait here, on purpose: the design must be there straight away, with no pass through the
    // loading view. The second editor is a local object and is gone before the fixture is torn
    // down.
    EXPECT_EQ(again.config()->name, u"Mine"_s);
    EXPECT_EQ(again.canvas()->elements().size(), 1);
    EXPECT_TRUE(findByKey<QWidget>(&again, u"awb-editor-save"_s)->isVisible());
    EXPECT_FALSE(findByKey<QWidget>(&again, u"awb-editor-loading"_s)->isVisible());
}

TEST_F(AwbVisualEditorScreenTest, WithoutAConfigurationTheEmptyViewShows) {
    listConfigs(Json::array(), false);
    // Opened directly, because openLoaded() waits for a configuration that does not come in this
    // test.
    editor_ = open<AwbVisualEditorScreen>();
    auto* body = findByKey<AsyncValueFrame>(editor_, u"awb-editor-loading"_s);
    ASSERT_TRUE(waitUntil([&] { return body->showing() == AsyncValueFrame::Showing::empty; }));
    // The empty view goes with an editor that holds no configuration; code that reads config() has
    // to allow for that.
    EXPECT_FALSE(editor_->config().has_value());
}

TEST_F(AwbVisualEditorScreenTest, GalleryInBothLanguages) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array())}));
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        openLoaded();
        editor_->loadDefaultLayout(u"thermal_10x15"_s);
        // The thermal layout has nine elements, so index 7 exists. Selecting it brings the
        // properties panel into the picture and into the check for unnamed controls.
        canvas()->select(7);
        EXPECT_TRUE(unnamedControls(editor_).isEmpty()) << unnamedControls(editor_).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(editor_, galleryImagePath(u"awb_visual_editor_"_s + QString::fromLatin1(language))));
    }
}

// The screen's own texts take their English pairs; its dialogs stay Arabic; its notices are English.
TEST_F(AwbVisualEditorScreenTest, TheEditorsOwnTextsAreEnglishInEnglishItsDialogsArabicAndItsSaveNoticesEnglish) {
    listConfigs(Json::array({editorRecord("c1", "Mine", Json::array({editorElement("t1", "text", 10, 10, 100, 20)}))}));
    backend.on("PATCH", u"/api/v1/awb-configs/c1"_s).reply(200, R"({"data":{}})");
    openLoaded();  // in English
    // Looks the button up on each call, so the same lambda serves before and after the language
    // switch.
    const auto shown = [&](const QString& key) { return findByKey<QAbstractButton>(editor_, key)->text(); };
    EXPECT_EQ(shown(u"awb-editor-save"_s), u"Save Changes"_s);
    EXPECT_EQ(shown(u"awb-editor-templates"_s), u"Templates"_s);
    EXPECT_EQ(shown(u"awb-editor-clear"_s), u"Clear All"_s);
    EXPECT_EQ(findByKey<AppActionCluster>(editor_, u"awb-editor-defaults"_s)->overflowMenu()->actions().at(0)->text(),
              u"Thermal 10x15"_s);
    QStringList labels;
    // A palette card's text sits in child labels, so they are all collected and searched for the
    // expected words.
    for (const QLabel* label : findByKey(editor_, u"awb-palette-0"_s)->findChildren<QLabel*>()) labels << label->text();
    EXPECT_TRUE(labels.contains(u"AWB Barcode"_s)) << labels.join(u", "_s).toStdString();
    canvas()->select(0);
    // Both languages are kept side by side because the same two buttons are checked again after
    // the switch.
    const struct {
        const char16_t* key;
        const char16_t* english;
        const char16_t* arabic;
    } tooltips[] = {{u"awb-element-delete", u"Delete Element", u"حذف العنصر"},
                    {u"awb-element-bold", u"Bold", u"خط عريض"}};
    for (const auto& tooltip : tooltips)
        EXPECT_EQ(findByKey(editor_, QString::fromUtf16(tooltip.key))->toolTip(), QString::fromUtf16(tooltip.english));
    // The open editor must take up the new language by itself; it is not opened again.
    ScopedLanguage::set(u"ar"_s);
    EXPECT_EQ(shown(u"awb-editor-save"_s), u"حفظ التعديلات"_s);
    for (const auto& tooltip : tooltips)
        EXPECT_EQ(findByKey(editor_, QString::fromUtf16(tooltip.key))->toolTip(), QString::fromUtf16(tooltip.arabic));
    // Back to English before the dialog opens, so its Arabic texts below cannot come from the
    // language in use.
    ScopedLanguage::set(u"en"_s);

    chooseMenu(u"awb-editor-save-options"_s, 0);
    AppDialog* dialog = waitForOpenDialog(*editor_->window());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(findByKey<QAbstractButton>(dialog, u"awb-save-as-save"_s)->text(), u"حفظ"_s);
    EXPECT_EQ(findByKey<QLineEdit>(dialog, u"awb-save-as-name"_s)->placeholderText(), u"مثلا: قالب A4 خاص"_s);
    // Closes the dialog without creating a template, so the save that follows goes to the open
    // configuration.
    click(dialog, u"awb-save-as-cancel"_s);

    click(editor_, u"awb-editor-save"_s);
    EXPECT_TRUE(waitUntil([&] { return snackbarMessage() == u"Template changes saved."; }));
}
