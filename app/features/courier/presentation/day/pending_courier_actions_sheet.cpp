/*
 * Shows the actions still queued on the device and sends them again, one at a time or together.
 * The fields hold the whole state, and showState rebuilds the header, the note and the body from
 * them, so each change to a field is followed by a call to it. Loading replaces the list and the
 * unscoped count; both ways of sending mark themselves as running, report the result in a snackbar
 * and then load again. These coroutines can outlast the sheet, so each holds a copy of the alive_
 * flag and checks it after waiting, before touching a member.
 */
#include "features/courier/presentation/day/pending_courier_actions_sheet.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/theme_in_force.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/courier/presentation/day/courier_sync_texts.h"
#include "features/courier/presentation/day/courier_view_parts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace tarvo {

namespace {

constexpr int actionHeight = 40;

// Aligning the icon to the top keeps it beside the first line when the text wraps, which it may do
// over up to four lines.
QWidget* noteBox(const QString& key, const QString& icon, quint32 colour, const QString& text) {
    auto* line = courierText(key + u"-text"_s, [] { return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 13}; }, 4);
    line->setText(text);
    auto* content = Row{Align{Qt::AlignTop, courierIcon(icon, 18, [colour] { return colour; })}, Flex{1, line}}
                        .spacing(AppSpace::s8)
                        .build();
    return withKey(courierTintedBox(content, colour, 0.10, 0.30, AppRadius::rMedium, QMargins(12, 10, 12, 10)), key);
}

}  // namespace

PendingCourierActionsSheet::PendingCourierActionsSheet(std::function<void()> onChanged, QWidget* parent)
    : View(parent), onChanged_(std::move(onChanged)), alive_(std::make_shared<bool>(true)) {
    setObjectName(u"pending-courier-actions-sheet"_s);
    // The three regions stay for the sheet's whole life and only their content is swapped. They
    // must exist before showState runs, and load calls showState before its first wait, so it is
    // launched last.
    header_ = new RebuiltRegion;
    unscopedNote_ = new RebuiltRegion;
    body_ = new RebuiltRegion;
    Column{header_,
           noteBox(u"courier-sync-idempotent-note"_s, u"shield"_s, AppPalette::sky500,
                   trText(u"متمسحش التطبيق قبل ما كل العمليات تتبعت. لو جربت تاني التسليم مش هيتكرر."_s,
                          u"Do not uninstall the app before all actions sync. Retrying is idempotent and will not duplicate deliveries."_s)),
           unscopedNote_,
           Flex{1, body_}}
        .spacing(AppSpace::s12)
        .attachTo(this);
    // loading_ starts true and the list empty, so this first drawing shows the loading view.
    showState();
    launch(load(), "Reading the queued courier actions");
}

// Writes through the shared flag, which the copies held by waiting coroutines keep alive, so they
// can still read it after the sheet is gone.
PendingCourierActionsSheet::~PendingCourierActionsSheet() { *alive_ = false; }

// Creates the service at the first send and reuses it afterwards. The sending methods copy the
// result into a local, so a send in progress does not depend on the sheet's own member.
const SyncService& PendingCourierActionsSheet::syncService() {
    if (!sync_) sync_.emplace(offline_);
    return *sync_;
}

// Reads the queue into the fields and redraws. A failed reading ends in error_ instead of an
// exception for the caller, and actions_ and unscoped_ keep their earlier values.
QCoro::Task<void> PendingCourierActionsSheet::load() {
    const std::shared_ptr<bool> alive = alive_;
    loading_ = true;
    error_.reset();
    showState();
    // A local copy belongs to the coroutine, so the reads can go on even if the sheet is destroyed
    // while they wait.
    const OfflineService offline = offline_;
    try {
        QList<PendingOfflineAction> actions = co_await offline.getPendingActions();
        // Both reads finish before either field is assigned, so a failure in the second one cannot
        // pair a new list with an old count. Nothing between them touches the sheet, which is why
        // one alive check after both is enough.
        const int unscoped = co_await offline.getUnscopedActionCount();
        if (!*alive) co_return;
        actions_ = std::move(actions);
        unscoped_ = unscoped;
        if (onChanged_) onChanged_();
    } catch (...) {
        if (!*alive) co_return;
        error_ = friendlyErrorMessage(std::current_exception(),
                                      trText(u"مقدرناش نقرا العمليات المحفوظة على الموبايل."_s,
                                             u"Unable to read offline actions stored on this device."_s));
    }
    // Checked once more because onChanged_ has run in the meantime, and it is the caller's code.
    if (!*alive) co_return;
    loading_ = false;
    showState();
}

// The id is taken by value because the redraw below replaces the card whose button supplied it,
// while the coroutine needs the id until the end.
QCoro::Task<void> PendingCourierActionsSheet::syncOne(QString actionId) {
    // Ignores a second press for an action already being sent; other actions can be sent
    // meanwhile, as each id is tracked separately.
    if (sending_.contains(actionId)) co_return;
    const std::shared_ptr<bool> alive = alive_;
    sending_.insert(actionId);
    showState();
    const SyncService sync = syncService();
    try {
        const SyncResult result = co_await sync.syncAction(actionId);
        if (*alive) {
            showResult(result);
            // Reading failures are handled inside load and appear in the body, so the snackbar in
            // the catch block is for a send that threw.
            co_await load();
        }
    } catch (...) {
        if (*alive) showUnexpectedError(std::current_exception());
    }
    if (!*alive) co_return;
    // Removed only after the reload, so the card keeps its Sending state until the new list is in.
    // A failed send gets here too, which makes Retry available again.
    sending_.remove(actionId);
    showState();
}

QCoro::Task<void> PendingCourierActionsSheet::syncAll() {
    // Does nothing while a full pass is running or when the list is empty. The pass has its own
    // flag and adds nothing to sending_, so the cards' Retry buttons keep their normal label
    // meanwhile.
    if (sendingAll_ || actions_.isEmpty()) co_return;
    const std::shared_ptr<bool> alive = alive_;
    sendingAll_ = true;
    showState();
    const SyncService sync = syncService();
    try {
        const SyncResult result = co_await sync.syncPendingActions();
        if (*alive) {
            showResult(result);
            co_await load();
        }
    } catch (...) {
        if (*alive) showUnexpectedError(std::current_exception());
    }
    if (!*alive) co_return;
    sendingAll_ = false;
    showState();
}

// For a send that returned a result, even one that reads as a failure; a send that threw goes to
// showUnexpectedError.
void PendingCourierActionsSheet::showResult(const SyncResult& result) {
    const CourierSyncMessage message = courierSyncCenterMessage(result);
    message.isError ? AppSnackbars::error(this, message.text) : AppSnackbars::success(this, message.text);
}

void PendingCourierActionsSheet::showUnexpectedError(const std::exception_ptr& error) {
    AppSnackbars::error(this, friendlyErrorMessage(error, trText(u"الإرسال مبدأش. اتأكد من النت وجرب تاني."_s,
                                                                 u"Unable to start synchronization. Check your network connection and retry."_s)));
}

// Redraws everything from the fields. The header and the note are drawn in every state, then the
// first matching case picks the body: loading, error, empty or the list.
void PendingCourierActionsSheet::showState() {
    auto* title = bindText(courierText(u"courier-sync-center-title"_s, [] {
                               return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 18, .fontWeight = 800};
                           }),
                           bilingual(u"مركز المزامنة"_s, u"Sync Center"_s));
    auto* subtitle = courierText(u"courier-sync-center-subtitle"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 13}; }, 2);
    subtitle->setText(courierSyncCenterSubtitle(int(actions_.size())));
    std::vector<LayoutItem> header{
        courierTintedBox(courierIcon(u"cloud_upload"_s, 22, [] { return themeInForce().scheme.primary; }),
                         themeInForce().scheme.primary, 0.12, 0, AppRadius::rMedium, QMargins(10, 10, 10, 10)),
        Flex{1, Column{title, subtitle}.spacing(AppSpace::s2)}};
    // Offered only when there is something to send, matching the check at the start of syncAll.
    // After a failed reload the earlier list still counts, so the button can appear above the
    // error view.
    if (!actions_.isEmpty()) {
        auto* all = courierFilledButton(u"courier-sync-all"_s,
                                        sendingAll_ ? bilingual(u"جاري الإرسال"_s, u"Syncing"_s)
                                                    : bilingual(u"إرسال الكل"_s, u"Sync All"_s),
                                        u"sync"_s, themeInForce().scheme.primary, actionHeight, 14,
                                        [this] { launch(syncAll(), "Sending every queued action"); });
        all->setLoading(sendingAll_);
        header.emplace_back(all);
    }
    header_->setContent(Row{std::move(header)}.spacing(AppSpace::s12).build());

    unscopedNote_->setContent(unscoped_ > 0 ? noteBox(u"courier-sync-unscoped-note"_s, u"lock_clock"_s, AppPalette::amber500,
                                                      courierUnscopedActionsNote(unscoped_))
                                            : nullptr);

    // Only a first or still empty list gives way to the loading view. With 3 actions listed, a
    // reload sets loading_ but falls through to the cards, so they stay visible while the queue is
    // read again.
    if (loading_ && actions_.isEmpty() && !error_) {
        body_->setContent(withKey(new AppLoadingView(trText(u"جاري قراءة العمليات المحفوظة..."_s,
                                                            u"Reading queued offline actions..."_s)),
                                  u"courier-sync-loading"_s));
        return;
    }
    // Comes before the empty check, as a failed first reading also leaves the list empty and would
    // otherwise be shown as a completed sync.
    if (error_) {
        body_->setContent(withKey(new AppErrorView(*error_, [this] { launch(load(), "Reading the queued courier actions"); }),
                                  u"courier-sync-error"_s));
        return;
    }
    if (actions_.isEmpty()) {
        auto* empty = withKey(new AppEmptyView(trText(u"المزامنة مكتملة"_s, u"All Caught Up"_s),
                                               materialIcon(u"cloud_done"_s, [] { return AppPalette::emerald500; })),
                              u"courier-sync-empty"_s);
        empty->setMessage(trText(u"مفيش نتايج تسليم مستنية على الموبايل ده."_s, u"No pending delivery updates on this device."_s));
        empty->setMinimumHeight(240);
        body_->setContent(empty);
        return;
    }
    std::vector<LayoutItem> cards;
    for (const PendingOfflineAction& action : actions_) cards.emplace_back(actionCard(action));
    // Takes up the spare height below the last card, so a short list stays at the top.
    cards.emplace_back(Stretch{});
    body_->setContent(withKey(new AppPageBody(Column{std::move(cards)}.spacing(AppSpace::s8).build(), AppPageBody::fullWidth),
                              u"courier-sync-list"_s));
}

QWidget* PendingCourierActionsSheet::actionCard(const PendingOfflineAction& action) {
    // A missing, empty or blank error counts as no failure: an error of two spaces gives an amber
    // card without an error note.
    const bool failed = !action.lastError.value_or(QString()).trimmed().isEmpty();
    const quint32 tone = failed ? AppPalette::red500 : AppPalette::amber500;
    auto* title = courierText(u"courier-action-title"_s, [] {
        return TarvoFonts::Options{.color = AppColors::textOn(), .fontSize = 15, .fontWeight = 700};
    });
    title->setText(courierActionLabel(action));
    auto* queued = courierText(u"courier-action-queued"_s,
                               [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
    queued->setText(courierActionQueuedLine(action));
    // Looked up while the card is being built, so a change to sending_ shows only after the next
    // showState.
    const bool sending = sending_.contains(action.id);
    // The button's handler copies the id instead of keeping the reference, because load replaces
    // the list that holds the action.
    auto* retry = courierOutlinedButton(u"courier-action-retry"_s,
                                        sending ? bilingual(u"إرسال"_s, u"Sending"_s)
                                                : bilingual(u"إعادة المحاولة"_s, u"Retry"_s),
                                        u"refresh"_s, std::nullopt, actionHeight, 13,
                                        [this, id = action.id] { launch(syncOne(id), "Sending one queued action"); });
    retry->setLoading(sending);
    std::vector<LayoutItem> rows{Row{courierTintedBox(courierIcon(courierActionIcon(action), 20, [tone] { return tone; }),
                                                      tone, 0.12, 0, AppRadius::rSmall, QMargins(8, 8, 8, 8)),
                                     Flex{1, Column{title, queued}.spacing(AppSpace::s2)}, retry}
                                     .spacing(AppSpace::s10)};
    const QString attempts = courierActionAttemptsLine(action);
    if (!attempts.isEmpty()) {
        auto* line = courierText(u"courier-action-attempts"_s,
                                 [] { return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12}; }, 2);
        line->setText(attempts);
        rows.emplace_back(line);
    }
    // Reading the optional directly is valid here, since failed is true only when it holds text.
    if (failed) rows.emplace_back(noteBox(u"courier-action-error"_s, u"warning"_s, AppPalette::red500, *action.lastError));
    auto* card = courierTintedBox(Column{std::move(rows)}.spacing(AppSpace::s8).build(), tone, 0.04, 0.25,
                                  AppRadius::rMedium, QMargins(12, 12, 12, 12));
    // All cards share one key, so the action's id is stored as a property to tell them apart.
    card->setProperty("actionId", action.id);
    return withKey(card, u"courier-action-card"_s);
}

QCoro::Task<void> showPendingCourierActionsSheet(QWidget* context, std::function<void()> onChanged) {
    auto* sheet = new PendingCourierActionsSheet(std::move(onChanged));
    const QScreen* screen = context && context->screen() ? context->screen() : QGuiApplication::primaryScreen();
    // Uses the height of the context's window, then that of a screen, then 700. With a window 1000
    // high, the minimum below is 860 - 160 = 700.
    const int height = context && context->window() ? context->window()->height() : (screen ? screen->size().height() : 700);
    sheet->setMinimumHeight(int(height * 0.86) - 160);  // the dialog's own header and margins take the rest
    AppDialogParts parts;
    parts.content = sheet;
    parts.size = AppDialogSize::lg;
    // The dialog itself does not scroll; the sheet's body region takes the height left under the
    // header and notes.
    parts.scrollable = false;
    co_await AppDialog::run(context, std::move(parts));
}

}  // namespace tarvo
