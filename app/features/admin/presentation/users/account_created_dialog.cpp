/*
 * Shows the sign-in details of a newly created account and lets the admin copy them or send them
 * over WhatsApp. handOverToAccountCreated() is the step from the creating dialog: it adds the
 * company's name and code to the details, dismisses that dialog and starts showAccountCreated() on
 * the screen behind it. showAccountCreated() builds one message text that both the copy button and
 * the WhatsApp link use, then waits until its dialog closes.
 */
#include "features/admin/presentation/users/account_created_dialog.h"

#include "core/config/public_site.h"
#include "core/localization/app_currency.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/users/create_failure_notice.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr int createdLabelColumn = 96;
constexpr int createdValueSize = 15;
constexpr int createdHintLines = 4;

QWidget* createdDetailLine(const QString& key, const QString& label, const QString& value) {
    auto* caption = new ThemedText(key + u"-label"_s, [] { return AppType::secondary(); });
    caption->setText(label);
    // The fixed width makes the values of separate rows start at the same place.
    caption->setFixedWidth(createdLabelColumn);
    QLabel* shown = plainLabel(value, key);
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Logins, passwords and codes read left to right even in an Arabic layout. Setting the
    // direction on the label also keeps AlignLeft on the left, since Qt mirrors it in a
    // right-to-left widget.
    shown->setLayoutDirection(Qt::LeftToRight);
    shown->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = shown->font();
    font.setPointSize(createdValueSize);
    font.setBold(true);
    shown->setFont(font);
    return Row{caption, Flex{1, shown}}.padding(QMargins(0, 0, 0, AppSpace::s10)).build();
}

}  // namespace

// details is taken by value, so the coroutine owns it and can go on after the caller has returned.
QCoro::Task<> showAccountCreated(QWidget* context, AccountCreatedDetails details) {
    const QString message = accountCreatedMessage(details, PublicSite::baseUrl());
    std::vector<LayoutItem> lines{
        createdDetailLine(u"account-created-login"_s, trText(u"الدخول"_s, u"Sign in"_s), accountLogin(details)),
        createdDetailLine(u"account-created-password"_s, trText(u"كلمة السر"_s, u"Password"_s), details.password)};
    // A missing code and a blank one both end up empty here, so neither gets a row; " A1 " is
    // shown as "A1".
    const QString code = details.companyCode ? details.companyCode->trimmed() : QString();
    if (!code.isEmpty())
        lines.emplace_back(
            createdDetailLine(u"account-created-code"_s, trText(u"كود الشركة"_s, u"Company code"_s), code));
    auto* hint = new ThemedText(
        u"account-created-hint"_s, [] { return AppType::secondary(); }, createdHintLines);
    hint->setText(accountCreatedHint(details));
    lines.emplace_back(hint);
    // The account exists even when its extras failed, so the dialog still shows the details and
    // adds this notice.
    if (!details.extrasSaved)
        lines.emplace_back(new CreateFailureNotice(
            trText(u"الحساب اتعمل، بس أسعار التاجر الخاصة أو عمولة المبيعات ماتحفظتش. افتح التاجر من القايمة وعدلها."_s,
                   u"The account was created, but the merchant prices or sales commission were not saved. Open the "
                   u"merchant from the list and edit them."_s)));
    auto* content = new QWidget;
    Column{std::move(lines)}.spacing(AppSpace::s8).attachTo(content);

    auto* done = withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"account-created-done"_s);
    bindText(done, u"تمام"_s, u"Done"_s);
    done->setOnPressed([done] { AppDialog::dismissHolding(done); });
    auto* copy = withKey(new AppButton(QString(), {}, AppButtonVariant::secondary), u"account-created-copy"_s);
    bindText(copy, u"انسخ البيانات"_s, u"Copy details"_s);
    copy->setIcon(materialIcon(u"content_copy"_s, [] { return AppPalette::blue600; }));
    // message is captured by value. The label and icon stay on "Copied" until the dialog closes,
    // and a further press copies the same text again.
    copy->setOnPressed([copy, message] {
        QGuiApplication::clipboard()->setText(message);
        bindText(copy, u"اتنسخت"_s, u"Copied"_s);
        copy->setIcon(materialIcon(u"check"_s, [] { return AppPalette::emerald500; }));
    });
    QList<QWidget*> actions{done, copy};
    // An empty link means there is nothing to open, so the dialog then has only the done and copy
    // buttons.
    const QString link = accountWhatsAppLink(details.phone, AppCurrency::resolveCountry().code, message);
    if (!link.isEmpty()) {
        auto* whatsApp =
            withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"account-created-whatsapp"_s);
        bindText(whatsApp, u"ابعت على واتساب"_s, u"Send on WhatsApp"_s);
        whatsApp->setIcon(materialIcon(u"chat"_s, [] { return AppPalette::white; }));
        // StrictMode makes a malformed link an invalid QUrl, where the default tolerant mode would
        // try to repair it.
        whatsApp->setOnPressed([link] { openOutsideLink(QUrl(link, QUrl::StrictMode)); });
        actions << whatsApp;
    }
    AppDialogParts parts;
    parts.title = trText(u"الحساب جاهز"_s, u"Account ready"_s);
    parts.subtitle = details.displayName;
    parts.content = content;
    parts.actions = std::move(actions);
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(u"verified_user"_s, [] { return AppPalette::emerald500; });
    parts.headerColor = AppPalette::emerald500;
    co_await AppDialog::run(context, std::move(parts));
}

void handOverToAccountCreated(QWidget* dialog, QWidget* screen, AccountCreatedDetails details,
                              const std::optional<QString>& companyId, const QList<ShippingCompany>& companies) {
    // Without a company id, or with one that is not in the list, details keeps the name and code
    // it came with. The loop does not stop at a match, so the last of several equal ids would
    // count.
    if (companyId) {
        for (const ShippingCompany& company : companies) {
            if (company.id == *companyId) {
                details.companyName = company.name;
                details.companyCode = company.code;
            }
        }
    }
    // The guard is taken before the dismissal, so it turns null if the screen is destroyed along
    // the way. A screen that is gone or hidden gets no dialog. launch() starts the coroutine, and
    // this function returns without waiting for the admin to close it.
    const QPointer shown(screen);
    AppDialog::dismissHolding(dialog);
    if (shown && shown->isVisible()) launch(showAccountCreated(shown, std::move(details)), "Showing a new account");
}

}  // namespace tarvo
