/*
 * Tests the widget that holds the application back while a restore coroutine runs, and the status
 * screen it shows meanwhile. The fixture builds one gate at a time from a restore, a time limit
 * and a first-frame flag; a case then runs the event loop until the phase changes and reads labels
 * and button by their keys. Restores end from a zero timer or when a test gate is opened, so a
 * case decides whether the restore or the limit comes first. The last two tests drive the status
 * screen directly, without a gate.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/locale_notifier.h"
#include "core/models/brand_config.h"
#include "core/presentation/startup_status_app.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/brand/logo_square.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "framework/async/timeout_error.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider_container.h"
#include "framework/state/root_container.h"
#include "shell/root/startup_gate.h"
#include "support/gate.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <memory>
#include <stdexcept>

using namespace tarvo;
using Phase = StartupGate::Phase;

namespace {

// Suspends until the test opens the gate, so a restore can outlast its limit or end late on
// demand. The gate is held by reference and has to outlive the coroutine.
QCoro::Task<void> waitAt(test::Gate& gate) { co_await gate; }
// Ends from the event loop, so the gate is seen restoring first.
QCoro::Task<void> endLater(std::exception_ptr error = nullptr) {
    // The timer lives in the coroutine frame and so survives the suspension. It is started before
    // the await, which resumes on its timeout.
    QTimer turn;
    turn.setSingleShot(true);
    turn.start(0);
    co_await turn;
    // Thrown after the suspension, the error reaches whoever awaits the task, not the call that
    // started the restore.
    if (error) std::rethrow_exception(error);
}

QString textOf(QWidget* root, const char* key) { return findByKey<QLabel>(root, QString::fromLatin1(key))->text(); }

// A gate in a scope of its own, English unless a case says otherwise; its root application is a plain
// widget that counts how often it was made.
class StartupGateTest : public ::testing::Test {
protected:
    void SetUp() override { language().setLocale(QLocale(QLocale::English)); }
    // The startup gate goes before the test gates are opened, so a restore resumed by the opening
    // has no gate left whose phase it could change.
    void TearDown() override {
        gate_.reset();
        for (auto& g : gates_) g->open();  // restores still running end before the test does
        language().setLocale(QLocale(QLocale::Arabic));
    }
    LocaleNotifier& language() { return scope_.container().read(localeProvider.notifier()); }

    // Replaces the gate of an earlier call, so a returned reference lasts until the next call or
    // the teardown. The default limit of 10 seconds leaves a restore that ends from the event loop
    // ample time.
    StartupGate& gate(std::function<QCoro::Task<void>()> restore,
                      std::chrono::milliseconds limit = std::chrono::seconds(10), bool afterFirstFrame = false) {
        gate_ = std::make_unique<StartupGate>(
            [this] {
                ++rootsMade;
                return new QWidget;
            },
            StartupGateOptions{std::move(restore), limit, afterFirstFrame});
        return *gate_;
    }
    // Held by pointer, each gate keeps its address when the vector grows, so a test can hold
    // references to two of them.
    test::Gate& newGate() { return *gates_.emplace_back(std::make_unique<test::Gate>()); }

    int rootsMade = 0;

private:
    // Declared first, the scope is destroyed last, after the gates that may still use its
    // container.
    ProviderScope scope_;
    std::vector<std::unique_ptr<test::Gate>> gates_;
    std::unique_ptr<StartupGate> gate_;
};

}  // namespace

TEST_F(StartupGateTest, ShowsTheStartingScreenThenFollowsHowTheRestoreEnds) {
    struct Case {
        const char* name;
        std::function<QCoro::Task<void>()> restore;
        std::chrono::milliseconds limit;
        Phase phase;
        const char* body;  // of the status screen after a failure
    };
    test::Gate& never = newGate();
    const Case cases[] = {
        {"a restore that ends", [] { return endLater(); }, std::chrono::seconds(10), Phase::ready, nullptr},
        {"a restore that fails",
         [] { return endLater(std::make_exception_ptr(std::runtime_error("offline"))); }, std::chrono::seconds(10),
         Phase::failed, "An error occurred while initializing core services. Please try again."},
        {"a restore past its limit", [&never] { return waitAt(never); }, std::chrono::milliseconds(10),
         Phase::failed, "Server connection timed out. Check your internet connection and try again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rootsMade = 0;
        StartupGate& g = gate(c.restore, c.limit);
        ASSERT_EQ(g.phase(), Phase::restoring);
        EXPECT_EQ(textOf(&g, "startup_heading"), u"Starting Tarvo");
        // The gate is not shown in this test, so isVisible() would be false whatever the button's
        // state; isVisibleTo() tells whether it would appear with the gate.
        EXPECT_FALSE(findByKey<QPushButton>(&g, "startup_retry")->isVisibleTo(&g));

        ASSERT_TRUE(waitUntil([&] { return g.phase() != Phase::restoring; }));
        EXPECT_EQ(g.phase(), c.phase);
        EXPECT_EQ(rootsMade, c.phase == Phase::ready ? 1 : 0);
        if (c.phase == Phase::ready) {
            EXPECT_EQ(g.statusScreen(), nullptr);
            EXPECT_NE(g.rootApplication(), nullptr);
        } else {
            EXPECT_EQ(textOf(&g, "startup_heading"), u"Unable to start Tarvo");
            EXPECT_EQ(textOf(&g, "startup_body"), QString::fromUtf8(c.body));
            EXPECT_TRUE(findByKey<QPushButton>(&g, "startup_retry")->isVisibleTo(&g));
            EXPECT_FALSE(findByKey<QPushButton>(&g, "startup_retry")->icon().isNull());
        }
    }
}

// With a limit of 10 ms, attempt 1 waits at the first gate and fails. The retry starts attempt 2
// at the second gate; opening the first then builds no root. Attempt 2 fails by its limit as well,
// and opening its gate afterwards leaves the phase failed. Attempt 3 waits at the same second
// gate, open by now, and ends well: one root in all.
TEST_F(StartupGateTest, RetryStartsAFreshRestoreAndOnlyTheNewestDecides) {
    test::Gate& first = newGate();
    test::Gate& second = newGate();
    int attempts = 0;
    StartupGate& g = gate(
        [&] {
            ++attempts;
            return waitAt(attempts == 1 ? first : second);
        },
        std::chrono::milliseconds(10));
    ASSERT_TRUE(waitUntil([&] { return g.phase() == Phase::failed; }));

    click(&g, u"startup_retry"_s);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(g.phase(), Phase::restoring);
    EXPECT_EQ(textOf(&g, "startup_heading"), u"Starting Tarvo");

    // The first restore ends late: it no longer decides what the gate shows.
    first.open();
    QCoreApplication::processEvents();
    EXPECT_EQ(rootsMade, 0);
    // The second ran past its own limit too; a further retry ends well.
    ASSERT_TRUE(waitUntil([&] { return g.phase() == Phase::failed; }));
    second.open();
    QCoreApplication::processEvents();
    EXPECT_EQ(g.phase(), Phase::failed);
    click(&g, u"startup_retry"_s);
    ASSERT_TRUE(waitUntil([&] { return g.phase() == Phase::ready; }));
    EXPECT_EQ(rootsMade, 1);
}

// The program's gate: the restore starts, and the root application is built, only after the first frame in
// the shown window, which a grab of the hidden view is not.
TEST_F(StartupGateTest, TheProgramsGateRestoresAndBuildsTheRootAfterItsFirstFrameInTheShownWindow) {
    int restores = 0;
    StartupGate& g = gate(
        [&]() -> QCoro::Task<void> {
            // Counted before the suspension, so the number tells that a restore has started, not
            // that it has ended.
            ++restores;
            co_await endLater();
        },
        std::chrono::seconds(10), true);
    (void)g.grab();
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 0);
    EXPECT_EQ(g.phase(), Phase::restoring);
    EXPECT_EQ(textOf(&g, "startup_heading"), u"Starting Tarvo"_s);

    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(waitUntil([&] { return g.phase() == Phase::ready; }));
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(rootsMade, 1);
    EXPECT_EQ(g.statusScreen(), nullptr);
    // Drawn again, the gate restores no second time.
    g.hide();
    g.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(restores, 1);
}

// The flag picks the brand's Arabic or English name, and the spaces around it are cut: " Swift "
// gives "Swift". Without a brand, or with one that has no names set, the product's own name is
// used.
TEST(StartupStatusApp, NamesTheRememberedBrandOrTheProductInTheInterfaceLanguage) {
    BrandConfig brand;
    brand.appNameAr = u" سريع "_s;
    brand.appNameEn = u" Swift "_s;
    BrandConfig unnamed;
    struct Case {
        std::optional<BrandConfig> brand;
        bool english;
        const char* name;
    };
    const Case cases[] = {
        {std::nullopt, true, "Tarvo"}, {std::nullopt, false, "ترفو"}, {brand, true, "Swift"},
        {brand, false, "سريع"},       {unnamed, true, "Tarvo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartupStatusApp::productName(c.brand, c.english), QString::fromUtf8(c.name));
    }

    AppLocaleRegistry::update(u"ar"_s);
    StartupStatusApp screen;
    screen.setBrand(brand);
    EXPECT_EQ(textOf(&screen, "startup_heading"), u"جاري تجهيز سريع"_s);
    // The type of the error picks the body: a TimeoutError gives the text about a slow start. The
    // retry callback is empty because nothing here presses the button.
    screen.showFailure(std::make_exception_ptr(TimeoutError(std::chrono::seconds(10))), [] {});
    EXPECT_EQ(textOf(&screen, "startup_heading"), u"مش قادرين نفتح سريع"_s);
    EXPECT_EQ(textOf(&screen, "startup_body"), u"السيستم اتأخر يفتح. اتأكد من النت وجرب تاني."_s);
    EXPECT_EQ(findByKey<QPushButton>(&screen, "startup_retry")->text(), u"إعادة المحاولة"_s);
}

// One badge pointer is followed through starting, failure, brand set, starting again and brand
// cleared, so the screen has to change the badge's content and keep the badge itself.
TEST(StartupStatusApp, TheBadgeIsTheRememberedLogoElseATruckOrACloudInTheStatesTone) {
    const AppThemeData& theme = themeInForce();
    // The badge's ground: its tone at 10 %, away from the icon in its middle.
    const auto groundOf = [](QWidget* badge) {
        QImage shot(badge->size(), QImage::Format_ARGB32);
        shot.fill(Qt::transparent);
        badge->render(&shot, {}, {}, QWidget::DrawChildren);  // the badge alone, not what lies under it
        return shot.pixelColor(24, 3);
    };
    const auto expectGround = [&](QWidget* badge, quint32 tone) {
        const QColor ground = groundOf(badge);
        // An alpha of 0.1 is about 26 of 255. A premultiplied channel then has so few steps that
        // one of them shifts the recovered colour by about 10, which the tolerance of 12 below
        // covers.
        EXPECT_NEAR(ground.alphaF(), 0.1, 0.01);
        const QColor solid = QColor::fromRgba(tone);
        EXPECT_NEAR(ground.red(), solid.red(), 12);
        EXPECT_NEAR(ground.green(), solid.green(), 12);
        EXPECT_NEAR(ground.blue(), solid.blue(), 12);
    };
    StartupStatusApp screen;
    auto* badge = findByKey(&screen, u"startup_badge"_s);
    EXPECT_EQ(badge->size(), QSize(48, 48));
    EXPECT_EQ(findByKey<TintedIconView>(badge, u"startup_badge_truck"_s)->colour(), theme.scheme.primary);
    expectGround(badge, theme.scheme.primary);

    screen.showFailure(std::make_exception_ptr(std::runtime_error("offline")), [] {});
    EXPECT_EQ(findByKey<TintedIconView>(badge, u"startup_badge_cloud_off"_s)->colour(), theme.scheme.error);
    expectGround(badge, theme.scheme.error);

    BrandConfig brand;
    brand.id = u"b"_s;
    brand.code = u"sw"_s;
    screen.setBrand(brand);
    auto* logo = findByKey<PublicTenantLogo>(badge, u"public_tenant_logo"_s);
    EXPECT_EQ(logo->geometry(), badge->rect());
    ASSERT_NE(logo->square(), nullptr);
    EXPECT_EQ(logo->square()->look().letters, u"SW"_s);
    EXPECT_FALSE(badge->findChild<TintedIconView*>()->isVisibleTo(badge));
    screen.showStarting();
    EXPECT_EQ(badge->findChild<PublicTenantLogo*>(), logo) << "the same logo, not fetched again";

    // The screen is back in its starting state, so clearing the brand brings up the truck and not
    // the cloud.
    screen.setBrand(std::nullopt);
    EXPECT_EQ(badge->findChild<PublicTenantLogo*>(), nullptr);
    EXPECT_TRUE(findByKey<TintedIconView>(badge, u"startup_badge_truck"_s)->isVisibleTo(badge));
}
