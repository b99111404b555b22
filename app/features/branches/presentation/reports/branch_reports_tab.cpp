/*
 * Shows the reports of one branch in two independent sections, the situation now and the counts of
 * a chosen period. The constructor builds the cards and then watches the date range; a new range
 * goes to showRange, which makes a fresh view on the historical provider for it. Loaded data
 * arrive in showSnapshot and showPeriod, which fill grids of metric cards. range_ remembers the
 * range on show: refresh needs it to name the historical entry, and showRange needs it to skip
 * repeats. Each section has its own error page and retry, so one can fail while the other stays
 * readable.
 */
#include "features/branches/presentation/reports/branch_reports_tab.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/data_table/app_filter_bar.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/branch_reports_providers.h"
#include "features/branches/presentation/reports/branch_reports_texts.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "features/branches/presentation/shared/card_columns_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/width_class_watcher.h"

namespace tarvo {

namespace {

// The chips appear in this order.
constexpr BranchReportsDatePreset everyPreset[] = {BranchReportsDatePreset::today, BranchReportsDatePreset::last7Days,
                                                   BranchReportsDatePreset::last30Days};
constexpr int gridGap = 12;

// What one card shows. result is not owned: it points into the data handed to showSnapshot or
// showPeriod and is read only while the cards are built, so a ReportMetric must not be kept longer
// than that data.
struct ReportMetric {
    QString title;
    QString subtitle;
    QString icon;
    quint32 tone;
    const MetricResult<qint64>* result;
};

// Gives each outcome its own look, so a count of 0 reads as "0" in the metric's colour and can't
// be confused with a denied or failed one. The three share one key, so the value is found under
// the same name whatever the outcome.
QWidget* metricValue(const QString& key, const MetricResult<qint64>& result, quint32 tone) {
    if (const auto* success = std::get_if<MetricSuccess<qint64>>(&result))
        return styledText(key, QString::number(success->value), [tone] { return AppType::metric().withColor(tone); });
    // The stretch takes the spare width, so the chip keeps its own size instead of filling the
    // card.
    if (std::holds_alternative<MetricPermissionDenied>(result))
        return Row{toneChip(key, u"غير متاح"_s, AppPalette::amber500), Stretch{}}.build();
    // Reached by whatever is neither a success nor a denial.
    return styledText(key, u"ماتحملش"_s, [] {
        TextStyle style = AppType::cardTitle().withColor(AppPalette::red500);
        style.fontWeight = 700;
        return style;
    });
}

// Builds one card: the icon beside the title, then the value, then the subtitle. The parts take
// their keys from the card's, so card "x" holds "x-title", "x-value" and "x-subtitle".
QWidget* metricCard(const QString& key, const ReportMetric& metric) {
    auto* card = withKey(
        new AppSectionCard(Column{Row{tintedIconTile(metric.icon, metric.tone, 32),
                                      Flex{1, styledText(
                                                  key + u"-title"_s, metric.title, [] { return AppType::label(); }, 2)}}
                                      .spacing(AppSpace::s8),
                                  metricValue(key + u"-value"_s, *metric.result, metric.tone),
                                  styledText(
                                      key + u"-subtitle"_s, metric.subtitle,
                                      [] { return AppType::caption().withColor(AppPalette::slate500); }, 2)}
                               .spacing(AppSpace::s8)
                               .build()),
        key);
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    return card;
}

// Cards in as many columns as `columns` gives for the grid's width, 12 pixels apart both ways.
QWidget* metricGrid(const QString& key, std::function<int(int)> columns, const QString& prefix,
                    std::initializer_list<ReportMetric> metrics) {
    auto* grid = withKey(new QWidget, key);
    // The layout takes a function instead of a fixed number, so the column count can follow the
    // grid's width. The grid is passed as its parent and so owns it.
    auto* layout = new CardColumnsLayout(
        [columns = std::move(columns)](int width) {
            return CardColumns{columns(width), gridGap, gridGap};
        },
        std::nullopt, grid);
    // Cards are numbered from 1 in list order: the snapshot's seven get "branch-reports-now-1" to
    // "branch-reports-now-7". Putting a metric in the middle shifts the keys of those after it.
    int index = 0;
    for (const ReportMetric& metric : metrics)
        layout->addWidget(metricCard(u"%1-%2"_s.arg(prefix).arg(++index), metric));
    return grid;
}

// The error of a section: its own words, never the failure's, and a retry of that section.
AsyncErrorPage reportsErrorPage(const QString& key, std::function<void()> retry) {
    auto* error = withKey(new AppErrorView(u"أرقام تقارير الفرع ده ماتحملتش. جرب تاني."_s, std::move(retry)), key);
    error->setTitle(u"أرقام التقارير ماتحملتش"_s);
    error->setCompact(true);
    // The callback takes a text and drops it, which keeps the wording set above.
    return {error, [](const QString&) {}};
}

// Builds the fixed notes on what the numbers cover. The first explains why custody stands among
// the current metrics and has no card in the period section: it is counted for the present moment
// only.
QWidget* disclosureNotes() {
    const std::pair<QString, QString> notes[] = {
        {u"عهدة الفرع بتتحسب دلوقتي بس"_s,
         u"الشحنة بتبقى على عهدة آخر فرع استلمها. ده مش معناه إنها كانت في الفرع ده في أي وقت فات، علشان كده أرقام العهدة بتتحسب للوقت الحالي بس."_s},
        {u"الشيتات القديمة وتسجيلها على الفروع"_s,
         u"قد تتضمن شيتات التوزيع التاريخية السابقة لتفعيل إحكام ربط الفروع (2026-09-06) سجلات غير مسندة إلى فرع. تحتسب فقط السجلات ذات الفرع الموثق، دون أي تخمين."_s},
        {u"توثيق التحويلات الواردة ونطاق التغطية"_s,
         u"توثق المنظومة تاريخ إنشاء المنافست (created_at) وتاريخ استلامه الفعلي (received_at). لعدم وجود حقل زمني منفصل لبدء الرحلة (dispatched_at)، يصنف المؤشر بدقة كـ \"تحويلات واردة منشأة للفرع\" تجنبا للخلط بين لحظة الإنشاء ولحظة الإرسال. التغطية كاملة منذ 2026-05-19."_s},
        {u"التحويلات الصادرة التاريخية (المرحلة الرابعة فصاعدا)"_s,
         u"منذ توحيد المنافست الكنوني (تطبيق الإنتاج 2026-09-07) يوثق فرع المصدر بشكل دائم في origin_hub_id عند الإنشاء ولا يعاد كتابته. التغطية كاملة من 2026-09-07؛ ولا يدعى وجود تاريخ صادر قبلها لأن الإنتاج لم يكن يحتوي أي منافست صادرة قبل توحيد المرحلة الرابعة."_s},
        {u"المؤشرات التاريخية للتسليم على مستوى الفرع"_s,
         u"أحداث التسليم لا تحمل فرعا موثقا في لحظة الحدث (إسناد فرعي كنوني)، لذلك تبقى مؤشرات التسليم/المرتجعات التاريخية على مستوى الشركة فقط دون أي تقدير فرعي."_s},
        {u"جدار الحماية المالي"_s,
         u"التقارير المالية (الإيرادات، الأرباح، تسويات COD، وخزائن المناديب) تدار حصرا على مستوى الشركة ومركزيا، ومفصولة تماما عن مساحات عمل تشغيل الفروع. عضوية الفرع أو أي حقل إسناد حالي لا يمنح صلاحية مالية إطلاقا."_s},
    };
    const quint32 blue = AppPalette::blue600;
    // The heading goes in first and the notes are appended in the loop, so a note added to the
    // array needs no change to the layout.
    std::vector<LayoutItem> lines{Row{
        toneIcon(u"verified"_s, blue, 20),
        Flex{1, styledText(
                    u"branch-reports-notes-heading"_s, u"ملاحظات نطاق التقارير ومعايير دقة البيانات التشغيلية"_s,
                    [] { return AppType::cardTitle(); },
                    2)}}.spacing(AppSpace::s8)};
    int index = 0;
    for (const auto& [title, body] : notes) {
        ThemedText* text = styledText(
            u"branch-reports-note-%1"_s.arg(++index), title + u": "_s + body, [] { return AppType::secondary(); }, 8);
        // Aligned to the top so the bullet stays beside the first line when the note wraps.
        lines.emplace_back(
            Row{Align{Qt::AlignTop, toneIcon(u"circle"_s, blue, 8)}, Flex{1, text}}.spacing(AppSpace::s8));
    }
    return Column{std::move(lines)}.spacing(AppSpace::s10).build();
}

}  // namespace

// Builds the page's frame once. Afterwards only the contents of snapshotGrid_ and period_, the
// chips' state and the period texts change. The members made in the initializer list are those
// that later methods write to or show and hide.
BranchReportsTab::BranchReportsTab(const Hub& hub, QWidget* parent)
    : ConsumerView(parent),
      hub_(hub),
      periodCard_(withKey(new AppSectionCard, u"branch-reports-period-card"_s)),
      liveChip_(toneChip(u"branch-reports-live"_s, u"لحظي الآن"_s, AppPalette::blue600)),
      periodChip_(toneChip(u"branch-reports-period-chip"_s, QString(), AppPalette::blueGrey500)),
      periodLabel_(styledText(
          u"branch-reports-period-label"_s, QString(),
          [] {
              TextStyle style = AppType::caption();
              style.fontWeight = 700;
              return style;
          },
          2)),
      snapshotGrid_(new RebuiltRegion),
      period_(withKey(new RebuiltRegion, u"branch-reports-period"_s)) {
    setObjectName(u"branch-reports-tab"_s);
    const qint64 id = hub_.id;

    auto* header = withKey(new AppPageHeader, u"branch-reports-header"_s);
    header->setTitle(branchReportsTitle(hub_.name));
    header->setSubtitle(u"مؤشرات تشغيلية موثوقة لحظية وعبر فترات زمنية استنادا إلى سجلات الأحداث المعتمدة"_s);
    header->setIcon(materialIcon(u"analytics"_s, [] { return AppPalette::blue600; }));
    header->setActions({withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return AppColors::textSubOn(); }),
                                                  u"تحديث تقارير الفرع"_s, [this] { refresh(); }),
                                u"branch-reports-refresh"_s)});

    // Kept in a local so that the view and its retry use the same entry: the retry invalidates
    // exactly what the view shows.
    const auto snapshot = branchReportsSnapshotProvider(id);
    auto* snapshotView = withKey(
        new AsyncValueView(snapshot, snapshotGrid_,
                           {.show = [this](const BranchReportsSnapshotData& data) { showSnapshot(data); },
                            .loading = [] { return u"جاري تحميل الوضع الحالي"_s; },
                            .errorPage = reportsErrorPage(u"branch-reports-snapshot-error"_s,
                                                          [this, snapshot] { container().invalidate(snapshot); })},
                           nullptr, container()),
        u"branch-reports-snapshot"_s);
    auto* snapshotCard = withKey(new AppSectionCard(snapshotView), u"branch-reports-snapshot-card"_s);
    snapshotCard->setTitle(u"الوضع الحالي"_s);
    snapshotCard->setTrailing(liveChip_);

    QList<QWidget*> chipWidgets;
    // The chips start unchecked, and showRange marks the right one. chips_ stores the preset
    // beside its chip so that showRange can match them.
    for (const BranchReportsDatePreset preset : everyPreset) {
        AppButton* chip =
            choiceChip(u"branch-reports-chip-"_s + branchReportsDatePresetKey(preset),
                       branchReportsDatePresetLabel(preset), false, [this, id, preset] {
                           // The choice goes to the notifier, and a changed range comes back
                           // through the watch set up below. Pressing the chosen preset again need
                           // not change the range, so showRange is also called directly: it sets
                           // the marks again and then returns early, as the range is equal.
                           container().read(branchReportsDateRangeProvider(id).notifier()).selectPreset(preset);
                           if (range_) showRange(*range_);  // the chosen chip stays chosen
                       });
        chips_.append({preset, chip});
        chipWidgets << chip;
    }
    auto* selector = withKey(new AppFilterBar({.filters = chipWidgets}), u"branch-reports-presets"_s);
    // The card was created empty in the initializer list, as its content needs the chips made just
    // above.
    periodCard_->setChild(Column{periodLabel_, selector}.spacing(AppSpace::s8).build());
    periodCard_->setTitle(u"الفترة الزمنية للعمليات التاريخية"_s);
    periodCard_->setTrailing(periodChip_);

    // period_ has no content yet; showRange puts the first view into it.
    auto* historyCard = withKey(new AppSectionCard(period_), u"branch-reports-history-card"_s);
    historyCard->setTitle(u"العمليات التاريخية"_s);
    auto* notesCard = withKey(new AppSectionCard(disclosureNotes()), u"branch-reports-notes"_s);
    notesCard->setTitle(u"جودة البيانات، النطاق وإعلانات الحماية"_s);

    // The callback ignores its argument because arrangeNarrow asks width_ itself. For the same
    // reason the direct call below must come after this assignment.
    width_ = new WidthClassWatcher(this, {narrowBelowWidth}, [this](int) { arrangeNarrow(); });
    arrangeNarrow();
    // Set up only after the chips, the period texts and period_ exist, because showRange writes to
    // all of them.
    watch(branchReportsDateRangeProvider(id), [this](const BranchReportsDateRange& range) { showRange(range); });
    // The stretch at the end takes the leftover height, so the cards keep to the top of a tall
    // page.
    Column{header, snapshotCard, periodCard_, historyCard, notesCard, Stretch{}}.spacing(AppSpace::s16).attachTo(this);
}

// Has both sections read again, in one batch. The date range itself is not invalidated, so the
// chosen period survives a refresh.
void BranchReportsTab::refresh() {
    ProviderContainer& providers = container();
    providers.batch([&] {
        providers.invalidate(branchReportsSnapshotProvider(hub_.id));
        // Before the first range there is no historical entry to name. Afterwards this key equals
        // the one showRange built from the same hub id and range, so it reaches the entry on show.
        if (range_) providers.invalidate(branchReportsHistoricalProvider(BranchReportsPeriodQuery{hub_.id, *range_}));
    });
}

// The watcher has one threshold, and class 0 is the width below it. The period text then moves
// from the chip in the card's title row to the label above the presets, so it shows in one place
// at a time; the live chip is simply hidden.
void BranchReportsTab::arrangeNarrow() {
    const bool narrow = width_->widthClass() == 0;
    liveChip_->setVisible(!narrow);
    periodChip_->setVisible(!narrow);
    periodLabel_->setVisible(narrow);
}

// Marks the chips first and compares the range afterwards, so the marks are put right even when
// nothing else has to change.
void BranchReportsTab::showRange(const BranchReportsDateRange& range) {
    for (const auto& [preset, chip] : chips_) {
        chip->setChecked(preset == range.preset);
        chip->setVariant(preset == range.preset ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
    // An equal range keeps the present view with its data; without this, pressing the chosen chip
    // would build a new view each time.
    if (range_ && *range_ == range) return;
    range_ = range;
    // Both texts are set although only one is visible, so arrangeNarrow can swap them without
    // knowing the range.
    periodChip_->setLabel(range.label);
    periodLabel_->setText(range.label);
    // Captured by value in the retry below, which therefore stays with the range its view was made
    // for and does not follow range_.
    const auto counts = branchReportsHistoricalProvider(BranchReportsPeriodQuery{hub_.id, range});
    // Each range gets a new region and a new view, as a view is bound to one provider entry when
    // it is made. The region must be replaced before that view is created, because showPeriod
    // fills whatever periodGrid_ points to, and data for the new range must not land in the old
    // grid.
    periodGrid_ = new RebuiltRegion;
    period_->setContent(
        withKey(new AsyncValueView(counts, periodGrid_,
                                   {.show = [this](const BranchReportsHistoricalData& data) { showPeriod(data); },
                                    .loading = [] { return u"جاري تحميل العمليات التاريخية"_s; },
                                    .errorPage = reportsErrorPage(u"branch-reports-period-error"_s,
                                                                  [this, counts] { container().invalidate(counts); })},
                                   nullptr, container()),
                u"branch-reports-period-view"_s));
}

// Rebuilds the whole grid for each delivery. Every metric carries its own result, so one denied or
// failed count marks its own card and leaves the other six readable. The addresses taken from data
// are used up before setContent returns to the caller.
void BranchReportsTab::showSnapshot(const BranchReportsSnapshotData& data) {
    snapshotGrid_->setContent(
        metricGrid(u"branch-reports-snapshot-grid"_s, [](int width) { return branchReportsColumns(width).snapshot; },
                   u"branch-reports-now"_s,
                   {{u"عهدة الفرع دلوقتي"_s, u"الشحنات الشغالة اللي على عهدة الفرع"_s, u"inventory_2"_s,
                     AppPalette::blue600, &data.branchCustody},
                    {u"شغل المخزن دلوقتي"_s, u"داخل المخزن + على الشيت + المرتجعات"_s, u"warehouse"_s,
                     AppPalette::indigo500, &data.warehouseWorkload},
                    {u"شيتات مع المناديب"_s, u"شيتات الفرع اللي مع المناديب دلوقتي"_s, u"content_paste"_s,
                     AppPalette::teal600, &data.activeRunsheets},
                    {u"المناديب النشطون"_s, u"مناديب الفرع الأساسيين والمساعدين الشغالين"_s, u"two_wheeler"_s,
                     AppPalette::amber500, &data.activeCouriers},
                    {u"موظفو العمليات النشطون"_s, u"موظفين التشغيل والمساعدين الشغالين"_s, u"badge"_s,
                     AppPalette::cyan500, &data.activeOperationsStaff},
                    {u"التحويلات الواردة الجارية"_s, u"مانيفستات جاية للفرع في الطريق أو بتتستلم"_s, u"move_to_inbox"_s,
                     AppPalette::blue600, &data.incomingTransfersOpen},
                    {u"التحويلات الصادرة الجارية"_s, u"مانيفستات خارجة من الفرع وفي الطريق"_s, u"outbox"_s,
                     AppPalette::deepOrange600, &data.outgoingTransfersOpen}}));
}

// Fills the grid of the current period. Incoming and outgoing transfers each have two cards, by
// creation and by receipt, as the card texts say. In a period of 7 days, a manifest made on day 6
// and received on day 9 belongs to the created card alone, so the two numbers need not match.
void BranchReportsTab::showPeriod(const BranchReportsHistoricalData& data) {
    // Until showRange has made a region there is nothing to fill.
    if (!periodGrid_) return;
    periodGrid_->setContent(metricGrid(
        u"branch-reports-period-grid"_s, [](int width) { return branchReportsColumns(width).period; },
        u"branch-reports-past"_s,
        {{u"شيتات اتعملت"_s, u"شيتات تم إنشاؤها بالفرع خلال الفترة المحددة"_s, u"post_add"_s, AppPalette::teal600,
          &data.runsheetsCreated},
         {u"شيتات اتقفلت"_s, u"شيتات اتقفلت في الفرع في الفترة دي"_s, u"task_alt"_s, AppPalette::emerald500,
          &data.runsheetsClosed},
         {u"التحويلات الواردة المستلمة"_s, u"مانيفستات اتستلمت في الفرع في الفترة دي"_s, u"south_west"_s,
          AppPalette::indigo500, &data.incomingTransfersReceived},
         {u"التحويلات الواردة المنشأة للفرع"_s, u"منافستات أنشئت وموجهة للفرع خلال الفترة (created_at)"_s,
          u"move_to_inbox"_s, AppPalette::blueGrey500, &data.incomingTransfersCreated},
         {u"التحويلات الصادرة من الفرع"_s, u"منافستات صادرة من الفرع خلال الفترة (origin_hub_id + created_at)"_s,
          u"outbox"_s, AppPalette::deepOrange600, &data.outgoingTransfersCreated},
         {u"التحويلات الصادرة المستلمة"_s, u"منافستات صادرة استلمت خلال الفترة (origin_hub_id + received_at)"_s,
          u"north_east"_s, AppPalette::brown500, &data.outgoingTransfersReceived}}));
}

}  // namespace tarvo
