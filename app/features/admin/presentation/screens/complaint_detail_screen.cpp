/*
 * Shows one complaint from two sources, the complaint's own provider and the user's profile, whose
 * role decides whether actions are offered. Each source stores what it brought and calls redraw,
 * which sets the note box's visibility and has the column of cards built anew. Notes and status
 * changes run as coroutines: they take what they need from the page, ask for a summary where the
 * action wants one, and pass the request through runChange. On leaving, the page drops its view of
 * the complaint before it releases the provider.
 */
#include "features/admin/presentation/screens/complaint_detail_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/chunked_text_edit.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/complaints/complaint_actions.h"
#include "features/admin/presentation/complaints/complaint_detail_parts.h"
#include "features/admin/presentation/providers/complaint_controller.h"
#include "features/admin/presentation/providers/complaint_providers.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int summaryLines = 3;

}  // namespace

// The complaint and the role may arrive in either order. Both handlers end in redraw, which does
// nothing until a complaint is there, so neither has to wait for the other.
ComplaintDetailScreen::ComplaintDetailScreen(QString complaintId, QWidget* parent)
    : ConsumerView(parent), id_(std::move(complaintId)), content_(withKey(new RebuiltRegion, u"complaint-detail-content"_s)) {
    setObjectName(u"complaint-detail-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"تفاصيل الشكوى"_s, u"Ticket Details"_s);
    bindText(header, &AppPageHeader::setSubtitle, u"تابع الحالة والأولوية واللي حصل، واعمل الإجراء المناسب"_s,
             u"Track ticket status, priority, interaction timeline, and available actions"_s);
    header->setIcon(materialIcon(u"support_agent"_s, [] { return themeInForce().scheme.primary; }));
    header->setBack([this] { read(routerProvider)->popOr(complaintsRoute()); }, u"complaint-detail-back"_s,
                    bilingual(u"الرجوع"_s, u"Back"_s));

    note_ = withKey(new QLineEdit, u"complaint-note-field"_s);
    bindText(note_, &QLineEdit::setPlaceholderText, u"إضافة ملاحظة داخلية..."_s, u"Add an internal note..."_s);
    bindText(note_, &QWidget::setAccessibleName, u"إضافة ملاحظة داخلية..."_s, u"Add an internal note..."_s);
    // The button and the Return key start the same coroutine, and submitNote shows its progress on
    // this button in both cases.
    add_ = withKey(new AppButton(QString(), [this] { launch(submitNote(), "Adding a complaint note"); },
                                 AppButtonVariant::secondary),
                   u"complaint-note-add"_s);
    bindText(add_, u"إضافة"_s, u"Add"_s);
    connect(note_, &QLineEdit::returnPressed, this, [this] { launch(submitNote(), "Adding a complaint note"); });
    noteBox_ = withKey(new FilledBox([] { return FilledBox::Look{AppColors::cardSurface(), AppPalette::slate200, 0}; }),
                       u"complaint-note-box"_s);
    Row{Flex{1, note_}, add_}.spacing(AppSpace::s8).padding(AppSpace::s16, AppSpace::s12).attachTo(noteBox_);
    // Stays hidden until redraw knows both that the role may act and that the complaint is not
    // closed.
    noteBox_->setVisible(false);

    auto* body = withKey(new AppPageBody(Column{content_, Stretch{}}.build()), u"complaint-detail-body"_s);
    body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    // The note box stands under the body, not in it, so it keeps its own height at the bottom
    // while the body takes the rest.
    auto* data = Column{Flex{1, body}, noteBox_}.build();
    state_ = withKey(
        new AsyncValueView(complaintDetailProvider(id_), data,
                           {.show =
                                [this](const ComplaintDetailData& detail) {
                                    // A copy is kept because redraw also runs when the role
                                    // changes, with no new complaint at hand.
                                    detail_ = detail;
                                    redraw();
                                },
                            .isEmpty = [](const ComplaintDetailData& detail) { return !detail.found; },
                            .empty = {.title = bilingual(u"الشكوى مش موجودة، أو مش عندك صلاحية تشوفها"_s,
                                                         u"Ticket not found or access denied"_s),
                                      .icon = materialIcon(u"search_off"_s, [] { return AppColors::textSubOn(); })},
                            .loading = bilingual(u"جاري التحميل..."_s, u"Loading..."_s),
                            .errorTitle = bilingual(u"تعذر تحميل البيانات"_s, u"Unable to load data"_s)},
                           nullptr, container()),
        u"complaint-detail-state"_s);
    Column{header, Flex{1, state_}}.attachTo(this);

    // The last profile read decides, also while it reloads.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& value) {
        const std::optional<UserProfile> profile = value.hasValue() ? value.value() : std::nullopt;
        const bool mayAct = mayActOnComplaints(profile ? std::optional(profile->role) : std::nullopt);
        // A profile read again with the same permission leaves the content as it is. The flag
        // starts as false, so a first answer of false draws nothing either; the complaint's own
        // arrival does that.
        if (mayAct == mayAct_) return;
        mayAct_ = mayAct;
        redraw();
    });
}

ComplaintDetailScreen::~ComplaintDetailScreen() {
    // What watches the complaint goes first, so it is no longer watched and is read again next time.
    delete state_;
    // The id is still valid here, since members are destroyed after the destructor's body has run.
    container().release(complaintDetailProvider(id_));
}

// Safe to call at any time: before the first read, or for a complaint that was not found, it
// returns early, and the view's empty state stands for the latter. The found check has to come
// before the header is dereferenced.
void ComplaintDetailScreen::redraw() {
    if (!detail_ || !detail_->found) return;
    const bool open = detail_->header->status != ComplaintStatus::closed;
    noteBox_->setVisible(mayAct_ && open);
    // The region is given a function, not a finished widget, so the column is made from the
    // members as they stand when the function is called.
    content_->setDrawn([this] { return detailColumn(); });
}

// Needs detail_ set and its header present, which redraw checks before handing this over. Every
// call makes new widgets, so no pointer to one of them may be kept across a redraw, other than a
// guarded one.
QWidget* ComplaintDetailScreen::detailColumn() {
    const ComplaintQueueItem& header = *detail_->header;
    std::vector<LayoutItem> items;
    items.emplace_back(complaintHeaderCard(header));
    items.emplace_back(complaintDescriptionCard(detail_->description));
    if (header.status == ComplaintStatus::resolved && detail_->resolutionNote)
        items.emplace_back(complaintResolutionBox(*detail_->resolutionNote));
    // The same condition shows the note box in redraw; a change to who may act, or when, has to be
    // made in both places.
    if (mayAct_ && header.status != ComplaintStatus::closed) {
        std::vector<LayoutItem> buttons;
        for (const ComplaintActionButton& action : complaintActionButtons(header.status)) {
            // Made without a press handler, because the handler needs a pointer to the button
            // itself and is set below.
            auto* button = withKey(new AppButton(trText(action.ar, action.en), {},
                                                 action.primary ? AppButtonVariant::primary : AppButtonVariant::secondary),
                                   u"complaint-action-"_s + action.action);
            const quint32 iconColour = action.primary ? AppPalette::white : themeInForce().scheme.primary;
            button->setIcon(materialIcon(action.icon, [iconColour] { return iconColour; }));
            // A redraw can delete this button while its dialog or request is still running, so the
            // handler holds a guarded pointer that turns null. The action word is copied as well,
            // since the loop variable is gone by the time of a press.
            const QPointer<AppButton> pressed(button);
            button->setOnPressed([this, word = action.action, pressed] {
                launch(transition(word, pressed), "Changing a complaint's status");
            });
            buttons.emplace_back(button);
        }
        items.emplace_back(Wrap{std::move(buttons)}.spacing(AppSpace::s8, AppSpace::s8));
    }
    // From here on the column is the same for every role and status. Timeline entries appear in
    // the order the complaint brings them; nothing is sorted here.
    items.emplace_back(new ThemeDivider);
    auto* heading = new ThemedText(u"complaint-timeline-title"_s, [] { return AppType::cardTitle(); });
    heading->setText(trText(u"السجل والجدول الزمني"_s, u"Activity Timeline"_s));
    items.emplace_back(heading);
    for (const ComplaintInteraction& entry : detail_->timeline) items.emplace_back(complaintTimelineEntry(entry));
    return Column{std::move(items)}.spacing(AppSpace::s16).build();
}

// Sends the trimmed text, so "  called back " goes out as "called back" and a note of blanks alone
// sends nothing.
QCoro::Task<> ComplaintDetailScreen::submitNote() {
    const QString text = note_->text().trimmed();
    if (text.isEmpty()) co_return;
    ComplaintController& controller = read(complaintControllerProvider.notifier());
    // Copied into the coroutine's frame, which outlives the wait. The lambda below captures by
    // reference, but only locals of this frame, so it does not reach into the page.
    const QString id = id_;
    const auto change = co_await runChange(
        this, {.busy = add_, .success = bilingual(u"الملاحظة اتحفظت"_s, u"Note saved."_s)},
        [&] { return controller.addNote(id, text); });
    // A failed note stays in the field, ready to be sent again without retyping.
    if (change.succeeded()) note_->clear();
}

// Returns true only for a press on confirm; cancel and a dialog that ends without an answer both
// give false. The text is not part of the answer: it lies in summary_, where the caller picks it
// up.
QCoro::Task<bool> ComplaintDetailScreen::confirmSummary(QString action) {
    const bool resolving = action == u"resolve"_s;
    const QPointer<ComplaintDetailScreen> self(this);
    auto* field = multiLineField(u"complaint-summary-field"_s, summaryLines);
    // Starts from what an earlier, cancelled dialog left behind. It is set before the signal is
    // connected, so filling the field does not write back.
    field->setPlainText(summary_);
    // Each edit goes straight to the member, so the text survives whichever way the dialog closes.
    connect(field, &QPlainTextEdit::textChanged, this, [self, field] {
        if (self) self->summary_ = field->toPlainText();
    });
    auto* content = new QWidget;
    Column{FormField{.control = field, .label = bilingual(u"ملخص اللي اتعمل"_s, u"Resolution Summary"_s)}.layout()}
        .attachTo(content);
    auto* cancel = withKey(new AppButton(trText(u"إلغاء"_s, u"Cancel"_s), {}, AppButtonVariant::tertiary),
                           u"complaint-summary-cancel"_s);
    cancel->setOnPressed([cancel] { AppDialog::dismissHolding(cancel); });
    auto* confirm = withKey(new AppButton(trText(u"تأكيد"_s, u"Confirm"_s), {}, AppButtonVariant::primary),
                            u"complaint-summary-confirm"_s);
    confirm->setIcon(materialIcon(u"check"_s, [] { return AppPalette::white; }));
    confirm->setOnPressed([confirm] { AppDialog::closeWith(confirm, true); });
    field->setFocus();
    AppDialogParts parts;
    // Any action other than "resolve" gets the reopening title and icon, so a further action that
    // asks for a summary would need its own wording here.
    parts.title = resolving ? trText(u"حل التذكرة وإغلاقها"_s, u"Resolve and Close Ticket"_s)
                            : trText(u"إعادة فتح التذكرة"_s, u"Reopen Ticket"_s);
    parts.content = content;
    parts.actions = {cancel, confirm};
    parts.size = AppDialogSize::sm;
    parts.headerIcon = materialIcon(resolving ? u"check_circle"_s : u"lock_open"_s,
                                    [] { return themeInForce().scheme.primary; });
    const std::optional<bool> answer = co_await AppDialog::run<bool>(this, std::move(parts));
    co_return answer.value_or(false);
}

// Runs one status change, asking for a summary first if the action wants one. The parameters are
// taken by value because a coroutine goes on after its caller has returned; references could
// dangle over the waits.
QCoro::Task<> ComplaintDetailScreen::transition(QString action, QPointer<AppButton> button) {
    const QPointer<ComplaintDetailScreen> self(this);
    std::optional<QString> note;
    if (complaintActionAsksSummary(action)) {
        const bool confirmed = co_await confirmSummary(action);
        // The page may have been closed while the dialog was open, so self is tested before any
        // member is touched. A cancelled dialog leaves here too, with summary_ untouched for the
        // next try.
        if (!self || !confirmed) co_return;
        // The text moves into this request and the member is emptied, so the next dialog starts
        // blank. A confirmed dialog with nothing typed gives an empty string, whereas an action
        // that asks for no summary leaves the note unset.
        note = summary_.trimmed();
        summary_.clear();
    }
    ComplaintController& controller = read(complaintControllerProvider.notifier());
    const QString id = id_;
    co_await runChange(this,
                       {.busy = button.data(), .success = bilingual(u"تم تحديث حالة التذكرة"_s, u"Ticket status updated."_s)},
                       [&] { return controller.transition(id, action, note); });
}

}  // namespace tarvo
