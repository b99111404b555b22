/*
 * Asks the user to confirm a review decision and hands the optional note back to the awaiting
 * caller; the request itself is not changed here. One flag, `approve`, picks the message, the
 * confirm button's variant and label, and the title. Both buttons reach the dialog through the
 * content column: cancel dismisses it, confirm closes it with the note's text, and that outcome is
 * what the coroutine returns.
 */
#include "features/company_site/presentation/widgets/join_request_review_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int reviewNoteLimit = 300;

}  // namespace

// Confirming with a blank note gives an optional that holds an empty text, while cancelling gives
// no value, so a caller must test the optional and not the text.
QCoro::Task<std::optional<QString>> askJoinRequestReview(QWidget* context, bool approve) {
    auto* message = approve ? bindText(new QLabel, u"بعد الاعتماد ضيف التاجر من شاشة المستخدمين عشان ياخد بيانات الدخول."_s,
                                       u"After approving, add the merchant from Users so they get login details."_s)
                            : bindText(new QLabel, u"مش هيتعمل حساب للطلب ده."_s, u"No account will be created for this request."_s);
    message->setWordWrap(true);
    auto* note = withKey(new QLineEdit, u"join-review-note"_s);
    // QLineEdit enforces the limit itself by cutting longer input, so the confirm handler needs no
    // length test.
    note->setMaxLength(reviewNoteLimit);
    auto* noteLabel = bindLabel(new QLabel, note, u"ملاحظة (اختياري)"_s, u"Note (optional)"_s);
    auto* content = Column{message, noteLabel, note}.spacing(AppSpace::s8).build();
    // The handler captures the content column because the dialog does not exist until `show` runs
    // at the end.
    auto* cancel = bindText(withKey(new AppButton({}, [content] { AppDialog::dismissHolding(content); },
                                                  AppButtonVariant::tertiary),
                                    u"join-review-cancel"_s),
                            u"إلغاء"_s, u"Cancel"_s);
    // The text is read when the button is pressed, so the caller gets the note as it stands at
    // that moment.
    const auto close = [content, note] { AppDialog::closeWith(content, note->text()); };
    auto* confirm = withKey(new AppButton({}, close, approve ? AppButtonVariant::primary : AppButtonVariant::danger),
                            u"join-review-confirm"_s);
    if (approve) bindText(confirm, u"اعتماد"_s, u"Approve"_s);
    else bindText(confirm, u"رفض"_s, u"Reject"_s);
    const QString title = approve ? trText(u"اعتماد طلب الانضمام"_s, u"Approve join request"_s)
                                  : trText(u"رفض طلب الانضمام"_s, u"Reject join request"_s);
    co_return co_await AppDialog::show<QString>(context, title, content, {cancel, confirm});
}

}  // namespace tarvo
