/*
 * Shows a courier's performance over a range of days: a row with two date buttons and a refresh
 * button, and under it the report. follow() ties both to the current range, building the row and
 * watching the report provider under a key made from the two days. Each answer replaces the
 * content with a spinner, an error or the blocks built from the report. A picked date goes out
 * through the callbacks in inputs_ and changes nothing here until setRange brings the new range
 * back and runs follow() again. refreshing_ links the refresh button to the watcher, so a reload
 * can keep the old report in view.
 */
#include "features/courier/presentation/day/courier_performance_panel.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/data/models/courier_performance_report.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "framework/async/launch.h"
#include "framework/state/consumer.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtWidgets/QGridLayout>

namespace tarvo {

namespace {

// Compared with the grid's own width, not the window's.
constexpr int fourColumnsFrom = 720;

QString money(double amount) { return AppCurrencyBuildContext().formatMoney(amount); }

// Both ends become the start of their day, so the key depends on the days alone and the same range
// gives the same values however often it is built. The end is the start of the last day, not its
// close.
CourierPerformanceKey keyOf(const QDate& start, const QDate& end) {
    return {start.startOfDay(), end.startOfDay()};
}

// The look is given as a function, so the colours are read when the box asks for them and not
// fixed here.
QWidget* sectionBox(const QString& key, QWidget* content) {
    auto* box = new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rLarge}; });
    Column{content}.padding(AppSpace::s16).attachTo(box);
    return withKey(box, key);
}

QWidget* sectionTitle(const QString& key, const QString& ar, const QString& en) {
    return bindText(courierText(key, [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 17, .fontWeight = 800}; }),
                    bilingual(ar, en));
}

// The label is looked up by language each time the text function runs, while the value is fixed
// when the pill is built. The two are joined without a separator, so the label must bring its own:
// "Delivered: " and "12" give "Delivered: 12".
QWidget* pill(const QString& key, const QString& ar, const QString& en, const QString& value) {
    return courierPill(key, [ar, en, value] { return trText(ar, en) + value; }, AppPalette::blue600);
}

// Eight tiles, four to a row from 720 wide, else two.
class PerformanceMetricsGrid : public View {
public:
    // The label is a text source because it depends on the language; the value arrives already
    // formatted.
    struct Metric {
        QString key;
        TextSource label;
        QString value;
        QString icon;
        quint32 colour;
    };

    // Creates the tiles once, in the order of the list; later changes of width only move them
    // within the grid.
    explicit PerformanceMetricsGrid(QList<Metric> metrics) {
        setObjectName(u"courier-performance-metrics"_s);
        for (const Metric& metric : metrics) {
            auto* value = courierText(metric.key + u"-value"_s, [] {
                return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 20, .fontWeight = 800};
            });
            value->setText(metric.value);
            auto* label = bindText(courierText(metric.key + u"-label"_s,
                                               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }),
                                   metric.label);
            // Copied into a local because the colour function lives on in the icon after `metrics`
            // is gone.
            const quint32 colour = metric.colour;
            tiles_.append(withKey(courierTintedBox(Column{courierIcon(metric.icon, 20, [colour] { return colour; }), value, label}
                                                       .spacing(AppSpace::s4)
                                                       .build(),
                                                   colour, 0.07, 0.18, AppRadius::rMedium, QMargins(12, 12, 12, 12)),
                                  metric.key));
        }
        grid_ = new QGridLayout(this);
        grid_->setContentsMargins(0, 0, 0, 0);
        grid_->setSpacing(AppSpace::s8);
        // Starts with two columns, so the tiles have places before the first resize event tells
        // the real width.
        arrange(2);
    }

    int columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        View::resizeEvent(event);
        const int wanted = width() >= fourColumnsFrom ? 4 : 2;
        // Lays out again only when the threshold is crossed: going from 600 to 719 changes
        // nothing, going on to 720 moves the tiles into four columns.
        if (wanted != columns_) arrange(wanted);
    }

private:
    void arrange(int columns) {
        columns_ = columns;
        // Taking a tile out of the layout does not delete it, so the same widgets can be added
        // again at their new places.
        for (QWidget* tile : tiles_) grid_->removeWidget(tile);
        // Goes over four columns even when two are wanted: after a change from four to two, the
        // third and fourth would otherwise keep their stretch and hold empty space.
        for (int column = 0; column < 4; ++column) grid_->setColumnStretch(column, column < columns ? 1 : 0);
        // Fills row by row. The tile at index 5 lands in row 1, column 1 with four columns, and in
        // row 2, column 1 with two.
        for (qsizetype index = 0; index < tiles_.size(); ++index)
            grid_->addWidget(tiles_[index], int(index / columns), int(index % columns));
    }

    QList<QWidget*> tiles_;
    QGridLayout* grid_;
    int columns_ = 0;
};

}  // namespace

// The same form in both languages: 7 March 2024 gives "2024-03-07".
QString courierReportDate(const QDate& date) { return date.toString(u"yyyy-MM-dd"_s); }

// Keeps the first ten characters of the time stamp, so "2024-03-07T09:15:00" is shown as
// "2024-03-07"; a shorter text stays whole. An empty status becomes "-" and skips the label
// lookup.
QString courierLatestRowLine(const QString& status, const QString& createdAt) {
    const QString statusText = status.isEmpty() ? u"-"_s : ShipmentStatusLabel::forAnyValue(status);
    return statusText + u" - "_s + createdAt.left(10);
}

CourierPerformancePanel::CourierPerformancePanel(Inputs inputs, QWidget* parent)
    : ConsumerView(parent), inputs_(std::move(inputs)) {
    setObjectName(u"courier-performance-panel"_s);
    // Both regions must exist before follow() runs at the end of the constructor, since it fills
    // them.
    filters_ = new RebuiltRegion;
    content_ = new RebuiltRegion;
    auto* body = new AppPageBody(Column{filters_, content_, Stretch{}}.spacing(AppSpace::s12).build(), AppPageBody::fullWidth);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{Flex{1, body}}.attachTo(this);
    follow();
}

CourierPerformancePanel::~CourierPerformancePanel() = default;

void CourierPerformancePanel::setRange(const QDate& start, const QDate& end) {
    // An unchanged range returns early, which keeps the present watch and the content on screen.
    if (start == inputs_.start && end == inputs_.end) return;
    inputs_.start = start;
    inputs_.end = end;
    follow();
}

// Runs once from the constructor and again for each changed range. The row is rebuilt as well as
// the watch, because the buttons hold their date, and the refresh button its key, by value.
void CourierPerformancePanel::follow() {
    const auto dateButton = [](const QString& key, const QString& ar, const QString& en, const QDate& date,
                                   std::function<void()> onPress) {
        auto* button = courierOutlinedButton(key, [ar, en, date] { return trText(ar, en) + u" "_s + courierReportDate(date); },
                                             u"calendar_today"_s, std::nullopt, 44, 13, std::move(onPress));
        return button;
    };
    auto* from = dateButton(u"courier-report-from"_s, u"من"_s, u"From"_s, inputs_.start,
                            [this] { launch(pickStart(), "Picking the report's first day"); });
    auto* to = dateButton(u"courier-report-to"_s, u"إلى"_s, u"To"_s, inputs_.end,
                          [this] { launch(pickEnd(), "Picking the report's last day"); });
    // Shared by the refresh button and the watch below, so a refresh invalidates the very report
    // that is being shown.
    const CourierPerformanceKey key = keyOf(inputs_.start, inputs_.end);
    auto* refresh = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppPalette::blue600; }), QString(),
                                              [this, key] {
                                                  // Set before the invalidation, so that the loading
                                                  // state it brings about already finds the flag.
                                                  refreshing_ = true;
                                                  container().invalidate(courierPerformanceReportProvider(key));
                                              },
                                              20, AppPalette::blue600),
                            u"courier-report-refresh"_s);
    bindToolTip(refresh, u"تحديث التقرير"_s, u"Refresh Report"_s);
    filters_->setContent(Row{Flex{1, from}, Flex{1, to}, refresh}.spacing(AppSpace::s8).build());

    // Assigning a new consumer destroys the previous one, so the panel holds a single consumer,
    // for the current range.
    report_ = std::make_unique<Consumer>(container());
    report_->watch(courierPerformanceReportProvider(key), [this](const AsyncValue<Json>& report) {
        // During a refresh the earlier report stays in view instead of giving way to the spinner.
        // Without an earlier value, as on a first load, the spinner is shown even if the flag is
        // set.
        if (report.isLoading() && refreshing_ && report.hasValue()) return;
        // The first answer that is no longer loading ends the refresh, whether it is a report or
        // an error.
        if (!report.isLoading()) refreshing_ = false;
        if (report.isLoading()) {
            content_->setContent(withKey(Center{new ProgressSpinner(32, 3, AppPalette::blue600)}.padding(AppSpace::s24).build(),
                                         u"courier-performance-loading"_s));
            return;
        }
        // Tested before the value is read, so a failed refresh replaces the report that was kept
        // in view with the error.
        if (report.hasError()) {
            auto* error = withKey(new AppErrorView(friendlyErrorMessage(report.error())), u"courier-performance-error"_s);
            error->setCompact(true);
            error->setMinimumHeight(200);
            content_->setContent(error);
            return;
        }
        // Reached only when the report is neither loading nor failed; the blocks are built anew
        // from each such answer.
        content_->setContent(blocks(CourierPerformanceReport::fromJson(report.value())));
    });
}

QCoro::Task<void> CourierPerformancePanel::pickStart() {
    // The panel may be destroyed while the picker is open. The pointer then turns null, and since
    // it is tested first, inputs_ is not touched.
    QPointer self(this);
    const std::optional<QDate> picked = co_await pickDate(
        this, {trText(u"من"_s, u"From"_s), inputs_.start, QDate(2020, 1, 1), QDate::currentDate().addDays(1),
               u"courier-report-from-picker"_s});
    // A picker closed without a date gives nothing and leaves the range alone. The callback gets
    // the date; inputs_.start itself is not changed here.
    if (self && picked && inputs_.onStart) inputs_.onStart(*picked);
}

QCoro::Task<void> CourierPerformancePanel::pickEnd() {
    // Guards the wait as in pickStart, here for the last day of the range.
    QPointer self(this);
    const std::optional<QDate> picked = co_await pickDate(
        this, {trText(u"إلى"_s, u"To"_s), inputs_.end, QDate(2020, 1, 1), QDate::currentDate().addDays(1),
               u"courier-report-to-picker"_s});
    if (self && picked && inputs_.onEnd) inputs_.onEnd(*picked);
}

// Builds the four sections from one report, top to bottom: day close, metrics, commission rates
// and latest activity. It reads only the report and the callbacks in inputs_ and keeps no
// reference to the report, which is a temporary of the watcher.
QWidget* CourierPerformancePanel::blocks(const CourierPerformanceReport& report) {
    // Day close.
    auto* hint = courierText(u"courier-day-close-hint"_s, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 3);
    // Any amount above zero asks the courier to hand the cash over; zero or less reads as settled.
    // The text is chosen in the current language when the blocks are built, unlike the titles,
    // which are bound to both languages.
    hint->setText(report.cashInHand > 0
                      ? trText(u"سلم الفلوس اللي معاك للخزنة وخد إيصال. الباقي مكتوب فوق."_s,
                               u"Please hand over your cash custody to the cashier and obtain an official receipt. Remaining balance is shown above."_s)
                      : trText(u"عهدتك متسواة كلها. خلي إيصال التسليم من الحسابات معاك."_s,
                               u"Cash custody is fully settled. Please retain your official settlement receipt."_s));
    auto* wallet = courierFilledButton(u"courier-day-close-wallet"_s, bilingual(u"الإيصالات والمحفظة"_s, u"Receipts & Wallet"_s),
                                       u"receipt_long"_s, AppPalette::blue600, 48, 14, inputs_.onWallet);
    auto* support = courierOutlinedButton(u"courier-day-close-support"_s, bilingual(u"مراجعة العهدة"_s, u"Custody Support"_s),
                                          u"support_agent"_s, std::nullopt, 48, 14, inputs_.onCustodySupport);
    // The delivered count here comes from dayCloseDelivered(), while the metrics tile below reads
    // the field `delivered`, so don't take the two figures as interchangeable. The cash pill shows
    // the same cashInHand that chose the hint.
    auto* dayClose = sectionBox(
        u"courier-day-close"_s,
        Column{sectionTitle(u"courier-day-close-title"_s, u"تسوية اليومية والعهدة"_s, u"Daily Reconciliation & Custody"_s),
               Wrap{pill(u"courier-day-close-delivered"_s, u"تم التسليم: "_s, u"Delivered: "_s, QString::number(report.dayCloseDelivered())),
                    pill(u"courier-day-close-rescheduled"_s, u"مؤجل: "_s, u"Rescheduled: "_s, QString::number(report.rescheduled)),
                    pill(u"courier-day-close-returned"_s, u"مرتجع: "_s, u"Returned: "_s, QString::number(report.returned)),
                    pill(u"courier-day-close-cod"_s, u"إجمالي التحصيل: "_s, u"Total COD: "_s, money(report.collectedCod)),
                    pill(u"courier-day-close-cash"_s, u"العهدة النقدية: "_s, u"Cash Custody: "_s, money(report.cashInHand)),
                    pill(u"courier-day-close-commission"_s, u"العمولة: "_s, u"Commission: "_s, money(report.totalCommission))}
                   .spacing(AppSpace::s8),
               hint,
               Row{Flex{1, wallet}, Flex{1, support}}.spacing(AppSpace::s8)}
            .spacing(AppSpace::s12)
            .build());

    // Metrics.
    auto* metrics = new PerformanceMetricsGrid({
        {u"courier-metric-active"_s, bilingual(u"نشط"_s, u"Active"_s), QString::number(report.active), u"local_shipping"_s, AppPalette::blue600},
        {u"courier-metric-missing"_s, bilingual(u"غير مستلم"_s, u"Unreceived"_s), QString::number(report.missing), u"report_problem"_s, AppPalette::red500},
        {u"courier-metric-attempts"_s, bilingual(u"محاولات"_s, u"Attempts"_s), QString::number(report.attempts), u"replay"_s, AppPalette::sky500},
        {u"courier-metric-delivered"_s, bilingual(u"تم التسليم"_s, u"Delivered"_s), QString::number(report.delivered), u"check_circle"_s, AppPalette::emerald500},
        {u"courier-metric-returned"_s, bilingual(u"مرتجع"_s, u"Returned"_s), QString::number(report.returned), u"assignment_return"_s, AppPalette::red500},
        {u"courier-metric-rescheduled"_s, [] { return ShipmentStatusLabel::forStatus(ShipmentStatus::rescheduled); },
         QString::number(report.rescheduled), u"event_repeat"_s, AppPalette::amber500},
        {u"courier-metric-cod"_s, [] { return u"COD"_s; }, money(report.collectedCod), u"payments"_s, AppPalette::cyan500},
        {u"courier-metric-commission"_s, bilingual(u"العمولة"_s, u"Commission"_s), money(report.totalCommission), u"monetization_on"_s, AppPalette::emerald500},
    });

    // Rates.
    auto* rates = sectionBox(
        u"courier-commission-rates"_s,
        Column{sectionTitle(u"courier-commission-rates-title"_s, u"فئات العمولة المعتمدة"_s, u"Configured Commission Rates"_s),
               Wrap{pill(u"courier-rate-delivery"_s, u"تسليم "_s, u"Delivery "_s, money(report.deliveryRate)),
                    pill(u"courier-rate-partial"_s, u"جزئي "_s, u"Partial "_s, money(report.partialRate)),
                    pill(u"courier-rate-return"_s, u"مرتجع "_s, u"Return "_s, money(report.returnRate)),
                    pill(u"courier-rate-reschedule"_s, u"تأجيل "_s, u"Reschedule "_s, money(report.rescheduleRate)),
                    pill(u"courier-rate-custody"_s, u"عهدة "_s, u"Custody "_s, money(report.cashInHand)),
                    pill(u"courier-rate-booked"_s, u"عمولة مقيدة "_s, u"Booked "_s, money(report.bookedCommission))}
                   .spacing(AppSpace::s8)}
            .spacing(AppSpace::s12)
            .build());

    // Latest.
    std::vector<LayoutItem> latest{sectionTitle(u"courier-latest-title"_s, u"آخر تحديثات الفترة"_s, u"Recent Period Activity"_s)};
    // An empty list still gets its box and title, with one line in place of the rows.
    if (report.latest.isEmpty()) {
        latest.emplace_back(bindText(courierText(u"courier-latest-empty"_s,
                                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }),
                                     bilingual(u"مفيش تحديثات في الفترة دي"_s, u"No activity recorded for the selected period"_s)));
    }
    for (qsizetype index = 0; index < report.latest.size(); ++index) {
        const CourierPerformanceRow& row = report.latest[index];
        // Dividers stand between rows only: three rows get two, and none comes between the title
        // and the first row.
        if (index > 0) latest.emplace_back(new ThemeDivider);
        // Each row uses the same keys for its parts, so a search by key can match several rows and
        // must tell them apart by position.
        auto* tracking = courierText(u"courier-latest-tracking"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14, .fontWeight = 700};
        });
        // Only a missing number becomes "-"; one that is present but empty is shown as it is.
        tracking->setText(row.trackingNumber.value_or(u"-"_s));
        auto* line = courierText(u"courier-latest-line"_s, [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; });
        line->setText(courierLatestRowLine(row.status, row.createdAt));
        auto* amount = courierText(u"courier-latest-amount"_s, [] {
            return TarvoFonts::Options{.color = AppPalette::cyan500, .fontSize = 14, .fontWeight = 700};
        });
        amount->setText(money(row.collectedAmount));
        // The flexible column takes the spare width, which pushes the amount to the far end of the
        // row.
        latest.emplace_back(withKey(Row{Flex{1, Column{tracking, line}.spacing(AppSpace::s2)}, amount}.spacing(AppSpace::s8).build(),
                                    u"courier-latest-row"_s));
    }
    // The items are moved into the column, so `latest` must not be used after this.
    auto* latestBox = sectionBox(u"courier-latest"_s, Column{std::move(latest)}.spacing(AppSpace::s8).build());

    return Column{dayClose, metrics, rates, latestBox}.spacing(AppSpace::s12).build();
}

}  // namespace tarvo
