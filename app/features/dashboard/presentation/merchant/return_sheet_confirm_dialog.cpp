/*
 * Asks the merchant to confirm a whole return sheet and gives back the answer as a bool. The
 * dialog is fully built from the row before the coroutine waits; then one of the two buttons
 * closes it with its answer.
 */
#include "features/dashboard/presentation/merchant/return_sheet_confirm_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/dashboard/data/models/merchant_return_row.h"
#include "features/dashboard/presentation/merchant/merchant_return_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {
constexpr int contentWidth = 480;
}  // namespace

// The row is held by reference, so it is read only before the co_await. A use after the wait would
// need a copy, because the caller's row may be gone by then.
QCoro::Task<bool> confirmReturnSheetDialog(QWidget* context, const MerchantReturnRow& row) {
    auto* message = bindText(new ThemedText(u"return-sheet-message"_s, [] { return AppType::body(); }, 4),
                             u"راجع البوالص دي كلها. لما تأكد هيتسجل إنك استلمت الشيت كله."_s,
                             u"Review all waybills listed below. Confirming acknowledges receipt of the full return manifest."_s);
    std::vector<LayoutItem> numbers;
    // One line for each waybill, in the sheet's order; with no numbers the dialog shows the
    // message alone.
    for (const QString& number : row.sheetTrackingNumbers) {
        auto* line = new ThemedText(u"return-sheet-number"_s, [] { return AppType::cardTitle(); });
        line->setText(number);
        numbers.emplace_back(line);
    }
    auto* content = Column{message, Space{AppSpace::s12},
                           Key{u"return-sheet-numbers"_s, Column{std::move(numbers)}.spacing(AppSpace::s4)}}
                        .build();
    content->setMaximumWidth(contentWidth);

    // Created without a handler, because the handler captures the button's own pointer, which
    // exists only once the button does. The accept button follows the same order.
    auto* cancel = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"return-sheet-cancel"_s);
    bindText(cancel, u"إلغاء"_s, u"Cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::closeWith(cancel, false); });
    auto* accept = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"return-sheet-accept"_s);
    bindText(accept, u"تأكيد استلام البوالص دي"_s, u"Confirm Manifest Receipt"_s);
    accept->setOnPressed([accept] { AppDialog::closeWith(accept, true); });

    AppDialogParts parts;
    parts.title = confirmSheetTitle(row.sheetNumber);
    parts.content = content;
    parts.actions = {cancel, accept};
    parts.size = AppDialogSize::md;
    // A long sheet can list more waybills than fit on the screen.
    parts.scrollable = true;
    parts.headerIcon = materialIcon(u"checklist"_s, {});
    parts.closeButton = false;
    // The type asked for here matches the bool that both buttons pass to closeWith.
    const std::optional<bool> answer = co_await AppDialog::run<bool>(context, std::move(parts));
    // A dialog that ends without an answer counts as a refusal, so only the accept button yields
    // true.
    co_return answer.value_or(false);
}

}  // namespace tarvo
