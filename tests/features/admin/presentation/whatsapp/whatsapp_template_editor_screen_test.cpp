/*
 * Opens the template editor for one status of company "co-1" and checks how it loads, counts,
 * previews, inserts variables and saves. The list of templates is scripted on the GET path and
 * must be in place before open(), which returns after looking for the body field. From there
 * type() and click() change the editor, and the results are read from its widgets, the last snack
 * and the recorded POST requests.
 */
#include "features/admin/presentation/screens/whatsapp_template_editor_screen.h"

#include "core/widgets/buttons/app_button.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/status/app_status_chip.h"
#include "features/admin/presentation/whatsapp/whatsapp_screen_fixture.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

// The two records carry their text under different keys, and only the first is a default. Opening
// "delivered" therefore checks that effective_template fills the body and that a template that is
// not a default can be switched.
const char* const editorTemplates = R"({"data":[
    {"status":"out_for_delivery","message_template":"Out: {{tracking_number}}","is_active":true,"is_default":true},
    {"status":"delivered","effective_template":"Delivered {{tracking_number}} to {{customer_name}}","is_active":false,
     "is_default":false}]})";

class WhatsAppTemplateEditorTest : public WhatsAppScreenTest {
protected:
    WhatsAppTemplateEditorScreen* page = nullptr;

    // The label passed to the screen is "Delivered" whatever the status, so it says nothing about
    // which record was opened.
    WhatsAppTemplateEditorScreen& open(const QString& status, QSize size = {1000, 1500}) {
        signInWithCompany();
        page = &show(new WhatsAppTemplateEditorScreen(u"co-1"_s, status, u"Delivered"_s), size);
        shownByKey(page, u"template-editor-body"_s);
        return *page;
    }
    ChunkedTextEdit* body() const { return page->bodyField(); }
    // Replaces the whole text, then lets pending events run so that the counters and preview are
    // up to date when read.
    void type(const QString& text) {
        body()->setPlainText(text);
        QCoreApplication::processEvents();
    }
    AppStatusChip* pill(const char* key) const { return findByKey<AppStatusChip>(page, QString::fromLatin1(key)); }
};

}  // namespace

TEST_F(WhatsAppTemplateEditorTest, AStatusTheBackendDoesNotListStartsAsAnEmptyLockedDefault) {
    backend.on("GET", templatesPath).clear().reply(200, editorTemplates);
    // "lost" is in neither record, so the editor has to fall back to its own starting values.
    open(u"lost"_s);
    EXPECT_TRUE(body()->toPlainText().isEmpty());
    auto* active = findByKey<QCheckBox>(page, u"template-editor-active"_s);
    EXPECT_TRUE(active->isChecked());
    // Checked but locked: a default template counts as active and cannot be switched off here.
    EXPECT_FALSE(active->isEnabled());
    EXPECT_TRUE(findByKey<AppButton>(page, u"template-editor-restore"_s)->isEnabled());
    EXPECT_EQ(backend.requestsTo("GET", templatesPath)[0].queryValue(u"company_id"_s), u"co-1"_s);
}

TEST_F(WhatsAppTemplateEditorTest, TheCountersWarningAndPreviewFollowEveryChange) {
    backend.on("GET", templatesPath).clear().reply(200, editorTemplates);
    open(u"delivered"_s);
    EXPECT_EQ(body()->toPlainText(), u"Delivered {{tracking_number}} to {{customer_name}}"_s);
    EXPECT_TRUE(findByKey<QCheckBox>(page, u"template-editor-active"_s)->isEnabled());
    struct Step {
        QString text;
        AppStatusKind length;
        AppStatusKind variables;
        bool warning;
    };
    // The length turns to danger at 3601, well before the 4000 shown in its label. The last row is
    // short but holds two names the editor does not know, so only the variables pill and the
    // warning react.
    const Step steps[] = {
        {QString(3600, u'a'), AppStatusKind::neutral, AppStatusKind::neutral, false},
        {QString(3601, u'a'), AppStatusKind::danger, AppStatusKind::neutral, false},
        {u"{{city}} {{Town}} {{town}}"_s, AppStatusKind::neutral, AppStatusKind::danger, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.text.left(30).toStdString());
        type(step.text);
        EXPECT_EQ(pill("template-editor-length")->kind(), step.length);
        EXPECT_EQ(pill("template-editor-variables")->kind(), step.variables);
        // Looked up again at each step because the warning may be missing or merely hidden; either
        // counts as no warning.
        QWidget* warning = page->findChild<QWidget*>(u"template-editor-unknown"_s);
        EXPECT_EQ(warning != nullptr && warning->isVisibleTo(page), step.warning);
    }
    // These read the last step's text. Names are told apart by case, so city, Town and town make
    // three. The preview fills in the known one and leaves the other two as written. The length is
    // three placeholders of 8 characters and two spaces, 26.
    EXPECT_EQ(pill("template-editor-variables")->label(), u"3 متغير"_s);
    EXPECT_EQ(findByKey<QLabel>(page, u"template-editor-preview"_s)->text(), u"الرياض {{Town}} {{town}}"_s);
    EXPECT_EQ(pill("template-editor-length")->label(), u"26 / 4000 حرف"_s);
}

TEST_F(WhatsAppTemplateEditorTest, AVariableReplacesTheSelectionOrGoesFirstWithoutACursor) {
    backend.on("GET", templatesPath).clear().reply(200, editorTemplates);
    open(u"lost"_s);
    type(u"Hello NAME!"_s);
    QTextCursor cursor = body()->textCursor();
    // Puts the cursor at the very start, so the variable must land before the text and not after
    // it.
    cursor.setPosition(0);
    body()->setTextCursor(cursor);
    click(page, u"template-variable-city"_s);
    EXPECT_EQ(body()->toPlainText(), u"{{city}}Hello NAME!"_s);
    cursor = body()->textCursor();
    // "{{city}}" takes 8 characters and "Hello " 6, so NAME runs from 14 to 18. Moving with
    // KeepAnchor selects it.
    cursor.setPosition(14);
    cursor.setPosition(18, QTextCursor::KeepAnchor);
    body()->setTextCursor(cursor);
    click(page, u"template-variable-customer_name"_s);
    EXPECT_EQ(body()->toPlainText(), u"{{city}}Hello {{customer_name}}!"_s);
    // The cursor ends just after the inserted text: 14 plus the 17 characters of
    // "{{customer_name}}".
    EXPECT_EQ(body()->textCursor().position(), 31);
}

TEST_F(WhatsAppTemplateEditorTest, ASaveWhoseReloadFailsStillSaysSavedAndARefusedBodySendsNothing) {
    // Replies are used in order: the first list loads the editor, and the 500 meets the reload
    // that follows the save.
    backend.on("GET", templatesPath).clear().reply(200, editorTemplates).reply(500, R"({"message":"down"})");
    backend.on("POST", templatesPath).reply(200, R"({"data":{}})");
    open(u"delivered"_s);
    // Spaces alone count as an empty template, so the save is refused before a request is made.
    type(u"   "_s);
    click(page, u"template-editor-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack().startsWith(u"مينفعش تحفظ قالب فاضي"_s); }));
    EXPECT_TRUE(backend.requestsTo("POST", templatesPath).isEmpty());

    type(u"  Delivered {{tracking_number}}  "_s);
    // The record is loaded as inactive, so ticking the box is what makes the request say "active".
    findByKey<QCheckBox>(page, u"template-editor-active"_s)->setChecked(true);
    click(page, u"template-editor-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"تم حفظ القالب"_s; }));
    const QList<RecordedRequest> saved = backend.requestsTo("POST", templatesPath);
    ASSERT_EQ(saved.size(), 1);
    // The whole body is compared as text, which fixes the order of the keys too. The outer spaces
    // typed above are gone, while those inside the text are kept.
    EXPECT_EQ(saved[0].body, R"({"name":"delivered","company_id":"co-1","body":"Delivered {{tracking_number}}","status":"active"})");
    EXPECT_FALSE(page->isSaving());
    shownByKey(page, u"template-editor-error"_s);  // the failed reload shows apart
}

TEST_F(WhatsAppTemplateEditorTest, GalleryImages) {
    backend.on("GET", templatesPath).clear().reply(200, editorTemplates);
    galleryOf(u"whatsapp_template_editor"_s, [&]() -> QWidget* {
        open(u"delivered"_s, {1000, 1700});
        // Two known variables and an unknown one, so the picture has filled-in values and the
        // warning together.
        type(u"مرحبا {{customer_name}}، شحنتك {{tracking_number}} اتسلمت. {{unknown_one}}"_s);
        return page;
    });
}
