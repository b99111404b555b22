/*
 * Drives the courier's sacks page from the list to the recorded handover, with a fake backend, a
 * fake location and scripted answers in place of the photo picker, the receiver dialog and the
 * label scanner. A test opens the page, selects sacks by check box, group header or code, and
 * presses the confirm button. The page then takes a photo, asks for a receiver on delivery,
 * uploads the photo and posts the handover, and the tests read the recorded requests to see what
 * was sent. They also cover what stays on the page when a step is cancelled or fails: the
 * selection and, after a failed post, the handover id. The fixture tears the page down before it
 * releases the gate that pending steps may wait on.
 */
#include "features/sacks/presentation/courier/courier_sacks_screen.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "features/sacks/presentation/courier/courier_sack_group_card.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "framework/view/lazy_list.h"
#include "support/fake_location.h"
#include "support/gallery.h"
#include "support/gate.h"
#include "support/json_assertions.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <deque>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;

// Three sacks of one company waiting at Cairo, one already taken towards Tanta.
const QByteArray courierSacks = R"({"data":[
    {"id":"s1","code":"10001","tracking_number":"SK-1","merchant_name":"Nile Co","origin":"Cairo","destination":"Damanhour branch","city":"Beheira"},
    {"id":"s2","code":"10002","tracking_number":"SK-2","merchant_name":"Nile Co","origin":"Cairo","destination":"Damanhour branch","city":"Beheira"},
    {"id":"s3","code":"10003","tracking_number":"SK-3","merchant_name":"Nile Co","origin":"Cairo","destination":"Tanta branch"},
    {"id":"s4","code":"20004","tracking_number":"SK-4","merchant_name":"Delta","origin":"Giza","destination":"Tanta branch",
     "picked_up_at":"2024-03-05T09:07:00"}]})";


// Holds one page at a time together with the answers its services will give. Scripts such as
// photos and recipients must be filled before the press that uses them, because the fakes read
// them at the moment they are called.
class CourierSacksScreenTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    FakeRoute& mine = backend.on("GET", u"/api/v1/courier/sacks"_s);
    FakeRoute& upload = backend.on("POST", u"/api/v1/storage/shipment_images/upload"_s);
    FakeRoute& handover = backend.on("POST", u"/api/v1/courier/sack-handovers"_s);
    // What the fake picker and receiver dialog answer, in turn; an empty photo stands for a refusal.
    std::deque<std::optional<QByteArray>> photos;
    std::deque<std::optional<QString>> recipients;
    std::optional<QString> scanned;
    int pickerOpened = 0;
    test::Gate silence;  // what never answers until the test ends
    std::unique_ptr<CourierSacksScreen> screen;

    // One reply is queued per route, and tests that open the page several times count on it being
    // given again. A test that needs other answers clears the route first.
    void SetUp() override {
        ShipmentBackendTest::SetUp();
        mine.reply(200, courierSacks);
        upload.reply(200, R"({"data":{"path":"shipment_images/h.jpg"}})");
        handover.reply(200, R"({"data":{"count":2}})");
    }
    // The page goes first, then the gate opens so that a picker or position read still waiting on
    // it can finish while the scope and the backend stand.
    void TearDown() override {
        screen.reset();
        silence.open();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    // Starts from the standard services and replaces those that would need a person or a camera.
    // The position still comes through the standard service, which reads the fake platform, unless
    // silentPosition swaps in one that waits on the gate. The limit then drops from 2000 ms to 50
    // ms, so the timeout case ends quickly.
    CourierSacksServices services(bool silentPosition = false) {
        CourierSacksServices made = CourierSacksServices::standard();
        // An empty queue and a queued nullopt both mean that the courier cancelled. Empty bytes
        // throw the refusal that the page shows as a toast, and anything else becomes the photo.
        // The entry is popped before the throw, so a refusal is used up like any other answer.
        made.pickPhoto = [this](QWidget*) -> QCoro::Task<std::optional<CourierProofPhoto>> {
            ++pickerOpened;
            std::optional<QByteArray> next = photos.empty() ? std::nullopt : photos.front();
            if (!photos.empty()) photos.pop_front();
            if (next && next->isEmpty()) throw CourierProofPhotoException(u"Image exceeds 4 MB after compression."_s);
            if (!next) co_return std::nullopt;
            co_return CourierProofPhoto{*next, u"p.jpg"_s};
        };
        made.askRecipient = [this](QWidget*) -> QCoro::Task<std::optional<QString>> {
            // As with photos, an empty queue counts as a cancelled dialog, so a delivery test must
            // queue a name to get as far as sending.
            std::optional<QString> next = recipients.empty() ? std::nullopt : recipients.front();
            if (!recipients.empty()) recipients.pop_front();
            co_return next;
        };
        made.scanLabel = [this](QWidget*) -> QCoro::Task<std::optional<QString>> { co_return scanned; };
        if (silentPosition) made.locate = [this] { return test::afterGate(silence, std::optional<GeoPosition>()); };
        made.positionLimit = std::chrono::milliseconds(silentPosition ? 50 : 2000);
        return made;
    }
    // Returns once the list has loaded, so callers can look for rows at once. The assignment
    // builds the new page before it destroys the old one; a test that needs the old page gone
    // first resets screen itself.
    CourierSacksScreen& open(bool silentPosition = false) {
        screen = std::make_unique<CourierSacksScreen>(services(silentPosition));
        screen->resize(480, 900);
        screen->show();
        EXPECT_TRUE(waitUntil([&] {
            auto* state = findByKey<AsyncValueFrame>(screen.get(), u"courier-sacks-state"_s);
            return state->showing() == Showing::data;
        }));
        return *screen;
    }
    AppButton* button(const char* key) { return findByKey<AppButton>(screen.get(), QString::fromLatin1(key)); }
    // Collects the group cards among the list's rows and skips rows of other kinds. The list may
    // rebuild its rows, so ask again after a change instead of keeping the pointers.
    QList<CourierSackGroupCard*> groups() {
        QList<CourierSackGroupCard*> cards;
        forEachRow(screen->list(), [&](QWidget* row, int) {
            if (auto* card = qobject_cast<CourierSackGroupCard*>(row)) cards << card;
        });
        return cards;
    }
    // Polls because the rows may still be on their way after a reload or a change of mode. A box
    // counts only while it is visible, and a sack that never shows fails the test by name instead
    // of clicking a null pointer.
    void check(const char* sackId) {
        QCheckBox* shown = nullptr;
        const bool found = waitUntil([&] {
            for (CourierSackGroupCard* card : groups())
                for (auto* box : card->findChildren<QCheckBox*>(u"courier-sack-check-"_s + QString::fromLatin1(sackId)))
                    if (box->isVisibleTo(screen.get())) shown = box;  // rows drawn before wait for their deletion
            return shown != nullptr;
        });
        if (!found) return ADD_FAILURE() << "no check for " << sackId;
        click(shown);
    }
    // Reads the message from the page's top-level window. No toast gives an empty string, so tests
    // can compare the text without a null check.
    QString toast() {
        auto* shown = screen->window()->findChild<SnackbarToast*>();
        return shown ? shown->message() : QString();
    }
    void press() { click(button("courier-sacks-confirm")); }
    // The count is the exact total of handover posts since the test began, not since the last
    // press, so callers pass 1, then 2, and so on.
    bool handed(int count) {
        return waitUntil([&] { return backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s).size() == count; });
    }
};

}  // namespace

TEST_F(CourierSacksScreenTest, TheModeFollowsThePickupsUntilOneIsChosen) {
    open();
    EXPECT_EQ(screen->mode(), SackHandoverMode::pickup) << "three sacks still wait for their pickup photo";
    // s1, s2 and s3 have no pickup time, which makes 3 to pick up. Delivery counts all 4, so a
    // sack may be handed over without a recorded pickup.
    EXPECT_EQ(button("courier-sacks-pickup")->text(), u"Pickup (3)"_s);
    EXPECT_EQ(button("courier-sacks-delivery")->text(), u"Delivery (4)"_s);
    EXPECT_TRUE(button("courier-sacks-pickup")->isChecked());
    EXPECT_EQ(button("courier-sacks-confirm")->text(), u"Photograph and take (0)"_s);
    EXPECT_FALSE(button("courier-sacks-confirm")->isEnabled());
    check("s1");
    EXPECT_EQ(button("courier-sacks-confirm")->text(), u"Photograph and take (1)"_s);
    EXPECT_TRUE(button("courier-sacks-confirm")->isEnabled());
    click(button("courier-sacks-delivery"));
    EXPECT_EQ(screen->mode(), SackHandoverMode::delivery);
    EXPECT_TRUE(screen->selection().isEmpty()) << "a new mode starts with nothing selected";
    EXPECT_EQ(button("courier-sacks-confirm")->text(), u"Photograph and hand over (0)"_s);
    EXPECT_FALSE(button("courier-sacks-confirm")->isEnabled());
    // Delivery groups by destination and city instead of company and origin. s1 and s2 fall under
    // Damanhour branch (Beheira); s3 and s4 share Tanta branch although their companies differ,
    // and without a city the brackets are left out.
    QStringList keys;
    for (CourierSackGroupCard* card : groups()) keys << card->group().key;
    EXPECT_EQ(keys, (QStringList{u"Damanhour branch (Beheira)"_s, u"Tanta branch"_s}));

    // The only sack in the new list is already taken, so nothing waits for pickup and the page
    // should start in delivery.
    mine.clear().reply(200, R"({"data":[{"id":"s4","code":"20004","picked_up_at":"2024-03-05T09:07:00"}]})");
    screen.reset();
    open();
    EXPECT_TRUE(waitUntil([&] { return screen->mode() == SackHandoverMode::delivery; }))
        << "a new page reads the list again; every sack taken: delivery";
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/courier/sacks"_s).size(), 2);
    // Choosing pickup by hand must hold even though it has no candidates; the page shows its empty
    // state and does not jump back to delivery.
    click(button("courier-sacks-pickup"));
    EXPECT_TRUE(findByKey<QWidget>(screen.get(), u"courier-sacks-empty"_s)->isVisibleTo(screen.get()));
    EXPECT_EQ(findByKey<ClampedText>(screen.get(), u"app_empty_title"_s)->text(), u"No sacks waiting for pickup"_s);
}

TEST_F(CourierSacksScreenTest, AGroupHeaderShowsSomeSelectedAndSelectsOrClearsTheWholeGroup) {
    open();
    // s1, s2 and s3 share Nile Co and Cairo. s4 is already taken, so its company gets no card in
    // pickup mode.
    ASSERT_EQ(groups().size(), 1) << "one company and origin";
    EXPECT_EQ(groups()[0]->group().key, u"Nile Co — Cairo"_s);
    check("s1");
    check("s3");
    EXPECT_EQ(groups()[0]->header()->checkState(), Qt::PartiallyChecked);
    // A click on a partly checked header completes the group; it takes a second click, from fully
    // checked, to clear it.
    click(groups()[0]->header());
    EXPECT_EQ(groups()[0]->header()->checkState(), Qt::Checked);
    // The selection keeps the order of choosing: s1 and s3 were there already, and the header adds
    // the missing s2 at the end.
    EXPECT_EQ(screen->selection(), (QStringList{u"s1"_s, u"s3"_s, u"s2"_s}));
    click(groups()[0]->header());
    EXPECT_EQ(groups()[0]->header()->checkState(), Qt::Unchecked);
    EXPECT_TRUE(screen->selection().isEmpty());
}

TEST_F(CourierSacksScreenTest, ACodeTypedOrScannedSelectsItsSackOrSaysItIsNotListed) {
    open();
    auto* code = findByKey<QLineEdit>(screen.get(), u"courier-sacks-code"_s);
    // Blanks around the code are dropped and Arabic-Indic digits are read as 10002, the code of
    // s2.
    code->setText(u"  ١٠٠٠٢ "_s);
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(screen->selection(), QStringList{u"s2"_s});
    EXPECT_TRUE(code->text().isEmpty());

    // Lower case on purpose: it must still match SK-3.
    scanned = u"sk-3"_s;  // the tracking number picks the same sack as its code
    click(findByKey<QWidget>(screen.get(), u"courier-sacks-scan"_s));
    ASSERT_TRUE(waitUntil([&] { return screen->selection().size() == 2; }));
    EXPECT_EQ(screen->selection(), (QStringList{u"s2"_s, u"s3"_s}));

    code->setText(u"20004"_s);  // already taken: no pickup candidate
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(toast(), u"Code 20004 is not in this list."_s);
    // A match clears the field, while a miss leaves the typed text and the selection as they were.
    EXPECT_EQ(code->text(), u"20004"_s);
    EXPECT_EQ(screen->selection().size(), 2);
}

TEST_F(CourierSacksScreenTest, ADeliveryUploadsThePhotoUnderItsHandoverIdAndSendsWhereAndToWhom) {
    platform.location().setCurrentPosition(GeoPosition{30.5, 31.25});
    photos = {QByteArray("jpeg")};
    recipients = {u" Hany "_s};
    open();
    click(button("courier-sacks-delivery"));
    // Checked in the opposite order to the list: the body below has s1 before s4, so the ids are
    // not sent in the order of the clicks.
    check("s4");
    check("s1");
    press();
    ASSERT_TRUE(handed(1));
    const RecordedRequest photo = backend.requestsTo("POST", u"/api/v1/storage/shipment_images/upload"_s).value(0);
    const Json body = jsonOf(backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s)[0].body);
    // The id is generated by the page, so the test takes it from the body and then expects it in
    // the file name and in the full comparison.
    const QString id = body.value("id", QString());
    // The picker named its photo p.jpg; the upload replaces that name with the handover id.
    EXPECT_EQ(photo.part(u"file"_s)->fileName, id + u".jpg"_s);
    EXPECT_EQ(photo.part(u"file"_s)->body, QByteArray("jpeg"));
    // Compares the whole body, so an extra field fails as well. The receiver was typed with blanks
    // around the name and is sent trimmed.
    EXPECT_THAT(body, JsonIs(QString(uR"({"id":"%1","kind":"delivery","shipment_ids":["s1","s4"],
        "photo_path":"shipment_images/h.jpg","recipient_name":"Hany","lat":30.5,"lng":31.25})"_s)
                                 .arg(id)
                                 .toStdString()));
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy() && toast() == u"Done: delivery of 2 sacks recorded with the photo."_s; }));
    EXPECT_TRUE(screen->selection().isEmpty());
    // A recorded handover gives up its id, so the next one cannot reuse it.
    EXPECT_EQ(screen->pendingHandoverId(), std::nullopt);
    EXPECT_TRUE(waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/courier/sacks"_s).size() == 2; }))
        << "the list reads again";
}

TEST_F(CourierSacksScreenTest, WithoutAPositionTheHandoverGoesWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(FakeLocation&)> script;
        bool silent;
    };
    // Four ways to end up without a position. None may block the handover or put empty coordinates
    // in the body. The last replaces the position service by one that never answers, so the page
    // has to go on by itself after 50 ms.
    const Case cases[] = {
        {"no fix", [](FakeLocation& l) { l.setCurrentPosition(std::nullopt); }, false},
        {"location off", [](FakeLocation& l) { l.setServiceEnabled(false); }, false},
        {"permission refused",
         [](FakeLocation& l) {
             l.setPermission(LocationPermission::denied);
             l.setPermissionAfterRequest(LocationPermission::denied);
         },
         false},
        {"no answer within the limit", [](FakeLocation&) {}, true},
    };
    // Counts over all cases, because the backend keeps the requests of the whole test.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(platform.location());
        photos = {QByteArray("jpeg")};
        open(c.silent);
        // The fake list does not change after a handover, so s1 is waiting for pickup again in
        // each case.
        check("s1");
        press();
        ASSERT_TRUE(handed(++sent));
        const Json body = jsonOf(backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s).last().body);
        EXPECT_FALSE(body.contains("lat"));
        EXPECT_FALSE(body.contains("lng"));
        EXPECT_FALSE(body.contains("recipient_name")) << "a pickup has no receiver";
        EXPECT_EQ(body.value("kind", std::string()), "pickup");
        ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
        screen.reset();
    }
}

TEST_F(CourierSacksScreenTest, BackingOutOrARefusedPhotoSendsNothing) {
    // One answer for each of the three presses: cancelled, refused, accepted. The receiver's
    // dialog is reached only by the third.
    photos = {std::nullopt, QByteArray(), QByteArray("jpeg")};
    recipients = {std::nullopt};
    open();
    click(button("courier-sacks-delivery"));
    check("s1");
    press();  // the picker is cancelled
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    press();  // the picker refuses the photo
    ASSERT_TRUE(waitUntil([&] { return toast() == u"Image exceeds 4 MB after compression."_s; }));
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    press();  // a photo, then the receiver's dialog is cancelled
    // The empty queue shows that the third press did reach the picker; an idle page alone could
    // also mean that nothing had started.
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy() && photos.empty(); }));
    QTest::qWait(30);
    EXPECT_EQ(pickerOpened, 3);
    // The third press had a good photo, so this also proves that the receiver is asked before the
    // upload: cancelling there leaves no photo behind on the server.
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/storage/shipment_images/upload"_s).isEmpty());
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s).isEmpty());
    EXPECT_EQ(screen->selection(), QStringList{u"s1"_s});
}

TEST_F(CourierSacksScreenTest, ARetriedHandoverKeepsItsIdUntilTheSelectionChanges) {
    // Failure and success alternate: the first pair is a plain retry, the second a retry after the
    // selection has changed.
    handover.clear()
        .reply(503, R"({"message":"Service unavailable"})")
        .reply(200, R"({"data":{"count":1}})")
        .reply(503, R"({"message":"Service unavailable"})")
        .reply(200, R"({"data":{"count":1}})");
    photos = {QByteArray("a"), QByteArray("b"), QByteArray("c"), QByteArray("d")};
    open();
    check("s1");
    press();
    ASSERT_TRUE(handed(1));
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    EXPECT_FALSE(toast().isEmpty());
    EXPECT_EQ(screen->selection(), QStringList{u"s1"_s}) << "the selection stays for the retry";
    // The id outlives the failed post, so that a retry of the same sacks can be recognised as the
    // same handover.
    const std::optional<QString> kept = screen->pendingHandoverId();
    ASSERT_TRUE(kept);
    press();
    ASSERT_TRUE(handed(2));
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    const QList<RecordedRequest> sent = backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s);
    EXPECT_EQ(jsonOf(sent[0].body).value("id", QString()), *kept);
    EXPECT_EQ(jsonOf(sent[1].body).value("id", QString()), *kept) << "the retry carries the same id";
    EXPECT_EQ(backend.requestsTo("POST", u"/api/v1/storage/shipment_images/upload"_s).size(), 2)
        << "each press takes and uploads its own photo";

    // After the success the selection empties and the list is read again. Wait for its cards
    // before checking the next sack.
    ASSERT_TRUE(waitUntil([&] { return screen->selection().isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !groups().isEmpty(); }));
    check("s2");
    press();
    ASSERT_TRUE(handed(3));
    ASSERT_TRUE(waitUntil([&] { return !screen->isBusy(); }));
    const QString failedId = screen->pendingHandoverId().value_or(QString());
    // Adding s3 to s2 makes it a different set of sacks. The kept id is dropped, so one id is
    // never sent with two different selections.
    check("s3");  // a new selection after the failure
    EXPECT_EQ(screen->pendingHandoverId(), std::nullopt);
    press();
    ASSERT_TRUE(handed(4));
    const QString newId = jsonOf(backend.requestsTo("POST", u"/api/v1/courier/sack-handovers"_s)[3].body).value("id", QString());
    EXPECT_NE(newId, failedId);
    EXPECT_NE(newId, *kept);
}

TEST_F(CourierSacksScreenTest, TheActionIsBusyFromTheFirstPress) {
    open();
    check("s1");
    // The picker stays open until the page goes: a second press must not open another.
    screen = std::make_unique<CourierSacksScreen>([&] {
        CourierSacksServices made = services();
        // Replaces the scripted picker by one that counts its call and then waits on the gate.
        made.pickPhoto = [this](QWidget*) -> QCoro::Task<std::optional<CourierProofPhoto>> {
            ++pickerOpened;
            // A lambda's captures live in the function object, not in the coroutine, and that
            // object may go with the page. Nothing captured may be read after this wait.
            co_await silence;
            co_return std::nullopt;
        };
        return made;
    }());
    screen->show();
    // This page was not built through open, so the test has to wait for the rows itself.
    ASSERT_TRUE(waitUntil([&] { return !groups().isEmpty(); }));
    check("s1");
    press();
    // Checked straight after the click without waiting: the page must turn busy before the picker
    // first suspends, or a quick second press would slip through.
    EXPECT_TRUE(screen->isBusy());
    EXPECT_FALSE(button("courier-sacks-confirm")->isEnabled());
    press();
    EXPECT_EQ(pickerOpened, 1);
    // The order matters here: the page has to be gone before the gate opens, so that the picker's
    // answer finds no page to go on with.
    screen.reset();
    silence.open();  // the picker ends after its page: nothing is sent
    QTest::qWait(20);
    EXPECT_TRUE(backend.requestsTo("POST", u"/api/v1/storage/shipment_images/upload"_s).isEmpty());
}

TEST_F(CourierSacksScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        // Two of the three sacks in the group, so the pictures show a partly checked header and an
        // enabled button.
        check("s1");
        check("s3");
        EXPECT_TRUE(grabToPng(screen.get(), galleryImagePath(u"sacks_courier_"_s + QString::fromLatin1(look.name))));
        screen.reset();
    }
    // The theme belongs to the whole application, so it is put back for the tests that follow.
    applyThemeToApplication(AppTheme::lightTheme());
}

