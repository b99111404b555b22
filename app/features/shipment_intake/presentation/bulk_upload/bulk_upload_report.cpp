/*
 * Builds the report shown after a workbook has been read: count chips, then the notices line by
 * line with their buttons. The constructor sorts the notices once and creates the fixed widgets
 * without their count labels, then retranslateUi fills in the counts and hands over to refresh,
 * which rebuilds the listed lines. The toggle flips showAll_ and goes through the same refresh, so
 * lines, toggle text and language are brought up to date in one place. Without notices lines_ and
 * toggle_ stay null, and refresh relies on that.
 */
#include "features/shipment_intake/presentation/bulk_upload/bulk_upload_report.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <algorithm>
#include <array>
#include <vector>

namespace tarvo {

namespace {

// 1,073,741,824 lies far above the 1,048,576 rows an xlsx sheet can hold, so no numbered notice
// sorts after it.
constexpr qint64 reportUnnumberedRow = qint64(1) << 30;  // a notice without a row number sorts last
constexpr int reportIconSize = 18;                       // the mark before each notice

// The four counts the report leads with: key, label pair, mark and colour.
struct ReportCountChip {
    QString key;
    QString ar;
    QString en;
    AppGlyph glyph;
    quint32 colour;
};

// The order here is a contract: retranslateUi pairs each entry with its count by index, so moving
// an entry means moving its value there too. The table is built on the first call and shared by
// every report.
const std::array<ReportCountChip, 4>& reportCountChips() {
    static const std::array<ReportCountChip, 4> kinds{{
        {u"upload-report-valid"_s, u"صفوف سليمة"_s, u"Valid Rows"_s, AppGlyph::checkCircle, AppPalette::emerald500},
        {u"upload-report-errors"_s, u"أخطاء"_s, u"Errors"_s, AppGlyph::errorCircle, AppPalette::red500},
        {u"upload-report-warnings"_s, u"تحذيرات"_s, u"Warnings"_s, AppGlyph::warningTriangle, AppPalette::amber500},
        {u"upload-report-parsed"_s, u"إجمالي مقروء"_s, u"Total Parsed"_s, AppGlyph::inbox, AppPalette::blue600},
    }};
    return kinds;
}

}  // namespace

QList<BulkUploadValidationIssue> sortedUploadIssues(QList<BulkUploadValidationIssue> issues) {
    // The sort must be stable to keep the order of ties, such as two errors on the same row.
    std::stable_sort(issues.begin(), issues.end(), [](const auto& a, const auto& b) {
        // With a warning on row 2, an error on row 9 and an error without a row, the result is
        // error 9, the error without a row, then warning 2: severity is compared first, the row
        // only within it.
        if (a.isError() != b.isError()) return a.isError();
        return a.rowNumber.value_or(reportUnnumberedRow) < b.rowNumber.value_or(reportUnnumberedRow);
    });
    return issues;
}

QString uploadIssueLine(const BulkUploadValidationIssue& issue) {
    QString line = trText(u"صف"_s, u"Row"_s) + u" "_s + (issue.rowNumber ? QString::number(*issue.rowNumber) : u"-"_s);
    if (issue.trackingNumber) line += u" | "_s + *issue.trackingNumber;
    return line + u" | "_s + issue.message;
}

BulkUploadReport::BulkUploadReport(const BulkUploadParseResult& result, qsizetype validRows, QWidget* parent)
    : View(parent),
      issues_(sortedUploadIssues(result.issues)),
      validRows_(validRows),
      errors_(result.errorCount()),
      warnings_(result.warningCount()),
      parsedRows_(result.rows.size()) {
    setObjectName(u"upload-report"_s);
    QList<QWidget*> chips;
    // The chips get no label here; chips_ keeps them in table order so retranslateUi can word them
    // by index.
    for (const ReportCountChip& kind : reportCountChips()) {
        auto* chip = withKey(new AppStatusChip, kind.key);
        chip->setColor(kind.colour);
        chip->setIcon(glyphIcon(kind.glyph));
        chips_ << chip;
        chips << chip;
    }
    std::vector<LayoutItem> items;
    items.emplace_back(Wrap{layoutItems(chips)}.spacing(AppSpace::s8, AppSpace::s8));
    if (!issues_.isEmpty()) {
        items.emplace_back(new ThemeDivider);
        auto* lines = withKey(new QWidget, u"upload-issues"_s);
        // An empty column for now; refresh fills it, and empties it again before each rebuild.
        lines_ = Column{std::vector<LayoutItem>{}}.spacing(AppSpace::s6).attachTo(lines);
        items.emplace_back(lines);
        std::vector<LayoutItem> buttons;
        // Exactly 8 notices all fit and need no toggle; from 9 on there is something to unfold.
        if (issues_.size() > collapsedIssues) {
            toggle_ = withKey(new AppButton(
                                  {},
                                  [this] {
                                      showAll_ = !showAll_;
                                      refresh();
                                  },
                                  AppButtonVariant::tertiary),
                              u"upload-report-toggle"_s);
            buttons.emplace_back(toggle_);
        }
        // This label is fixed, so it is bound once, while the toggle's text depends on showAll_
        // and is set in refresh.
        auto* copy = bindText(withKey(new AppButton(
                                          {}, [this] { copyNotices(); }, AppButtonVariant::tertiary),
                                      u"upload-report-copy"_s),
                              u"نسخ قائمة الملاحظات"_s, u"Copy notices"_s);
        copy->setIcon(glyphIcon(AppGlyph::document));
        buttons.emplace_back(copy);
        items.emplace_back(Wrap{std::move(buttons)}.spacing(AppSpace::s8, AppSpace::s8));
    }
    Column{std::move(items)}.spacing(AppSpace::s8).attachTo(this);
    // Has to come last, since it uses chips_, lines_ and toggle_ as set up above.
    retranslateUi();
}

void BulkUploadReport::retranslateUi() {
    // Same order as reportCountChips: valid, errors, warnings, parsed.
    const qsizetype values[] = {validRows_, errors_, warnings_, parsedRows_};
    for (std::size_t index = 0; index < reportCountChips().size(); ++index) {
        const ReportCountChip& kind = reportCountChips()[index];
        chips_[qsizetype(index)]->setLabel(trText(kind.ar, kind.en) + u"  "_s + QString::number(values[index]));
    }
    refresh();
}

void BulkUploadReport::refresh() {
    // Made for the lines listed only: a read of many rows may hold thousands of notices.
    if (lines_) {
        // Old lines are dropped even if the number listed stays the same, because their text was
        // worded in the language of the moment they were made.
        emptyLayout(lines_);
        // With 20 notices this lists 8 while collapsed and 20 once unfolded; with 5 it lists 5
        // either way.
        const qsizetype listed = showAll_ ? issues_.size() : std::min<qsizetype>(issues_.size(), collapsedIssues);
        for (qsizetype index = 0; index < listed; ++index) lines_->addWidget(issueLine(index));
    }
    if (!toggle_) return;
    // The number is the total, not the hidden rest: 20 notices read "(20)" although 8 are already
    // visible.
    toggle_->setText(showAll_ ? trText(u"عرض أقل"_s, u"Show less"_s)
                              : trText(u"عرض كل الملاحظات (%1)"_s, u"Show all notices (%1)"_s).arg(issues_.size()));
    toggle_->setAccessibleName(toggle_->text());
}

QWidget* BulkUploadReport::issueLine(qsizetype index) const {
    const bool error = issues_[index].isError();
    // The colour callback takes the flag by value, since it can be called after this method has
    // returned.
    auto* icon =
        new TintedIconView(glyphIcon(error ? AppGlyph::errorCircle : AppGlyph::warningTriangle), reportIconSize,
                           [error] { return error ? AppPalette::red500 : AppPalette::amber500; });
    auto* text = new ThemedText(
        u"upload-issue-text"_s, [] { return AppType::body(); }, 3);
    text->setText(uploadIssueLine(issues_[index]));
    auto* line = withKey(new QWidget, u"upload-issue-%1"_s.arg(index));
    Row{Align{Qt::AlignTop, icon}, Flex{1, text}}.spacing(AppSpace::s8).attachTo(line);
    return line;
}

// Goes through issues_ and not the visible lines, so the folded notices are copied too, in sorted
// order and in the current language.
void BulkUploadReport::copyNotices() {
    QStringList lines;
    for (const auto& issue : issues_) lines << uploadIssueLine(issue);
    QGuiApplication::clipboard()->setText(lines.join(u"\n"_s));
    AppSnackbars::success(this, trText(u"الملاحظات اتنسخت، الزقها جنب الملف علشان تصلحه."_s,
                                       u"Notices copied; paste them next to your file to fix it."_s));
}

}  // namespace tarvo
