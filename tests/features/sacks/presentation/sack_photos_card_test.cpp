/*
 * Checks how handover times are written and how the photos card of one sack behaves. The card asks
 * the fake backend for the sack, passes through loading to an error, an empty sentence or tiles,
 * and each tile then fetches its own photo through a loopback fetcher. Replies must be scripted
 * before open(), because showing the card starts the request. Both the request and the photos
 * finish later, so the tests wait for a state instead of reading it at once.
 */
#include "features/sacks/presentation/sack_photos.h"

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/clamped_text.h"
#include "features/sacks/presentation/sack_format.h"
#include "features/sacks/presentation/widgets/handover_photo.h"
#include "features/sacks/presentation/widgets/handover_tile.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/fake_link_opener.h"
#include "support/loopback_image_fetcher.h"
#include "support/png_bytes.h"
#include "support/reply_gate.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <QtCore/QUrlQuery>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

using Showing = AsyncValueFrame::Showing;

// Holds English and a fake platform in force around each card, so expected texts are fixed and a
// pressed map link is recorded instead of opened.
class SackPhotosCardTest : public ShipmentBackendTest {
protected:
    ScopedLanguage english{u"en"_s};
    ScopedFakePlatform platform;
    LoopbackImageFetcher photos{backend.baseUrl()};
    // The id has a space in it on purpose: the route is matched decoded, while the raw request
    // must carry it as %20.
    FakeRoute& details = backend.on("GET", u"/api/v1/sacks/s 9"_s);
    std::unique_ptr<ProviderScope> scope = std::make_unique<ProviderScope>();
    std::unique_ptr<SackPhotosCard> card;

    // The card goes before the scope, which must outlive the widgets that use it, and the backend
    // of the base fixture goes last.
    void TearDown() override {
        card.reset();
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    SackPhotosCard& open() {
        card = std::make_unique<SackPhotosCard>(u"s 9"_s, photos);
        card->resize(900, 700);
        card->show();
        return *card;
    }
    AsyncValueFrame* state() { return findByKey<AsyncValueFrame>(card.get(), u"sack-photos-state"_s); }
    bool showing(Showing expected) {
        return waitUntil([&] { return state()->showing() == expected; });
    }
    QList<HandoverTile*> tiles() { return card->findChildren<HandoverTile*>(u"sack-handover"_s); }
    // Gives an empty string both for a label that does not exist and for one that is hidden, so
    // callers can check that a line is not shown without knowing which it is. Visibility is asked
    // relative to the tile.
    static QString line(HandoverTile* tile, const char* key) {
        auto* label = findByKey<QLabel>(tile, QString::fromLatin1(key));
        return label && label->isVisibleTo(tile) ? label->text() : QString();
    }
};

}  // namespace

TEST(SackWhen, WritesDayMonthAndTheTwelveHourClockInTheLanguage) {
    // Midnight and noon are the traps of a twelve-hour clock: 00:05 must read 12:05 AM and 12:00
    // must read 12:00 PM. Day comes before month without leading zeros, and a missing time gives
    // an empty text.
    const struct {
        const char* language;
        std::optional<QDateTime> time;
        QString text;
    } cases[] = {
        {"en", std::nullopt, {}},
        {"en", QDateTime(QDate(2024, 3, 5), QTime(9, 7)), u"5/3 9:07 AM"_s},
        {"en", QDateTime(QDate(2024, 3, 5), QTime(0, 5)), u"5/3 12:05 AM"_s},
        {"en", QDateTime(QDate(2024, 12, 25), QTime(12, 0)), u"25/12 12:00 PM"_s},
        {"ar", QDateTime(QDate(2024, 3, 5), QTime(13, 30)), u"5/3 1:30 م"_s},
        {"ar", QDateTime(QDate(2024, 3, 5), QTime(11, 59)), u"5/3 11:59 ص"_s},
    };
    for (const auto& c : cases) {
        ScopedLanguage language(QString::fromLatin1(c.language));
        EXPECT_EQ(sackWhen(c.time), c.text);
    }
}

TEST_F(SackPhotosCardTest, ShowsLoadingThenTheFailureWhichRefreshRetriesThenTheEmptySentence) {
    ReplyGate held;
    // The first reply is held back so the loading state lasts until the test has seen it. The
    // second waits in line for the refresh.
    details.reply(FakeReply(422, R"({"message":"sack not found"})").heldBy(held))
        .reply(200, R"({"data":{"id":"s 9","handovers":[]}})");
    open();
    EXPECT_TRUE(showing(Showing::loading));
    held.release();
    ASSERT_TRUE(showing(Showing::error));
    EXPECT_EQ(findByKey<ClampedText>(state(), u"app_error_message"_s)->text(), u"sack not found"_s);

    click(card.get(), u"sack-photos-refresh"_s);
    ASSERT_TRUE(showing(Showing::empty));
    // The failure and the refresh make one request each, so the error was not retried before the
    // press.
    EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/sacks/s 9"_s).size(), 2);
    EXPECT_EQ(backend.requests().last().rawTarget, QByteArray("/api/v1/sacks/s%209"));
    EXPECT_TRUE(tiles().isEmpty());
}

TEST_F(SackPhotosCardTest, EachHandoverShowsItsKindTimePeopleAndPlaceWhenKnown) {
    // The first handover has a latitude without a longitude, the second mixes a number and a
    // string for its coordinates, and the third is no object at all. The last is skipped without
    // spoiling its neighbours, which leaves two tiles.
    details.reply(200, R"({"data":{"id":"s 9","handovers":[
        {"kind":"pickup","at":"2024-03-05T09:07:00","lat":"30.5"},
        {"kind":"delivery","at":"2024-03-05T13:30:00","courier_name":"Omar","recipient_name":"Hany",
         "photo_url":"http://127.0.0.1:1/missing.jpg","lat":30.0444,"lng":"31.2357"},
        "junk"]}})");
    open();
    ASSERT_TRUE(showing(Showing::data));
    const QList<HandoverTile*> shown = tiles();
    ASSERT_EQ(shown.size(), 2);

    EXPECT_EQ(line(shown[0], "sack-handover-kind"), u"Pickup"_s);
    EXPECT_EQ(line(shown[0], "sack-handover-caption"), u"Pickup · 5/3 9:07 AM"_s);
    EXPECT_EQ(line(shown[0], "sack-handover-courier"), QString());
    EXPECT_EQ(line(shown[0], "sack-handover-recipient"), QString());
    EXPECT_EQ(shown[0]->findChild<QWidget*>(u"sack-handover-map"_s), nullptr) << "a latitude alone is no place";
    EXPECT_EQ(shown[0]->photo()->state(), HandoverPhoto::State::none);

    EXPECT_EQ(line(shown[1], "sack-handover-caption"), u"Delivery · 5/3 1:30 PM"_s);
    EXPECT_EQ(line(shown[1], "sack-handover-courier"), u"Courier: Omar"_s);
    EXPECT_EQ(line(shown[1], "sack-handover-recipient"), u"Received by: Hany"_s);
    // No photo can be had from this address, and the failure arrives later than the tile itself,
    // hence the wait.
    EXPECT_TRUE(waitUntil([&] { return shown[1]->photo()->state() == HandoverPhoto::State::broken; }));
    click(shown[1], u"sack-handover-map"_s);
    ASSERT_EQ(platform.linkOpener().openedUrls().size(), 1);
    // Both coordinates reach the link as latitude, comma, longitude, whichever JSON type each came
    // in.
    EXPECT_EQ(QUrlQuery(platform.linkOpener().openedUrls()[0]).queryItemValue(u"query"_s), u"30.0444,31.2357"_s);
}

TEST_F(SackPhotosCardTest, APressOnALoadedPhotoOpensItUnderItsKind) {
    // The photo's address names another host, yet the loopback fetcher takes the bytes from this
    // route. The fetcher records the address as asked, so the test can still check it below.
    backend.on("GET", u"/photos/d.png"_s).reply(200, pngBytes(Qt::red, QSize(40, 30)), "image/png");
    details.reply(200, R"({"data":{"handovers":[{"kind":"delivery","photo_url":"https://cdn.example/photos/d.png"}]}})");
    open();
    ASSERT_TRUE(showing(Showing::data));
    HandoverPhoto* photo = tiles().value(0)->photo();
    // The press has to wait for the picture, since the test is about a photo that has loaded.
    ASSERT_TRUE(waitUntil([&] { return photo->state() == HandoverPhoto::State::shown; }));
    EXPECT_EQ(photos.asked.value(0).url, QUrl(u"https://cdn.example/photos/d.png"_s));
    EXPECT_TRUE(photos.asked.value(0).headers.isEmpty()) << "no backend header reaches a photo's host";
    click(photo);
    AppDialog* view = waitForOpenDialog(*card);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(findByKey<ClampedText>(view, u"app_dialog_title"_s)->text(), u"Delivery"_s);
    EXPECT_NE(view->findChild<QWidget*>(u"sack-photo-view"_s), nullptr);
}
