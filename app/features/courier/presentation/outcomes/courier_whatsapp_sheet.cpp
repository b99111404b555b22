/*
 * Lays out one tappable card per text from courierWhatsAppMessages and runs them as a dialog. A
 * tap closes the dialog with that card's text, which becomes the coroutine's answer.
 */
#include "features/courier/presentation/outcomes/courier_whatsapp_sheet.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "features/courier/presentation/outcomes/courier_whatsapp_texts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// Shipment is taken by value because a reference parameter could dangle while the coroutine is
// suspended on the dialog.
QCoro::Task<std::optional<QString>> showCourierWhatsAppTemplateSheet(QWidget* context, Shipment shipment) {
    auto* content = new QWidget;
    std::vector<LayoutItem> cards;
    const QStringList messages = courierWhatsAppMessages(shipment);
    for (qsizetype i = 0; i < messages.size(); ++i) {
        // The colour comes from a function, not a fixed value; the last argument is the 3 that
        // courierText receives.
        auto* text = courierText(u"courier-whatsapp-template-text"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 14}; }, 3);
        text->setText(messages[i]);
        QWidget* card = courierTintedBox(
            Row{courierIcon(u"chat"_s, 22, [] { return themeInForce().scheme.primary; }), Flex{1, text}}
                .spacing(AppSpace::s10)
                .build(),
            AppColors::borderColor(), 0.0, 1.0, AppRadius::rMedium, QMargins(12, 12, 12, 12));
        // Names count from 1, so the message at index 0 gets courier-whatsapp-template-1;
        // reordering the messages moves the names to other texts.
        card->setObjectName(u"courier-whatsapp-template-%1"_s.arg(i + 1));
        // The text is captured by value, as the tap comes long after the loop variable is gone.
        // The QString type must match the run<QString> below.
        tapToOpen(card, [card, message = messages[i]] { AppDialog::closeWith(card, message); });
        cards.emplace_back(card);
    }
    Column{std::move(cards)}.spacing(AppSpace::s8).attachTo(content);
    AppDialogParts parts;
    parts.title = trText(u"اختر رسالة واتساب جاهزة"_s, u"Select a WhatsApp Message Template"_s);
    parts.content = content;
    co_return co_await AppDialog::run<QString>(context, std::move(parts));
}

}  // namespace tarvo
