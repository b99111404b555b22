/*
 * Lists the partner keys and runs the two flows that change them, creating and revoking. The
 * provider's list arrives in the AsyncValueView, is stored in keys_ and is drawn by keyCards
 * through the rebuilt region. Both flows are coroutines started with launch, and each can outlive
 * the tab while a dialog is open. They therefore hold a QPointer to the tab and test it after a
 * dialog closes, before using any member.
 */
#include "features/admin/presentation/integrations/api_keys_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/app_timing_providers.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/admin/presentation/integrations/api_key_card.h"
#include "features/admin/presentation/integrations/create_api_key_dialog.h"
#include "features/admin/presentation/integrations/integration_tab_intro.h"
#include "features/admin/presentation/integrations/integrations_texts.h"
#include "features/admin/presentation/integrations/secret_created_dialog.h"
#include "features/admin/presentation/providers/partner_integration_controller.h"
#include "features/admin/presentation/providers/partner_integration_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>

namespace tarvo {

// cards_ is created before the constructor body because the AsyncValueView below takes it as the
// widget for a loaded list.
ApiKeysTab::ApiKeysTab(QWidget* parent) : ConsumerView(parent), cards_(withKey(new RebuiltRegion, u"api-keys-cards"_s)) {
    setObjectName(u"api-keys-tab"_s);
    auto* create = withKey(new AppButton(QString(), [this] { launch(openCreateKeyDialog(), "Creating an API key"); },
                                         AppButtonVariant::primary),
                           u"api-keys-create"_s);
    // The button is made with an empty text; bindText supplies the label in both languages.
    bindText(create, u"إنشاء مفتاح جديد"_s, u"Create a new key"_s);
    create->setIcon(materialIcon(u"add"_s, [] { return AppPalette::white; }));
    auto* intro = new IntegrationTabIntro(
        u"api-keys-intro"_s, bilingual(u"مفاتيح الربط"_s, u"Integration keys"_s),
        bilingual(u"بتخلي الأنظمة المربوطة تعمل الشحنات وتتابعها بأمان."_s,
                  u"Let connected systems create and follow shipments safely."_s),
        create);
    auto* keys = withKey(
        new AsyncValueView(
            partnerApiKeysProvider, cards_,
            {.show =
                 [this](const QList<PartnerApiKey>& keys) {
                     // The list is stored before the region is told to draw, because keyCards
                     // reads keys_ and not the argument. A later redraw, such as after a language
                     // switch, uses the same stored list.
                     keys_ = keys;
                     cards_->setDrawn([this] { return keyCards(); });
                 },
             .isEmpty = [](const QList<PartnerApiKey>& keys) { return keys.isEmpty(); },
             .empty = {.title = bilingual(u"لسه مفيش مفاتيح ربط"_s, u"No integration keys yet"_s),
                       .message = bilingual(u"اعمل أول مفتاح API عشان تربط نظامك بترفو."_s,
                                            u"Create your first API key to connect your system to Tarvo."_s),
                       .icon = materialIcon(u"key_off"_s, [] { return AppPalette::slate400; }),
                       .actionLabel = bilingual(u"إنشاء مفتاح جديد"_s, u"Create a new key"_s),
                       .action = [this] { launch(openCreateKeyDialog(), "Creating an API key"); }},
             .loading = bilingual(u"جاري تحميل المفاتيح"_s, u"Loading keys"_s),
             .errorPrefix = bilingual(u"مقدرناش نحمل المفاتيح: "_s, u"We could not load the keys: "_s)},
            nullptr, container()),
        u"api-keys-state"_s);
    body_ = withKey(new AppPageBody(Column{intro, Space{AppSpace::s20}, keys, Stretch{}}.build()), u"api-keys-body"_s);
    body_->setContentPadding(QMargins(AppSpace::s16, AppSpace::s20, AppSpace::s16, AppSpace::s20));
    Column{body_}.attachTo(this);
}

ApiKeysTab::~ApiKeysTab() {
    // What watches the list goes first, so the list is no longer watched and is read again next time.
    delete body_;
    // Left alone, the body would be deleted by the base class only after this destructor had
    // finished, too late for this release.
    container().release(partnerApiKeysProvider);
}

QWidget* ApiKeysTab::keyCards() {
    // The clock is read once per drawing, so one moment decides the state of every card in the
    // list.
    const QDateTime now = read(clockProvider)();
    std::vector<LayoutItem> cards;
    const QPointer<ApiKeysTab> self(this);
    for (const PartnerApiKey& key : keys_) {
        // The callback owns a copy of the key, so replacing keys_ after a reload leaves it valid.
        cards.emplace_back(apiKeyCard(key, now, [self, key] {
            if (self) launch(self->confirmRevokeKey(key), "Revoking an API key");
        }));
    }
    return Column{std::move(cards)}.spacing(AppSpace::s12).build();
}

QCoro::Task<> ApiKeysTab::openCreateKeyDialog() {
    const QPointer<ApiKeysTab> self(this);
    std::optional<PartnerCreatedApiKey> created = co_await showCreateApiKeyDialog(this);
    // An empty result means the create dialog closed without a new key, so there is no secret to
    // show.
    if (!self || !created) co_return;
    // The created key is moved into the next dialog, so this coroutine does not keep a second copy
    // of the secret.
    co_await showSecretCreatedDialog(this, std::move(*created));
}

// The key is taken by value on purpose: the copy lives in the coroutine's frame, while a reference
// could dangle if the list were replaced during the question.
QCoro::Task<> ApiKeysTab::confirmRevokeKey(PartnerApiKey key) {
    const QPointer<ApiKeysTab> self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"تأكيد إلغاء المفتاح"_s, u"Confirm key revocation"_s), revokeKeyQuestion(key.name),
        materialIcon(u"block"_s, [] { return AppPalette::red500; }), trText(u"ألغي المفتاح"_s, u"Revoke the key"_s),
        {.destructive = true});
    if (!self || !confirmed) co_return;
    // The controller is fetched only after the user has confirmed and the tab is known to exist,
    // since read is a member of the tab.
    PartnerIntegrationController& controller = read(partnerIntegrationControllerProvider.notifier());
    // The lambda may capture by reference because the frame holding `key` and `controller` stays
    // alive while this coroutine waits for runChange.
    co_await runChange(this,
                       {.success = bilingual(u"المفتاح اتلغى"_s, u"The key was revoked"_s),
                        .failurePrefix = bilingual(u"المفتاح ما اتلغاش: "_s, u"The key was not revoked: "_s)},
                       [&] { return controller.revokeApiKey(key.id); });
}

}  // namespace tarvo
