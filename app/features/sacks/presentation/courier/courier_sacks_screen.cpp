/*
 * Runs the courier's sacks page: it shows the signed-in courier's sacks in groups, keeps a
 * selection, and records a photographed handover of it. The sack list comes from mySacksProvider
 * through showSacks. Presses, typed codes and scans change the mode or the selection and then call
 * redraw, which derives the candidates, groups, labels and button state again from the members.
 * confirm sends the selection in steps that suspend, with busy_ blocking a second run. pendingId_
 * ties retries of one unchanged selection to one handover id, so code that changes the selection
 * must reset it.
 */
#include "features/sacks/presentation/courier/courier_sacks_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/location_service_provider.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/location_service.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/refresh_key.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/scanner/tarvo_barcode_scanner_dialog.h"
#include "features/sacks/data/models/sack_registration.h"
#include "features/sacks/data/repositories/sacks_repository.h"
#include "features/sacks/presentation/courier/courier_sack_group_card.h"
#include "features/sacks/presentation/courier/sack_recipient_dialog.h"
#include "features/sacks/presentation/providers/sacks_providers.h"
#include "features/sacks/presentation/widgets/sack_choice_chip.h"
#include "framework/async/launch.h"
#include "framework/async/with_timeout.h"
#include "framework/routing/app_router.h"
#include "framework/state/root_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

QCoro::Task<std::optional<GeoPosition>> courierSackPosition() {
    LocationService* service = rootContainer().read(locationServiceProvider);
    co_return co_await service->getCurrentLocation();
}

QCoro::Task<std::optional<QString>> scanSackLabel(QWidget* context) {
    return showTarvoBarcodeScanner(context,
                                   trText(u"وجه الكاميرا على الباركود، أو اكتب الكود."_s,
                                          u"Point the camera at the barcode, or type the code."_s),
                                   trText(u"امسح ليبل الشكارة"_s, u"Scan the sack label"_s));
}

// The position within the limit; a time-out, a refusal or any failure gives none.
QCoro::Task<std::optional<GeoPosition>> courierSackPositionWithin(std::function<QCoro::Task<std::optional<GeoPosition>>()> locate,
                                                       std::chrono::milliseconds limit) {
    // The call that starts the search is inside the try as well, so a failure before the first
    // wait also ends as no position instead of stopping the handover.
    try {
        QCoro::Task<std::optional<GeoPosition>> asking = locate();
        co_return co_await withTimeout(std::move(asking), limit);
    } catch (...) {
        co_return std::nullopt;
    }
}

}  // namespace

CourierSacksServices CourierSacksServices::standard() {
    return {.pickPhoto = &pickCourierProofPhoto,
            .askRecipient = &askSackRecipient,
            .scanLabel = &scanSackLabel,
            .locate = &courierSackPosition};
}

// The groups are identified by their key in the list's model, which works because
// courierSackGroups never gives two groups the same key.
CourierSacksScreen::CourierSacksScreen(CourierSacksServices services, QWidget* parent)
    : ConsumerView(parent),
      services_(std::move(services)),
      groups_(std::make_unique<LazyListItems<CourierSackGroup>>([](const CourierSackGroup& group) { return group.key; })),
      pickup_(sackChoiceChip(u"courier-sacks-pickup"_s, [this] { setMode(SackHandoverMode::pickup); })),
      delivery_(sackChoiceChip(u"courier-sacks-delivery"_s, [this] { setMode(SackHandoverMode::delivery); })),
      code_(bindText(withKey(new QLineEdit, u"courier-sacks-code"_s), u"اكتب كود الشكارة"_s, u"Type the sack code"_s)),
      listArea_(withKey(new QStackedWidget, u"courier-sacks-list-area"_s)),
      list_(withKey(new LazyList, u"courier-sacks-list"_s)),
      empty_(withKey(new AppEmptyView(QString(), materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })),
                     u"courier-sacks-empty"_s)),
      action_(withKey(new AppButton(
                          QString(), [this] { launch(confirm(), "Recording a sack handover"); }, AppButtonVariant::primary),
                      u"courier-sacks-confirm"_s)) {
    setObjectName(u"courier-sacks-screen"_s);
    auto* header = new AppPageHeader;
    bindText(header, &AppPageHeader::setTitle, u"الشكاير"_s, u"Sacks"_s);
    header->setBack([this] { read(routerProvider)->popOr(courierHomeRoute()); }, u"courier-sacks-back"_s);
    auto* reload = bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refresh(); }),
                                       u"courier-sacks-refresh"_s),
                               u"تحديث"_s, u"Refresh"_s);
    header->setActions({reload});

    // The colour is worked out from the chip's checked state each time the function is called, so
    // the icon stays readable on the selected background.
    pickup_->setIcon(materialIcon(u"move_to_inbox"_s, [this] {
        return pickup_->isChecked() ? AppColors::foregroundOn(AppPalette::blue600) : AppColors::textOn();
    }));
    delivery_->setIcon(materialIcon(u"outbox"_s, [this] {
        return delivery_->isChecked() ? AppColors::foregroundOn(AppPalette::blue600) : AppColors::textOn();
    }));
    code_->addAction(materialIcon(u"pin"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    connect(code_, &QLineEdit::returnPressed, this, [this] { pickByCode(code_->text()); });
    auto* scanButton = bindToolTip(withKey(new AppIconButton(materialIcon(u"qr_code_scanner"_s, [] { return AppPalette::blue600; }),
                                                             {}, [this] { launch(scan(), "Scanning a sack label"); }),
                                           u"courier-sacks-scan"_s),
                                   u"امسح الليبل"_s, u"Scan the label"_s);
    action_->setIcon(materialIcon(u"photo_camera"_s, [] { return AppColors::foregroundOn(AppPalette::blue600); }));
    action_->setExpand(true);

    list_->setSpacing(AppSpace::s12);
    list_->setModel(groups_.get());
    // Captured by value in the row factory below, so every card gets its own copy and none depends
    // on this local.
    const CourierSackGroupActions actions{
        .toggle = [this](const QString& id, bool selected) { toggle(id, selected); },
        .toggleGroup = [this](const CourierSackGroup& group) { toggleGroup(group); }};
    list_->setRows<CourierSackGroupCard>([actions] { return new CourierSackGroupCard(actions); },
                                         [this](CourierSackGroupCard& card, int row) {
                                             // A card is bound with the mode and selection of that
                                             // moment; cards keep no selection that outlasts the
                                             // next binding.
                                             card.setGroup(groups_->at(row), mode(), selection_);
                                         });
    auto* scroll = withKey(new AppPageBody(Column{list_, Stretch{}}.build()), u"courier-sacks-scroll"_s);
    bindText(empty_, &AppEmptyView::setMessage, u"الشكاير اللي المكتب يسجلها باسمك بتظهر هنا."_s,
             u"Sacks the office registers for you show up here."_s);
    // The order matters: redraw picks the page by index, 0 for the list and 1 for the empty view.
    listArea_->addWidget(scroll);
    listArea_->addWidget(empty_);

    auto* content = new QWidget;
    Column{Row{Flex{1, pickup_}, Flex{1, delivery_}}.spacing(AppSpace::s8),
           Row{Flex{1, code_}, scanButton}.spacing(AppSpace::s8), Flex{1, listArea_}, action_}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s16)
        .attachTo(content);
    state_ = withKey(new AsyncValueView(mySacksProvider, content,
                                             {.show = [this](const QList<Sack>& sacks) { showSacks(sacks); }}, nullptr,
                                             container()),
                          u"courier-sacks-state"_s);
    Column{header, Flex{1, state_}}.attachTo(this);
    onRefreshKey(this, [this] { refresh(); });
    // Gives the chips, the empty view and the button their state; without sacks that means
    // delivery mode, the empty view and a disabled button.
    redraw();
}

CourierSacksScreen::~CourierSacksScreen() {
    // The model belongs to groups_, a member that is destroyed before the base class deletes the
    // child widgets. Detaching it first keeps the list from pointing at a model that is gone.
    list_->setModel(nullptr);
    // The list goes first; unless something else watches it (the dashboard's banner does), a new page
    // then reads it again.
    delete state_;
    container().release(mySacksProvider);
}

// Worked out on each call instead of stored, so without a pressed chip the page moves from pickup
// to delivery by itself once a new list has no sack waiting. A pressed chip fixes the mode for the
// life of the page.
SackHandoverMode CourierSacksScreen::mode() const { return effectiveSackMode(chosenMode_, sacks_); }

QList<Sack> CourierSacksScreen::candidates() const { return sackCandidates(sacks_, mode()); }

void CourierSacksScreen::refresh() { container().invalidate(mySacksProvider); }

// The selection is left as it is. Ids that the new list no longer has may stay in selection_, but
// they are neither counted nor sent, because both go through selectedCandidates.
void CourierSacksScreen::showSacks(const QList<Sack>& sacks) {
    sacks_ = sacks;
    redraw();
}

// Every change of the members ends here. The mode and candidates are taken once at the top, so the
// chips, the groups and the choice between list and empty view agree with each other.
void CourierSacksScreen::redraw() {
    const SackHandoverMode shown = mode();
    const QList<Sack> listed = candidates();
    markSackChoice(pickup_, shown == SackHandoverMode::pickup);
    markSackChoice(delivery_, shown == SackHandoverMode::delivery);
    groups_->setItems(courierSackGroups(listed, shown));
    listArea_->setCurrentIndex(listed.isEmpty() ? 1 : 0);
    // Also sets the button's text and whether it is enabled, so it has to run after changes of
    // state and not just after a change of language.
    retranslateUi();
}

void CourierSacksScreen::retranslateUi() {
    const SackHandoverMode shown = mode();
    // The two counts overlap: of 5 sacks with 3 still waiting, pickup shows 3 and delivery shows
    // 5, since delivery offers every sack.
    pickup_->setText(sackModeSegment(SackHandoverMode::pickup, sacksWaitingForPickup(sacks_)));
    delivery_->setText(sackModeSegment(SackHandoverMode::delivery, sacks_.size()));
    empty_->setTitle(shown == SackHandoverMode::pickup ? trText(u"مفيش شكاير مستنية تستلمها"_s, u"No sacks waiting for pickup"_s)
                                                       : trText(u"مفيش شكاير معاك"_s, u"You have no sacks"_s));
    // Counts what a press would send, not the size of selection_, which may hold ids that are no
    // longer candidates.
    const qsizetype selected = selectedCandidates(candidates(), selection_).size();
    action_->setText(sackHandoverAction(shown, selected));
    action_->setEnabled(selected > 0 && !busy_);
}

// The selection starts empty in the new mode, as the candidates and the meaning of the handover
// differ. Pressing the chip of the current mode clears it too.
void CourierSacksScreen::setMode(SackHandoverMode mode) {
    chosenMode_ = mode;
    selection_.clear();
    pendingId_.reset();
    redraw();
}

void CourierSacksScreen::toggle(const QString& sackId, bool selected) {
    // Removing first keeps an id from being listed twice, even when a sack already selected is
    // selected again.
    selection_.removeAll(sackId);
    if (selected) selection_.append(sackId);
    // A handover id stands for one exact selection; with other sacks, the backend could take the
    // new handover for a repeat of the earlier one.
    pendingId_.reset();
    redraw();
}

void CourierSacksScreen::toggleGroup(const CourierSackGroup& group) {
    // The group is a reference to the pressed card's own copy, which a new binding overwrites, so
    // it is read here and not after redraw.
    selection_ = toggledSackGroup(group, selection_);
    pendingId_.reset();
    redraw();
}

// Serves both the text field and the scanner. It only adds: reading the same label twice leaves
// the sack selected.
void CourierSacksScreen::pickByCode(const QString& typed) {
    const QString code = typed.trimmed();
    if (code.isEmpty()) return;
    // Searches the candidates of the current mode, so in pickup mode the code of a sack already
    // picked up is reported as not listed.
    const QList<Sack> found = sacksMatching(candidates(), code);
    // Returns before the field is cleared, so a mistyped code stays there to be corrected.
    if (found.isEmpty()) return snack(sackCodeNotListed(code), true);
    for (const Sack& sack : found)
        if (!selection_.contains(sack.id)) selection_.append(sack.id);
    pendingId_.reset();
    code_->clear();
    redraw();
}

QCoro::Task<> CourierSacksScreen::scan() {
    // The page can be closed while the scanner is open, so the pointer is tested before any member
    // is used; a scan without a code changes nothing.
    const QPointer<CourierSacksScreen> self(this);
    const std::optional<QString> code = co_await services_.scanLabel(this);
    if (self && code) pickByCode(*code);
}

// Takes the photo, asks for the recipient on a delivery, uploads the photo, looks for the position
// and then records the handover. After each wait, members are used only once self shows that the
// page still exists, and each way out on a living page ends the busy state.
QCoro::Task<> CourierSacksScreen::confirm() {
    if (busy_) co_return;
    // The mode and the ids are fixed before the first wait, so a list that reloads while a dialog
    // is open does not change which sacks are sent.
    const SackHandoverMode shown = mode();
    const QStringList ids = selectedCandidates(candidates(), selection_);
    if (ids.isEmpty()) co_return;
    const QPointer<CourierSacksScreen> self(this);
    // The repository and the services are held as locals because the later steps need them even if
    // the page has been closed by then.
    const auto repository = read(sacksRepositoryProvider);
    const CourierSacksServices services = services_;
    // Busy from the first press, so a second press starts nothing while the picker is open.
    setBusy(true);
    std::optional<CourierProofPhoto> photo;
    try {
        photo = co_await services.pickPhoto(this);
    } catch (const CourierProofPhotoException& refused) {
        if (self) {
            setBusy(false);
            snack(refused.message(), true);
        }
        co_return;
    } catch (...) {
        if (self) {
            setBusy(false);
            snack(friendlyErrorMessage(std::current_exception()), true);
        }
        co_return;
    }
    if (!self) co_return;
    // No photo and no exception means there is nothing to report, so the page returns to its
    // former state without a message.
    if (!photo) {
        setBusy(false);
        co_return;
    }
    QString recipient;
    if (shown == SackHandoverMode::delivery) {
        const std::optional<QString> answer = co_await services.askRecipient(this);
        if (!self) co_return;
        if (!answer) {
            setBusy(false);  // the photo is dropped; nothing was sent
            co_return;
        }
        recipient = *answer;
    }
    // Made only when none is left from an earlier try. If the upload or the handover failed and
    // the selection is unchanged, the next press sends the same id and the same photo name again.
    if (!pendingId_) pendingId_ = repository->newHandoverId();
    const QString handoverId = *pendingId_;
    SackHandoverResult result;
    try {
        // This block works on locals alone and does not look at self, so a page closed during the
        // upload does not keep the handover from being sent.
        const QString photoPath = co_await repository->uploadPhoto(photo->bytes, handoverId + u".jpg"_s);
        // Asked for only after the upload has succeeded. Without a position both coordinates stay
        // unset, and the handover is sent without them.
        const std::optional<GeoPosition> where = co_await courierSackPositionWithin(services.locate, services.positionLimit);
        result = co_await repository->handOver({.handoverId = handoverId,
                                                .kind = sackHandoverKind(shown),
                                                .lat = where ? std::optional(where->latitude) : std::nullopt,
                                                .lng = where ? std::optional(where->longitude) : std::nullopt,
                                                .photoPath = photoPath,
                                                .recipientName = recipient,
                                                .sackIds = ids});
    } catch (...) {
        // With the page gone there is nowhere to show the error, so it ends here.
        if (!self) co_return;
        setBusy(false);  // the selection and its handover id stay for the next press
        snack(friendlyErrorMessage(std::current_exception()), true);
        co_return;
    }
    if (!self) co_return;
    // The handover is recorded, so its id must not be used again; the next one gets a fresh id.
    pendingId_.reset();
    selection_.clear();
    setBusy(false);
    // The sacks' pickup state may have changed, so the list is asked for again instead of being
    // altered here.
    container().invalidate(mySacksProvider);
    // Reports the number the backend recorded, which need not equal the number of ids sent.
    snack(sackHandoverDone(shown, result.count));
}

// busy_ is set before redraw because the button's enabled state is worked out from it there;
// setLoading alone would not bring the button back.
void CourierSacksScreen::setBusy(bool busy) {
    busy_ = busy;
    action_->setLoading(busy);
    redraw();
}

void CourierSacksScreen::snack(const QString& text, bool error) {
    if (error)
        AppSnackbars::error(this, text);
    else
        AppSnackbars::info(this, text);
}

}  // namespace tarvo
