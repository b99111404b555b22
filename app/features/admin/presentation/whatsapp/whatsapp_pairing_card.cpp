/*
 * Lets the user type a phone number, ask for a pairing code and read or copy the code that comes
 * back. The button and the Return key both lead to request, which hands the typed text to a
 * callback; the card itself sends nothing. The answer comes back through show, which sets the
 * button's loading look and fills or empties the region under the field. Resizing switches the
 * field and button between a row and a stack, and the layout's direction is the one record of
 * which is in force.
 */
#include "features/admin/presentation/whatsapp/whatsapp_pairing_card.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/fields/character_filter.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtGui/QResizeEvent>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The size is in points while the letter spacing is in pixels, added after each character whatever
// the font's size.
constexpr int codePointSize = 26;
constexpr qreal codeLetterSpacing = 4;

// The text can be selected with the mouse, so the code can also be taken by hand, without the copy
// button.
QLabel* codeText(const QString& code) {
    QLabel* text = plainLabel(code, u"whatsapp-pairing-code"_s);
    QFont font = text->font();
    font.setPointSize(codePointSize);
    font.setWeight(QFont::Black);
    font.setLetterSpacing(QFont::AbsoluteSpacing, codeLetterSpacing);
    text->setFont(font);
    text->setAlignment(Qt::AlignCenter);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return text;
}

}  // namespace

// The base class gets no child at first, because the content is built from members that do not
// exist until the base is constructed; setChild hands it over at the end.
WhatsAppPairingCard::WhatsAppPairingCard(std::function<void(const QString&)> onRequest,
                                         std::function<void(const QString&)> copyCode, QWidget* parent)
    : AppSectionCard(nullptr, parent),
      request_(std::move(onRequest)),
      copyCode_(std::move(copyCode)),
      phone_(withKey(new QLineEdit, u"whatsapp-pairing-phone"_s)),
      code_(new RebuiltRegion) {
    setObjectName(u"whatsapp-pairing-card"_s);
    phone_->addAction(materialIcon(u"phone"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    bindText(phone_, [] { return whatsAppPairingPhoneHint(); });
    // Digits, plus, space and hyphen are let through, so a number such as "+20 10-0" can be typed
    // with its separators. They are still in the text that request passes on.
    keepOnlyCharacters(phone_, u"0123456789+ -"_s, true);
    // Return does not go through the button, so its loading state cannot hold this path back;
    // requesting_ is checked here to stop a second request while one runs.
    connect(phone_, &QLineEdit::returnPressed, this, [this] {
        if (!requesting_) request();
    });
    button_ = withKey(new AppButton(QString(), [this] { request(); }, AppButtonVariant::primary),
                      u"whatsapp-pairing-request"_s);
    bindText(button_, u"طلع كود الربط"_s, u"Get pairing code"_s);
    button_->setIcon(materialIcon(u"password"_s, [] { return AppPalette::white; }));

    auto* fieldArea = new QWidget;
    fieldRow_ = new QBoxLayout(QBoxLayout::TopToBottom, fieldArea);
    fieldRow_->setContentsMargins(0, 0, 0, 0);
    fieldRow_->setSpacing(AppSpace::s12);
    // The stretch of 1 against the button's 0 gives the field the spare width when the two stand
    // side by side.
    fieldRow_->addWidget(
        FormField{.control = phone_, .label = bilingual(u"رقم الواتساب"_s, u"WhatsApp number"_s)}.layout().build(), 1);
    fieldRow_->addWidget(button_, 0, Qt::AlignTop);

    setChild(Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"pin"_s, 22)},
                        Flex{1, whatsAppTitle(u"whatsapp-pairing-title"_s, bilingual(u"ربط واتساب برقم الهاتف"_s,
                                                                                     u"Link WhatsApp by phone number"_s))}}
                        .spacing(AppSpace::s10),
                    whatsAppText(u"whatsapp-pairing-explanation"_s, [] { return AppType::secondary(); },
                                 bilingual(u"استخدمها لو مسح QR فتح شاشة جهاز مسجل خروج. اكتب الرقم دولي أو محلي بدون +."_s,
                                           u"Use this when scanning the QR opens a logged-out device screen. Enter the number in international or local form, without +."_s)),
                    fieldArea, code_}
                 .spacing(AppSpace::s12)
                 .build());
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
}

// Passes the text on unchanged, even when it is empty; checking and normalising the number is left
// to the callback.
void WhatsAppPairingCard::request() { request_(phone_->text()); }

// Read from the layout and not from the current width, so before the first resize event it answers
// false, the stacked start.
bool WhatsAppPairingCard::isSideBySide() const { return fieldRow_->direction() == QBoxLayout::LeftToRight; }

// The limit itself counts as wide: 620 pixels gives a row, 619 a stack. The row is touched only
// when the direction changes, so resizes that stay on one side of the limit do not disturb the
// layout.
void WhatsAppPairingCard::resizeEvent(QResizeEvent* event) {
    const bool wide = event->size().width() >= sideBySideFrom;
    const auto direction = wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (fieldRow_->direction() != direction) {
        fieldRow_->setDirection(direction);
        // Beside the field the button keeps its own width; under it, the field's.
        button_->setExpand(!wide);
        // In a row the button sits level with the top of the field's block; in a stack the
        // alignment is cleared so that the button fills its cell.
        fieldRow_->setAlignment(button_, wide ? Qt::AlignTop : Qt::Alignment());
    }
    AppSectionCard::resizeEvent(event);
}

// Called with the whole picture each time: leaving out the code removes one shown earlier. The two
// arguments are independent, so a code can stay visible while another is requested. The typed
// number is not touched.
void WhatsAppPairingCard::show(bool requesting, const std::optional<QString>& code) {
    requesting_ = requesting;
    button_->setLoading(requesting);
    // A missing code and one of blanks alone both count as no code. A code given as " AB12 " is
    // shown and copied as "AB12".
    const QString trimmed = code.value_or(QString()).trimmed();
    if (trimmed.isEmpty()) {
        code_->clear();
        return;
    }
    // The button captures the trimmed code by value, so it copies exactly the text displayed
    // beside it.
    auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return themeInForce().scheme.primary; }),
                                           QString(), [this, trimmed] { copyCode_(trimmed); }),
                         u"whatsapp-pairing-copy"_s);
    bindToolTip(copy, u"نسخ الكود"_s, u"Copy code"_s);
    code_->setContent(Column{whatsAppPrimaryBox(u"whatsapp-pairing-code-box"_s,
                                                Row{Flex{1, codeText(trimmed)}, Align{Qt::AlignVCenter, copy}}.build()),
                             whatsAppText(u"whatsapp-pairing-steps"_s, [] { return AppType::secondary(); },
                                          bilingual(u"من واتساب: الأجهزة المرتبطة ← ربط جهاز ← ربط برقم الهاتف، ثم اكتب الكود."_s,
                                                    u"In WhatsApp: Linked devices → Link a device → Link with phone number, then enter the code."_s))}
                          .spacing(AppSpace::s8)
                          .build());
}

}  // namespace tarvo
