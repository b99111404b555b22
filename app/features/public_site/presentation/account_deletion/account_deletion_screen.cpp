/*
 * Shows the account deletion page, where a signed-in user or a visitor with an e-mail address asks
 * for a review of their account's removal. The constructor builds the widgets for both audiences
 * and both stages once; later changes only show, hide or reword them. Updates run down one chain:
 * retranslateUi sets the heading and calls refreshAudience, which ends in refreshState. A press on
 * the button goes through confirmAndSubmit, which checks and asks, to submitRequest, which sends.
 * The flags for confirming, submitting, submitted and invalid e-mail carry the state between these
 * steps.
 */
#include "features/public_site/presentation/account_deletion/account_deletion_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/brand_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/brand/brand_logo.h"
#include "core/widgets/brand/public_tenant_logo.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/preferences/language_switcher_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/repositories/auth_repository.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/public_site/presentation/account_deletion/account_deletion_texts.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

constexpr int deletionContentMaxWidth = 720;
constexpr int deletionLogoSize = 72;
constexpr int deletionReasonLines = 3;
constexpr int deletionDoneIconSize = 56;

ThemedText* deletionText(const QString& key, std::function<TextStyle()> style, int lines) {
    return new ThemedText(key, std::move(style), lines);
}

QWidget* processCard() {
    const std::pair<QString, QString> lines[] = {
        {u"1) الطلب بيتسجل للمراجعة بتاريخ تقديمه."_s,
         u"1) Your request is logged with a timestamped compliance audit reference."_s},
        {u"2) بنتأكد إنك صاحب الحساب، وإن مفيش شحنات شغالة أو عهدة أو حسابات مفتوحة."_s,
         u"2) Ownership is verified and active waybills, courier cash custody, and open merchant payouts are checked."_s},
        {u"3) بعد المراجعة، بنحذف أو نفصل البيانات الشخصية اللي مش محتاجينها."_s,
         u"3) Once cleared, personal profile data no longer required is permanently deleted or anonymized."_s},
        {u"4) بنحتفظ بس بأقل سجلات لازمة للقانون والحسابات ومنع النصب، زي ما مكتوب في سياسة الخصوصية."_s,
         u"4) Only minimum statutory accounting and anti-fraud audit records are retained under strict Privacy Policy controls."_s},
    };
    std::vector<LayoutItem> items;
    // Raised before use, so the keys run from deletion-step-1 to deletion-step-4. The texts carry
    // their own digits, so reordering the steps means renumbering both languages by hand.
    int index = 0;
    for (const auto& [ar, en] : lines) {
        auto* line = deletionText(u"deletion-step-"_s + QString::number(++index), [] { return AppType::body(); }, 4);
        items.push_back(bindText(line, &ThemedText::setText, ar, en));
    }
    auto* card = new AppSectionCard(Column{std::move(items)}.spacing(AppSpace::s8).build());
    bindText(card, &AppSectionCard::setTitle, u"الطلب بيتراجع إزاي؟"_s, u"How the Review Process Works"_s);
    return withKey(card, u"deletion-process-card"_s);
}

}  // namespace

AccountDeletionScreen::AccountDeletionScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"account-deletion-screen"_s);
    auto* barTitle = bindText(deletionText(u"deletion-bar-title"_s, [] { return AppType::sectionTitle(); }, 2),
                              &ThemedText::setText, u"طلب مراجعة حذف الحساب"_s, u"Account Deletion Review"_s);
    back_ = withKey(new AppButton(QString(), [this] { goBackOrHome(); }, AppButtonVariant::tertiary),
                    u"deletion-back-or-home"_s);
    // An empty host that stays in the page, so refreshLogo can swap the logo without rebuilding
    // the content around it.
    logoHost_ = Column{}.build();
    heading_ = deletionText(u"deletion-heading"_s, [] { return AppType::pageTitle(); }, 3);
    heading_->setHorizontalAlignment(Qt::AlignHCenter);
    auto* intro = bindText(
        deletionText(u"deletion-intro"_s, [] { return AppType::secondary(); }, 6), &ThemedText::setText,
        u"عشان نحافظ على الشغل وحقوق الشركات والتجار، الحساب مش بيتحذف على طول. الطلب بيتسجل للمراجعة، ونتأكد الأول إن الشحنات والعهدة والحسابات خلصت."_s,
        u"To protect operational integrity and merchant financial settlements, operational accounts are never erased instantaneously. Requests undergo a structured verification review to ensure active parcels and COD balances are reconciled first."_s);
    intro->setHorizontalAlignment(Qt::AlignHCenter);

    // The form: the signed-in account or the visitor's e-mail, the reason, the message line and the button.
    accountEmail_ = plainLabel(QString(), u"deletion-account-email"_s);
    // An address reads from left to right in the Arabic interface too; the input field below gets
    // the same setting.
    accountEmail_->setLayoutDirection(Qt::LeftToRight);
    accountEmail_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    accountBox_ = withKey(Row{new TintedIconView(materialIcon(u"person"_s, [] { return AppColors::textSubOn(); }), 20,
                                                 [] { return AppColors::textSubOn(); }),
                              Flex{1, accountEmail_}}
                              .spacing(AppSpace::s8)
                              .padding(AppSpace::s12)
                              .build(),
                          u"deletion-account-box"_s);
    email_ = withKey(new QLineEdit, u"deletion-email"_s);
    email_->setLayoutDirection(Qt::LeftToRight);
    email_->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    email_->addAction(materialIcon(u"email"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    emailBlock_ = FormField{.control = email_, .label = bilingual(u"البريد الإلكتروني للحساب"_s, u"Account Email Address"_s)}
                      .layout()
                      .build();
    reason_ = multiLineField(u"deletion-reason"_s, deletionReasonLines);
    reasonCounter_ = plainLabel(QString(), u"deletion-reason-counter"_s);
    reasonCounter_->setAlignment(Qt::AlignTrailing);
    connect(reason_, &QPlainTextEdit::textChanged, this, [this] { capReason(); });
    message_ = fieldErrorLine(u"deletion-message"_s);
    submit_ = withKey(new AppButton(QString(), [this] { launch(confirmAndSubmit(), "Asking for an account deletion"); },
                                    AppButtonVariant::secondary),
                      u"deletion-submit"_s);
    submit_->setExpand(true);
    submit_->setIcon(materialIcon(u"checklist"_s, [] { return AppColors::textOn(); }));
    bindText(submit_, u"إرسال طلب مراجعة حذف الحساب"_s, u"Submit Deletion Review Request"_s);
    // The account box and the e-mail block both sit in this column, and refreshAudience shows one
    // of them. Keeping both alive means that text typed as a visitor survives a change of sign-in
    // state.
    auto* formCard = new AppSectionCard(
        Column{accountBox_, emailBlock_,
               FormField{.control = reason_,
                         .label = bilingual(u"سبب الطلب أو ملاحظات للمراجعة (اختياري)"_s,
                                            u"Reason or Review Notes (Optional)"_s)}
                   .layout(),
               reasonCounter_, message_, submit_}
            .spacing(AppSpace::s12)
            .build());
    formCard_ = withKey(formCard, u"deletion-form-card"_s);
    formCards_ = Column{processCard(), formCard_}.spacing(AppSpace::s16).build();

    // The submitted card.
    auto* doneIcon = new TintedIconView(materialIcon(u"check_circle"_s, [] { return AppPalette::emerald500; }),
                                        deletionDoneIconSize, [] { return AppPalette::emerald500; });
    auto* doneTitle = bindText(deletionText(u"deletion-done-title"_s, [] { return AppType::sectionTitle(); }, 2),
                               &ThemedText::setText, u"تم تسجيل طلب المراجعة بنجاح"_s, u"Review Request Submitted"_s);
    doneTitle->setHorizontalAlignment(Qt::AlignHCenter);
    doneText_ = deletionText(u"deletion-done-text"_s, [] { return AppType::secondary(); }, 6);
    doneText_->setHorizontalAlignment(Qt::AlignHCenter);
    doneBack_ = withKey(new AppButton(QString(), [this] { goBackOrHome(); }, AppButtonVariant::primary),
                        u"deletion-done-back"_s);
    bindText(doneBack_, u"العودة للنظام"_s, u"Back to Workspace"_s);
    doneCard_ = withKey(new AppSectionCard(Column{Align{Qt::AlignHCenter, doneIcon}, doneTitle, doneText_,
                                                  Align{Qt::AlignHCenter, doneBack_}}
                                               .spacing(AppSpace::s12)
                                               .build()),
                        u"deletion-done-card"_s);

    // Makes one footer link. The path is copied into the button's callback because the callback
    // outlives this constructor, and the router is read at the press, not now, so a press without
    // a router does nothing.
    const auto link = [this](const QString& key, const QString& ar, const QString& en, const QString& path) {
        auto* button = withKey(new AppButton(
                                   QString(),
                                   [this, path] {
                                       if (const std::shared_ptr<AppRouter> router = read(routerProvider)) router->go(path);
                                   },
                                   AppButtonVariant::tertiary),
                               key);
        return bindText(button, ar, en);
    };
    // Kept as a member, unlike the privacy and terms links, because refreshAudience hides it once
    // a user is signed in.
    signIn_ = link(u"deletion-link-login"_s, u"تسجيل الدخول"_s, u"Sign In"_s, loginRoute());
    auto* content =
        Column{Align{Qt::AlignHCenter, logoHost_}, heading_, intro, formCards_, doneCard_,
               Center{Wrap{link(u"deletion-link-privacy"_s, u"سياسة الخصوصية"_s, u"Privacy Policy"_s, privacyRoute()),
                           link(u"deletion-link-terms"_s, u"الشروط والأحكام"_s, u"Terms & Conditions"_s, termsRoute()),
                           signIn_}
                          .spacing(AppSpace::s8)}}
            .spacing(AppSpace::s16)
            .build();
    // Both side paddings are added to the width limit, so the content itself can still reach its
    // full 720.
    auto* scroll = new AppPageBody(Column{content, Stretch{}}.build(), deletionContentMaxWidth + 2 * AppSpace::s24);
    scroll->setContentPadding(QMargins(AppSpace::s24, AppSpace::s24, AppSpace::s24, AppSpace::s24));
    // The title, language switch and back button stay outside the scrolling part, so they remain
    // in reach on a long page.
    Column{Row{Flex{1, barTitle}, new LanguageSwitcherButton, back_}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s8),
           Flex{1, scroll}}
        .attachTo(this);
    // The watches come after the widgets because their callbacks use the heading, the logo host
    // and the cards. The brand decides both the logo and the company name in the heading, hence
    // two updates.
    watch(activeBrandProvider, [this](const std::optional<BrandConfig>&) {
        refreshLogo();
        retranslateUi();
    });
    watch(currentUserProvider, [this](const std::optional<AuthUser>&) { refreshAudience(); });
    // Writes the counter for the still empty field, which has sent no textChanged signal yet.
    capReason();
    retranslateUi();
}

// Reads the provider on each call and keeps no copy, so a session that begins or ends while the
// page is open counts at the next check.
bool AccountDeletionScreen::signedIn() const { return read(currentUserProvider).has_value(); }

void AccountDeletionScreen::retranslateUi() {
    heading_->setText(deletionHeading(deletionCompanyName(read(activeBrandProvider))));
    refreshAudience();
}

void AccountDeletionScreen::refreshAudience() {
    const std::optional<AuthUser>& user = read(currentUserProvider);
    const bool in = user.has_value();
    back_->setText(in ? trText(u"العودة للنظام"_s, u"Back to Workspace"_s) : trText(u"الرئيسية"_s, u"Home"_s));
    back_->setIcon(in ? materialIcon(u"arrow_back"_s, [] { return themeInForce().scheme.primary; })
                      : materialIcon(u"home"_s, [] { return themeInForce().scheme.primary; }));
    // The cast relies on the constructor storing an AppSectionCard in formCard_; putting another
    // widget type there would make this line undefined behaviour.
    static_cast<AppSectionCard*>(formCard_)->setTitle(
        in ? trText(u"بيانات الحساب الحالي"_s, u"Current Account Details"_s)
           : trText(u"تقديم طلب مراجعة حذف الحساب"_s, u"Submit Account Deletion Request"_s));
    // A user without an e-mail, or with one of blanks only, gives an empty text here and is shown
    // as "Signed-in account" below.
    const QString mail = user && user->email ? user->email->trimmed() : QString();
    accountEmail_->setText(mail.isEmpty() ? trText(u"حساب مسجل الدخول"_s, u"Signed-in account"_s) : mail);
    accountBox_->setVisible(in);
    emailBlock_->setVisible(!in);
    signIn_->setVisible(!in);
    doneText_->setText(
        in ? trText(u"طلبك وصلنا، وشغلك الحالي مش هيقف دلوقتي. فريق المراجعة هيراجع الشحنات والحسابات ويكلمك قبل الحذف النهائي."_s,
                    u"Your deletion review request has been logged without disrupting active shipments. Our compliance team will audit open operational and financial items and contact you prior to final account removal."_s)
           : trText(u"طلبك اتسجل. قبل أي خطوة هنتأكد إن الإيميل بتاعك وإن الطلب منك، عشان نحمي الحساب والشركة."_s,
                    u"Your review request has been logged. Before taking any action, we will verify email ownership and authorization to protect your workspace against unauthorized requests."_s));
    // Only a signed-in user has a workspace to return to; a visitor still has the Home button in
    // the top bar.
    doneBack_->setVisible(in);
    refreshState();
}

void AccountDeletionScreen::refreshLogo() {
    // Takes direct children only, because each deletes its own children; a recursive search would
    // list those too and delete them twice. Deleting a widget also takes it out of the layout, so
    // the new logo is the only one there.
    qDeleteAll(logoHost_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    const std::optional<BrandConfig>& brand = read(activeBrandProvider);
    // The casts give both branches one type, which the conditional operator needs for two
    // unrelated widget classes.
    QWidget* logo = brand ? static_cast<QWidget*>(new PublicTenantLogo(brand, deletionLogoSize))
                          : static_cast<QWidget*>(new BrandLogo(deletionLogoSize));
    logoHost_->layout()->addWidget(withKey(logo, u"deletion-logo"_s));
}

void AccountDeletionScreen::refreshState() {
    formCards_->setVisible(!submitted_);
    doneCard_->setVisible(submitted_);
    submit_->setLoading(submitting_);
    // The e-mail fault is kept as a flag and worded here, so a refresh after a language change
    // shows it in the new language. It takes precedence over the stored text of a failed request.
    showFieldError(message_, emailInvalid_ ? trText(u"الإيميل مش مظبوط."_s, u"Please enter a valid email address."_s)
                                           : error_);
}

void AccountDeletionScreen::capReason() {
    // The size counts UTF-16 units, so an emoji usually takes two or more of the limit.
    const QString text = reason_->toPlainText();
    if (text.size() > reasonLimit) {
        // This emits textChanged at once and enters this method again with exactly reasonLimit
        // units, which is not over the limit, so the inner call writes the counter and the
        // recursion stops there.
        reason_->setPlainText(text.left(reasonLimit));
        // Replacing the text puts the cursor at the start; without this the next typed character
        // would land in front of the reason.
        reason_->moveCursor(QTextCursor::End);
        return;  // the change comes back here with the capped text
    }
    reasonCounter_->setText(QString::number(text.size()) + u" / "_s + QString::number(reasonLimit));
}

void AccountDeletionScreen::goBackOrHome() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    // The fallback route follows the sign-in state: the dashboard for a user, the landing page for
    // a visitor.
    router->popOr(signedIn() ? dashboardRoute() : landingRoute());
}

QCoro::Task<> AccountDeletionScreen::confirmAndSubmit() {
    if (submitting_ || confirming_) co_return;
    // Checked before the question, so a visitor is not asked to confirm a request that cannot be
    // sent. A signed-in user skips this, as the account itself identifies them.
    if (!signedIn() && !isAcceptableDeletionEmail(email_->text())) {
        emailInvalid_ = true;
        error_.clear();
        refreshState();
        co_return;
    }
    // A second press while the question is open neither asks again nor sends twice.
    confirming_ = true;
    // The page can be destroyed while the dialog is open, and the coroutine would then resume with
    // a dangling this. The guarded pointer turns null in that case, so it is tested before any
    // member is touched.
    const QPointer<AccountDeletionScreen> self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"تأكيد إرسال طلب المراجعة"_s, u"Confirm Deletion Review Request"_s),
        trText(u"الطلب ده بيتبعت للمراجعة عشان نقفل الحساب ونحذفه. مش هيمسح شحنات الشركة أو الحسابات الجارية على طول.\n\nفريق المراجعة هيكلمك ويتأكد إن الشحنات والحسابات خلصت قبل أي حذف نهائي."_s,
               u"This action submits an administrative review request to close and delete your account. Active company shipments and open financial settlements are never wiped immediately.\n\nOur compliance team will verify that all operational and COD obligations are settled before executing permanent deletion."_s),
        materialIcon(u"delete_forever"_s, [] { return AppPalette::red500; }),
        trText(u"تأكيد إرسال الطلب"_s, u"Confirm Request"_s), {.destructive = true});
    if (!self) co_return;
    // Cleared for a refusal too, so the button works again. After a confirmation submitRequest
    // runs at once and sets submitting_ before it first waits, so no press can slip in between the
    // two flags.
    confirming_ = false;
    if (confirmed) co_await submitRequest();
}

QCoro::Task<> AccountDeletionScreen::submitRequest() {
    if (submitting_) co_return;
    submitting_ = true;
    emailInvalid_ = false;
    error_.clear();
    refreshState();
    const QPointer<AccountDeletionScreen> self(this);
    // The reason and the repository are held in locals of the coroutine, so an edit to the field
    // or a change of the provider during the request does not affect the one being sent.
    const QString reason = reason_->toPlainText().trimmed();
    const std::shared_ptr<AuthRepository> repository = read(authRepositoryProvider);
    try {
        // The sign-in state is read again, since the session may have ended while the question was
        // open.
        if (signedIn()) {
            co_await repository->requestMyAccountDeletion(reason);
        } else {
            const QString email = email_->text().trimmed();
            // Repeats the earlier check for a user who was signed in at the press and so skipped
            // it. With the session gone and the field empty, nothing is sent, and the form now
            // shows the e-mail field with its message.
            if (!isAcceptableDeletionEmail(email)) {
                emailInvalid_ = true;
            } else {
                co_await repository->requestAccountDeletionByEmail(email, reason);
            }
        }
        if (!self) co_return;
        // Stays false when the address was refused above, which leaves the form open. True swaps
        // the form for the submitted card, and the button goes with it.
        submitted_ = !emailInvalid_;
    } catch (...) {
        if (!self) co_return;
        error_ = friendlyErrorMessage(std::current_exception());
    }
    // Reached after success, a refused address and a reported failure alike, so the button stops
    // loading and can be pressed again if the form is still shown.
    submitting_ = false;
    refreshState();
}

}  // namespace tarvo
