/*
 * Asks an admin for one piece of text before an account is changed: a reason for disabling it, or
 * a new password. Both coroutines build their field and buttons first, hand them to
 * AppDialog::run() and wait for its result. The confirming button passes the text to
 * AppDialog::closeWith(), which becomes that result, while cancel dismisses the dialog and leaves
 * it empty. The two differ in how they refuse bad input: the reason dialog keeps its button
 * disabled, the password dialog checks on press and shows an error.
 */
#include "features/admin/presentation/users/account_action_dialogs.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int minimumDisableReason = 4;
constexpr int disableReasonLines = 2;
// The colours are ARGB with the alpha byte first, as QColor::fromRgba() reads them; the leading FF
// makes each of them opaque.
constexpr quint32 disableWarningFill = 0xFFFEF2F2;
constexpr quint32 disableWarningBorder = 0xFFFECACA;
constexpr quint32 disableWarningText = 0xFF0F172A;

QWidget* disableWarningBox() {
    auto* text = new ThemedText(
        u"user-disable-warning-text"_s,
        [] {
            TextStyle style = AppType::body().withColor(disableWarningText);
            style.fontSize = 13;
            style.fontWeight = 600;
            return style;
        },
        3);
    bindText(text, &ThemedText::setText, u"الحساب هيخرج فورا، ومش هيقدر يدخل تاني لحد ما الإدارة تفعله."_s,
             u"This account will be signed out right away and cannot sign in until an admin enables it again."_s);
    auto* box =
        withKey(new PaintedArea([](QPainter& p, const QRectF& area) {
                    p.setRenderHint(QPainter::Antialiasing);
                    p.setPen(QPen(QColor::fromRgba(disableWarningBorder), 1));
                    p.setBrush(QColor::fromRgba(disableWarningFill));
                    // A pen 1 wide is drawn half on each side of its path, so the path is moved in
                    // by 0.5. For an area from 0 to 100 it runs from 0.5 to 99.5, and the border
                    // fills 0 to 1 and 99 to 100 without being clipped.
                    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), AppRadius::rSmall, AppRadius::rSmall);
                }),
                u"user-disable-warning"_s);
    Column{text}.padding(AppSpace::s12).attachTo(box);
    return box;
}

}  // namespace

// Outer spaces do not count, and size() counts UTF-16 units: "  ab  " has 2 and is refused, "left"
// has 4 and passes, and two emoji outside the basic plane also make 4.
bool isUsableDisableReason(const QString& typed) { return typed.trimmed().size() >= minimumDisableReason; }

QCoro::Task<std::optional<QString>> askDisableReason(QWidget* context) {
    auto* reason = multiLineField(u"user-disable-reason"_s, disableReasonLines);
    bindText(reason, u"مثلا: ساب الشغل"_s, u"e.g., Left the company"_s);
    auto* cancel = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"user-disable-cancel"_s);
    bindText(cancel, u"إلغاء"_s, u"Cancel"_s);
    auto* confirm = withKey(new AppButton(QString(), {}, AppButtonVariant::danger), u"user-disable-confirm"_s);
    bindText(confirm, u"تعطيل الحساب"_s, u"Disable Account"_s);
    confirm->setIcon(materialIcon(u"block"_s, [] { return AppPalette::white; }));
    // The field opens empty and textChanged has not fired yet, so the disabled start has to be set
    // here.
    confirm->setOnPressed({});
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    // Enabled only while the reason is usable: the button has a callback only then.
    QObject::connect(reason, &QPlainTextEdit::textChanged, confirm, [reason, confirm] {
        // Runs on each edit, so the button is disabled again as soon as the reason becomes too
        // short.
        if (!isUsableDisableReason(reason->toPlainText())) return confirm->setOnPressed({});
        // The field is read again at the press, so the dialog returns the text as it stands then,
        // without the outer spaces.
        confirm->setOnPressed([reason, confirm] { AppDialog::closeWith(confirm, reason->toPlainText().trimmed()); });
    });
    auto* content = new QWidget;
    Column{disableWarningBox(),
           FormField{.control = reason, .label = bilingual(u"سبب التعطيل (مطلوب)"_s, u"Reason (Required)"_s)}.layout()}
        .spacing(AppSpace::s16)
        .attachTo(content);
    reason->setFocus();
    AppDialogParts parts;
    parts.title = trText(u"تعطيل الحساب"_s, u"Disable Account"_s);
    parts.subtitle = trText(u"هيخرج من السيستم فورا لحد ما تفعله تاني"_s,
                            u"They are signed out right away until you enable the account again"_s);
    parts.content = content;
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::sm;
    parts.destructive = true;
    parts.headerIcon = materialIcon(u"block"_s, [] { return AppPalette::red500; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

QCoro::Task<std::optional<QString>> askNewPassword(QWidget* context, const QString& subtitle) {
    auto* password = withKey(new QLineEdit, u"user-reset-password-field"_s);
    password->setEchoMode(QLineEdit::Password);
    password->addAction(materialIcon(u"password"_s, [] { return AppPalette::slate500; }), QLineEdit::LeadingPosition);
    QLabel* error = fieldErrorLine(u"user-reset-password-error"_s);
    auto* cancel = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"user-reset-password-cancel"_s);
    bindText(cancel, u"إلغاء"_s, u"Cancel"_s);
    auto* save = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"user-reset-password-save"_s);
    bindText(save, u"حفظ"_s, u"Save"_s);
    save->setIcon(materialIcon(u"save"_s, [] { return AppPalette::white; }));
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    // Save has its callback from the start, so a blank field is answered with an error line
    // instead of a disabled button, and the dialog stays open for another try.
    save->setOnPressed([password, error, save] {
        if (password->text().trimmed().isEmpty()) {
            showFieldError(error, trText(u"اكتب كلمة المرور الجديدة"_s, u"Enter the new password"_s));
            return;
        }
        // Trimming serves only the blank check above. " abc " is returned with both spaces,
        // because they are part of the password, while three spaces alone are refused.
        AppDialog::closeWith(save, password->text());
    });
    auto* content = new QWidget;
    Column{
        FormField{.control = password, .label = bilingual(u"كلمة المرور الجديدة"_s, u"New Password"_s), .error = error}
            .layout()}
        .attachTo(content);
    AppDialogParts parts;
    parts.title = trText(u"تغيير كلمة المرور"_s, u"Reset Password"_s);
    // subtitle is a reference, and a coroutine does not copy what it refers to. It is used before
    // the only co_await; reading it later would rely on the caller's string still existing.
    parts.subtitle = subtitle;
    parts.content = content;
    parts.actions = {cancel, save};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"password"_s, [] { return AppPalette::blue600; });
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
