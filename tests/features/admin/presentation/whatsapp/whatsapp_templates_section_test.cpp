/*
 * Works the tiles of the templates section: the switch, the quick editor and its save, each
 * checked against the requests that reach the backend. open() scripts the list, shows the section
 * and returns one tile, and stores() counts the POST requests made since. Switching a tile stores
 * its text along with the new status, and a successful store makes the section load its list
 * again.
 */
#include "features/admin/presentation/whatsapp/whatsapp_templates_section.h"

#include "core/widgets/fields/chunked_text_edit.h"
#include "features/admin/presentation/whatsapp/whatsapp_screen_fixture.h"
#include "features/admin/presentation/whatsapp/whatsapp_template_tile.h"

#include <QtWidgets/QCheckBox>

using namespace tarvo;

namespace {

// "delivered" is the company's own text and can be switched; "lost" is a default, which locks its
// switch.
const char* const tileRecords = R"({"data":[
    {"status":"delivered","message_template":"Delivered {{tracking_number}}","is_active":true,"is_default":false},
    {"status":"lost","message_template":"Lost {{tracking_number}}","is_active":true,"is_default":true}]})";

class WhatsAppTemplatesSectionTest : public WhatsAppScreenTest {
protected:
    WhatsAppTemplatesSection* section = nullptr;

    WhatsAppTemplateTile* open(const char* status) {
        backend.on("GET", templatesPath).clear().reply(200, tileRecords);
        signInWithCompany();
        section = &show(new WhatsAppTemplatesSection(u"co-1"_s), {900, 900});
        return shownByKey<WhatsAppTemplateTile>(section, u"template-tile-"_s + QString::fromLatin1(status));
    }
    static QCheckBox* switchOf(WhatsAppTemplateTile* tile) { return findByKey<QCheckBox>(tile, u"template-switch"_s); }
    static ChunkedTextEdit* fieldOf(WhatsAppTemplateTile* tile) {
        return findByKey<ChunkedTextEdit>(tile, u"template-quick-field"_s);
    }
    // Counts requests that were answered with an error too, so a failed store still adds one.
    int stores() const { return int(backend.requestsTo("POST", templatesPath).size()); }
};

}  // namespace

TEST_F(WhatsAppTemplatesSectionTest, SwitchingWhileEditingSendsTheEditedTextAndAFailureSwitchesBack) {
    // The first store fails and the second succeeds, so one test sees both the switch going back
    // and the switch taking hold.
    backend.on("POST", templatesPath).reply(500, R"({"message":"down"})").reply(200, R"({"data":{}})");
    WhatsAppTemplateTile* tile = open("delivered");
    click(tile, u"template-edit"_s);
    EXPECT_TRUE(tile->isEditing());
    fieldOf(tile)->setPlainText(u"Edited {{city}}"_s);
    click(switchOf(tile));
    // The tile was active before the click as well, so isActive() alone would hold at once; the
    // count ties the wait to the store having been sent.
    ASSERT_TRUE(waitUntil([&] { return stores() == 1 && tile->isActive(); }));
    EXPECT_TRUE(switchOf(tile)->isChecked());
    EXPECT_FALSE(lastSnack().isEmpty());
    // The click asked for inactive, and the text is the one still in the quick editor, not the
    // loaded one.
    EXPECT_EQ(backend.requestsTo("POST", templatesPath)[0].body,
              R"({"name":"delivered","company_id":"co-1","body":"Edited {{city}}","status":"inactive"})");

    click(switchOf(tile));
    ASSERT_TRUE(waitUntil([&] { return stores() == 2; }));
    ASSERT_TRUE(waitUntil([&] { return !tile->isActive(); }));
    // The list reloads after the change; the tile being edited keeps its edits.
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("GET", templatesPath).size() == 2; }));
    // The tile is looked up afresh, as the reload may have put a new one in its place.
    tile = shownByKey<WhatsAppTemplateTile>(section, u"template-tile-delivered"_s);
    shownByKey(tile, u"template-edit"_s);
    EXPECT_TRUE(tile->isEditing());
    EXPECT_EQ(fieldOf(tile)->toPlainText(), u"Edited {{city}}"_s);
    click(tile, u"template-edit"_s);  // the cross discards the edits
    EXPECT_FALSE(tile->isEditing());
    // The fake list still holds the loaded record, so the tile falls back to that text.
    EXPECT_EQ(tile->text(), u"Delivered {{tracking_number}}"_s);
}

TEST_F(WhatsAppTemplatesSectionTest, ADefaultTemplateCannotBeSwitchedAndARefusedTextIsNotSent) {
    WhatsAppTemplateTile* tile = open("lost");
    EXPECT_FALSE(switchOf(tile)->isEnabled());
    click(tile, u"template-edit"_s);
    // Spaces inside the braces make the variable malformed, which the save refuses.
    fieldOf(tile)->setPlainText(u"{{ bad }}"_s);
    click(tile, u"template-save"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"فيه متغير مكتوب غلط. اكتبه بالشكل ده {{اسم_المتغير}}."_s; }));
    // Read after the message has appeared, when the refusal is already decided. The tile stays in
    // editing, so the typed text can be corrected.
    EXPECT_EQ(stores(), 0);
    EXPECT_TRUE(tile->isEditing());
}
