/*
 * Drives the live map screen in a real window and checks its counts, filters, map, detail sheet
 * and layout. Positions come from the fake backend, while the profile and the directory are
 * overridden in a provider scope, so a test controls names and cities directly. The screen gets a
 * fixed clock, and rows are written as so many seconds before it, which makes online and stale
 * exact. Opening a screen ends with its body showing data, so a test can look at tiles and markers
 * straight away.
 */
#include "core/theme/app_theme.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/courier_tracking/presentation/providers/courier_tracking_providers.h"
#include "features/courier_tracking/presentation/screens/courier_live_map_screen.h"
#include "features/courier_tracking/presentation/widgets/courier_map_view.h"
#include "features/shipment/shipment_backend_fixture.h"
#include "framework/state/root_container.h"
#include "support/dialog_helpers.h"
#include "support/gallery.h"
#include "support/scoped_fake_platform.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimeZone>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

// The moment the screen takes for now in these tests, so no result depends on the real time.
const LiveMoment screenNow = *readLiveMoment(u"2025-03-01T12:00:00Z"_s);

// A UTC time text that many seconds before the screen's now: 181 gives 2025-03-01T11:56:59Z, one
// second past the limit for recent.
QString seenSecondsAgo(int seconds) {
    return QDateTime::fromSecsSinceEpoch(std::chrono::duration_cast<std::chrono::seconds>(screenNow.time_since_epoch()).count() -
                                             seconds,
                                         Qt::UTC)
        .toString(Qt::ISODate);
}

// A row as the backend sends it. online is the raw flag and does not depend on the age, so a row
// can be flagged online and yet be stale. Fields in extra are added last and win over the ones set
// here.
Json livePosition(const char* id, int secondsSinceSeen, bool online = true, double latitude = 30, double longitude = 31,
              const char* extra = "{}") {
    Json row{{"courier_id", id},
             {"latitude", latitude},
             {"longitude", longitude},
             {"is_online", online},
             {"last_seen_at", seenSecondsAgo(secondsSinceSeen).toStdString()}};
    const Json extras = Json::parse(extra);
    for (const auto& [key, value] : extras.items()) row[key] = value;
    return row;
}

class CourierMapTest : public ShipmentBackendTest {
protected:
    FakeRoute& positions = backend.on("GET", u"/api/v1/couriers/locations"_s);
    // Covers the cases for cities: one plain, one with spaces around it and one missing. A test
    // may change the list before it calls open().
    QList<CourierProfileSummary> directory{{u"c1"_s, u"Omar"_s, u"0100"_s, u"Giza"_s},
                                           {u"c2"_s, u"Sara"_s, std::nullopt, u" Cairo "_s},
                                           {u"c3"_s, u"Ali"_s, std::nullopt, std::nullopt}};
    ScopedFakePlatform platform;
    std::unique_ptr<ProviderScope> scope;
    std::unique_ptr<QWidget> window;
    // Owned by the window once its parent is set, so it is gone as soon as the window is reset.
    CourierLiveMapScreen* screen = nullptr;

    // The window goes first, while the providers its widgets may use still exist, and the scope
    // after it.
    void TearDown() override {
        window.reset();
        // Objects handed to deleteLater() wait for this event, so it is delivered by hand;
        // otherwise they could outlive the scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();
        ShipmentBackendTest::TearDown();
    }
    // May be called several times in a test: it takes down the previous window and scope before it
    // builds new ones. The reply is queued first, because the new screen asks for positions as
    // soon as it needs them.
    void open(const QList<Json>& rows, int width = 1200) {
        answer(rows);
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scope.reset();  // one scope at a time: the new one must be the innermost
        scope = std::make_unique<ProviderScope>(std::vector<ProviderOverride>{
            userProfileProvider.overrideWithValue(std::optional(UserProfile{u"u1"_s, u"Staff"_s, UserRole::admin, u"co1"_s})),
            courierDirectoryProvider.overrideWith([this](Ref&) -> QCoro::Task<QList<CourierProfileSummary>> {
                QList<CourierProfileSummary> copy = directory;
                co_return copy;
            })});
        window = std::make_unique<QWidget>();
        window->resize(width, 800);
        window->show();
        screen = new CourierLiveMapScreen([] { return screenNow; });
        screen->setParent(window.get());
        screen->resize(window->size());
        screen->show();
        auto* body = findByKey<AsyncValueFrame>(screen, u"courier-map-body"_s);
        // Inside a helper a failed ASSERT ends just the helper and not the test that called it.
        ASSERT_TRUE(waitUntil([&] { return body->showing() == AsyncValueFrame::Showing::data; }));
    }
    // Clears what was queued before, so the next request gets these rows and not an older answer.
    void answer(const QList<Json>& rows) {
        Json list = Json::array();
        for (const Json& row : rows) list.push_back(row);
        positions.clear().reply(200, QByteArray::fromStdString(Json{{"data", list}}.dump()));
    }
    // Names in the order the tiles are found, leaving out tiles that are hidden and so not part of
    // what the user sees.
    QStringList tiles() const {
        QStringList names;
        for (QLabel* name : screen->findChildren<QLabel*>(u"courier-map-tile-name"_s))
            if (name->isVisibleTo(screen)) names << name->text();
        return names;
    }
    QString text(const QString& key) const { return findByKey<QLabel>(screen, key)->text(); }
};

}  // namespace

TEST_F(CourierMapTest, OnlineIsTheDefaultFilterAndTheCountsCoverEveryone) {
    ScopedLanguage english(u"en"_s);
    // c1 and c2 are flagged online but were seen 181 and 600 seconds ago, so both are stale; c3
    // was seen just now but is flagged offline. That gives 3 in all, 0 online and 2 stale, and the
    // default filter shows nobody although the counts are not zero.
    open({livePosition("c1", 181), livePosition("c2", 600), livePosition("c3", 5, false)});
    EXPECT_TRUE(tiles().isEmpty());
    EXPECT_EQ(text(u"courier-map-list-empty"_s), u"No couriers match the active filters."_s);
    EXPECT_TRUE(screen->map()->markers().isEmpty());
    EXPECT_EQ(text(u"courier-map-all"_s), u"3"_s);
    EXPECT_EQ(text(u"courier-map-online"_s), u"0"_s);
    EXPECT_EQ(text(u"courier-map-stale"_s), u"2"_s);

    struct Step {
        const char* status;
        QStringList names;
    };
    // Ali, flagged offline, is absent under "stale" and comes first under "all", having been seen
    // 5 seconds ago. The map must follow the filter too, with one marker for each tile.
    for (const Step& step : {Step{"stale", {u"Omar"_s, u"Sara"_s}}, Step{"all", {u"Ali"_s, u"Omar"_s, u"Sara"_s}}}) {
        SCOPED_TRACE(step.status);
        click(screen, u"courier-map-status-"_s + QString::fromLatin1(step.status));
        ASSERT_TRUE(waitUntil([&] { return tiles() == step.names; })) << tiles().join(u","_s).toStdString();
        EXPECT_EQ(screen->map()->markers().size(), step.names.size());
    }
}

TEST_F(CourierMapTest, ARegionThatIsGoneFallsBackToAllAndCitiesCompareTrimmed) {
    ScopedLanguage english(u"en"_s);
    open({livePosition("c1", 5), livePosition("c2", 5)});
    auto* region = findByKey<QComboBox>(screen, u"courier-map-region"_s);
    QStringList items;
    for (int i = 0; i < region->count(); ++i) items << region->itemText(i);
    // The entry for all regions leads and the cities follow in sorted order, with " Cairo "
    // trimmed. Ali has no city and adds no entry.
    EXPECT_EQ(items, (QStringList{u"All Regions"_s, u"Cairo"_s, u"Giza"_s}));
    region->setCurrentIndex(1);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit region->activated(1);
    ASSERT_TRUE(waitUntil([&] { return tiles() == QStringList{u"Sara"_s}; })) << tiles().join(u","_s).toStdString();

    // Sara, the one courier in Cairo, is missing from the new answer, so the chosen region no
    // longer exists. Kept as it was, the filter would hide Omar as well.
    answer({livePosition("c1", 5)});
    click(screen, u"courier-map-header-refresh"_s);
    ASSERT_TRUE(waitUntil([&] { return tiles() == QStringList{u"Omar"_s}; })) << tiles().join(u","_s).toStdString();
    // The stored filter itself has gone back, not just the list that is shown.
    EXPECT_EQ(screen->filters().region, allRegions);
}

TEST_F(CourierMapTest, CenterMapTheSheetAndTheSplitAt980) {
    ScopedLanguage english(u"en"_s);
    // At 1200 the width is above 980, so list and map stand side by side; the resize to 900
    // further down crosses the limit.
    open({livePosition("c1", 5, true, 29.5, 30.5, R"({"speed_mps":2.5,"heading_degrees":90})")}, 1200);
    EXPECT_TRUE(screen->isSplit());
    // With a single courier, centring puts the map exactly on that position at zoom 15.
    click(screen->map()->findChild<QWidget*>(u"courier-map-center"_s));
    EXPECT_EQ(screen->map()->zoom(), 15);
    EXPECT_EQ(screen->map()->centre(), (GeoPoint{29.5, 30.5}));
    ASSERT_EQ(screen->map()->markers().size(), 1);
    EXPECT_EQ(screen->map()->markers()[0].headingDegrees, 90);

    click(findByKey(screen, u"courier-map-tile"_s));
    AppDialog* sheet = waitForOpenDialog(*window);
    ASSERT_TRUE(sheet);
    // 2.5 metres a second times 3.6 is 9 km/h. The row has no accuracy, which the sheet shows as a
    // dash and not as zero.
    EXPECT_EQ(findByKey<QLabel>(sheet, u"courier-sheet-speed"_s)->text(), u"9 km/h"_s);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"courier-sheet-accuracy"_s)->text(), u"-"_s);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"courier-sheet-phone"_s)->text(), u"0100"_s);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"courier-sheet-coordinates"_s)->text(), u"29.500000, 30.500000"_s);
    EXPECT_EQ(findByKey<QLabel>(sheet, u"courier-sheet-status"_s)->text(), u"Online — Live Updates"_s);
    sheet->dismiss();

    // No layout ties the screen to the window, so both have to be resized.
    window->resize(900, 800);
    screen->resize(window->size());
    EXPECT_FALSE(screen->isSplit());
    EXPECT_EQ(screen->map()->height(), CourierLiveMapScreen::stackedMapHeight);
}

TEST_F(CourierMapTest, AnEmptyCompanyShowsTheReadyMessage) {
    ScopedLanguage english(u"en"_s);
    // With no positions at all the message differs from the one for filters that match nobody, and
    // the map shows a notice of its own.
    open({});
    EXPECT_EQ(text(u"courier-map-list-empty"_s), u"No live courier locations available yet."_s);
    EXPECT_TRUE(screen->map()->findChild<QLabel*>(u"courier-map-empty"_s)->isVisibleTo(screen));
}

TEST_F(CourierMapTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        // Theme, language and direction are set before open(), so the screen is built under the
        // look it is pictured in.
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        QApplication::setLayoutDirection(look.language == std::string_view("ar") ? Qt::RightToLeft : Qt::LeftToRight);
        // Arabic names and cities for the pictures. open() reads this list through its directory
        // override, so it is enough to change it here.
        directory = {{u"c1"_s, u"هاني عادل"_s, u"0100"_s, u"الجيزة"_s}, {u"c2"_s, u"منى"_s, std::nullopt, u"القاهرة"_s}};
        // One width on each side of the 980 limit, so both the split and the stacked layout are
        // pictured.
        for (const int width : {1200, 760}) {
            open({livePosition("c1", 5, true, 30.05, 31.23, R"({"heading_degrees":45})"), livePosition("c2", 20, true, 30.02, 31.2)},
                 width);
            // Lets pending layout and paint events run, so the picture shows the finished screen.
            QCoreApplication::processEvents();
            EXPECT_TRUE(unnamedControls(screen).isEmpty()) << unnamedControls(screen).join(u", "_s).toStdString();
            EXPECT_TRUE(grabToPng(screen, galleryImagePath(u"courier_map_%1_%2"_s.arg(width).arg(
                                                   QString::fromLatin1(look.name)))));
        }
    }
    // Theme and direction belong to the whole application and would otherwise carry the last look
    // over into later tests.
    applyThemeToApplication(AppTheme::lightTheme());
    QApplication::setLayoutDirection(Qt::RightToLeft);
}
