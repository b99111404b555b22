/*
 * Draws a fixed set of instructions from texts written in the code, with no provider, no stored
 * setting and nothing to edit. The constructor passes each card's icon, title and lines to
 * setupCard, which makes one row per line through setupLine and stacks them under a heading and a
 * divider. Texts go through bindText as Arabic and English pairs, and the finished cards sit in
 * one page body.
 */
#include "features/admin/presentation/notifications/notification_setup_tab.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/text_selection_area.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "framework/view/layout_builder.h"

#include <vector>

namespace tarvo {

namespace {

// One width for the labels of all the cards, so that the values start at the same distance from
// the edge in each.
constexpr int setupLabelWidth = 210;

// One row's texts in both languages. The order of the fields matters, as the constructor fills
// them by position: label in Arabic, label in English, then the value in the same order.
struct SetupLine {
    QString labelAr, labelEn, valueAr, valueEn;
};

// The label keeps its fixed width and the value takes the rest of the row. Aligning the label to
// the top keeps it level with the first line of a value that wraps.
QWidget* setupLine(const SetupLine& line) {
    auto* label = bindText(new ThemedText(u"setup-line-label"_s, reportStrongStyle(13), 3), line.labelAr, line.labelEn);
    label->setFixedWidth(setupLabelWidth);
    auto* value = bindText(new ThemedText(u"setup-line-value"_s, reportSecondaryStyle(13), 6), line.valueAr,
                           line.valueEn);
    new TextSelectionArea(value);  // the value can be copied
    return Row{Align{Qt::AlignTop, label}, Space{AppSpace::s12}, Flex{1, value}}.build();
}

// Builds one card, with as many rows as there are lines, so a new instruction needs only another
// entry in the constructor's list.
QWidget* setupCard(const QString& icon, const QString& titleAr, const QString& titleEn,
                   const std::vector<SetupLine>& lines) {
    // The look is a function, not a value, so the colours are read whenever it is asked for
    // instead of being fixed when the card is made.
    auto* card = withKey(new FilledBox([] {
                             return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(),
                                                    AppRadius::rMedium};
                         }),
                         u"setup-card"_s);
    auto* mark = new TintedIconView(materialIcon(icon, [] { return AppPalette::blue600; }), 22,
                                    [] { return AppPalette::blue600; });
    auto* title = bindText(new ThemedText(u"setup-card-title"_s, reportStrongStyle(15), 2), titleAr, titleEn);
    // A filled box one pixel high serves as the dividing line, in the same colour as the card's
    // border.
    auto* divider = new FilledBox([] { return FilledBox::Look{AppColors::borderColor(), 0, 0}; });
    divider->setFixedHeight(1);
    // The heading row, a gap, the divider and another gap come first, then one item per line: the
    // first card's five lines make nine items in all. The vector is moved into the column below
    // and must not be used after that.
    std::vector<LayoutItem> items{Row{mark, Space{AppSpace::s10}, Flex{1, title}}.align(Qt::AlignVCenter),
                                  Space{AppSpace::s10}, divider, Space{AppSpace::s10}};
    for (const SetupLine& line : lines) items.push_back(setupLine(line));
    Column{std::move(items)}.spacing(AppSpace::s8).padding(AppSpace::s16).attachTo(card);
    return card;
}

}  // namespace

// Derives from View and not ConsumerView, as nothing here reads a provider. The cards are built
// once.
NotificationSetupTab::NotificationSetupTab(QWidget* parent) : View(parent) {
    setObjectName(u"notification-setup-tab"_s);
    // These lines describe settings and do not show their present values. The provider name is the
    // same in both languages because it is an identifier, not a word to translate.
    auto* qr = setupCard(
        u"qr_code"_s, u"المسار الأساسي عندك: QR / Baileys"_s, u"Your main route: QR / Baileys"_s,
        {{u"الاستخدام"_s, u"Use"_s,
          u"ربط رقم واتساب عادي من شاشة إعدادات واتساب وإرسال رسائل العملاء والجروبات من صندوق الإرسال"_s,
          u"Link an ordinary WhatsApp number from the WhatsApp settings page and send customer and group messages "
          u"from the outbox"_s},
         {u"مزود الإشعارات"_s, u"Notification provider"_s, u"baileys"_s, u"baileys"_s},
         {u"رابط خدمة QR"_s, u"QR service address"_s, u"رابط خدمة واتساب QR (Baileys)"_s,
          u"The WhatsApp QR service address (Baileys)"_s},
         {u"مفتاح الحماية"_s, u"Protection key"_s, u"اختياري لو الخدمة محمية بمفتاح"_s,
          u"Optional, when the service is protected by a key"_s},
         {u"مسار الإرسال"_s, u"Send path"_s, u"اختياري: مسار إرسال الرسائل الفردية"_s,
          u"Optional: the path for sending single messages"_s}});
    // The server part of the address is a placeholder in the reader's language; the path after it
    // is the same in both and has to stay so.
    auto* functions =
        setupCard(u"cloud"_s, u"دوال التشغيل الآلي"_s, u"Automation functions"_s,
                  {{u"إرسال صندوق الرسائل"_s, u"Send the outbox"_s,
                    u"<رابط الخادم>/functions/v1/send-notification-outbox"_s,
                    u"<server address>/functions/v1/send-notification-outbox"_s},
                   {u"توليد تنبيهات التشغيل"_s, u"Generate operational alerts"_s, u"تنبيهات التأخير والمواعيد"_s,
                    u"Delay and deadline alerts"_s}});
    auto* safety = setupCard(u"shield"_s, u"حماية قبل التشغيل"_s, u"Protection before going live"_s,
                             {{u"لوحة الحماية"_s, u"Protection panel"_s, u"تفعيل Leaked Password Protection"_s,
                               u"Turn on Leaked Password Protection"_s},
                              {u"اختبار التشغيل"_s, u"Trial run"_s,
                               u"أنشئ شحنة، غير الحالة، ابعت رسالة معلقة، وشغل إرسال الصندوق"_s,
                               u"Create a shipment, change its status, send a pending message and run the outbox "
                               u"sending"_s}});
    // The stretch at the end takes up spare height, so the cards stay together at the top of a
    // tall window.
    auto* body = withKey(new AppPageBody(Column{qr, Space{AppSpace::s12}, functions, Space{AppSpace::s12}, safety,
                                                Stretch{}}
                                             .build(),
                                         AppPageBody::fullWidth),
                         u"notification-setup-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{body}.attachTo(this);
}

}  // namespace tarvo
