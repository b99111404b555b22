/*
 * Shows everything known about one demo lead and offers the actions on it: change its status, log
 * a contact, set a follow-up, add a note, delete it, call or write. The constructor builds the
 * whole content from the lead it is given and registers the chips and buttons in controls_, which
 * setBusy switches together while demoLeadActionsProvider is loading. Each change is a coroutine
 * that asks the user where needed, awaits the action and then goes through closeAfter. The texts
 * are set in the constructor only, so a successful change closes the sheet and does not refresh
 * it. Showing the sheet also ties its dialog's height to the window's.
 */
#include "features/admin/presentation/demo_leads/demo_lead_details_sheet.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/button_looks.h"
#include "core/widgets/dialogs/app_confirm_dialog.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/demo_leads/demo_lead_note_dialog.h"
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"
#include "features/admin/presentation/providers/demo_lead_actions.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QResizeEvent>

namespace tarvo {

namespace {

// Shared by every info row, so that the values line up across the separate section cards.
constexpr int sheetLabelWidth = 130;
// Used only when the lead has no follow-up yet: the picker then starts two days from today.
constexpr int followUpDefaultDays = 2;
// Limits the picker from today to 365 days ahead. It must not be negative, as qBound in
// pickFollowUp needs its lower end to be no later than its upper one.
constexpr int followUpRangeDays = 365;

// The key and the icon name are read as Latin-1, so both must be plain literals; the translated
// label and value come as QString.
AppInfoRow* sheetInfoRow(const char* key, const QString& label, const QString& value, const char* icon) {
    auto* row = withKey(new AppInfoRow(label, value, materialIcon(QString::fromLatin1(icon), [] { return AppColors::textSubOn(); })),
                        QString::fromLatin1(key));
    row->setLabelWidth(sheetLabelWidth);
    return row;
}

QWidget* sheetSection(const char* key, const QString& title, std::initializer_list<LayoutItem> rows) {
    auto* card = withKey(new AppSectionCard(Column{rows}.spacing(AppSpace::s8).build()), QString::fromLatin1(key));
    card->setTitle(title);
    return card;
}

// A status choice: bold in its colour on an 18 % fill with its border while chosen, plain otherwise.
PaintedButton* sheetStatusChoice(DemoLeadStatus status, bool chosen) {
    auto* chip = withKey(new PaintedButton, u"demo-lead-status-"_s + demoLeadStatusValue(status));
    const quint32 colour = demoLeadStatusColour(status);
    // The colour and the chosen state are captured by value, so a chip keeps the look it was made
    // with. That is enough here, because a successful status change closes the sheet.
    chip->setLook([colour, chosen] {
        ButtonLook look = appButtonLook(AppButtonVariant::secondary, true);
        look.borderWidth = 1;
        if (chosen) {
            look.background = color_space::withOpacity(colour, 0.18);
            look.border = colour;
            look.foreground = colour;
            look.label.fontWeight = 700;
        } else {
            look.background = 0;
            look.border = AppColors::borderColor();
            look.foreground = AppColors::textOn();
            look.label.fontWeight = 400;
        }
        return look;
    });
    chip->setText(demoLeadStatusLabel(status));
    chip->setCheckable(true);
    chip->setChecked(chosen);
    return chip;
}

}  // namespace

// The argument is moved into lead_, so the body must read lead_ and never the parameter, which is
// left in a moved-from state.
DemoLeadDetailsSheet::DemoLeadDetailsSheet(DemoLead lead, QWidget* parent) : ConsumerView(parent), lead_(std::move(lead)) {
    setObjectName(u"demo-lead-sheet"_s);
    const quint32 colour = demoLeadStatusColour(lead_.status);
    auto* status = withKey(new AppStatusChip(demoLeadStatusLabel(lead_.status)), u"demo-lead-sheet-status"_s);
    status->setColor(colour);
    auto* company = new ThemedText(u"demo-lead-sheet-company"_s, [] {
        TextStyle style = AppType::pageTitle();
        style.fontWeight = 800;
        return style;
    }, 3);
    company->setText(lead_.companyName);

    auto* phone = sheetInfoRow("demo-lead-sheet-phone", trText(u"رقم واتساب"_s, u"WhatsApp Number"_s),
                               demoLeadLeftToRight(lead_.whatsappPhone), "call");
    // Kept in a variable, unlike most rows, because its value gets a colour of its own before it
    // goes into a section.
    auto* internal = sheetInfoRow("demo-lead-sheet-internal-notes", trText(u"ملاحظات داخلية"_s, u"Internal Notes"_s),
                             demoLeadValueOrDash(lead_.internalNotes), "lock");
    internal->setValueColor(AppPalette::amber500);
    auto* current = sheetInfoRow("demo-lead-sheet-current-status", trText(u"الحالة الحالية"_s, u"Current Status"_s),
                            demoLeadStatusLabel(lead_.status), "flag");
    current->setValueColor(colour);

    std::vector<LayoutItem> chips;
    for (DemoLeadStatus choice : demoLeadStatuses) {
        PaintedButton* chip = sheetStatusChoice(choice, choice == lead_.status);
        // The loop's value is captured by copy, which gives each chip its own status to send.
        chip->setOnPressed([this, choice] { launch(changeStatus(choice), "Changing a demo lead's status"); });
        controls_.append(chip);
        chips.emplace_back(chip);
    }

    // Makes an action button and adds it to controls_. A button built without this helper would
    // stay enabled while a change is running, unless it is added there by hand.
    const auto button = [this](const char* key, const QString& label, AppButtonVariant variant, const char* icon,
                               quint32 iconColour, std::function<void()> press) {
        auto* made = withKey(new AppButton(label, std::move(press), variant), QString::fromLatin1(key));
        made->setIcon(materialIcon(QString::fromLatin1(icon), [iconColour] { return iconColour; }));
        controls_.append(made);
        return made;
    };
    const quint32 primary = AppColors::textOn();
    // Call and WhatsApp only open an address and start no provider action, yet they are in
    // controls_ too and are disabled along with the rest during a change.
    AppButton* call = button("demo-lead-call", trText(u"اتصال"_s, u"Call"_s), AppButtonVariant::secondary, "call", primary,
                             [this] { launchAddress(demoLeadDialAddress(lead_.whatsappPhone)); });
    call->setLook([] { return tonalButtonLook(); });
    AppButton* chat = button("demo-lead-whatsapp", trText(u"تواصل واتساب"_s, u"WhatsApp"_s), AppButtonVariant::secondary,
                             "chat", primary, [this] { launchAddress(lead_.whatsappLink()); });
    chat->setLook([] { return tonalButtonLook(); });
    std::vector<LayoutItem> buttons{
        call, chat,
        button("demo-lead-log-contact", trText(u"تسجيل آخر تواصل"_s, u"Log Contact"_s), AppButtonVariant::secondary,
               "call_made", primary, [this] { launch(markLastContacted(), "Logging a demo lead's contact"); }),
        button("demo-lead-follow-up", trText(u"تحديد موعد متابعة"_s, u"Schedule Follow-up"_s), AppButtonVariant::secondary,
               "event", primary, [this] { launch(pickFollowUp(), "Scheduling a demo lead's follow-up"); }),
        button("demo-lead-add-note", trText(u"إضافة ملاحظة داخلية"_s, u"Add Internal Note"_s), AppButtonVariant::secondary,
               "note_add", primary, [this] { launch(addNote(), "Adding a demo lead note"); }),
        button("demo-lead-delete", trText(u"حذف الطلب"_s, u"Delete Request"_s), AppButtonVariant::tertiary, "delete",
               AppPalette::red500, [this] { launch(confirmDelete(), "Deleting a demo lead"); }),
    };

    auto* heading = new ThemedText(u"demo-lead-sheet-status-heading"_s, [] { return AppType::cardTitle(); });
    heading->setText(trText(u"تغيير الحالة"_s, u"Update Status"_s));
    Column{
        Row{Flex{1, company}, Align{Qt::AlignTop, status}}.spacing(AppSpace::s12),
        sheetSection("demo-lead-sheet-company-card", trText(u"بيانات الشركة"_s, u"Company Information"_s),
                {sheetInfoRow("demo-lead-sheet-name", trText(u"اسم الشركة"_s, u"Company Name"_s), lead_.companyName, "business"),
                 phone}),
        sheetSection("demo-lead-sheet-operations-card", trText(u"بيانات التشغيل"_s, u"Operational Profile"_s),
                {sheetInfoRow("demo-lead-sheet-region", trText(u"المنطقة / المدينة"_s, u"Region / City"_s), lead_.governorate,
                         "location_on"),
                 sheetInfoRow("demo-lead-sheet-shipments", trText(u"الشحنات شهريا"_s, u"Monthly Shipments"_s),
                         lead_.monthlyShipments, "inventory"),
                 sheetInfoRow("demo-lead-sheet-couriers", trText(u"عدد المناديب"_s, u"Courier Fleet Size"_s), lead_.couriersCount,
                         "moped"),
                 sheetInfoRow("demo-lead-sheet-branches", trText(u"عدد الفروع"_s, u"Branches"_s),
                         demoLeadValueOrDash(lead_.branchesCount), "store")}),
        sheetSection("demo-lead-sheet-notes-card", trText(u"الملاحظات"_s, u"Notes"_s),
                {sheetInfoRow("demo-lead-sheet-notes", trText(u"ملاحظات العميل"_s, u"Prospect Notes"_s),
                         demoLeadValueOrDash(lead_.notes), "notes"),
                 internal}),
        sheetSection("demo-lead-sheet-timeline-card", trText(u"التواريخ والحالة"_s, u"Timeline & Status"_s),
                {sheetInfoRow("demo-lead-sheet-submitted", trText(u"تاريخ الطلب"_s, u"Submitted At"_s),
                         demoLeadTime(lead_.createdAt), "schedule"),
                 sheetInfoRow("demo-lead-sheet-contacted", trText(u"آخر تواصل"_s, u"Last Contacted"_s),
                         demoLeadTime(lead_.lastContactedAt), "call_made"),
                 sheetInfoRow("demo-lead-sheet-follow-up", trText(u"موعد المتابعة"_s, u"Next Follow-up"_s),
                         demoLeadTime(lead_.followUpAt), "event"),
                 current,
                 sheetInfoRow("demo-lead-sheet-source", trText(u"المصدر"_s, u"Source"_s), lead_.sourceLabel(), "public")}),
        heading,
        Wrap{std::move(chips)}.spacing(AppSpace::s8, AppSpace::s8),
        Wrap{std::move(buttons)}.spacing(AppSpace::s8, AppSpace::s8),
    }
        .spacing(AppSpace::s16)
        .attachTo(this);

    // Every change in this sheet goes through this one provider, so while one of them is loading
    // no second one can be started from the controls. They are enabled again when loading ends,
    // also after a failure.
    watch(demoLeadActionsProvider, [this](const AsyncValue<std::monostate>& state) { setBusy(state.isLoading()); });
}

// Builds the sheet without a parent and hands it to the dialog as its content. The dialog's bool
// result is not used: the caller only learns that the dialog has closed.
QCoro::Task<> DemoLeadDetailsSheet::open(QWidget* context, DemoLead lead) {
    AppDialogParts parts;
    // Must come before the next line, which moves the lead away together with its company name.
    parts.title = lead.companyName;
    parts.content = new DemoLeadDetailsSheet(std::move(lead));
    parts.size = AppDialogSize::lg;
    parts.headerIcon = materialIcon(u"person_search"_s, [] { return AppPalette::blue600; });
    co_await AppDialog::run<bool>(context, std::move(parts));
}

void DemoLeadDetailsSheet::setBusy(bool busy) {
    for (QAbstractButton* control : controls_) control->setEnabled(!busy);
}

// A change that did not succeed leaves the sheet open, so the user can try again.
void DemoLeadDetailsSheet::closeAfter(bool done) {
    if (done) AppDialog::closeWith(this, true);
}

// The sheet may be destroyed while the action is running, for instance when its dialog is closed.
// The QPointer is therefore made before the wait, and after it no member is touched until the
// pointer has been tested. The other actions here follow the same pattern.
QCoro::Task<> DemoLeadDetailsSheet::changeStatus(DemoLeadStatus status) {
    const QPointer<DemoLeadDetailsSheet> self(this);
    const bool done = co_await read(demoLeadActionsProvider.notifier()).changeStatus(lead_.id, status);
    if (self) self->closeAfter(done);
}

// Sends only the lead's id; the time of the contact is not chosen in this sheet.
QCoro::Task<> DemoLeadDetailsSheet::markLastContacted() {
    const QPointer<DemoLeadDetailsSheet> self(this);
    const bool done = co_await read(demoLeadActionsProvider.notifier()).markLastContacted(lead_.id);
    if (self) self->closeAfter(done);
}

// Asks for a day and stores it as the follow-up. There are two waits, the picker and the action,
// and the sheet may disappear during either, so it is tested after both.
QCoro::Task<> DemoLeadDetailsSheet::pickFollowUp() {
    const QPointer<DemoLeadDetailsSheet> self(this);
    // Read once, so that the range and the default start agree even if midnight passes in between.
    const QDate today = QDate::currentDate();
    const QDate last = today.addDays(followUpRangeDays);
    // Without a stored date the start is today plus 2. A date from three days ago is moved up to
    // today, one 400 days ahead is moved back to day 365, and one within the range is kept.
    QDate start = lead_.followUpAt ? lead_.followUpAt->date() : today.addDays(followUpDefaultDays);
    // A stored date outside the range starts the picker at its nearest end.
    start = qBound(today, start, last);
    const std::optional<QDate> picked = co_await pickDate(
        this, {.title = trText(u"موعد المتابعة"_s, u"Follow-up Date"_s), .selected = start, .first = today, .last = last,
               .keyPrefix = u"demo-lead-follow-up"_s});
    // The sheet is tested before lead_ is read below. A picker closed without a choice ends here
    // and changes nothing.
    if (!self || !picked) co_return;
    const QString id = lead_.id;
    // The picker gives a day without a time, so the follow-up is set to the first moment of that
    // day in local time.
    const bool done = co_await read(demoLeadActionsProvider.notifier()).setFollowUp(id, picked->startOfDay());
    if (self) self->closeAfter(done);
}

QCoro::Task<> DemoLeadDetailsSheet::addNote() {
    const QPointer<DemoLeadDetailsSheet> self(this);
    const std::optional<QString> note = co_await askDemoLeadNote(this);
    // No answer and an empty note are treated alike: nothing is sent and the sheet stays open.
    if (!self || !note || note->isEmpty()) co_return;
    // The internal notes the sheet was opened with are passed along with the new one. lead_ is not
    // updated after a change, so these are the notes as they were when the sheet was built.
    const bool done =
        co_await read(demoLeadActionsProvider.notifier()).addInternalNote(lead_.id, *note, lead_.internalNotes);
    if (self) self->closeAfter(done);
}

// Nothing is deleted before the question, which names the company, has been confirmed; any other
// way out of it leaves the lead and the sheet as they are.
QCoro::Task<> DemoLeadDetailsSheet::confirmDelete() {
    const QPointer<DemoLeadDetailsSheet> self(this);
    const bool confirmed = co_await AppConfirmDialog::show(
        this, trText(u"حذف الطلب؟"_s, u"Delete demo request?"_s), demoLeadDeleteQuestion(lead_.companyName),
        materialIcon(u"delete"_s, [] { return AppPalette::red500; }), trText(u"حذف"_s, u"Delete"_s),
        {.destructive = true});
    if (!self || !confirmed) co_return;
    const bool done = co_await read(demoLeadActionsProvider.notifier()).deleteLead(lead_.id);
    if (self) self->closeAfter(done);
}

// Tries to open the address outside the app and shows a message only if that fails. The sheet
// stays open either way.
void DemoLeadDetailsSheet::launchAddress(const QString& address) {
    if (openOutsideLink(QUrl(address))) return;
    AppSnackbars::info(this, trText(u"مقدرناش نفتح الرابط على الجهاز ده"_s, u"Could not open link on this device"_s));
}

// The window is looked up here and not in the constructor, where the sheet has no parent yet and
// window() would return the sheet itself. Showing the sheet again is harmless: Qt does not call
// the same filter object twice for one event.
void DemoLeadDetailsSheet::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    if (QWidget* room = window()) room->installEventFilter(this);
    fitToWindow();
}

// Resizing the window does not reliably reach the sheet as an event of its own, hence the filter.
// The comparison with window() ignores objects other than the present window, and the base class
// decides the result, so the resize still reaches the window as usual.
bool DemoLeadDetailsSheet::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window() && event->type() == QEvent::Resize) fitToWindow();
    return ConsumerView::eventFilter(watched, event);
}

// Limits the dialog card's height to a share of the window's, with the fraction of a pixel cut
// off. Only the maximum is set, so short content can still give a lower card.
void DemoLeadDetailsSheet::fitToWindow() {
    AppDialog* dialog = nullptr;
    // Climbs from the parent to the nearest enclosing AppDialog and stops there. A sheet placed
    // outside such a dialog finds none and keeps its size.
    for (QWidget* widget = parentWidget(); widget && !dialog; widget = widget->parentWidget())
        dialog = qobject_cast<AppDialog*>(widget);
    if (!dialog || !window()) return;
    dialog->card()->setMaximumHeight(int(window()->height() * heightShare));
}

}  // namespace tarvo
