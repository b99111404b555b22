/*
 * Reports a handover in a dialog and returns what the user wants next. Each button closes the
 * dialog with a HandoverResultChoice, and a dismissal is mapped to done, so the caller gets a
 * plain value and not an optional. Printing itself is not done here: printSheet only tells the
 * caller that it was asked for.
 */
#include "features/seller/presentation/widgets/handover_result_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/seller/presentation/widgets/handover_reason_label.h"
#include "features/seller/presentation/widgets/seller_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The caller passes only a list that is not empty, because the heading is added regardless and
// would otherwise announce 0 orders.
QWidget* skippedOrdersList(const QList<SellerSkipped>& skipped) {
    std::vector<LayoutItem> lines;
    // The count replaces %1, so three skipped orders read "3 not handed over:".
    lines.push_back(plainLabel(
        trText(u"%1 ماتسلمش:"_s, u"%1 not handed over:"_s).arg(skipped.size()), u"handover-result-skipped-heading"_s));
    for (const SellerSkipped& order : skipped) {
        QLabel* line = plainLabel(u"• "_s + order.order.trackingNumber + u": "_s + handoverReasonLabel(order.reason),
                                  u"handover-result-skipped"_s);
        // Long reasons wrap, which keeps them inside the small dialog.
        line->setWordWrap(true);
        lines.push_back(line);
    }
    return Column{std::move(lines)}.spacing(AppSpace::s4).build();
}

}  // namespace

QCoro::Task<HandoverResultChoice> showHandoverResultDialog(QWidget* context, SellerHandoverResult result,
                                                          QString carrierName) {
    QList<QWidget*> actions;
    // The print button is added before Done, so it comes first in the actions; without a sheet id
    // Done stands alone.
    if (result.runsheetId) {
        auto* print = bindText(withKey(new AppButton({}, {}, AppButtonVariant::secondary), u"handover-result-print"_s),
                               u"اطبع كشف التسليم"_s, u"Print handover sheet"_s);
        print->setIcon(glyphIcon(AppGlyph::print));
        // The button closes the dialog through its own pointer, which is why the handler is set
        // after construction. The enum type must match the one given to AppDialog::run below.
        print->setOnPressed([print] { AppDialog::closeWith(print, HandoverResultChoice::printSheet); });
        actions << print;
    }
    auto* done = bindText(withKey(new AppButton({}, {}, AppButtonVariant::primary), u"handover-result-done"_s),
                          u"تمام"_s, u"Done"_s);
    done->setOnPressed([done] { AppDialog::closeWith(done, HandoverResultChoice::done); });
    actions << done;
    AppDialogParts parts;
    parts.title = handoverResultTitle(result.handed, carrierName);
    // With no skipped orders the dialog has no content, and the title alone gives the result.
    parts.content = result.skipped.isEmpty() ? nullptr : skippedOrdersList(result.skipped);
    parts.actions = actions;
    parts.size = AppDialogSize::sm;
    // The warning icon appears only when nothing was handed over; a handover with some orders
    // skipped still shows the check mark.
    parts.headerIcon = glyphIcon(result.handed < 1 ? AppGlyph::warningTriangle : AppGlyph::checkCircle);
    QCoro::Task<std::optional<HandoverResultChoice>> dialog =
        AppDialog::run<HandoverResultChoice>(context, std::move(parts));
    const std::optional<HandoverResultChoice> choice = co_await std::move(dialog);
    // An empty result means the dialog closed without a button's value.
    co_return choice.value_or(HandoverResultChoice::done);
}

}  // namespace tarvo
