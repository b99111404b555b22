/*
 * Asks how many labels go on a sheet and passes the answer on to printing. The form keeps the
 * choice in `perSheet_`; choose() updates it, the chips and the sheet count together. The dialog
 * shows the form as content and its two buttons as actions, and closes with the choice or with
 * nothing, which decides whether showSackPrintDialog() starts printing.
 */
#include "features/sacks/presentation/widgets/sack_print_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/sacks/data/models/sack.h"
#include "features/sacks/presentation/labels/sack_label_sheet.h"
#include "features/sacks/presentation/sack_labels.h"
#include "features/sacks/presentation/sack_texts.h"
#include "features/sacks/presentation/widgets/sack_choice_chip.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int printFormLines = 100;

TextStyle printFormSecondary() { return AppType::body().withColor(AppColors::textSubOn()); }

}  // namespace

// The buttons are created here but left out of the column, because actions() hands them to the
// dialog. The print button reads `perSheet_` when pressed, so it returns the latest choice, as an
// int to match the run<int>() that waits for it.
SackPrintForm::SackPrintForm(int sackCount, std::optional<QString> note, QWidget* parent)
    : View(parent),
      sackCount_(sackCount),
      sheets_(new ThemedText(u"sack-print-sheets"_s, &printFormSecondary)),
      later_(bindText(withKey(new AppButton(
                                  {}, [this] { AppDialog::dismissHolding(this); }, AppButtonVariant::tertiary),
                              u"sack-print-later"_s),
                      u"بعدين"_s, u"Later"_s)),
      print_(bindText(withKey(new AppButton(
                                  {}, [this] { AppDialog::closeWith(this, perSheet_); }, AppButtonVariant::primary),
                              u"sack-print-confirm"_s),
                      u"اطبع الليبلات"_s, u"Print labels"_s)) {
    print_->setIcon(materialIcon(u"print"_s, [] { return AppColors::foregroundOn(AppColors::textOn()); }));
    std::vector<LayoutItem> lines;
    if (note) {
        auto* shown = new ThemedText(u"sack-print-note"_s, [] { return AppType::body(); }, printFormLines);
        shown->setText(*note);
        lines.push_back(shown);
        lines.push_back(Space{AppSpace::s12});
    }
    auto* question = bindText(new ThemedText(u"sack-print-question"_s, [] { return AppType::body(); }, printFormLines),
                              &ThemedText::setText, u"كام ليبل في ورقة A4؟"_s, u"Labels per A4 sheet?"_s);
    std::vector<LayoutItem> segments;
    // Each chip is stored with its number so that choose() can tell which one to mark; a further
    // option needs only another number here, provided sackLabelsPerSheet() returns it unchanged.
    for (const int per : {1, 2, 4}) {
        AppButton* segment = sackChoiceChip(u"sack-print-per-"_s + QString::number(per), [this, per] { choose(per); });
        segment->setText(QString::number(per));
        segments_.append({per, segment});
        segments.push_back(segment);
    }
    lines.push_back(question);
    lines.push_back(Space{AppSpace::s8});
    lines.push_back(Row{std::move(segments)}.spacing(AppSpace::s6));
    lines.push_back(Space{AppSpace::s8});
    lines.push_back(sheets_);
    Column{std::move(lines)}.attachTo(this);
    // Marks the starting chip and writes the first sheet count. It needs the chips and `sheets_`
    // to exist already.
    choose(perSheet_);
}

void SackPrintForm::choose(int perSheet) {
    // The chips are compared with the value sackLabelsPerSheet() returned, not with the argument,
    // so the marked chip agrees with what is counted and printed.
    perSheet_ = sackLabelsPerSheet(perSheet);
    for (const auto& [per, segment] : segments_) markSackChoice(segment, per == perSheet_);
    retranslateUi();
}

QList<QWidget*> SackPrintForm::actions() const { return {later_, print_}; }

// Only the sheet count is written here, as it depends on both the language and the choice;
// choose() calls this for the same reason.
void SackPrintForm::retranslateUi() { sheets_->setText(sackSheetsText(sackSheetCount(sackCount_, perSheet_))); }

QCoro::Task<> showSackPrintDialog(QWidget* screen, QList<Sack> sacks, QString title, std::optional<QString> note,
                                  std::function<QString()> companyName) {
    auto* form = new SackPrintForm(int(sacks.size()), std::move(note));
    AppDialogParts parts;
    parts.title = std::move(title);
    parts.content = form;
    parts.actions = form->actions();
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"print"_s, [] { return AppColors::textOn(); });
    // The screen may be destroyed while the dialog is open. The QPointer then turns null, and the
    // raw pointer is not used again.
    const QPointer<QWidget> asking(screen);
    const std::optional<int> perSheet = co_await AppDialog::run<int>(screen, std::move(parts));
    // There is no value when the dialog closes without the print button, for example through
    // "Later"; nothing is printed then.
    if (!perSheet || !asking) co_return;
    // The sacks are moved into the printing task, which goes on after this coroutine ends. An
    // empty `companyName` function gives an empty name instead of being called.
    launch(printSackLabels(screen, std::move(sacks), companyName ? companyName() : QString(), *perSheet),
           "Printing sack labels");
}

}  // namespace tarvo
