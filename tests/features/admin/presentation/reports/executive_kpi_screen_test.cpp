/*
 * Checks the texts and colours of KPI rows on their own, then the whole KPI screen with scripted
 * replies and a clock fixed at 9 March 2025. A screen test registers its reply, calls open() to
 * sign in and show a new page, and waits for the executive-kpis frame to reach the expected state.
 * The clock decides the default period, so the expected dates follow from it.
 */
#include "features/admin/presentation/screens/executive_kpi_screen.h"

#include "core/providers/app_timing_providers.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/courier_fleet_fixture.h"
#include "features/admin/presentation/providers/report_export_providers.h"
#include "features/admin/presentation/reports/executive_kpi_widgets.h"
#include "support/fake_report_export_service.h"

using namespace tarvo;

namespace {

// The argument sets how many couriers are sent, next to one fixed zone that carries its numbers as
// text.
QByteArray kpisWith(int couriers) {
    Json list = Json::array();
    for (int i = 0; i < couriers; ++i)
        list.push_back({{"full_name", QString(u"Courier %1"_s).arg(i).toStdString()}, {"success_rate", 84.6}});
    // An entry that is no object must not stop the list from being read, since the screen is still
    // expected to reach its data state.
    list.push_back("not a courier");
    Json kpis = Json::parse(R"({"shipments":{"total":120},"rates":{"success_rate":91.25},"financial":{},
        "areas":[{"city":"Cairo","total":"12.0","returned":3,"success_rate":"60"}]})");
    kpis["couriers"] = list;
    return QByteArray::fromStdString(Json{{"data", kpis}}.dump());
}

TEST(ExecutiveKpiRows, RatesRoundForTheTextButTheirColourFollowsTheRate) {
    // 84.6 is shown as 85%, yet the colour is taken from the unrounded rate, which lies below the
    // 85 where green begins. The missing first part of the subtitle becomes a dash.
    const KpiRowTexts courier = courierKpiRow(Json::parse(R"({"success_rate":84.6,"city":"Giza"})"));
    EXPECT_EQ(courier.trailing, u"85%"_s);
    EXPECT_EQ(courier.color, ExecutiveKpiRules::rateColor(70));  // warning, not success
    EXPECT_EQ(courier.subtitle, u"- | Giza"_s);
    // The total is read as an integer and the rate as a real number, so the text "12.0" gives 0
    // while "90" gives 90. With no city the title falls back to the Arabic text expected below.
    const KpiRowTexts zone = zoneKpiRow(Json::parse(R"({"total":"12.0","returned":3,"success_rate":"90"})"));
    EXPECT_EQ(zone.subtitle, u"إجمالي 0 | مرتجع 3"_s);  // a text that is no integer is 0
    EXPECT_EQ(zone.color, ExecutiveKpiRules::rateColor(90));
    EXPECT_EQ(zone.title, u"غير محدد"_s);
}

class ExecutiveKpiScreenTest : public CourierFleetTest {
protected:
    ExecutiveKpiScreen* page = nullptr;

    // The clock override is passed in at sign-in, before the screen exists, because the period of
    // its first request depends on it.
    void open(int width = 1200) {
        signInAs(branchUser(UserRole::admin),
                 {clockProvider.overrideWithValue(
                     std::function<QDateTime()>([] { return QDateTime(QDate(2025, 3, 9), QTime(15, 20)); }))});
        page = &show(new ExecutiveKpiScreen, {width, 900});
    }
    AsyncValueFrame::Showing showing() const {
        return findByKey<AsyncValueFrame>(page, u"executive-kpis"_s)->showing();
    }
    // Hidden widgets with the same name are left out, judged relative to the page and not to the
    // window around it.
    int shown(const QString& key) const {
        int n = 0;
        for (QWidget* child : page->findChildren<QWidget*>())
            if (child->objectName() == key && child->isVisibleTo(page)) ++n;
        return n;
    }
};

TEST_F(ExecutiveKpiScreenTest, TheLastThirtyDaysShowTwelveOfTwentyCouriers) {
    backend.on("GET", u"/api/v1/reports/executive-kpis"_s).reply(200, kpisWith(20));
    open();
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
    const RecordedRequest asked = backend.requestsTo("GET", u"/api/v1/reports/executive-kpis"_s).last();
    // Both ends count: 8 to 28 February is 21 days and 1 to 9 March is 9, which makes 30.
    EXPECT_EQ(asked.queryValue(u"start_date"_s), u"2025-02-08"_s);
    EXPECT_EQ(asked.queryValue(u"end_date"_s), u"2025-03-09"_s);
    ASSERT_TRUE(waitUntil([&] { return shown(u"performance-row-title"_s) == 13; }));  // 12 couriers and a zone
    EXPECT_EQ(findByKey<AppButton>(page, u"executive-kpi-period"_s)->text(), u"2025/02/08 - 2025/03/09"_s);
    EXPECT_EQ(unnamedControls(page), QStringList());
}

TEST_F(ExecutiveKpiScreenTest, AnAnswerWithoutItsPartsShowsTheErrorWithoutARetry) {
    // The reply has status 200 but lacks the other sections, so the error comes from reading the
    // answer and not from the request.
    backend.on("GET", u"/api/v1/reports/executive-kpis"_s).reply(200, R"({"data":{"shipments":{}}})");
    open(650);
    ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::error; }));
    // Passes both when no retry button exists and when one exists but is hidden.
    for (QWidget* retry : page->findChildren<QWidget*>(u"app_error_retry"_s)) EXPECT_FALSE(retry->isVisibleTo(page));
}

TEST_F(ExecutiveKpiScreenTest, GalleryImages) {
    // Four couriers stay below the limit of twelve rows, so the pictures show the list uncut.
    backend.on("GET", u"/api/v1/reports/executive-kpis"_s).reply(200, kpisWith(4));
    for (const GalleryLook& look : galleryLooks) {
        for (int width : {1200, 420}) {
            SCOPED_TRACE(look.name);
            // Set before open() so that the page is built in this theme and language.
            applyThemeToApplication(look.theme());
            ScopedLanguage language(QString::fromLatin1(look.language));
            open(width);
            ASSERT_TRUE(waitUntil([&] { return showing() == AsyncValueFrame::Showing::data; }));
            // Lets pending layout and paint events finish before the page is grabbed.
            QCoreApplication::processEvents();
            EXPECT_TRUE(grabToPng(page, galleryImagePath(u"executive_kpis_%1_"_s.arg(width) +
                                                         QString::fromLatin1(look.name))));
        }
    }
    // The application-wide theme would otherwise carry over into later tests.
    applyThemeToApplication(AppTheme::lightTheme());
}

}  // namespace
