/*
 * Drives the dispatch targets screen over a fake backend: its target form, its list of shipments
 * ready to leave and its manifests. A test first sets the answers of the routes, then opens the
 * screen, waits for the rows and clicks or types as a user would. It then checks the requests
 * recorded by the backend and the message shown. Replies and redraws arrive later than the click
 * that causes them, so most checks of an outcome go through waitUntil. The fixture opens the
 * screen and finds its widgets by key.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/operations/presentation/dispatch/dispatch_targets_screen.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "framework/view/row_when_wide.h"
#include "support/gallery.h"
#include "support/reply_gate.h"
#include "support/scoped_language.h"

#include <QtCore/QPointer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

using namespace tarvo;

namespace {

// Starting from an array keeps an empty list as [] in the reply, where a default Json would be
// written as null.
FakeReply listAnswer(const QList<Json>& rows) {
    Json data = Json::array();
    for (const Json& row : rows) data.push_back(row);
    return FakeReply(200, QByteArray::fromStdString(Json{{"data", data}}.dump()));
}

// Odd numbers are Mona and even ones Omar, so a search for Mona finds half of an even count: 30 of
// 60.
QList<Json> candidates(int count) {
    QList<Json> rows;
    for (int i = 1; i <= count; ++i)
        rows << Json{{"id", "s" + std::to_string(i)}, {"tracking_number", "AWB-" + std::to_string(i)},
                     {"customer_name", i % 2 ? "Mona" : "Omar"}, {"city", "Giza"}, {"amount_to_collect", "150"},
                     {"status", "in_warehouse"}};
    return rows;
}

// One id is a number and the other is text, since the screen has to take both. The second target
// also leaves out city and capacity.
const QList<Json> twoTargets{Json::parse(R"({"id":11,"name":"Giza hub","target_type":"branch","city":"Giza",
                                             "capacity":40})"),
                             Json::parse(R"({"id":"12","name":"Aramex","target_type":"external_company"})")};

// The three differ in status, in creator and in what they leave out, and tests refer to them by
// id. The cost of 30 on manifest 5 is what the transport form must open with.
const QList<Json> threeManifests{
    Json::parse(R"({"id":5,"manifest_number":"MF-5","status":"created","created_by":"someone",
                    "target":{"name":"Giza hub","target_type":"branch"},"total_shipments":2,"external_cost":30})"),
    Json::parse(R"({"id":6,"status":"received","created_by":"u1"})"),
    Json::parse(R"({"id":7,"status":"in_transit","created_by":"u1","external_tracking_number":"AX-1"})")};

class DispatchTargetsTest : public RunsheetScreenTest {
protected:
    // These references are set up from the inherited backend, which exists by then because base
    // classes are constructed first.
    FakeRoute& targetsRoute = backend.on("GET", "/api/v1/dispatch-targets");
    FakeRoute& manifestsRoute = backend.on("GET", "/api/v1/manifests");
    FakeRoute& candidatesRoute = backend.on("GET", "/api/v1/shipments");
    QList<Hub> hubs{Hub{.id = 4, .name = u"Nasr City"_s, .city = u"Cairo"_s}};
    DispatchTargetsScreen* screen = nullptr;

    // The providers are invalidated in the root container so that lists read before this test are
    // not taken over.
    void SetUp() override {
        RunsheetScreenTest::SetUp();
        courierDirectory = {CourierProfileSummary{u"c1"_s, u"Hany"_s, u"0100"_s, u"Giza"_s}};
        for (const FutureProvider<QList<Json>>* list :
             {&dispatchTargetsProvider, &dispatchManifestsProvider, &dispatchCandidateShipmentsProvider})
            rootContainer().invalidate(*list);
    }
    // The replies are set before the screen exists, because placing it starts the reads. The
    // defaults contain the rows that loaded() waits for.
    void open(const QList<Json>& targets = twoTargets, const QList<Json>& manifests = threeManifests,
              const QList<Json>& ready = candidates(3)) {
        targetsRoute.reply(listAnswer(targets));
        manifestsRoute.reply(listAnswer(manifests));
        candidatesRoute.reply(listAnswer(ready));
        openScreen();
    }
    // The screen over the lists as the routes answer them.
    void openScreen() {
        // Hubs come from the fixture's own list instead of a route. The override has to be in
        // place before openScope().
        extraOverrides = {hubsProvider.overrideWith([this](Ref&) -> QCoro::Task<QList<Hub>> {
            QList<Hub> copy = hubs;
            co_return copy;
        })};
        openScope();
        // Wide enough for the panels to stand in a row.
        window->resize(1500, 1000);
        screen = place(new DispatchTargetsScreen);
        // Invalidated again with the screen in place, so that each opening reads the routes anew,
        // also when one test opens the screen several times.
        for (const FutureProvider<QList<Json>>* list :
             {&dispatchTargetsProvider, &dispatchManifestsProvider, &dispatchCandidateShipmentsProvider})
            rootContainer().invalidate(*list);
    }
    // Waits for the widget to appear, whereas hidden() answers at once. A test that expects
    // something to disappear after a reply has to wrap hidden() in waitUntil.
    bool shows(const QString& key) {
        return waitUntil([&] {
            auto* found = screen->findChild<QWidget*>(key);
            return found && found->isVisibleTo(screen);
        });
    }
    bool hidden(const QString& key) const {
        auto* found = screen->findChild<QWidget*>(key);
        return !found || !found->isVisibleTo(screen);
    }
    AppButton* button(const QString& key) { return findByKey<AppButton>(screen, key); }
    // The shown one of that key: a rebuilt panel's old rows wait for their deletion, its new ones for
    // their first show.
    template <typename T = QWidget>
    T* visible(const QString& key) {
        T* shown = nullptr;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. After a
        // timeout the result is therefore null.
        EXPECT_TRUE(waitUntil([&] {
            for (T* found : screen->findChildren<T*>(key))
                if (found->isVisibleTo(screen)) shown = found;
            return shown != nullptr;
        })) << key.toStdString();
        return shown;
    }
    QLineEdit* edit(const QString& key) { return findByKey<QLineEdit>(screen, key); }
    bool loaded() {
        // One row from each list, so all three have arrived and been drawn. A test whose lists
        // lack these ids cannot use it.
        return shows(u"dispatch-target-11"_s) && shows(u"dispatch-manifest-5"_s) && shows(u"dispatch-candidate-s1"_s);
    }
    int posts(const QString& path) const { return int(backend.requestsTo("POST", path).size()); }
};

}  // namespace

TEST_F(DispatchTargetsTest, ThePanelsStandSideBySideFromTheirWidthAndStackBelowIt) {
    open();
    ASSERT_TRUE(loaded());
    // The cast is unchecked, so this key must stay on a RowWhenWide.
    auto* panels = static_cast<RowWhenWide*>(findByKey<QWidget>(screen, u"dispatch-targets-panels"_s));
    EXPECT_TRUE(panels->isRow());
    const int targets = findByKey<QWidget>(screen, u"dispatch-targets-panel"_s)->width();
    const int ready = findByKey<QWidget>(screen, u"dispatch-candidates-panel"_s)->width();
    EXPECT_GT(ready, targets);
    screen->resize(900, 1000);
    EXPECT_TRUE(waitUntil([&] { return !panels->isRow(); }));

    // The targets panel's action goes to the dispatch desk in place of this page.
    click(screen, u"dispatch-open-desk"_s);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/admin/dispatch"_s; }))
        << router->currentLocation().toStdString();
}

TEST_F(DispatchTargetsTest, TheTargetFormFollowsItsTypeAndPickerAndSavesOnce) {
    // Holds back the first save's reply, so the test can look at the screen while the request is
    // under way. The 422 queued behind it answers the later save.
    ReplyGate gate;
    backend.on("POST", "/api/v1/dispatch-targets")
        .reply(FakeReply(200, R"({"data":{"id":"13"}})").heldBy(gate))
        .reply(422, R"({"message":"name taken"})");
    open();
    ASSERT_TRUE(loaded());
    // The form is still empty, so this click brings a message and no request; the count of one
    // POST further down covers it.
    click(screen, u"dispatch-target-save"_s);
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"Enter the name"_s; }));

    // A branch fills name and area from the hub picked.
    ASSERT_TRUE(shows(u"dispatch-hub-picker"_s));
    auto* hubPicker = findByKey<QComboBox>(screen, u"dispatch-hub-picker"_s);
    EXPECT_EQ(itemTexts(hubPicker), QStringList{u"Nasr City - Cairo"_s});
    pick(hubPicker, qint64(4));
    EXPECT_EQ(edit(u"dispatch-target-name"_s)->text(), u"Nasr City"_s);
    EXPECT_EQ(edit(u"dispatch-target-area"_s)->text(), u"Cairo"_s);

    // Switching the type forgets the hub and empties name, mobile and area, but keeps capacity and notes.
    typeText(edit(u"dispatch-target-phone"_s), u"0111"_s);
    // Typed in Arabic digits. The field keeps them as typed, while the request must carry the
    // number 40.
    typeText(edit(u"dispatch-target-capacity"_s), u"٤٠"_s, Typing::replace);
    typeText(findByKey<QPlainTextEdit>(screen, u"dispatch-target-notes"_s), u"mornings"_s);
    click(screen, u"dispatch-type-courier"_s);
    EXPECT_EQ(button(u"dispatch-type-courier"_s)->variant(), AppButtonVariant::primary);
    EXPECT_EQ(button(u"dispatch-type-branch"_s)->variant(), AppButtonVariant::secondary);
    for (const char* key : {"dispatch-target-name", "dispatch-target-phone", "dispatch-target-area"})
        EXPECT_TRUE(edit(QString::fromLatin1(key))->text().isEmpty()) << key;
    EXPECT_EQ(edit(u"dispatch-target-capacity"_s)->text(), u"٤٠"_s);
    EXPECT_TRUE(hidden(u"dispatch-hub-picker"_s));
    ASSERT_TRUE(shows(u"dispatch-courier-picker"_s));
    auto* courierPicker = findByKey<QComboBox>(screen, u"dispatch-courier-picker"_s);
    EXPECT_EQ(itemTexts(courierPicker), QStringList{u"Hany - Giza"_s});
    // Picking a courier fills name, phone and area, so the phone typed for the branch, 0111, must
    // not reappear in the request.
    pick(courierPicker, u"c1"_s);
    EXPECT_EQ(edit(u"dispatch-target-phone"_s)->text(), u"0100"_s);

    AppButton* save = button(u"dispatch-target-save"_s);
    click(save);
    // The second click falls while the first save is under way and must not send another target.
    click(save);
    ASSERT_TRUE(waitUntil([&] { return posts(u"/api/v1/dispatch-targets"_s) == 1; }));
    EXPECT_TRUE(save->isLoading());
    EXPECT_TRUE(shows(u"dispatch-targets-busy"_s));  // the header's mark of a change in progress
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Saved"_s; })) << lastSnack().toStdString();
    EXPECT_TRUE(waitUntil([&] { return hidden(u"dispatch-targets-busy"_s); }));
    // Counted again after the reply, since the earlier wait ends as soon as the first request is
    // seen and a second could still have followed.
    EXPECT_EQ(posts(u"/api/v1/dispatch-targets"_s), 1);
    EXPECT_THAT(bodyOf(u"/api/v1/dispatch-targets"_s),
                JsonIs(R"({"target_type":"courier","name":"Hany","profile_id":"c1","phone":"0100","city":"Giza",
                           "capacity":40,"notes":"mornings"})"));
    // The form keeps its content; a failure shows the friendly message.
    click(save);
    // This save takes the queued 422. The reply's own message is shown, and the name stays in the
    // form so the user can correct it.
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"name taken"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(edit(u"dispatch-target-name"_s)->text(), u"Hany"_s);
}

TEST_F(DispatchTargetsTest, TicksSurviveASearchAndTheManifestGoesToTheChosenTarget) {
    backend.on("POST", "/api/v1/manifests").reply(201, R"({"data":{"id":"M-1"}})");
    open(twoTargets, threeManifests, candidates(60));
    ASSERT_TRUE(loaded());
    AppButton* make = button(u"dispatch-make-manifest"_s);
    // The button needs both a ticked shipment and a chosen target; each is missing at first.
    EXPECT_FALSE(make->isEnabled());

    click(findByKey<QCheckBox>(screen, u"dispatch-candidate-tick-s2"_s));
    EXPECT_EQ(make->text(), u"Make Exit Manifest (1)"_s);
    EXPECT_FALSE(make->isEnabled());  // no target chosen yet
    // A search without results hides the manifest box but must not lose the tick on s2, which the
    // next counts rely on.
    typeText(edit(u"dispatch-candidate-search"_s), u"nobody"_s);
    EXPECT_TRUE(shows(u"dispatch-candidates-none"_s));
    EXPECT_TRUE(hidden(u"dispatch-manifest-box"_s));
    typeText(edit(u"dispatch-candidate-search"_s), u"Mona"_s, Typing::replace);
    EXPECT_TRUE(hidden(u"dispatch-candidate-s2"_s));
    // Ticks are added to those already there, including ones the search hides: 30 Monas and s2
    // make 31.
    click(screen, u"dispatch-tick-shown"_s);
    // Thirty Monas and the Omar ticked before the search.
    EXPECT_EQ(make->text(), u"Make Exit Manifest (31)"_s);
    typeText(edit(u"dispatch-candidate-search"_s), u""_s, Typing::replace);
    // Only the first 50 rows are shown. Of their 25 even ones s2 is already ticked, so 24 are new
    // and 31 + 24 = 55. The Monas from s51 to s59 stay ticked though they are not shown.
    click(screen, u"dispatch-tick-shown"_s);
    // The first fifty, of which the odd ones and s2 were ticked already.
    EXPECT_EQ(make->text(), u"Make Exit Manifest (55)"_s);

    click(screen, u"dispatch-target-12"_s);
    EXPECT_TRUE(make->isEnabled());
    typeText(edit(u"dispatch-manifest-notes"_s), u"fragile"_s);
    click(make);
    // A second click while the manifest is being made must not make another one.
    click(make);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"Exit manifest made: M-1"_s; })) << lastSnack().toStdString();
    EXPECT_EQ(posts(u"/api/v1/manifests"_s), 1);
    const Json sent = bodyOf(u"/api/v1/manifests"_s);
    EXPECT_EQ(sent["target_id"], "12");
    ASSERT_EQ(sent["shipment_ids"].size(), 55u);
    // The ids go out in the order they were ticked, not in list order: s2 was ticked by hand
    // before the search added s1.
    EXPECT_EQ(sent["shipment_ids"][0], "s2");
    EXPECT_EQ(sent["shipment_ids"][1], "s1");
    EXPECT_EQ(sent["notes"], "fragile");
    // A manifest that was made clears the ticks and the notes, so the next one starts empty.
    EXPECT_EQ(make->text(), u"Make Exit Manifest (0)"_s);
    EXPECT_TRUE(edit(u"dispatch-manifest-notes"_s)->text().isEmpty());
}

TEST_F(DispatchTargetsTest, ManifestRowsOfferWhatTheirStateAndTheUserAllow) {
    // The role has to be set before the screen is opened with it.
    role = UserRole::hubManager;
    open();
    ASSERT_TRUE(loaded());
    // Manifest 6 is already received and offers neither action, though u1 made it. Manifests 5 and
    // 7 can be received, but this role may cancel only 7, made by u1, and not 5, made by someone
    // else.
    const struct {
        const char* id;
        bool receive;
        bool cancel;
    } cases[] = {{"5", true, false}, {"6", false, false}, {"7", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(button(u"dispatch-manifest-receive-"_s + id)->isEnabled(), c.receive);
        EXPECT_EQ(button(u"dispatch-manifest-cancel-"_s + id)->isEnabled(), c.cancel);
        EXPECT_TRUE(button(u"dispatch-manifest-details-"_s + id)->isEnabled());
    }
    // The line's key is the same in every row, so the row is looked up first. Manifest 7 has no
    // target and no shipment count, which gives the two dashes and 0 shipments; its tracking
    // number is added at the end.
    EXPECT_EQ(findByKey<ThemedText>(findByKey<QWidget>(screen, u"dispatch-manifest-7"_s), u"dispatch-manifest-line"_s)
                  ->text(),
              u"- | - | Left, not received yet | 0 shipments | tracking AX-1"_s);
}

TEST_F(DispatchTargetsTest, ReceivingAndCancellingSendTheirRequestsAndShowTheOutcome) {
    backend.on("POST", "/api/v1/manifests/5/receive").reply(409, R"({"message":"already received"})");
    backend.on("POST", "/api/v1/manifests/7/cancel").reply(200, R"({"data":{}})");
    open();
    ASSERT_TRUE(loaded());
    // The refusal's own message reaches the user.
    click(screen, u"dispatch-manifest-receive-5"_s);
    ASSERT_TRUE(waitUntil([&] { return lastSnack() == u"already received"_s; })) << lastSnack().toStdString();

    click(screen, u"dispatch-manifest-cancel-7"_s);
    AppDialog* ask = dialog();
    ASSERT_NE(ask, nullptr);
    // Going back closes the question without a request. Only the confirm button of a newly opened
    // dialog sends the cancellation.
    click(ask, u"manifest-cancel-back"_s);
    EXPECT_EQ(posts(u"/api/v1/manifests/7/cancel"_s), 0);
    click(screen, u"dispatch-manifest-cancel-7"_s);
    ask = dialog();
    ASSERT_NE(ask, nullptr);
    click(ask, u"manifest-cancel-confirm"_s);
    ASSERT_TRUE(waitUntil([&] {
        return lastSnack() == u"Manifest cancelled; the shipments can be transferred again"_s;
    })) << lastSnack().toStdString();
    // The reason is a fixed Arabic text that goes to the backend even though the screen's messages
    // are in English here.
    EXPECT_THAT(bodyOf(u"/api/v1/manifests/7/cancel"_s), JsonIs(R"({"reason":"إلغاء من شاشة وجهات التشغيل"})"));
}

TEST_F(DispatchTargetsTest, TransportDetailsReadACommaCostAndCloseAfterAFailureToo) {
    backend.on("PATCH", "/api/v1/manifests/5/external")
        .reply(422, R"({"message":"carrier down"})")
        .reply(200, R"({"data":{}})");
    open();
    ASSERT_TRUE(loaded());
    click(screen, u"dispatch-manifest-details-5"_s);
    // A QPointer turns null if the dialog is deleted, so the wait for its closing can test it
    // without touching a dead object.
    QPointer<AppDialog> form = dialog();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(findByKey<QLineEdit>(form, u"transport-cost"_s)->text(), u"30"_s);
    // Both would pass an ordinary number conversion. A minus sign and an exponent are refused
    // before anything is sent, and the form stays open for a correction.
    for (const QString& refused : {u"-500"_s, u"1e9"_s}) {
        SCOPED_TRACE(refused.toStdString());
        typeText(findByKey<QLineEdit>(form, u"transport-cost"_s), refused, Typing::replace);
        click(form, u"transport-save"_s);
        EXPECT_EQ(lastSnack(), u"اكتب تكلفة النقل بالأرقام"_s);
        EXPECT_TRUE(form->isVisible());
    }
    EXPECT_TRUE(backend.requestsTo("PATCH", u"/api/v1/manifests/5/external"_s).isEmpty());
    // Arabic digits with a comma before a single digit read as a decimal, 150.5, and the spaces
    // around AX-9 are trimmed.
    typeText(findByKey<QLineEdit>(form, u"transport-cost"_s), u"١٥٠,٥"_s, Typing::replace);
    typeText(findByKey<QLineEdit>(form, u"transport-number"_s), u" AX-9 "_s);
    click(form, u"transport-save"_s);
    // The form closes although the reply is a 422; the failure shows only as a message.
    ASSERT_TRUE(waitUntil([&] { return !form || !form->isVisible(); }));
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"carrier down"_s; })) << lastSnack().toStdString();
    const QList<RecordedRequest> sent = backend.requestsTo("PATCH", u"/api/v1/manifests/5/external"_s);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_THAT(sent.last().body, JsonIs(R"({"external_manifest_number":"AX-9","external_cost":150.5})"));

    click(screen, u"dispatch-manifest-details-5"_s);
    form = dialog();
    ASSERT_NE(form, nullptr);
    // An empty cost is accepted and sent as 0. The number is empty too, because the failed save
    // left nothing on the manifest.
    typeText(findByKey<QLineEdit>(form, u"transport-cost"_s), u""_s, Typing::replace);
    // Taken before the save, so that a higher count later proves the list was read again.
    const int manifestReads = manifestsRoute.hits();
    click(form, u"transport-save"_s);
    EXPECT_TRUE(waitUntil([&] { return lastSnack() == u"بيانات النقل اتحفظت"_s; })) << lastSnack().toStdString();
    EXPECT_THAT(backend.requestsTo("PATCH", u"/api/v1/manifests/5/external"_s).last().body,
                JsonIs(R"({"external_manifest_number":"","external_cost":0.0})"));

    // The list is read and drawn again after the save.
    ASSERT_TRUE(waitUntil([&] { return manifestsRoute.hits() > manifestReads; }));
    ASSERT_TRUE(shows(u"dispatch-manifest-details-5"_s));
    click(screen, u"dispatch-manifest-details-5"_s);
    form = dialog();
    ASSERT_NE(form, nullptr);
    // Here the comma stands before three digits and separates thousands, so the cost is 1500 and
    // not 1.5.
    typeText(findByKey<QLineEdit>(form, u"transport-cost"_s), u"1,500"_s, Typing::replace);
    click(form, u"transport-save"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.requestsTo("PATCH", u"/api/v1/manifests/5/external"_s).size() == 3; }));
    EXPECT_EQ(jsonOf(backend.requestsTo("PATCH", u"/api/v1/manifests/5/external"_s).last().body)["external_cost"],
              1500.0);
}

TEST_F(DispatchTargetsTest, AListThatFailsShowsItsPanelsPrefixAndTheOthersWorkOn) {
    // open() would answer with a proper target list, so the routes are set by hand. loaded()
    // cannot be used either, as there are no targets and no manifests to wait for.
    targetsRoute.reply(422, R"({"message":"targets down"})");
    manifestsRoute.reply(listAnswer({}));
    candidatesRoute.reply(listAnswer(candidates(1)));
    openScreen();
    auto* targets = findByKey<QWidget>(screen, u"dispatch-targets-panel"_s);
    // The panel's pickers have error views of their own.
    EXPECT_TRUE(waitUntil([&] {
        for (ClampedText* message : targets->findChildren<ClampedText*>(u"app_error_message"_s))
            if (message->isVisibleTo(screen) && message->text() == u"The targets did not load: targets down"_s)
                return true;
        return false;
    }));
    EXPECT_TRUE(shows(u"dispatch-candidate-s1"_s));
    // An empty list is no failure: this panel shows its empty view while the targets panel shows
    // an error.
    EXPECT_TRUE(waitUntil([&] {
        return findByKey<QWidget>(findByKey<QWidget>(screen, u"dispatch-manifests-panel"_s), u"async_empty"_s)->isVisible();
    }));
}

TEST_F(DispatchTargetsTest, GalleryImages) {
    // Each look opens a new screen with its theme and language already in force. A target is
    // chosen and a shipment ticked first, so the image shows the selected state too.
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        open();
        ASSERT_TRUE(loaded());
        click(screen, u"dispatch-target-11"_s);
        click(visible<QCheckBox>(u"dispatch-candidate-tick-s1"_s));
        ASSERT_NE(visible(u"dispatch-candidate-s1"_s), nullptr);
        // A control without a name fails the test, and the message lists the ones found.
        EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
        EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"dispatch_targets_"_s + QString::fromLatin1(look.name))));
    }
    // Theme and layout direction belong to the whole application and would otherwise carry over
    // into the tests that follow.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
