/*
 * Shows the staff's notes on the courier's shipments, and a guide to common delivery problems.
 * setShipments filters the shipments into alerts_, the model behind the lazy list, and switches
 * between the list and an empty notice; each AlertRow is filled from that model by index.
 * courierPriorityAlert uses the same test for a note but returns a single line of text. The guide
 * is independent of the shipments: a dialog built from a fixed table.
 */
#include "features/courier/presentation/day/courier_alerts.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_notices.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

namespace {

struct GuideEntry {
    QString icon;
    QString titleAr, titleEn, bodyAr, bodyEn;
};

const QList<GuideEntry>& guideEntries() {
    // Built on the first call and shared from then on. It holds both languages because a text
    // already chosen by trText would stay in the language of that first call.
    static const QList<GuideEntry> entries{
        {u"phone_missed"_s, u"العميل لا يرد على الاتصال"_s, u"Consignee Not Answering"_s,
         u"ابعتله واتساب يأكد إنه موجود، وبعدها دوس (ماتسلمتش) واختار: العميل لا يرد. الشحنة هتطلع تاني لوحدها."_s,
         u"Send a WhatsApp availability check, then tap \"Not delivered\" and pick \"No Answer\". It goes out again by itself."_s},
        {u"wrong_location"_s, u"العنوان غير واضح أو ناقص"_s, u"Incomplete or Unclear Address"_s,
         u"ابعت للعميل رسالة واتساب يبعتلك فيها موقعه. لو موصلتلوش، سجل السبب: العنوان مش واضح."_s,
         u"Request a location pin via the WhatsApp template. If unreachable, record the reason as \"Incomplete or unclear delivery address\"."_s},
        {u"event_repeat"_s, u"طلب تأجيل موعد الاستلام"_s, u"Consignee Requested Rescheduling"_s,
         u"دوس (ماتسلمتش) واختار: العميل طلب التأجيل، واختار اليوم اللي العميل عايزه عشان يظهر للأوبريشن."_s,
         u"Tap \"Not delivered\", pick \"Requested Postponement\" and choose the day the customer asked for."_s},
        {u"inventory_2"_s, u"طلب معاينة أو فتح الشحنة"_s, u"Package Inspection Request"_s,
         u"بص على البوليصة: مكتوب فيها مسموح بفتح الشحنة ولا لأ. لو مش مسموح والعميل رفض يستلم، اكتب السبب بالظبط."_s,
         u"Check the package-inspection badge on the shipment card. Do not allow unauthorized opening; log refusal accurately if declined."_s},
        {u"money_off"_s, u"مبلغ التحصيل مش ظاهر دلوقتي"_s, u"COD Payment Not Ready"_s,
         u"دوس (ماتسلمتش) واختار: المبلغ غير جاهز، واكتب في الملاحظات الميعاد اللي اتفقتوا عليه."_s,
         u"Tap \"Not delivered\", pick \"COD Amount Not Ready\" and note the agreed time."_s},
        {u"support_agent"_s, u"التواصل مع فريق العمليات والدعم"_s, u"Contact Dispatch & Operations Support"_s,
         u"تواصل مع مسؤول التشغيل وأضف ملاحظة موثقة على البوليصة لحفظ سجل المحاولة بدقة في النظام."_s,
         u"Reach out to your operations supervisor and document a clear note on the waybill so your attempt is recorded in the audit trail."_s},
    };
    return entries;
}

// The corner radius of 20 is half the fixed side of 40, which makes the box a circle; the two must
// change together.
QWidget* roundIcon(const QString& icon) {
    auto* circle = new FilledBox([] { return FilledBox::Look{AppColors::borderColor(), 0, 20}; });
    circle->setFixedSize(40, 40);
    Center{courierIcon(icon, 20, [] { return AppColors::textOn(); })}.attachTo(circle);
    return circle;
}

QWidget* guideRow(const GuideEntry& entry) {
    auto* title = courierText(u"courier-guide-title"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 700};
    }, 2);
    // The language is picked once, when the row is built. The dialog builds its rows anew at each
    // opening, so the next opening follows a change of language.
    title->setText(trText(entry.titleAr, entry.titleEn));
    auto* body = courierText(u"courier-guide-body"_s,
                             [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 6);
    body->setText(trText(entry.bodyAr, entry.bodyEn));
    // The icon keeps its fixed size at the top, and the flexed column takes the width that is
    // left.
    return withKey(Row{Align{Qt::AlignTop, roundIcon(entry.icon)}, Flex{1, Column{title, body}.spacing(AppSpace::s4)}}
                       .spacing(AppSpace::s12)
                       .build(),
                   u"courier-guide-entry"_s);
}

// One alert: the shipment's tracking number and the staff's notes as stored.
class AlertRow : public FilledBox {
public:
    // Creates the widgets without any content. setShipment fills them in, so one row can show
    // different shipments one after the other.
    AlertRow()
        : FilledBox([] {
              return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rMedium};
          }) {
        setObjectName(u"courier-alert-row"_s);
        // No controls of its own: the row itself takes the focus, so the keyboard and screen readers reach it.
        setFocusPolicy(Qt::StrongFocus);
        title_ = courierText(u"courier-alert-tracking"_s, [] {
            return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 700};
        });
        notes_ = courierText(
            u"courier-alert-notes"_s,
            [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 6);
        // The same circle as in roundIcon, but tinted with the icon's own colour at 12 percent
        // opacity.
        auto* bell = new FilledBox([] {
            return FilledBox::Look{color_space::withOpacity(AppPalette::sky500, 0.12), 0, 20};
        });
        bell->setFixedSize(40, 40);
        Center{courierIcon(u"notifications"_s, 20, [] { return AppPalette::sky500; })}.attachTo(bell);
        Row{Align{Qt::AlignTop, bell}, Flex{1, Column{title_, notes_}.spacing(AppSpace::s4)}}
            .spacing(AppSpace::s12)
            .padding(AppSpace::s12)
            .attachTo(this);
    }

    // Sets every text at each call, empty notes included, so nothing of the shipment shown before
    // stays behind.
    void setShipment(const Shipment& shipment) {
        title_->setText(shipment.trackingNumber);
        // The notes go in untrimmed, unlike in courierPriorityAlert; trimming in
        // courierAlertShipments only decides whether a shipment gets a row.
        notes_->setText(shipment.adminNotes.value_or(QString()));
        // The focus lands on the row and not on its labels, so the row itself must carry the text
        // for a screen reader.
        setAccessibleName(shipment.trackingNumber);
        setAccessibleDescription(notes_->text());
    }

private:
    ThemedText* title_;
    ThemedText* notes_;
};

}  // namespace

// Keeps the order given. Missing notes and notes made only of blanks both trim to an empty text,
// and their shipments are left out.
QList<Shipment> courierAlertShipments(const QList<Shipment>& shipments) {
    QList<Shipment> alerts;
    for (const Shipment& shipment : shipments)
        if (!shipment.adminNotes.value_or(QString()).trimmed().isEmpty()) alerts.append(shipment);
    return alerts;
}

// Stops at the first shipment with a note, so the order of the list decides which alert is shown:
// with notes on the second and fourth, only the second's appears, after its tracking number.
// Without notes it returns a fixed sentence, so the caller has a text to show either way.
QString courierPriorityAlert(const QList<Shipment>& shipments) {
    for (const Shipment& shipment : shipments) {
        const QString notes = shipment.adminNotes.value_or(QString()).trimmed();
        if (!notes.isEmpty()) return shipment.trackingNumber + u": "_s + notes;
    }
    return trText(u"مفيش تنبيهات مهمة من الإدارة دلوقتي"_s, u"No priority dispatch alerts at this time"_s);
}

CourierAlertsPanel::CourierAlertsPanel(std::function<void()> onOpenGuide, QWidget* parent) : View(parent) {
    setObjectName(u"courier-alerts-panel"_s);
    auto* guide = courierOutlinedButton(u"courier-alerts-guide"_s,
                                        bilingual(u"دليل إجراءات التسليم"_s, u"Delivery Operations Guide"_s),
                                        u"support_agent"_s, std::nullopt, 48, 14, std::move(onOpenGuide));
    empty_ = courierEmptyNotice(u"courier-alerts-empty"_s, u"notifications_none"_s, u"مفيش تنبيهات من الإدارة"_s,
                                u"No Dispatch Alerts"_s,
                                u"تظهر هنا أي ملاحظات أو تعليمات خاصة واردة من فريق العمليات على الشحنات النشطة."_s,
                                u"Operational instructions and admin notes on your active shipments appear here."_s);
    list_ = withKey(new LazyList, u"courier-alert-rows"_s);
    list_->setSpacing(AppSpace::s12);
    // The list is given the address of the member, so updates replace the items of this one model
    // and never the model itself.
    list_->setModel(&alerts_);
    // The first function creates a blank row, the second fills it for an index. The second reads
    // alerts_ when it is called, so a row gets the items set last.
    list_->setRows<AlertRow>([] { return new AlertRow; },
                             [this](AlertRow& row, int index) { row.setShipment(alerts_.at(index)); });
    // The notice and the list share one column, and setShipments shows one of them at a time.
    auto* body =
        new AppPageBody(Column{guide, empty_, list_, Stretch{}}.spacing(AppSpace::s12).build(), AppPageBody::fullWidth);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    Column{Flex{1, body}}.attachTo(this);
    // Starts the panel with the notice visible and the list hidden. This call must stay last,
    // since it uses empty_, list_ and alerts_.
    setShipments({});
}

void CourierAlertsPanel::setShipments(const QList<Shipment>& shipments) {
    const QList<Shipment> alerts = courierAlertShipments(shipments);
    // Alerts equal to the current ones are not set again, so a refresh without changes leaves the
    // model alone. An empty list is set in any case, even over an empty model.
    if (alerts != alerts_.items() || alerts.isEmpty()) alerts_.setItems(alerts);
    empty_->setVisible(alerts.isEmpty());
    list_->setVisible(!alerts.isEmpty());
}

// Builds the whole content first, then hands the dialog to launch. It is no coroutine itself and
// gives its caller no result.
void showCourierAssistant(QWidget* context) {
    auto* title = courierText(u"courier-guide-heading"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 900};
    });
    title->setText(trText(u"دليل إجراءات المندوب"_s, u"Courier Operations Guide"_s));
    // The heading is the first item of the same column, so the entries follow it in the table's
    // order.
    std::vector<LayoutItem> rows{title};
    for (const GuideEntry& entry : guideEntries()) rows.emplace_back(guideRow(entry));
    auto* content = withKey(Column{std::move(rows)}.spacing(AppSpace::s16).build(), u"courier-guide"_s);
    AppDialogParts parts;
    parts.content = content;
    parts.size = AppDialogSize::md;
    // The context and the parts are passed as parameters and not captured. Captures live in the
    // lambda object, which is gone after this statement, while parameters are kept in the
    // coroutine's frame for as long as the dialog is awaited.
    launch([](QWidget* context, AppDialogParts parts) -> QCoro::Task<> {
        co_await AppDialog::run(context, std::move(parts));
    }(context, std::move(parts)), "Showing the courier's guide");
}

}  // namespace tarvo
