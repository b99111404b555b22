/*
 * Opens the settings screen over a fake backend and works it as a user would, by typing into keyed
 * fields and clicking keyed buttons, then reads the result from widgets, snackbars and recorded
 * requests. The stored record seeds the form; saving posts a new record, preview uses the unsaved
 * form, and the look-up prints with the loaded record. Much of the work is asynchronous, so the
 * tests wait for a visible sign such as a snackbar before they inspect requests.
 */
#include "features/awb_settings/presentation/screens/awb_settings_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_copies_selector.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/full_screen_page.h"
#include "core/widgets/print/print_preview_scaffold.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/awb_settings/awb_screen_fixture.h"
#include "support/gallery.h"
#include "support/scoped_language.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtGui/QAction>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

const QString awbConfigsPath = u"/api/v1/awb-configs"_s;

// The 58 mm paper and the 7 copies are beyond what the controls can show, and the runsheet belongs
// to no control here. A save that rebuilt the record from the widgets alone would lose them.
Json awbSettingsStoredRecord() {
    return Json{{"id", "c1"},
                {"name", "Mine"},
                {"paper_size", "Thermal_58mm"},
                {"default_copies", 7},
                {"awb_prefix", "NIL"},
                {"awb_random_length", 10},
                {"footer_text", "Bye"},
                {"show_qr", false},
                {"layout_style", "cod_focus"},
                {"visual_layout", Json{{"elements", Json::array()}, {"runsheet", Json{{"title", "Kept"}}}}}};
}

// Helpers look inside the screen opened last, because openSettings() replaces the pointer each
// time. A test may therefore open several screens in turn.
class AwbSettingsScreenTest : public AwbScreenTest {
protected:
    void openSettings() { shown_ = open<AwbSettingsScreen>(); }
    void openLoaded() {
        openSettings();
        // The stored prefix differs from the creation value TRV, so seeing NIL proves that the
        // record has reached the form. Tests calling this must list a record with that prefix.
        EXPECT_TRUE(waitUntil([&] { return field(u"awb-prefix"_s)->text() == u"NIL"; }));
    }
    AwbSettingsScreen* screen() const { return shown_; }
    QLineEdit* field(const QString& key) { return findByKey<QLineEdit>(shown_, key); }
    // Summary values by position: 0 template name, 1 paper, 2 layout style, 3 copies, 4 shown
    // fields out of the total.
    QString pill(int index) { return findByKey<QLabel>(shown_, u"awb-desk-pill-value-%1"_s.arg(index))->text(); }

private:
    AwbSettingsScreen* shown_ = nullptr;
};

}  // namespace

TEST_F(AwbSettingsScreenTest, TheFormStartsOnceFromTheRecordAndSaveStoresItAsANewOne) {
    listConfigs(Json::array({awbSettingsStoredRecord()}));
    // A save is answered on POST: the loaded record c1 is not patched, a new one is created.
    backend.on("POST", awbConfigsPath).reply(200, R"({"data":{}})");
    openLoaded();
    EXPECT_EQ(findByKey<QComboBox>(screen(), u"awb-paper-size"_s)->currentIndex(), -1);  // 58 mm is not offered
    // The selector stops at 5 while the summary below still reports the stored 7, so the widget is
    // not the source of truth for copies.
    EXPECT_EQ(findByKey<AppCopiesSelector>(screen(), u"awb-default-copies"_s)->copies(), 5);
    // The paper reads A4 because 58 mm has no label of its own, and one switch off out of fifteen
    // gives 14.
    EXPECT_EQ((QStringList{pill(0), pill(1), pill(2), pill(3), pill(4)}),
              (QStringList{u"default"_s, u"A4"_s, u"COD Focus"_s, u"7"_s, u"14 / 15"_s}));
    EXPECT_TRUE(findByKey<TintedNotice>(screen(), u"awb-paper-guidance"_s)->text().startsWith(u"A4: 210 × 297 mm"_s));

    findByKey<QPlainTextEdit>(screen(), u"awb-footer-text"_s)->setPlainText(u"  Keep me  "_s);
    typeText(field(u"awb-template-name"_s), u" merchants "_s, Typing::replace);
    findByKey<QCheckBox>(screen(), u"awb-flag-showWeight-switch"_s)->setChecked(false);
    // The summary trims the name while the field keeps its spaces. Switching off the weight takes
    // the count from 14 to 13.
    EXPECT_EQ(pill(0), u"merchants"_s);
    EXPECT_EQ(pill(4), u"13 / 15"_s);

    // Out of range: refused under the field, nothing sent.
    for (const QString& length : {u"3"_s, u"21"_s, u"x"_s}) {
        typeText(field(u"awb-random-length"_s), length, Typing::replace);
        click(screen(), u"awb-settings-save"_s);
        // Lets queued work run, so the error label is up to date and a wrongly started request
        // would have its chance to be recorded.
        QCoreApplication::processEvents();
        EXPECT_EQ(findByKey<QLabel>(screen(), u"awb-random-length-error"_s)->text(), u"Must be 4 to 20"_s);
    }
    EXPECT_TRUE(posts(awbConfigsPath).isEmpty());

    // The upper bound itself is accepted, and the save goes through after the three refusals.
    typeText(field(u"awb-random-length"_s), u"20"_s, Typing::replace);
    click(screen(), u"awb-settings-save"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"AWB settings saved successfully"; }));
    ASSERT_EQ(posts(awbConfigsPath).size(), 1);
    const Json body = jsonOf(posts(awbConfigsPath).front().body);
    EXPECT_EQ(body.at("name"), "قالب مخصص");
    EXPECT_EQ(body.at("template_name"), "merchants");
    EXPECT_EQ(body.at("awb_random_length"), 20);
    // The names and the random length are read at the top of the body, the remaining settings
    // inside the nested payload.
    const Json& payload = body.at("payload");
    // Paper and copies go back as loaded although the combo box had no selection and the selector
    // showed 5. The footer keeps its spaces, unlike the template name.
    EXPECT_EQ(payload.at("paper_size"), "Thermal_58mm");
    EXPECT_EQ(payload.at("default_copies"), 7);
    EXPECT_EQ(payload.at("footer_text"), "  Keep me  ");
    EXPECT_EQ(payload.at("show_weight"), false);
    EXPECT_EQ(payload.at("visual_layout"), awbSettingsStoredRecord().at("visual_layout"));

    // The controller reloads the configuration in force; what was typed stays.
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", awbConfigsPath).size() >= 2; }));
    QCoreApplication::processEvents();
    // The field still has its outer spaces although "merchants" was stored, so the reloaded record
    // did not overwrite the form.
    EXPECT_EQ(field(u"awb-template-name"_s)->text(), u" merchants "_s);
    EXPECT_EQ(findByKey<QPlainTextEdit>(screen(), u"awb-footer-text"_s)->toPlainText(), u"  Keep me  "_s);
}

TEST_F(AwbSettingsScreenTest, WithoutAConfigurationTheCreationValuesShowAndAFailedSaveSaysWhy) {
    listConfigs(Json::array(), false);
    backend.on("POST", awbConfigsPath).reply(422, R"({"message":"prefix taken"})");
    openSettings();
    // Save becoming enabled is the sign that loading has settled; with no record there is no
    // stored prefix to wait for.
    ASSERT_TRUE(waitUntil([&] { return findByKey<AppButton>(screen(), u"awb-settings-save"_s)->isEnabled(); }));
    EXPECT_EQ(field(u"awb-prefix"_s)->text(), u"TRV"_s);
    EXPECT_EQ(field(u"awb-random-length"_s)->text(), u"8"_s);
    EXPECT_EQ(findByKey<QComboBox>(screen(), u"awb-paper-size"_s)->currentData().toString(), u"A4"_s);
    EXPECT_EQ(pill(4), u"15 / 15"_s);
    click(screen(), u"awb-settings-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !snackbarMessage().isEmpty(); }));
    // The server's own message is appended to the fixed opening words.
    EXPECT_EQ(snackbarMessage(), u"Failed to save template: prefix taken"_s);
    // The paper was left untouched, yet its creation value is sent explicitly.
    EXPECT_EQ(jsonOf(posts(awbConfigsPath).front().body).at("payload").at("paper_size"), "A4");
}

TEST_F(AwbSettingsScreenTest, PreviewShowsASampleLabelWithTheUnsavedFormAndSendsNothing) {
    listConfigs(Json::array({awbSettingsStoredRecord()}));
    openLoaded();
    // A blank prefix and an unreadable length do not block the preview, unlike a save. The prefix
    // falls back to TRV, which the sample title below shows.
    typeText(field(u"awb-prefix"_s), u"  "_s, Typing::replace);
    typeText(field(u"awb-random-length"_s), u"abc"_s, Typing::replace);
    click(screen(), u"awb-settings-preview"_s);
    PrintPreviewScaffold* scaffold = nullptr;
    // The preview is searched for from the window, since it is not a child of the settings screen.
    // The assignment inside the condition keeps the pointer for the checks that follow.
    ASSERT_TRUE(waitUntil([&] { return (scaffold = screen()->window()->findChild<PrintPreviewScaffold*>()); }));
    auto* title = dynamic_cast<ThemedText*>(scaffold->findChild<QWidget*>(u"printPreviewTitle"_s));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"AWB-TRV-PREVIEW-123"_s);
    screen()->window()->findChild<FullScreenPage*>()->close();
    // Closing schedules the page for deferred deletion. Flushing those events here destroys it
    // before the test goes on, rather than at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(posts(awbConfigsPath).isEmpty());
    EXPECT_TRUE(posts(u"/api/v1/awb-print-logs"_s).isEmpty());
}

TEST_F(AwbSettingsScreenTest, TheLookUpPrintsWithTheLoadedConfigurationAndLogsAReprint) {
    listConfigs(Json::array({awbSettingsStoredRecord()}));
    // Three replies for three look-ups, in order: an error, an empty list and one match. The blank
    // click must not send anything, or it would use up the first reply and shift the rest.
    backend.on("GET", u"/api/v1/shipments"_s)
        .reply(422, R"({"message":"search is down"})")
        .reply(200, R"({"data":[]})")
        .reply(200, jsonBytes(Json{{"data", Json::array({shipmentRow(u"7"_s)})}}));
    backend.on("POST", u"/api/v1/awb-print-logs"_s).reply(200, R"({"data":{"logged":1}})");
    openLoaded();
    click(screen(), u"awb-lookup-print"_s);  // a blank field does nothing
    QCoreApplication::processEvents();
    EXPECT_TRUE(backend.requestsTo("GET", u"/api/v1/shipments"_s).isEmpty());

    // A failing look-up is caught and told in the friendly words.
    typeText(field(u"awb-lookup-field"_s), u"AWB-1"_s, Typing::replace);
    click(screen(), u"awb-lookup-print"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"search is down"; }));

    typeText(field(u"awb-lookup-field"_s), u"AWB-9"_s, Typing::replace);
    click(screen(), u"awb-lookup-print"_s);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"No shipment found for this AWB number"; }));

    // Typed but not saved, so the snapshot logged below can show which source was used for
    // printing.
    typeText(field(u"awb-template-name"_s), u"unsaved"_s, Typing::replace);
    typeText(field(u"awb-lookup-field"_s), u" AWB-7 "_s, Typing::replace);
    click(screen(), u"awb-lookup-print"_s);
    FullScreenPage* page = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (page = screen()->window()->findChild<FullScreenPage*>()); }));
    // The print page has to be closed before the success notice is awaited.
    page->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(waitUntil([&] { return snackbarMessage() == u"AWB prepared for printing"; }));
    const Json logged = jsonOf(posts(u"/api/v1/awb-print-logs"_s).front().body);
    const Json& print = logged.at("prints").at(0);
    EXPECT_EQ(print.at("print_type"), "reprint");
    // The stored record has no template name, so its default appears; "unsaved" here would mean
    // that the form had leaked into the print.
    EXPECT_EQ(print.at("config_snapshot").at("template_name"), "default");  // the loaded record, not the form
    // The log is also read for the number just printed, with the spaces around " AWB-7 " removed.
    // The lambda searches every recorded read because this one need not be the latest.
    EXPECT_TRUE(waitUntil([&] {
        for (const RecordedRequest& request : backend.requestsTo("GET", u"/api/v1/awb-print-logs"_s))
            if (request.queryValue(u"tracking_number"_s) == u"AWB-7") return true;
        return false;
    }));
}

TEST_F(AwbSettingsScreenTest, TheLogListsEightRowsAndFollowsTheLookUpTextUntilCleared) {
    Json rows = Json::array();
    for (int i = 0; i < 10; ++i) rows.push_back(Json{{"awb_number", "NIL" + std::to_string(i)}});
    listConfigs(Json::array({awbSettingsStoredRecord()}), true, rows);
    openLoaded();
    // Rows are numbered from 0, so row 7 is the eighth. Ten are served, and row 8 must be absent.
    ASSERT_TRUE(waitUntil([&] { return screen()->findChild<QWidget*>(u"awb-print-log-row-7"_s); }));
    EXPECT_EQ(screen()->findChild<QWidget*>(u"awb-print-log-row-8"_s), nullptr);
    typeText(field(u"awb-lookup-field"_s), u"NIL3 "_s, Typing::replace);
    ASSERT_TRUE(waitUntil([&] {
        const auto reads = backend.requestsTo("GET", u"/api/v1/awb-print-logs"_s);
        // Polled because the filtered read need not follow the typing at once. The trailing space
        // of "NIL3 " is trimmed from the query.
        return reads.last().queryValue(u"tracking_number"_s) == u"NIL3";
    }));
    click(screen(), u"awb-lookup-clear"_s);
    EXPECT_TRUE(field(u"awb-lookup-field"_s)->text().isEmpty());
    QCoreApplication::processEvents();
    // The unfiltered list was read before, so it shows from memory.
    EXPECT_NE(screen()->findChild<QWidget*>(u"awb-print-log-row-7"_s), nullptr);
}

TEST_F(AwbSettingsScreenTest, TheEditorsMenuFollowsALanguageSwitch) {
    listConfigs(Json::array());
    ScopedLanguage shown(u"ar"_s);
    openSettings();
    auto* editors = findByKey<AppActionCluster>(screen(), u"awb-settings-editors"_s);
    // Reads the menu afresh on each call, so the check holds whether the actions are renamed or
    // rebuilt on a language switch.
    const auto labels = [&] {
        QStringList texts;
        for (QAction* action : editors->overflowMenu()->actions()) texts << action->text();
        return texts;
    };
    EXPECT_EQ(labels(), (QStringList{u"محرر البوليصة"_s, u"محرر الشيت"_s}));
    EXPECT_EQ(editors->overflowButton()->toolTip(), u"محررات الطباعة"_s);
    // Switches the language under the open screen, which must rename both the menu entries and the
    // button's tooltip without being reopened.
    ScopedLanguage::set(u"en"_s);
    EXPECT_EQ(labels(), (QStringList{u"AWB Visual Editor"_s, u"Runsheet Visual Editor"_s}));
    EXPECT_EQ(editors->overflowButton()->toolTip(), u"Visual Print Editors"_s);
}

TEST_F(AwbSettingsScreenTest, GalleryInBothLanguages) {
    // The second row has neither a copy count nor a print time, so the pictures also cover an
    // entry with missing fields.
    listConfigs(Json::array({awbSettingsStoredRecord()}), true,
                Json::parse(R"([{"awb_number":"NIL100","print_type":"bulk","copy_count":2,
                                 "printed_at":"2025-03-07T10:00:00Z"},{"awb_number":"NIL101","print_type":"return"}])"));
    for (const char* language : {"ar", "en"}) {
        ScopedLanguage shown(QString::fromLatin1(language));
        openLoaded();
        // Waits for the last log row, so the picture is not taken while the log is still loading.
        ASSERT_TRUE(waitUntil([&] { return screen()->findChild<QWidget*>(u"awb-print-log-row-1"_s); }));
        // Controls without a name are listed in the failure message, once per language.
        EXPECT_TRUE(unnamedControls(screen()).isEmpty()) << unnamedControls(screen()).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen(), galleryImagePath(u"awb_settings_"_s + QString::fromLatin1(language))));
    }
}
