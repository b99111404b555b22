/*
 * Shows the secret of a freshly created key in a dialog and waits until the user confirms having
 * saved it. The function builds a warning, the secret in a selectable label with a copy button
 * beside it, and a single confirm button, then hands them to the dialog and suspends. The texts
 * are resolved once while the dialog is built, so they keep the language in force at that moment.
 */
#include "features/admin/presentation/integrations/secret_created_dialog.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/admin/presentation/integrations/integration_card_parts.h"
#include "features/admin/presentation/widgets/report_box.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

constexpr qreal secretNoticeTint = 0.1;
constexpr qreal secretTextSize = 14;

}  // namespace

// The key is taken by value because this is a coroutine: the copy lives in its frame for the whole
// wait, whatever the caller does with its own.
QCoro::Task<> showSecretCreatedDialog(QWidget* context, PartnerCreatedApiKey key) {
    auto* warning = new TintedNotice(u"api-secret-warning"_s, u"api-secret-warning-text"_s, AppGlyph::warningTriangle,
                                     [] { return TintedNotice::tinted(AppPalette::amber500, secretNoticeTint); });
    warning->setText(trText(u"خد بالك: المفتاح ده هيظهر لك دلوقتي بس، ومش هنحتفظ بيه مكتوب عندنا. انسخه واحفظه في مكان آمن."_s,
                            u"Careful: this key is shown to you only now, and we do not keep it written down. Copy it "
                            u"and keep it somewhere safe."_s));
    auto* caption = new ThemedText(u"api-secret-caption"_s, [] { return AppType::cardTitle(); });
    caption->setText(trText(u"المفتاح السري:"_s, u"The secret key:"_s));
    QLabel* secret = plainLabel(key.secret, u"api-secret-value"_s);
    // Selecting by mouse gives a second way to take the secret besides the copy button.
    secret->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Forced left to right so that the secret keeps its reading order on an Arabic page too.
    secret->setLayoutDirection(Qt::LeftToRight);
    secret->setWordWrap(true);
    secret->setFont(monospacedStyle(secretTextSize, std::nullopt, true).toFont());
    auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppPalette::blue600; }),
                                           trText(u"نسخ المفتاح"_s, u"Copy the key"_s), {}, 20, AppPalette::blue600),
                         u"api-secret-copy"_s);
    // The handler holds its own copy of the secret, so copying does not depend on the label's
    // text, which the user sees wrapped.
    copy->setOnPressed([copy, text = key.secret] {
        QGuiApplication::clipboard()->setText(text);
        copy->setIcon(materialIcon(u"check"_s, [] { return AppPalette::emerald500; }));
        // The button was built with its own blue icon colour, so that colour is changed along with
        // the icon.
        copy->setIconColour([] { return AppPalette::emerald500; });
        copy->setToolTip(trText(u"تم النسخ!"_s, u"Copied!"_s));
    });
    auto* box = reportBox(u"api-secret-box"_s);
    // The secret takes the free width and wraps inside it, while the copy button keeps its size
    // and stays centred.
    Row{Flex{1, secret}, Align{Qt::AlignVCenter, copy}}.spacing(AppSpace::s8).padding(AppSpace::s12).attachTo(box);
    auto* content = Column{warning, caption, box}.spacing(AppSpace::s12).build();

    auto* saved = withKey(new AppButton(trText(u"حفظت المفتاح"_s, u"I saved the key"_s), {}, AppButtonVariant::primary),
                          u"api-secret-done"_s);
    // The button passes itself so that the dialog holding it can be found; no result is handed
    // back, as the caller waits just for the closing.
    saved->setOnPressed([saved] { AppDialog::dismissHolding(saved); });
    AppDialogParts parts;
    parts.title = trText(u"المفتاح السري اتعمل"_s, u"The secret key was created"_s);
    parts.content = content;
    parts.actions = {saved};
    parts.size = AppDialogSize::md;
    parts.headerIcon = materialIcon(u"vpn_key"_s, [] { return AppPalette::emerald500; });
    parts.headerColor = AppPalette::emerald500;
    // The close button and the outside press are both turned off, so that the secret is not lost
    // to a stray click before it is saved. Turning either back on would open a way past the
    // confirm button.
    parts.closeButton = false;
    parts.barrierDismissible = false;
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
