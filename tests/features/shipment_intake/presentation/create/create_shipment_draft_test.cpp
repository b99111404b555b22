/*
 * Checks how the create-shipment form keeps an unsaved draft per user, offers it in a banner, and
 * removes it. Typing starts draftWait, and the draft reaches the preferences when that pause
 * elapses. The tests read and write those preferences directly under the store's key, so they see
 * the stored text rather than the screen's view of it. A draft put there by hand has to be stored
 * before open(), which decides about the banner.
 */
#include "core/widgets/text/themed_text.h"
#include "features/shipment_intake/data/stores/create_shipment_draft_store.h"
#include "features/shipment_intake/presentation/create/create_shipment_screen_fixture.h"
#include "support/http/fake_reply.h"
#include "support/reply_gate.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

class CreateShipmentDraftTest : public CreateShipmentScreenTest {
protected:
    // An empty optional means that nothing is stored, which differs from a stored draft with blank
    // texts.
    std::optional<QString> stored(const QString& user = u"u1"_s) const {
        return prefs.getString(CreateShipmentDraftStore::storageKey(user));
    }
    // A failed ASSERT here leaves only this helper; the calling test goes on with the failure
    // recorded.
    void store(const QString& text, const QString& user = u"u1"_s) {
        ASSERT_TRUE(prefs.setString(CreateShipmentDraftStore::storageKey(user), text));
    }
    bool bannerShown() const { return find("create-draft-banner")->isVisible(); }
};

}  // namespace

TEST_F(CreateShipmentDraftTest, TypingIsKeptAfterThePauseAndABlankConsigneeKeepsNothing) {
    open();
    typeText(find("create-name"), u"Mona"_s);
    typeText(find("create-address"), u" 12 Nile St"_s);
    EXPECT_FALSE(stored());
    draftWait.elapse();
    ASSERT_TRUE(stored());
    // The address keeps its leading blank: texts are stored as typed. The weight is the form's own
    // 1.0, which nobody typed.
    EXPECT_EQ(readCreateShipmentDraft(*stored()),
              (CreateShipmentDraft{u"Mona"_s, {}, u" 12 Nile St"_s, {}, {}, u"1.0"_s, {}}));

    // Only a city, an amount and a note: the stored draft goes instead of being overwritten.
    typeText(find("create-name"), {}, Typing::replace);
    find<QPlainTextEdit>("create-address")->clear();
    typeText(find("create-city"), u"Giza"_s);
    typeText(find("create-cod"), u"20"_s);
    draftWait.elapse();
    EXPECT_FALSE(stored());
}

TEST_F(CreateShipmentDraftTest, ADraftIsOfferedOnlyToItsOwnUserAndRestoresItsTexts) {
    // The weight is left empty here on purpose of the check below, where the restored form still
    // shows 1.0.
    store(QString::fromStdString(
        CreateShipmentDraft{u"Mona"_s, u"0100"_s, u"12 Nile St"_s, u"Giza"_s, u"250"_s, {}, u"call"_s}.toJson().dump()));
    userId = u"u2"_s;
    open();
    EXPECT_FALSE(bannerShown());

    userId = u"u1"_s;
    open();
    ASSERT_TRUE(bannerShown());
    EXPECT_EQ(find<ThemedText>("create-draft-text")->text(), u"You have an unsaved shipment draft for \"Mona\"."_s);
    // While the banner waits, typing does not overwrite the stored draft.
    typeText(find("create-name"), u"Other"_s);
    EXPECT_FALSE(draftWait.running());

    click(screen, u"create-draft-restore"_s);
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(find<QLineEdit>("create-name")->text(), u"Mona"_s);
    EXPECT_EQ(find<QPlainTextEdit>("create-notes")->toPlainText(), u"call"_s);
    EXPECT_EQ(find<QLineEdit>("create-weight")->text(), u"1.0"_s);
    // The draft carries no zone, so the user has to choose one again after restoring.
    EXPECT_EQ(find<QComboBox>("create-zone")->currentIndex(), -1);
    EXPECT_TRUE(draftWait.running());
}

TEST_F(CreateShipmentDraftTest, DiscardRemovesTheDraftAndAnUnreadableOneIsLeftAlone) {
    // Valid JSON but no object: it is neither offered nor deleted.
    store(u"[\"not an object\"]"_s);
    open();
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(stored(), u"[\"not an object\"]"_s);

    // A readable object is offered even with a blank name; the banner then leaves the name out.
    store(u"{\"name\":\"  \"}"_s);
    open();
    ASSERT_TRUE(bannerShown());
    EXPECT_EQ(find<ThemedText>("create-draft-text")->text(), u"You have an unsaved shipment draft."_s);
    click(screen, u"create-draft-discard"_s);
    EXPECT_FALSE(bannerShown());
    EXPECT_FALSE(stored());
}

TEST_F(CreateShipmentDraftTest, ACreatedShipmentRemovesItsDraftAlsoAfterThePageClosed) {
    ReplyGate slowCreate;
    backend.on("GET", u"/api/v1/pricing/quote"_s).reply(200, R"({"data":{"final_cost":55}})");
    backend.on("POST", u"/api/v1/shipments"_s).reply(FakeReply(201, createdAnswer().c_str()).heldBy(slowCreate));
    open();
    fillValidShipment();
    draftWait.elapse();
    // Without a stored draft at this point, the final wait would succeed without proving a
    // removal.
    ASSERT_TRUE(stored());
    priceInZone(4);
    click(screen, u"create-submit"_s);
    ASSERT_TRUE(waitUntil([&] { return creates().size() == 1; }));
    // The page is destroyed while the create request is unanswered, so removing the draft must not
    // depend on the page being alive.
    window.reset();
    slowCreate.release();
    ASSERT_TRUE(waitUntil([&] { return !stored(); }));
}
