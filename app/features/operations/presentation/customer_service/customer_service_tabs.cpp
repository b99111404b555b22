/*
 * Shows tickets, logged contacts and customer requests as three tabs of cards over lists of JSON
 * rows. Each tab hands csListView a provider, its texts and a build function; csListView covers
 * the empty and error views and calls the build function for the rows. The rows stay plain JSON,
 * and the cards take their fields through csRowText, csField and the text helpers. Buttons on
 * ticket and request cards launch a coroutine that sends the new status to
 * AdvancedOperationsController inside runChange, with the pressed button as the busy one. The log
 * has no such buttons and only displays.
 */
#include "features/operations/presentation/customer_service/customer_service_tabs.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/status/app_kpi_strip.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/operations/presentation/customer_service/customer_service_texts.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

// A 20 icon centred in a badge of 40 leaves 10 free on each side.
constexpr int csBadgeSide = 40;
constexpr int csBadgeIconSize = 20;
constexpr int csLineIconSize = 20;
// An opacity between 0 and 1: the badge's circle is blue at 8 percent.
constexpr qreal csBadgeTint = 0.08;

// What sets one list tab apart from another besides its provider and its cards. The key becomes
// the object name of the built list.
struct CsListTab {
    const char* key;
    TextSource errorPrefix;
    TextSource emptyMessage;
};

// A list tab over `provider`: the shared views, and `build`'s cards once there are rows.
QWidget* csListView(const FutureProvider<QList<Json>>& provider, const CsListTab& tab,
                    std::function<QWidget*(const QList<Json>&)> build, ProviderContainer& container) {
    // The same region is given to the async view as its content and to `show`, which fills it when
    // rows arrive.
    auto* list = new RebuiltRegion;
    return new AsyncValueView(
        provider, list,
        {.show =
             [list, build, key = QString::fromLatin1(tab.key)](const QList<Json>& rows) {
                 // Everything is captured by value, because the drawing function outlives this
                 // call and its references. The key goes on whatever widget `build` returns, so
                 // the build functions need not name their root.
                 list->setDrawn([build, key, rows] { return withKey(build(rows), key); });
             },
         .isEmpty = [](const QList<Json>& rows) { return rows.isEmpty(); },
         .empty = {.title = tab.emptyMessage,
                   .icon = materialIcon(u"support_agent"_s, [] { return AppColors::textSubOn(); })},
         .errorPrefix = tab.errorPrefix},
        nullptr, container);
}

// The style comes as a function, not a value, so the label can ask for it again. One line is the
// default; the ticket description is the caller that asks for two.
ThemedText* csLine(const QString& text, const QString& key, std::function<TextStyle()> style, int lines = 1) {
    auto* label = new ThemedText(key, std::move(style), lines);
    label->setText(text);
    return label;
}

TextStyle csBold() {
    TextStyle style = AppType::cardTitle();
    style.fontWeight = 700;
    return style;
}

TextStyle csMuted() { return AppType::secondary(); }

QWidget* csChip(const CsColouredLabel& label, const QString& key) {
    auto* chip = withKey(new AppStatusChip(label.text), key);
    chip->setColor(label.colour);
    chip->setDense(true);
    return chip;
}

// The common frame of ticket and request cards. The log's cards repeat the same padding
// themselves, because their root is a Row and this takes a Column.
QWidget* csCard(const QString& key, Column content) {
    auto* card = withKey(new CardFrame, key);
    content.padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12)).attachTo(card);
    return card;
}

// Returns null when the field is missing. A field that is present but holds JSON null gives a
// valid pointer, so a caller that cares has to test is_null too. The pointer leads into the row
// and must not be kept longer than the row.
const Json* csField(const Json& row, const char* name) {
    const auto found = row.find(name);
    return found == row.end() ? nullptr : &*found;
}

// The cards from the top, whatever height the tab gives them.
QWidget* csCards(std::vector<LayoutItem> cards) {
    cards.emplace_back(Stretch{});
    return Column{std::move(cards)}.spacing(AppSpace::s8).build();
}

// The button is made without a handler because the handler needs the button itself, to show it as
// busy; the caller sets it with setOnPressed once it has the pointer.
AppButton* csAction(const QString& text, const QString& icon, AppButtonVariant variant, const QString& key) {
    auto* button = withKey(new AppButton(text, {}, variant), key);
    // White stands out on the primary fill; the other variants get a blue icon.
    const quint32 iconColour = variant == AppButtonVariant::primary ? AppPalette::white : AppPalette::blue600;
    button->setIcon(materialIcon(icon, [iconColour] { return iconColour; }));
    button->setCompact(true);
    return button;
}

// The match is exact and case-sensitive. An empty or unlisted channel, or "Call" with a capital,
// falls through to the notes icon.
QString interactionIconName(const QString& channel) {
    if (channel == u"call"_s) return u"phone"_s;
    if (channel == u"whatsapp"_s) return u"chat"_s;
    if (channel == u"sms"_s) return u"sms"_s;
    if (channel == u"email"_s) return u"email"_s;
    return u"notes"_s;
}

QWidget* interactionBadge(const QString& channel) {
    // Made once and copied into the paint function, which runs on later repaints when `channel` is
    // no longer available.
    const QIcon icon = materialIcon(interactionIconName(channel), [] { return AppPalette::blue600; });
    return new PaintedArea(
        [icon](QPainter& p, const QRectF& box) {
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(color_space::withOpacity(AppPalette::blue600, csBadgeTint)));
            p.drawEllipse(box);
            const QSizeF side(csBadgeIconSize, csBadgeIconSize);
            // The top left corner is the centre less half the icon: in a 40 by 40 box the centre
            // is (20, 20), so the icon starts at (10, 10). QIcon paints into whole pixels, hence
            // toRect.
            icon.paint(&p, QRectF(box.center() - QPointF(side.width() / 2, side.height() / 2), side).toRect());
        },
        QSize(csBadgeSide, csBadgeSide));
}

// No line is left out for an empty field, so every card in the log has the same four lines and a
// date.
QWidget* interactionCard(const Json& row, int index) {
    const QString key = u"cs-interaction-"_s + QString::number(index);
    auto* card = withKey(new CardFrame, key);
    // The subtitle's three lines: the summary, what it was about, who it was with.
    Row{Align{Qt::AlignTop, interactionBadge(csRowText(row, "channel"))},
        Flex{1, Column{csLine(interactionTitle(row), key + u"-title"_s, [] { return AppType::label(); }),
                       csLine(csOrDash(csRowText(row, "summary")), key + u"-summary"_s, csMuted),
                       csLine(interactionLinksLine(row), key + u"-links"_s, csMuted),
                       csLine(interactionContactLine(row), key + u"-contact"_s, csMuted)}
                    .spacing(AppSpace::s4)},
        Align{Qt::AlignTop, csLine(csDateText(csField(row, "created_at")), key + u"-date"_s,
                                   [] { return AppType::caption().withColor(AppColors::textSubOn()); })}}
        .spacing(AppSpace::s12)
        .padding(QMargins(AppSpace::s16, AppSpace::s12, AppSpace::s16, AppSpace::s12))
        .attachTo(card);
    return card;
}

}  // namespace

// now_ is stored before the list view is made, because the build function reads the clock through
// `this` whenever tickets are drawn.
SupportTicketsTab::SupportTicketsTab(Clock now, QWidget* parent) : ConsumerView(parent), now_(std::move(now)) {
    setObjectName(u"cs-tickets-tab"_s);
    Column{csListView(
               supportTicketsProvider,
               {"cs-tickets", bilingual(u"التذاكر ماتحملتش: "_s, u"The tickets did not load: "_s),
                bilingual(u"مفيش تذاكر خدمة عملاء"_s, u"No customer service tickets"_s)},
               [this](const QList<Json>& tickets) { return ticketsView(tickets); }, container())}
        .attachTo(this);
}

QWidget* SupportTicketsTab::ticketsView(const QList<Json>& tickets) {
    // One reading of the clock serves the whole count, so all tickets are measured against the
    // same moment.
    const QDateTime now = now_();
    int overdue = 0;
    int urgent = 0;
    for (const Json& ticket : tickets) {
        // The two counts are independent, and a ticket that is both late and urgent is in both.
        // Five tickets with two late and two urgent, one of them the same, show 5, 2 and 2, so the
        // figures need not add up to the total.
        if (isTicketOverdue(ticket, now)) ++overdue;
        if (csRowText(ticket, "priority") == u"urgent"_s) ++urgent;
    }
    auto* kpis = withKey(
        new AppKpiStrip({{trText(u"إجمالي التذاكر"_s, u"Total tickets"_s),
                          QString::number(tickets.size()),
                          {},
                          AppPalette::blue600},
                         {trText(u"عدت ميعادها"_s, u"Overdue"_s), QString::number(overdue), {}, AppPalette::red500},
                         {trText(u"عاجل"_s, u"Urgent"_s), QString::number(urgent), {}, AppPalette::amber500}}),
        u"cs-tickets-kpis"_s);
    std::vector<LayoutItem> items{kpis};
    for (int i = 0; i < tickets.size(); ++i) items.emplace_back(ticketCard(tickets[i], i));
    return csCards(std::move(items));
}

QWidget* SupportTicketsTab::ticketCard(const Json& ticket, int index) {
    const QString key = u"cs-ticket-"_s + QString::number(index);
    const bool overdue = isTicketOverdue(ticket, now_());
    const QString priority = csRowText(ticket, "priority");
    const QString status = csRowText(ticket, "status");
    const QString id = csRowText(ticket, "id");

    // Being late outweighs the priority: a late ticket gets the red timer icon whatever its
    // priority, and the priority colours the icon only while the ticket is in time.
    const quint32 iconColour = overdue ? AppPalette::red500 : ticketPriorityColour(priority);
    auto* icon = withKey(new TintedIconView(materialIcon(overdue ? u"timer_off"_s : u"support_agent"_s,
                                                         [iconColour] { return iconColour; }),
                                            csLineIconSize, [iconColour] { return iconColour; }),
                         key + u"-icon"_s);
    const QString subject = csRowText(ticket, "subject");
    std::vector<LayoutItem> lines;
    lines.emplace_back(
        Row{icon,
            Flex{1, csLine(subject.isEmpty() ? trText(u"تذكرة من غير عنوان"_s, u"Untitled ticket"_s) : subject,
                           key + u"-subject"_s, csBold)},
            csChip(ticketStatusChip(ticket), key + u"-status"_s)}
            .spacing(AppSpace::s8));
    lines.emplace_back(csLine(ticketShipmentLine(ticket), key + u"-shipment"_s, csMuted));
    lines.emplace_back(csLine(ticketLabelsLine(ticket), key + u"-labels"_s, csMuted));
    // Left out altogether when empty, so the card has no blank gap.
    if (const QString description = csRowText(ticket, "description"); !description.isEmpty())
        lines.emplace_back(csLine(description, key + u"-description"_s, [] { return AppType::body(); }, 2));

    std::vector<LayoutItem> actions;
    // The buttons follow the status: "open" offers start and close, "closed" offers none, and any
    // other value, such as "in_progress", offers close alone.
    if (status == u"open"_s) {
        AppButton* start = csAction(trText(u"بدء المتابعة"_s, u"Start Follow-up"_s), u"play_arrow"_s,
                                    AppButtonVariant::secondary, key + u"-start"_s);
        // The id is copied because the ticket reference does not last until the press. The button
        // is passed along so that updateTicket can mark it busy.
        start->setOnPressed([this, start, id] { launch(updateTicket(start, id, u"in_progress"_s), "Following a ticket"); });
        actions.emplace_back(start);
    }
    if (status != u"closed"_s) {
        AppButton* close =
            csAction(trText(u"إغلاق"_s, u"Close"_s), u"check"_s, AppButtonVariant::secondary, key + u"-close"_s);
        close->setOnPressed([this, close, id] { launch(updateTicket(close, id, u"closed"_s), "Closing a ticket"); });
        actions.emplace_back(close);
    }
    // A closed ticket gets no action row at all. The stretch is added only inside this test, since
    // adding it earlier would make the list look filled.
    if (!actions.empty()) {
        actions.emplace_back(Stretch{});
        lines.emplace_back(Row{std::move(actions)}.spacing(AppSpace::s8));
    }
    // Zero stands for "no colour of its own". The muted colour is then looked up when the style is
    // asked for, while the red is fixed when the card is built.
    const quint32 dueColour = overdue ? AppPalette::red500 : 0;
    lines.emplace_back(csLine(ticketDatesLine(ticket), key + u"-dates"_s, [dueColour] {
        return AppType::caption().withColor(dueColour ? dueColour : AppColors::textSubOn());
    }));
    return csCard(key, Column{std::move(lines)}.spacing(AppSpace::s6));
}

// The strings are taken by value because a coroutine keeps its own copies of such parameters
// across a suspension; references to the caller's strings could be gone by the time the change is
// sent.
QCoro::Task<> SupportTicketsTab::updateTicket(QWidget* button, QString ticketId, QString status) {
    // Only closing carries a note; starting a follow-up sends none. The note does not pass through
    // trText, so it is the same Arabic text whichever language the user works in.
    const std::optional<QString> note =
        status == u"closed"_s ? std::optional<QString>(u"تم الإغلاق من مركز الخدمة"_s) : std::nullopt;
    AdvancedOperationsController& controller = container().read(advancedOperationsControllerProvider.notifier());
    // The change captures by reference, which holds because this coroutine's frame, with the id,
    // status and note in it, stays alive until runChange has been awaited.
    co_await runChange(this, {.busy = button, .success = bilingual(u"تم تحديث التذكرة"_s, u"Ticket updated"_s)},
                       [&] { return controller.updateTicketStatus(ticketId, status, note); });
}

// The build function captures nothing, since the log's cards have no buttons that would need the
// tab.
SupportInteractionsTab::SupportInteractionsTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"cs-interactions-tab"_s);
    Column{csListView(
               supportInteractionsProvider,
               {"cs-interactions", bilingual(u"السجل ماتحملش: "_s, u"The log did not load: "_s),
                bilingual(u"مفيش مكالمات أو رسايل متسجلة لسه"_s, u"No calls or messages logged yet"_s)},
               [](const QList<Json>& rows) {
                   std::vector<LayoutItem> cards;
                   for (int i = 0; i < rows.size(); ++i) cards.emplace_back(interactionCard(rows[i], i));
                   return csCards(std::move(cards));
               },
               container())}
        .attachTo(this);
}

CustomerRequestsTab::CustomerRequestsTab(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"cs-requests-tab"_s);
    // The build function needs `this` because the cards' buttons call handle on the tab.
    Column{csListView(
               customerRequestsProvider,
               {"cs-requests", bilingual(u"طلبات العملاء ماتحملتش: "_s, u"The customer requests did not load: "_s),
                bilingual(u"مفيش طلبات تغيير ميعاد أو عنوان"_s, u"No reschedule or address change requests"_s)},
               [this](const QList<Json>& rows) {
                   std::vector<LayoutItem> cards;
                   for (int i = 0; i < rows.size(); ++i) cards.emplace_back(requestCard(rows[i], i));
                   return csCards(std::move(cards));
               },
               container())}
        .attachTo(this);
}

QWidget* CustomerRequestsTab::requestCard(const Json& request, int index) {
    const QString key = u"cs-request-"_s + QString::number(index);
    // The chip and the test for the buttons below use this one value, so a request shown as
    // pending is also one that can be decided.
    const QString status = customerRequestStatus(request);
    const QString id = csRowText(request, "id");
    std::vector<LayoutItem> lines;
    lines.emplace_back(Row{Flex{1, csLine(requestTitle(request), key + u"-title"_s, csBold)},
                           csChip(requestStatusChip(status), key + u"-status"_s)}
                           .spacing(AppSpace::s8));
    lines.emplace_back(csLine(requestCustomerLine(request), key + u"-customer"_s, csMuted));
    // Both a missing field and one holding JSON null leave the line out; csField alone would let
    // the null through.
    if (const Json* date = csField(request, "requested_delivery_date"); date && !date->is_null())
        lines.emplace_back(csLine(trText(u"الميعاد المطلوب: "_s, u"Requested date: "_s) + csDateText(date),
                                  key + u"-date"_s, csMuted));
    // The address, like the notes after it, is optional and takes no line when empty, so a request
    // that only changes the date shows just its date.
    if (const QString address = csRowText(request, "requested_address"); !address.isEmpty())
        lines.emplace_back(
            csLine(trText(u"العنوان المطلوب: "_s, u"Requested address: "_s) + address, key + u"-address"_s, csMuted));
    if (const QString notes = csRowText(request, "notes"); !notes.isEmpty())
        lines.emplace_back(csLine(trText(u"ملاحظات: "_s, u"Notes: "_s) + notes, key + u"-notes"_s, csMuted));
    // Only a pending request can be decided. With any other status the card has no buttons and
    // goes straight on to the creation date.
    if (status == u"pending"_s) {
        AppButton* approve =
            csAction(trText(u"موافقة"_s, u"Approve"_s), u"check"_s, AppButtonVariant::primary, key + u"-approve"_s);
        // As on the ticket cards, the handler holds the button to mark it busy and a copy of the
        // id, because the request reference ends with this call.
        approve->setOnPressed([this, approve, id] { launch(handle(approve, id, u"approved"_s), "Approving a request"); });
        AppButton* reject =
            csAction(trText(u"رفض"_s, u"Reject"_s), u"close"_s, AppButtonVariant::secondary, key + u"-reject"_s);
        reject->setOnPressed([this, reject, id] { launch(handle(reject, id, u"rejected"_s), "Rejecting a request"); });
        lines.emplace_back(Row{approve, reject, Stretch{}}.spacing(AppSpace::s8));
    }
    lines.emplace_back(csLine(csDateText(csField(request, "created_at")), key + u"-created"_s,
                              [] { return AppType::caption().withColor(AppColors::textSubOn()); }));
    return csCard(key, Column{std::move(lines)}.spacing(AppSpace::s6));
}

// Serves both buttons: `status` is "approved" or "rejected", and the success message is the same
// for either. The parameters are copies for the same reason as in updateTicket, and the change
// refers to them while runChange is awaited.
QCoro::Task<> CustomerRequestsTab::handle(QWidget* button, QString requestId, QString status) {
    AdvancedOperationsController& controller = container().read(advancedOperationsControllerProvider.notifier());
    co_await runChange(this,
                       {.busy = button, .success = bilingual(u"تم تحديث طلب العميل"_s, u"Customer request updated"_s)},
                       [&] { return controller.handleCustomerRequest(requestId, status); });
}

}  // namespace tarvo
