/*
 * Builds the QR section of the WhatsApp settings and swaps its lower part as payloads come in. The
 * constructor lays out a lasting header row, with the refresh button, above a region that gets its
 * content from show(). That content is either a spinner with a waiting text or the framed QR with
 * the linking steps. Creating the QR image view starts the reading of its payload, so show()
 * remembers the last payload and builds a new view just when it differs.
 */
#include "features/admin/presentation/whatsapp/whatsapp_qr_card.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_qr_views.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

#include <QtWidgets/QGraphicsDropShadowEffect>

namespace tarvo {

namespace {

constexpr int shadowBlur = 18;

// The shadow is an effect on the frame, and Qt draws such an effect from the widget together with
// its children. The frame takes ownership of it and can hold one effect at a time, so a second
// setGraphicsEffect() would delete this one.
QWidget* qrFrame(const QString& payload) {
    auto* frame = withKey(new FilledBox([] {
                              return FilledBox::Look{.fill = AppPalette::white, .border = AppPalette::slate200,
                                                     .radius = AppRadius::rLarge};
                          }),
                          u"whatsapp-qr-frame"_s);
    auto* shadow = new QGraphicsDropShadowEffect(frame);
    shadow->setBlurRadius(shadowBlur);
    shadow->setOffset(0, 4);
    // Alpha 40 of 255 is black at about 16 %.
    shadow->setColor(QColor(0, 0, 0, 40));
    frame->setGraphicsEffect(shadow);
    Column{new WhatsAppQrImage(payload)}.attachTo(frame);
    return frame;
}

QWidget* stepsBox() {
    // The colour is looked up inside the lambda and not when the box is built, so running the
    // style again gives the colour of that moment.
    const auto step = [](const QString& key, const QString& ar, const QString& en) {
        return whatsAppText(key, [] { return AppType::body().withColor(AppColors::textOn()); }, bilingual(ar, en), 3);
    };
    // Step 3 quotes the badge text of whatsAppStatusBadgeLabel() for a connected session in both
    // languages, so the two must be changed together. The arrows differ on purpose: the Arabic
    // line reads from right to left, so its menu path points left.
    return whatsAppPrimaryBox(
        u"whatsapp-qr-steps"_s,
        Column{whatsAppTitle(u"whatsapp-qr-steps-title"_s,
                             bilingual(u"على موبايل رقم الشركة:"_s, u"On the company number's phone:"_s)),
               step(u"whatsapp-qr-step-1"_s,
                    u"1. افتح واتساب ← النقط التلاتة فوق (أو \"الإعدادات\" في الآيفون) ← \"الأجهزة المرتبطة\"."_s,
                    u"1. Open WhatsApp → the three dots at the top (or \"Settings\" on iPhone) → \"Linked devices\"."_s),
               step(u"whatsapp-qr-step-2"_s, u"2. اضغط \"ربط جهاز\" ووجه الكاميرا على الكود ده."_s,
                    u"2. Tap \"Link a device\" and point the camera at this code."_s),
               step(u"whatsapp-qr-step-3"_s, u"3. سيب الصفحة دي مفتوحة لحد ما يظهر \"متصل\"، وده بياخد ثواني."_s,
                    u"3. Keep this page open until \"Connected\" shows; it takes seconds."_s)}
            .spacing(AppSpace::s6)
            .build());
}

}  // namespace

// body_ is created once and stays in the column; later updates replace its content and leave the
// title and the refresh button alone. The refresh action is handed in by the owner, so the card
// itself knows nothing of the session.
WhatsAppQrCard::WhatsAppQrCard(std::function<void()> refresh, QWidget* parent)
    : AppSectionCard(nullptr, parent), body_(new RebuiltRegion) {
    setObjectName(u"whatsapp-qr-card"_s);
    auto* refreshButton =
        withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return themeInForce().scheme.primary; }), QString(),
                                  std::move(refresh)),
                u"whatsapp-qr-refresh"_s);
    bindToolTip(refreshButton, u"تحديث QR"_s, u"Refresh QR"_s);
    setChild(Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"qr_code_2"_s, 22)},
                        Flex{1, whatsAppTitle(u"whatsapp-qr-title"_s, bilingual(u"امسح QR Code لربط واتساب"_s,
                                                                               u"Scan the QR code to link WhatsApp"_s))},
                        Align{Qt::AlignVCenter, refreshButton}}
                        .spacing(AppSpace::s10),
                    body_}
                 .spacing(AppSpace::s12)
                 .build());
    setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
}

void WhatsAppQrCard::show(const std::optional<QString>& payload) {
    // No value, an empty text and a text of blanks all become the empty string here and lead to
    // the spinner.
    const QString trimmed = payload.value_or(QString()).trimmed();
    // shown_ is needed for the first call: shownPayload_ starts empty, so a first call without a
    // payload would otherwise count as unchanged and leave the region without its spinner.
    if (shown_ && trimmed == shownPayload_) return;  // the same payload keeps its view
    shown_ = true;
    shownPayload_ = trimmed;
    if (trimmed.isEmpty()) {
        body_->setContent(Column{Align{Qt::AlignHCenter, whatsAppSpinner(28)},
                                 Align{Qt::AlignHCenter, whatsAppText(u"whatsapp-qr-generating"_s,
                                                                      [] { return AppType::secondary(); },
                                                                      bilingual(u"جاري توليد QR Code..."_s, u"Generating the QR code..."_s), 2)}}
                              .spacing(AppSpace::s10)
                              .padding(AppSpace::s16)
                              .build());
        return;
    }
    // Nothing here counts the 60 seconds named in the text; the QR changes when show() is given
    // another payload. The last line says "above" because the refresh button sits in the header
    // row, so moving the button means rewording it.
    body_->setContent(
        Column{Align{Qt::AlignHCenter, qrFrame(trimmed)},
               Align{Qt::AlignHCenter, whatsAppText(u"whatsapp-qr-renews"_s, [] { return AppType::secondary(); },
                                                    bilingual(u"الـ QR يتجدد كل 60 ثانية"_s, u"The QR code renews every 60 seconds"_s), 2)},
               stepsBox(),
               whatsAppText(u"whatsapp-qr-stuck"_s, [] { return AppType::secondary(); },
                            bilingual(u"لو الكود وقف أو خلص وقته، اضغط زرار التحديث فوق."_s,
                                      u"If the code stops working or expires, press the refresh button above."_s),
                            3)}
            .spacing(AppSpace::s12)
            .build());
}

}  // namespace tarvo
