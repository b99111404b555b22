/*
 * Checks the carriers page and the seller's section on the home page, both fed by one report from
 * the carriers route. A test queues a report, shows one of the two and compares the texts,
 * colours, order and links with the figures in it. The period is kept in the container and not in
 * the page, and choosing another one makes the report read again. Gates hold back an answer where
 * the state during loading is the thing to check.
 */
#include "features/seller/presentation/screens/carriers_screen.h"

#include "features/seller/presentation/seller_dialog_fixture.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/seller/presentation/widgets/seller_home_section.h"
#include "support/gallery.h"

#include <QtTest/QTest>

using namespace tarvo;

namespace {

// The figures are picked so that each rule shows. Bosta has the most orders but is stopped, Aramex
// and Aaa tie at 20, and the carriers come in no useful order. The totals hold no money, so the
// 860 EGP must be added up from the balances: 1000 + 10 - 150. The 64 handed comes from the
// totals, as the carriers' own numbers add up to 147.
constexpr const char* report = R"({"data":{"period":{"from":"2026-12-01","to":"2026-12-17"},"ready_to_hand":7,
    "totals":{"handed":64,"delivered":41,"returned":6,"with_carrier":17,"delivery_rate":87.23},
    "carriers":[
      {"id":"c4","name":"Zed","handed":5,"delivery_rate":50,"money":{"balance":0}},
      {"id":"c2","name":"Bosta","is_active":false,"handed":99,"money":{"collected":4200,"fees":350,"transferred":4000,
       "balance":-150}},
      {"id":"c1","name":"Aramex","phone":"0100","handed":20,"delivered":15,"returned":2,"with_carrier":3,
       "delivery_rate":75,"avg_delivery_days":0.5,"returns_waiting":3,
       "money":{"collected":1500,"fees":100,"transferred":400,"balance":1000}},
      {"id":"c3","name":"Aaa","handed":20,"money":{"balance":10}},
      {"id":"c5","name":"Mylerz","handed":1,"money":{"balance":0}},
      {"id":"c6","name":"R2S","handed":2,"money":{"balance":0}}]}})";
// It has no totals and no carriers, so the page must cope with the figures being absent and not
// just zero.
constexpr const char* empty = R"({"data":{"period":{"from":"2026-12-01","to":"2026-12-17"},"ready_to_hand":0,"carriers":[]}})";

class CarriersScreenTest : public SellerDialogTest {
protected:
    CarriersScreen* screen = nullptr;

    // The totals appear with the data, even for an empty report, so finding them means the answer
    // has arrived and been drawn.
    CarriersScreen* open(QSize size = QSize(1000, 800)) {
        screen = showPage(new CarriersScreen, size);
        EXPECT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"carriers-totals"_s); }));
        return screen;
    }
    // The pattern takes one digit after the c and nothing more, which keeps out the parts of a
    // card, such as carrier-card-rate. The 13 letters cut off are the prefix carrier-card-. The
    // order is that of the widget tree, not of positions on the screen.
    QStringList cardOrder() const {
        QStringList ids;
        for (QWidget* card : screen->findChildren<QWidget*>(QRegularExpression(u"^carrier-card-c\\d$"_s)))
            ids << card->objectName().mid(13);
        return ids;
    }
    QWidget* card(const char* id) const { return findByKey<QWidget>(screen, u"carrier-card-"_s + QString::fromLatin1(id)); }
    // A text that is not there reads as an empty string, so a test can compare with QString() to
    // show that a label is gone.
    static QString textIn(QWidget* root, const char* key) {
        auto* text = root->findChild<ThemedText*>(QString::fromLatin1(key));
        return text ? text->text() : QString();
    }
};

}  // namespace

TEST_F(CarriersScreenTest, TheTotalsBannerAndCardsFollowTheReport) {
    carriers.reply(200, report);
    open();
    const QList<RecordedRequest> reads = backend.requestsTo("GET", u"/api/v1/seller/carriers"_s);
    ASSERT_EQ(reads.size(), 1);
    // The whole target is compared, so the order of the parameters counts too.
    EXPECT_EQ(reads[0].rawTarget, QByteArray("/api/v1/seller/carriers?from=2026-12-01&to=2026-12-17"));
    EXPECT_EQ(textIn(screen, "carriers-ready-text"), u"You have 7 orders ready for a carrier."_s);
    QStringList figures;
    for (ThemedText* text : findByKey<AppKpiStrip>(screen, u"carriers-totals"_s)->findChildren<ThemedText*>())
        figures << text->text();
    for (const QString& expected : {u"64"_s, u"41"_s, u"6"_s, u"87.2%"_s, u"860 EGP"_s})
        EXPECT_TRUE(figures.contains(expected)) << expected.toStdString() << " in " << figures.join(u" | "_s).toStdString();
    // Aaa and Aramex both have 20 and go by name, then come 5, 2 and 1. Bosta is last in spite of
    // its 99, as it is not active.
    EXPECT_EQ(cardOrder(), (QStringList{u"c3"_s, u"c1"_s, u"c4"_s, u"c6"_s, u"c5"_s, u"c2"_s}))
        << "active first, then most handed, then by name";

    QWidget* aramex = card("c1");
    EXPECT_EQ(textIn(aramex, "carrier-card-rate"), u"75%"_s);
    // An average of 0.5 days is told in words and not as a fraction.
    EXPECT_EQ(textIn(aramex, "carrier-card-days"), u"Delivers within a day"_s);
    EXPECT_EQ(aramex->findChild<AppStatusChip*>(u"carrier-card-returns-waiting"_s)->label(), u"3 returns not back yet"_s);
    EXPECT_EQ(textIn(aramex, "carrier-card-balance-label"), u"Still holds"_s);
    EXPECT_EQ(textIn(aramex, "carrier-card-balance"), u"1,000 EGP"_s);
    EXPECT_EQ(findByKey<ThemedText>(aramex, u"carrier-card-balance"_s)->style().color, AppPalette::emerald500);

    QWidget* bosta = card("c2");
    EXPECT_NE(bosta->findChild<AppStatusChip*>(u"carrier-card-stopped"_s), nullptr);
    EXPECT_FALSE(findByKey<AppButton>(bosta, u"carrier-card-hand"_s)->isEnabled());
    // The report gives Bosta no rate at all, which is told apart from a rate of zero.
    EXPECT_EQ(textIn(bosta, "carrier-card-rate-lead"), u"Delivery rate: no results yet"_s);
    // The sign of the balance picks the label and the colour, so the amount itself is written
    // without it: -150 reads as 150 EGP owed. A positive balance is money the carrier still holds,
    // and zero, as for c4, gets the subdued text colour.
    EXPECT_EQ(textIn(bosta, "carrier-card-balance-label"), u"You owe it"_s);
    EXPECT_EQ(textIn(bosta, "carrier-card-balance"), u"150 EGP"_s);
    EXPECT_EQ(findByKey<ThemedText>(bosta, u"carrier-card-balance"_s)->style().color, AppPalette::red500);
    EXPECT_EQ(findByKey<ThemedText>(card("c4"), u"carrier-card-balance"_s)->style().color, AppColors::textSubOn());

    // Following a link changes the location but leaves this page up, so the next click can be made
    // on the same cards.
    clickShown(card("c1"), u"carrier-card-hand"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/carriers/handover?carrier=c1"_s; }));
    clickShown(card("c1"), u"carrier-card-sheet"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/carriers/statement?carrier=c1"_s; }));
    clickShown(screen, u"carriers-ready-hand-over"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/carriers/handover?pick=1"_s; }));
}

TEST_F(CarriersScreenTest, CardsStandOneTwoOrThreeToARow) {
    // Each width is tried just below and right at a limit: 820 is the first to take two cards and
    // 1280 the first to take three.
    for (const auto& [width, columns] : std::vector<std::pair<int, int>>{{819, 1}, {820, 2}, {1279, 2}, {1280, 3}})
        EXPECT_EQ(CarriersScreen::columnsFor(width), columns) << width;
    carriers.reply(200, report);
    open(QSize(1000, 800));
    ASSERT_TRUE(waitUntil([&] { return card("c1")->width() > 0; }));
    // Delivers the layout requests still waiting, so the widths and positions read below are the
    // final ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int gridWidth = findByKey<QWidget>(screen, u"carriers-cards"_s)->width();
    // Two cards share what is left after a gap of 12 between them: a grid 960 wide gives cards of
    // 474. c3 and c1 fill the first row, so c4, the third, starts the next.
    EXPECT_EQ(card("c1")->width(), (gridWidth - 12) / 2) << "two cards a row in " << gridWidth;
    EXPECT_EQ(card("c1")->y(), card("c3")->y());
    EXPECT_GT(card("c4")->y(), card("c1")->y());
}

TEST_F(CarriersScreenTest, AnotherPeriodShowsTheLoadingViewAndAsksForItsDays) {
    carriers.reply(200, report);
    open();
    auto* chip = findByKey<AppButton>(screen, u"carriers-period-last-month"_s);
    EXPECT_TRUE(findByKey<AppButton>(screen, u"carriers-period-this-month"_s)->isChecked());
    ReplyGate gate;
    carriers.clear().reply(FakeReply(200, empty).heldBy(gate));
    click(chip);
    // Held by the gate, the answer cannot arrive before the loading view is seen. Figures of the
    // old period must not stand under the new one.
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<AsyncValueFrame*>()->showing() == AsyncValueFrame::Showing::loading; }));
    gate.release();
    ASSERT_TRUE(waitUntil([&] { return screen->findChild<QWidget*>(u"carriers-none"_s); }));
    // A past month is asked for to its last day, while the current one stops at today.
    EXPECT_EQ(backend.requests().last().rawTarget, QByteArray("/api/v1/seller/carriers?from=2026-11-01&to=2026-11-30"));
    EXPECT_EQ(container().read(sellerPeriodProvider), SellerPeriod::lastMonth);
    EXPECT_TRUE(findByKey<AppButton>(screen, u"carriers-period-last-month"_s)->isChecked());
    EXPECT_EQ(screen->findChild<QWidget*>(u"carriers-ready-banner"_s), nullptr) << "nothing ready, no banner";
    QStringList figures;
    for (ThemedText* text : findByKey<AppKpiStrip>(screen, u"carriers-totals"_s)->findChildren<ThemedText*>())
        figures << text->text();
    EXPECT_TRUE(figures.contains(u"—"_s)) << "no rate";

    // A refresh keeps the figures while the report reads again.
    ReplyGate again;
    carriers.clear().reply(FakeReply(200, empty).heldBy(again));
    clickShown(screen, u"carriers-refresh"_s);
    // The provider is loading again while the frame still shows data, unlike after a change of
    // period. Both are checked before the gate opens, as the answer would end this state.
    ASSERT_TRUE(waitUntil([&] { return reportState().isLoading(); }));
    EXPECT_EQ(screen->findChild<AsyncValueFrame*>()->showing(), AsyncValueFrame::Showing::data);
    again.release();
    container().read(sellerPeriodProvider.notifier()).set(SellerPeriod::thisMonth);
}

TEST_F(CarriersScreenTest, TheHomeCardShowsFourTilesAndTheFourBusiestCarriersOrNothingOnAFailure) {
    carriers.reply(200, report);
    auto* home = showPage(new SellerHomeSection);
    ASSERT_TRUE(waitUntil([&] { return home->findChild<QWidget*>(u"seller-home-card"_s); }));
    EXPECT_EQ(textIn(home, "seller-home-ready-value"), u"7"_s);
    EXPECT_EQ(textIn(home, "seller-home-ready-action"), u"Hand over"_s);
    EXPECT_EQ(textIn(home, "seller-home-still-out-value"), u"17"_s);
    EXPECT_EQ(textIn(home, "seller-home-returns-value"), u"3"_s);
    EXPECT_EQ(textIn(home, "seller-home-money-value"), u"860 EGP"_s);
    QStringList lines;
    for (QWidget* line : home->findChildren<QWidget*>(QRegularExpression(u"^seller-home-carrier-c\\d$"_s)))
        lines << line->objectName().mid(20);
    // The home card goes by orders alone, so stopped Bosta leads with 99. c1 comes before c3 at 20
    // each, as in the report and not by name as on the page. c6 and c5, with 2 and 1, fall outside
    // the four.
    EXPECT_EQ(lines, (QStringList{u"c2"_s, u"c1"_s, u"c3"_s, u"c4"_s}));
    QStringList figures;
    for (ThemedText* text : home->findChildren<ThemedText*>(u"seller-home-carrier-figures"_s)) figures << text->text();
    // Without a rate the line ends after the orders, and with one the percentage follows.
    EXPECT_EQ(figures.first(), u"99 orders"_s);
    EXPECT_EQ(figures[1], u"20 orders · 75% delivered"_s);
    auto* owed = home->findChildren<ThemedText*>(u"seller-home-carrier-balance"_s).first();
    // No label here says who owes whom, so the minus stays in the text, unlike on the carrier's
    // card.
    EXPECT_EQ(owed->text(), u"-150 EGP"_s);
    EXPECT_EQ(owed->style().color, AppPalette::red500);
    clickShown(home, u"seller-home-ready"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/carriers/handover?pick=1"_s; }));

    carriers.clear().reply(200, empty);
    container().invalidate(sellerReportProvider);
    ASSERT_TRUE(waitUntil([&] { return home->findChild<QWidget*>(u"seller-home-add-carrier"_s); }));
    // With nothing ready the tile loses its action, and a click on it leads to creating a shipment
    // instead of to the handover.
    EXPECT_EQ(textIn(home, "seller-home-ready-action"), QString());
    clickShown(home, u"seller-home-ready"_s);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/create-shipment"_s; }));

    carriers.clear().reply(500, R"({"message":"down"})");
    container().invalidate(sellerReportProvider);
    EXPECT_TRUE(waitUntil([&] { return !home->isVisibleTo(window.get()); })) << "a failed report shows nothing";
}

TEST_F(CarriersScreenTest, GalleryImages) {
    for (const GalleryLook& look : galleryLooks) {
        SCOPED_TRACE(look.name);
        applyThemeToApplication(look.theme());
        ScopedLanguage language(QString::fromLatin1(look.language));
        carriers.clear().reply(200, report);
        // The report read under the look before is dropped, so the pages of this look are drawn
        // from a fresh read.
        container().invalidate(sellerReportProvider);
        for (const QSize size : {QSize(1300, 1400), QSize(420, 1400)}) {
            const QString suffix = QString::fromLatin1(look.name) + u'_' + QString::number(size.width());
            open(size);
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(u"carriers_"_s + suffix)));
            // The home section takes the place of the carriers page in the same window, so the
            // first image must be saved before this.
            auto* home = showPage(new SellerHomeSection, QSize(size.width(), 700));
            ASSERT_TRUE(waitUntil([&] { return home->findChild<QWidget*>(u"seller-home-card"_s); }));
            EXPECT_TRUE(grabToPng(window.get(), galleryImagePath(u"seller_home_"_s + suffix)));
        }
    }
    applyThemeToApplication(AppTheme::lightTheme());
}
