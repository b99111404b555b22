/*
 * Lays out the accounting page's header and turns each click into a call of one of the public
 * callbacks. The constructor creates the controls once and ends by calling setRange, which keeps
 * the stored range, the highlighted preset and the range button's text in step. A preset click
 * goes through choose, which passes the number of days to onPreset without changing the stored
 * range. The header therefore moves to a new range only when its owner calls setRange.
 */
#include "features/admin/presentation/accounting/accounting_report_header.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/accounting/accounting_report_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

// The title and the note wrap inside this width, so the text block keeps one width in the row
// whichever language is shown.
constexpr int textBlockWidth = 380;

// The chip starts without a label because the constructor binds one per language. It is checkable,
// so a click flips its checked state by itself, and setRange has to put the right state back
// afterwards.
AppButton* presetChip(const QString& key, std::function<void()> onPressed) {
    auto* chip = withKey(new AppButton({}, std::move(onPressed), AppButtonVariant::secondary), key);
    chip->setCompact(true);
    chip->setCheckable(true);
    return chip;
}

}  // namespace

AccountingReportHeader::AccountingReportHeader(QWidget* parent) : View(parent) {
    setObjectName(u"accounting-header"_s);
    auto* title = new ThemedText(
        u"accounting-header-title"_s,
        [] {
            TextStyle style = AppType::pageTitle();
            style.height = 1.3;
            return style;
        },
        2);
    bindText(title, u"تقارير محاسبية جاهزة للطباعة"_s, u"Print-Ready Accounting Statements"_s);
    auto* note = new ThemedText(
        u"accounting-header-note"_s, [] { return AppType::secondary(); }, 6);
    bindText(
        note,
        u"الحركة المالية في الفترة اللي اخترتها، والأرصدة المفتوحة زي ما هي دلوقتي. بيظهر لحد 150 تاجر أو مندوب و100 مجموعة نشاط."_s,
        u"Financial ledger events for the selected period; open balances reflect real-time state. Up to 150 "
        u"counterparties and 100 activity groups."_s);
    auto* texts = Column{title, Space{AppSpace::s4}, note}.build();
    texts->setFixedWidth(textBlockWidth);
    texts->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    // The days value does three jobs: it ends the chip's key (7 gives accounting-preset-7), it is
    // what onPreset receives, and setRange compares it with the answer of
    // AccountingReportRange::presetFor. A new entry lights up only if presetFor can return its
    // number.
    const struct {
        int days;
        const char16_t* ar;
        const char16_t* en;
    } presets[] = {{1, u"اليوم", u"Today"}, {7, u"7 أيام", u"7 Days"}, {30, u"30 يوم", u"30 Days"}};
    QList<QWidget*> chips;
    for (const auto& preset : presets) {
        // A plain copy for the click handler to capture by value, since preset is gone once the
        // loop ends.
        const int days = preset.days;
        AppButton* chip = presetChip(u"accounting-preset-%1"_s.arg(days), [this, days] { choose(days); });
        bindText(chip, QString::fromUtf16(preset.ar), QString::fromUtf16(preset.en));
        presets_.append({days, chip});
        chips << chip;
    }
    auto* segments = withKey(Row{layoutItems(chips)}.spacing(AppSpace::s4).build(), u"accounting-presets"_s);

    // The label stays empty here; setRange fills it through retranslateUi at the end of the
    // constructor.
    range_ = withKey(new AppButton(
                         {},
                         [this] {
                             // The callback is looked up at click time, so the owner can assign it
                             // after construction, and a click before that does nothing. The other
                             // buttons work the same way.
                             if (onPickRange) onPickRange();
                         },
                         AppButtonVariant::secondary),
                     u"accounting-range"_s);
    range_->setIcon(materialIcon(u"date_range"_s, [] { return AppColors::textOn(); }));
    refresh_ = withKey(new AppIconButton(AppGlyph::refresh, QString(),
                                         [this] {
                                             if (onRefresh) onRefresh();
                                         }),
                       u"accounting-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    pdf_ = withKey(new AppButton(
                       u"PDF"_s,
                       [this] {
                           if (onPdf) onPdf();
                       },
                       AppButtonVariant::primary),
                   u"accounting-pdf"_s);
    pdf_->setIcon(glyphIcon(AppGlyph::pdfDocument));
    excel_ = withKey(new AppButton(
                         u"Excel"_s,
                         [this] {
                             if (onExcel) onExcel();
                         },
                         AppButtonVariant::secondary),
                     u"accounting-excel"_s);
    excel_->setIcon(materialIcon(u"table_chart"_s, [] { return AppColors::textOn(); }));
    // Items of a line stand centred on one another.
    Wrap{texts, segments, range_, refresh_, pdf_, excel_}.spacing(AppSpace::s10).align(Qt::AlignVCenter).attachTo(this);
    // Must stay last: it walks presets_ and writes to range_, which are both set above. It also
    // replaces the initial value of selected_ with the preset of the default range.
    setRange(AccountingReportRange::defaultFor(QDate::currentDate()));
}

// Selection is derived from the range and never set on its own. For a range whose preset is 30,
// the 30 day chip becomes checked and primary and the other two go back to secondary; if presetFor
// returns a number no chip has, all three end unchecked.
void AccountingReportHeader::setRange(const AccountingReportRange& range) {
    shownRange_ = range;
    selected_ = AccountingReportRange::presetFor(range);
    for (const auto& [days, chip] : presets_) {
        chip->setChecked(days == selected_);
        chip->setVariant(days == selected_ ? AppButtonVariant::primary : AppButtonVariant::secondary);
    }
    retranslateUi();
}

void AccountingReportHeader::choose(int days) {
    // A selected segment cannot be chosen again.
    if (days == selected_) {
        // The click has already unchecked the chip, so the unchanged range is applied again to
        // restore it, and onPreset is not called.
        setRange(shownRange_);
        return;
    }
    if (onPreset) onPreset(days);
}

void AccountingReportHeader::setPdfBusy(bool busy) { pdf_->setLoading(busy); }

void AccountingReportHeader::setExcelBusy(bool busy) { excel_->setLoading(busy); }

// Reads shownRange_, so setRange stores the range before calling this. The visible label is the
// range alone; the accessible name adds the word for period, because the bare dates would not say
// what the button is for.
void AccountingReportHeader::retranslateUi() {
    const QString text = accountingRangeText(shownRange_);
    range_->setText(text);
    range_->setAccessibleName(trText(u"الفترة: "_s, u"Period: "_s) + text);
}

}  // namespace tarvo
