/*
 * Builds the card of one partner key from top to bottom: icon, name, state chip and prefix, then a
 * divider, the scopes and the dates. The display state is worked out once from the key and the
 * given time, and it decides the chip, the icon colour, the revoke button and the look of the
 * expiry date. The card does not watch the clock, so a key that expires while shown changes only
 * when its card is built again.
 */
#include "features/admin/presentation/integrations/api_key_card.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/integrations/integration_card_parts.h"
#include "features/admin/presentation/integrations/integrations_texts.h"
#include "features/admin/presentation/integrations/partner_key_rules.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr qreal keyNameSize = 16;
constexpr qreal keyPrefixSize = 13;
constexpr int keyNameLines = 2;

// The chip's text and colour, kept together so that one switch decides both.
struct KeyStateLook {
    QString label;
    quint32 colour;
};

KeyStateLook keyStateLook(PartnerKeyDisplayState state) {
    switch (state) {
    case PartnerKeyDisplayState::revoked:
        return {trText(u"ملغي"_s, u"Revoked"_s), AppPalette::red500};
    case PartnerKeyDisplayState::expired:
        return {trText(u"منتهي"_s, u"Expired"_s), AppPalette::amber500};
    // Active shares the final return, so the function also has a result for a value outside the
    // enum.
    case PartnerKeyDisplayState::active:
        break;
    }
    return {trText(u"نشط"_s, u"Active"_s), AppPalette::emerald500};
}

// Makes one line of small text of the card. The caption style is the default; the expiry date
// passes its own to stand out once it has passed.
ThemedText* keyCaption(const QString& key, const QString& text, std::function<TextStyle()> style = [] {
    return AppType::caption();
}) {
    auto* line = new ThemedText(key, std::move(style), 2);
    line->setText(text);
    return line;
}

QWidget* keyRevokeButton(std::function<void()> onRevoke) {
    auto* button = withKey(new AppButton(trText(u"إلغاء المفتاح"_s, u"Revoke key"_s), std::move(onRevoke),
                                         AppButtonVariant::tertiary),
                           u"api-key-revoke"_s);
    // Starts from the normal tertiary look and replaces only its foreground with red, so the rest
    // still follows the shared button style.
    button->setLook([] {
        ButtonLook look = appButtonLook(AppButtonVariant::tertiary, true);
        look.foreground = AppPalette::red500;
        return look;
    });
    return button;
}

}  // namespace

QWidget* apiKeyCard(const PartnerApiKey& key, const QDateTime& now, std::function<void()> onRevoke) {
    // Compares against the caller's `now` instead of reading a clock, so cards built together can
    // be judged at the same moment.
    const PartnerKeyDisplayState state = partnerKeyDisplayState(key, now);
    const bool active = state == PartnerKeyDisplayState::active;
    const KeyStateLook look = keyStateLook(state);

    auto* name = new ThemedText(
        u"api-key-name"_s,
        [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontSize = keyNameSize;
            style.fontWeight = 800;
            return style;
        },
        keyNameLines);
    name->setText(key.name);
    auto* prefix = new ThemedText(u"api-key-prefix"_s, [] { return monospacedStyle(keyPrefixSize); });
    prefix->setText(keyPrefixText(key.keyPrefix));
    std::vector<LayoutItem> top{
        Align{Qt::AlignTop, tintedIconTile(u"vpn_key"_s,
                                           [active] { return active ? AppPalette::blue600 : AppColors::textSubOn(); })},
        Flex{1, Column{Row{Flex{1, name}, Align{Qt::AlignVCenter, colouredTag(u"api-key-state"_s, look.label, look.colour)}}
                           .spacing(AppSpace::s8),
                       prefix}
                    .spacing(AppSpace::s4)}};
    // The callback is handed on only here; for a revoked or expired key it is dropped with the
    // parameter and nothing on the card can call it.
    if (active) top.emplace_back(Align{Qt::AlignTop, keyRevokeButton(std::move(onRevoke))});

    std::vector<LayoutItem> scopes;
    // Every chip has the same object name, so a scope is told apart by its text. Without scopes
    // the title stands alone.
    for (const QString& code : key.scopes)
        scopes.emplace_back(colouredTag(u"api-key-scope"_s, scopeChipText(code), AppPalette::blue600));

    std::vector<LayoutItem> dates{
        keyCaption(u"api-key-created"_s, trText(u"تاريخ الإنشاء: "_s, u"Created: "_s) + integrationTimeText(key.createdAt)),
        keyCaption(u"api-key-last-used"_s,
                trText(u"آخر استخدام: "_s, u"Last used: "_s) +
                    (key.lastUsedAt ? integrationTimeText(*key.lastUsedAt)
                                    : trText(u"لسه ما اتستخدمش"_s, u"Not used yet"_s)))};
    // A key without an expiry date gets no line for it.
    if (key.expiresAt) {
        // Red follows the display state, not the date alone: a key shown as revoked keeps the
        // plain caption even if its expiry date has passed.
        const bool expired = state == PartnerKeyDisplayState::expired;
        dates.emplace_back(keyCaption(u"api-key-expires"_s,
                                   trText(u"تاريخ الانتهاء: "_s, u"Expires: "_s) + integrationTimeText(*key.expiresAt),
                                   [expired] {
                                       if (!expired) return AppType::caption();
                                       TextStyle style = AppType::caption().withColor(AppPalette::red500);
                                       style.fontWeight = 700;
                                       return style;
                                   }));
    }

    // The key's id goes into the object name, so cards in one list can be told apart even when two
    // keys share a name.
    auto* card = integrationCard(u"api-key-"_s + key.id, active);
    Column{Row{std::move(top)}.spacing(AppSpace::s12),
           new ThemeDivider,
           Row{Align{Qt::AlignVCenter, keyCaption(u"api-key-scopes-title"_s, trText(u"الصلاحيات:"_s, u"Permissions:"_s))},
               Flex{1, Wrap{std::move(scopes)}.spacing(AppSpace::s6)}}
               .spacing(AppSpace::s8),
           Column{std::move(dates)}.spacing(AppSpace::s4)}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(card);
    card->setAccessibleName(key.name);
    return card;
}

}  // namespace tarvo
