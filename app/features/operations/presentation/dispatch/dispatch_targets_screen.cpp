/*
 * Runs a screen of three panels for sending shipments out: targets to send to, shipments ready to
 * leave, and the manifests made from them. Each panel's list loads from a provider; its callback
 * stores the records in a member, and a show method builds the rows from that member and the
 * current choices. Taps change targetId_ or ticked_ first and then call the show methods, so the
 * rows follow the members and not the other way round. Saving, making, receiving and cancelling
 * are coroutines that go through the operations controller inside runChange.
 */
#include "features/operations/presentation/dispatch/dispatch_targets_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/router/app_page.h"
#include "core/router/router_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/placeholders/progress_spinner.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_transfer_permissions.h"
#include "features/branches/presentation/providers/hub_providers.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/operations/data/models/dispatch/dispatch_target_form.h"
#include "features/operations/presentation/dispatch/dispatch_manifest_dialogs.h"
#include "features/operations/presentation/dispatch/dispatch_target_rows.h"
#include "features/operations/presentation/dispatch/dispatch_targets_texts.h"
#include "features/operations/presentation/operations_pages.h"
#include "features/operations/presentation/providers/advanced_operations_controller.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

namespace tarvo {

namespace {

// Caps how many rows each of the three lists draws. With 30 matching shipments the first 12 get a
// card, and the other 18 are reached by narrowing the search; the cap does not touch ticks already
// set.
constexpr qsizetype dispatchRowsShown = 12;
constexpr int dispatchNotesLines = 2;
constexpr int dispatchSpinnerSize = 18;
// The order is shared: typeSelector() pairs entry i with label i and button i, and markType()
// relies on the same positions. Moving an entry without its label would put the wrong word on a
// button.
const QStringList dispatchTargetTypes{u"branch"_s, u"external_company"_s, u"courier"_s};

QLineEdit* dispatchField(const QString& key) { return withKey(new QLineEdit, key); }

AppSectionCard* dispatchPanel(const QString& key, TextSource title, QWidget* action, QWidget* body) {
    auto* card = bindText(withKey(new AppSectionCard(body), key), &AppSectionCard::setTitle, std::move(title));
    card->setTrailing(action);
    return card;
}

template <typename T>
QList<T> dispatchFirstRows(const QList<T>& rows) {
    return rows.mid(0, dispatchRowsShown);
}

}  // namespace

// The widgets are made in the initialiser list because the panel methods called in the body put
// them into layouts.
DispatchTargetsScreen::DispatchTargetsScreen(QWidget* parent)
    : ConsumerView(parent),
      name_(dispatchField(u"dispatch-target-name"_s)),
      phone_(dispatchField(u"dispatch-target-phone"_s)),
      area_(dispatchField(u"dispatch-target-area"_s)),
      capacity_(dispatchField(u"dispatch-target-capacity"_s)),
      notes_(multiLineField(u"dispatch-target-notes"_s, dispatchNotesLines)),
      manifestNotes_(dispatchField(u"dispatch-manifest-notes"_s)),
      search_(dispatchField(u"dispatch-candidate-search"_s)),
      save_(withKey(
          new AppButton(
              QString(), [this] { launch(saveTarget(), "Saving a dispatch target"); }, AppButtonVariant::primary),
          u"dispatch-target-save"_s)),
      makeManifest_(
          withKey(new AppButton(
                      {}, [this] { launch(makeManifest(), "Making an exit manifest"); }, AppButtonVariant::primary),
                  u"dispatch-make-manifest"_s)),
      busy_(withKey(new ProgressSpinner(dispatchSpinnerSize, 2, AppPalette::blue600), u"dispatch-targets-busy"_s)),
      picker_(withKey(new RebuiltRegion, u"dispatch-target-picker"_s)),
      targetRows_(new RebuiltRegion),
      candidateCards_(new RebuiltRegion),
      manifestBox_(withKey(new QWidget, u"dispatch-manifest-box"_s)),
      noMatch_(new ThemedText(u"dispatch-candidates-none"_s, [] { return AppType::secondary(); })),
      manifestRows_(new RebuiltRegion) {
    setObjectName(u"dispatch-targets-screen"_s);
    capacity_->setText(u"25"_s);
    // makeManifest_ gets no bound text here: its label carries the number of ticks, so
    // showCandidates() sets it, and sets it again after a language change.
    bindText(save_, u"حفظ"_s, u"Save"_s);
    bindText(noMatch_, u"مفيش شحنات جاهزة بالبحث ده"_s, u"No ready shipments match this search"_s);
    capacity_->setInputMethodHints(Qt::ImhDigitsOnly);
    save_->setExpand(true);
    makeManifest_->setExpand(true);
    busy_->setVisible(false);

    auto* header = withKey(new AppPageHeader, u"dispatch-targets-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"الفروع والشركات الخارجية"_s, u"Branches and External Carriers"_s);
    bindText(
        header, &AppPageHeader::setSubtitle,
        u"حول الشحنات لفرع تاني أو لشركة شحن تانية بمانيفست خروج، واستلمها بالسكانر"_s,
        u"Transfer shipments to another branch or carrier with an outbound manifest, and receive them with the scanner"_s);
    header->setActions({busy_});

    auto* panels = withKey(new RowWhenWide(panelsSideBySideFrom, AppSpace::s16,
                                           {targetsPanel(), candidatesPanel(), manifestsPanel()}, {3, 4, 3}),
                           u"dispatch-targets-panels"_s);
    auto* body = withKey(new AppPageBody(Column{header, panels, Stretch{}}.spacing(AppSpace::s16).build(),
                                         AppPageBody::fullWidth),
                         u"dispatch-targets-body"_s);
    Column{body}.attachTo(this);

    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    // Limits the refresh key to times when the focus is on this screen or a widget inside it.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { refreshAll(); });

    // The spinner follows the controller's own state, so it can also show for work started through
    // the same provider outside this class, such as the transport dialog's save.
    watch(advancedOperationsControllerProvider,
          [this](const AsyncValue<std::monostate>& state) { busy_->setVisible(state.isLoading()); });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        // A profile that is loading, reloading or failed counts as none, so the right to cancel is
        // judged without a user until a settled value arrives.
        profile_ = profile.hasValue() && !profile.isLoading() ? profile.value() : std::nullopt;
        showManifests();
    });
    // These two need a call of their own: showPicker() sets up the picker for the starting type,
    // and showCandidates() gives the manifest button its text and enabled state before any
    // shipments have loaded.
    showPicker();
    showCandidates();
}

// The type in force is the filled button of the three.
QWidget* DispatchTargetsScreen::typeSelector() {
    const QList<TextSource> labels{bilingual(u"فرع"_s, u"Branch"_s), bilingual(u"شركة خارجية"_s, u"External carrier"_s),
                                   bilingual(u"مندوب"_s, u"Courier"_s)};
    std::vector<LayoutItem> buttons;
    for (int i = 0; i < dispatchTargetTypes.size(); ++i) {
        auto* button = withKey(
            new AppButton(
                QString(), [this, type = dispatchTargetTypes[i]] { chooseType(type); }, AppButtonVariant::secondary),
            u"dispatch-type-"_s + dispatchTargetTypes[i]);
        bindText(button, labels[i]);
        // Collected in the order of dispatchTargetTypes, which markType() depends on. That call
        // comes after the loop because it goes through the buttons collected here.
        typeButtons_ << button;
        buttons.emplace_back(Flex{1, button});
    }
    markType();
    return Row{std::move(buttons)}.spacing(AppSpace::s4).build();
}

void DispatchTargetsScreen::markType() {
    for (int i = 0; i < typeButtons_.size(); ++i)
        typeButtons_[i]->setVariant(dispatchTargetTypes[i] == targetType_ ? AppButtonVariant::primary
                                                                          : AppButtonVariant::secondary);
}

QWidget* DispatchTargetsScreen::targetsPanel() {
    auto* desk = withKey(new AppButton(
                             QString(),
                             [this] {
                                 if (const std::shared_ptr<AppRouter> router = read(routerProvider))
                                     router->go(dispatchPage.location());
                             },
                             AppButtonVariant::tertiary),
                         u"dispatch-open-desk"_s);
    bindText(desk, u"التوزيع"_s, u"Dispatch"_s);
    desk->setCompact(true);
    auto* list =
        new AsyncValueView(dispatchTargetsProvider, targetRows_,
                           {.show =
                                [this](const QList<Json>& targets) {
                                    targets_ = targets;
                                    showTargets();
                                },
                            .isEmpty = [](const QList<Json>& targets) { return targets.isEmpty(); },
                            .empty = {.title = bilingual(u"مفيش جهات متسجلة لسه"_s, u"No targets registered yet"_s)},
                            .errorPrefix = bilingual(u"الجهات ماتحملتش: "_s, u"The targets did not load: "_s)},
                           nullptr, container());
    auto* body =
        Column{typeSelector(),
               picker_,
               FormField{.control = name_, .label = bilingual(u"الاسم"_s, u"Name"_s)}.layout(),
               Row{Flex{1, FormField{.control = phone_, .label = bilingual(u"موبايل"_s, u"Mobile"_s)}.layout().build()},
                   Flex{1, FormField{.control = area_, .label = bilingual(u"المنطقة"_s, u"Zone"_s)}.layout().build()}}
                   .spacing(AppSpace::s8),
               FormField{.control = capacity_, .label = bilingual(u"السعة اليومية"_s, u"Daily capacity"_s)}.layout(),
               FormField{.control = notes_, .label = bilingual(u"ملاحظات"_s, u"Notes"_s)}.layout(),
               save_,
               list}
            .spacing(AppSpace::s12)
            .build();
    return dispatchPanel(u"dispatch-targets-panel"_s, bilingual(u"الجهات اللي بتحول لها"_s, u"Transfer targets"_s),
                         desk, body);
}

QWidget* DispatchTargetsScreen::candidatesPanel() {
    auto* tickShownButton = bindText(withKey(new AppButton(
                                                 QString(), [this] { tickShown(); }, AppButtonVariant::tertiary),
                                             u"dispatch-tick-shown"_s),
                                     u"علم على اللي ظاهر"_s, u"Select Shown"_s);
    tickShownButton->setCompact(true);
    // A change of the search text redraws from the loaded candidates_ and asks no provider.
    connect(search_, &QLineEdit::textChanged, this, [this] { showCandidates(); });
    // Divider, notes and button share one box so that showCandidates() can hide them together when
    // nothing matches the search.
    Column{
        new ThemeDivider,
        FormField{.control = manifestNotes_, .label = bilingual(u"ملاحظات المانيفست"_s, u"Manifest notes"_s)}.layout(),
        makeManifest_}
        .spacing(AppSpace::s8)
        .attachTo(manifestBox_);
    auto* cards = Column{candidateCards_, noMatch_, manifestBox_}.spacing(AppSpace::s8).build();
    // No isEmpty is given here, unlike in the other two panels: noMatch_ covers both an empty list
    // and a search without matches.
    auto* list =
        new AsyncValueView(dispatchCandidateShipmentsProvider, cards,
                           {.show =
                                [this](const QList<Json>& candidates) {
                                    candidates_ = candidates;
                                    showCandidates();
                                },
                            .errorPrefix = bilingual(u"الشحنات ماتحملتش: "_s, u"The shipments did not load: "_s)},
                           nullptr, container());
    auto* body = Column{FormField{.control = search_,
                                  .label = bilingual(u"دور بالبوليصة أو العميل أو المحافظة"_s,
                                                     u"Search by waybill, customer or governorate"_s)}
                            .layout(),
                        list}
                     .spacing(AppSpace::s12)
                     .build();
    return dispatchPanel(u"dispatch-candidates-panel"_s,
                         bilingual(u"شحنات جاهزة تخرج"_s, u"Shipments ready to leave"_s), tickShownButton, body);
}

QWidget* DispatchTargetsScreen::manifestsPanel() {
    // Reloads the manifests only; the refresh key reloads the lists of all three panels.
    auto* refresh =
        bindToolTip(withKey(new AppIconButton(AppGlyph::refresh, QString(),
                                              [this] { container().invalidate(dispatchManifestsProvider); }),
                            u"dispatch-manifests-refresh"_s),
                    u"تحديث"_s, u"Refresh"_s);
    auto* list =
        new AsyncValueView(dispatchManifestsProvider, manifestRows_,
                           {.show =
                                [this](const QList<Json>& manifests) {
                                    manifests_ = manifests;
                                    showManifests();
                                },
                            .isEmpty = [](const QList<Json>& manifests) { return manifests.isEmpty(); },
                            .empty = {.title = bilingual(u"مفيش مانيفستات لسه"_s, u"No manifests yet"_s)},
                            .errorPrefix = bilingual(u"المانيفستات ماتحملتش: "_s, u"The manifests did not load: "_s)},
                           nullptr, container());
    return dispatchPanel(u"dispatch-manifests-panel"_s,
                         bilingual(u"مانيفستات الخروج والاستلام"_s, u"Outbound and receiving manifests"_s), refresh,
                         list);
}

// Starts the form again for the pressed type. The ids and the fields a picker fills are emptied,
// so a courier's id cannot be saved with a branch; capacity and notes stay. The reset has to come
// before showPicker(), because a new picker looks for a held id to select.
void DispatchTargetsScreen::chooseType(const QString& type) {
    targetType_ = type;
    markType();
    courierId_.reset();
    hubId_.reset();
    for (QLineEdit* cleared : {name_, phone_, area_}) cleared->clear();
    showPicker();
}

// Only the picker of the type in force watches its list.
void DispatchTargetsScreen::showPicker() {
    if (targetType_ == u"courier"_s) {
        auto* box = withKey(new QComboBox, u"dispatch-courier-picker"_s);
        bindText(box, u"اختار المندوب"_s, u"Choose the courier"_s);
        // The callback can run again when the directory reloads, so it refills the box, selects
        // the courier held in courierId_ and replaces the handler.
        auto* view = new AsyncValueView(
            courierDirectoryProvider, box,
            {.show =
                 [this, box](const QList<CourierProfileSummary>& couriers) {
                     box->clear();
                     for (const CourierProfileSummary& courier : couriers)
                         box->addItem(courierPickerLabel(courier), courier.id);
                     // findData() gives -1 for an id that is not in the new list, which leaves the
                     // box with nothing selected. Setting the index from code does not emit
                     // activated, so a reload does not overwrite a name, phone or area edited
                     // after the pick.
                     box->setCurrentIndex(courierId_ ? box->findData(*courierId_) : -1);
                     // Without this, each reload would add another handler, and a single pick
                     // would run them all, the older ones with an outdated list.
                     disconnect(box, &QComboBox::activated, this, nullptr);
                     // The handler holds its own copy of the list that filled the box, so row and
                     // list positions agree: picking row 2 reads couriers.at(2).
                     connect(box, &QComboBox::activated, this, [this, couriers](int index) {
                         const CourierProfileSummary& courier = couriers.at(index);
                         courierId_ = courier.id;
                         // A pick overwrites what was typed, and a courier without a phone or city
                         // empties that field.
                         name_->setText(courier.fullName);
                         phone_->setText(courier.phone.value_or(QString()));
                         area_->setText(courier.city.value_or(QString()));
                     });
                 },
             .errorPrefix = bilingual(u"المناديب ماتحملتش: "_s, u"The couriers did not load: "_s)},
            nullptr, container());
        picker_->setContent(
            FormField{.control = box, .label = bilingual(u"اختار المندوب"_s, u"Choose the courier"_s), .shown = view}
                .layout()
                .build());
    } else if (targetType_ == u"branch"_s) {
        auto* box = withKey(new QComboBox, u"dispatch-hub-picker"_s);
        bindText(box, u"اختار الفرع"_s, u"Choose the branch"_s);
        auto* view = new AsyncValueView(
            hubsProvider, box,
            {.show =
                 [this, box](const QList<Hub>& hubs) {
                     box->clear();
                     for (const Hub& hub : hubs) box->addItem(hubPickerLabel(hub), hub.id);
                     // Same steps as in the courier picker: select again by id, drop the old
                     // handler, connect one that holds this list.
                     box->setCurrentIndex(hubId_ ? box->findData(*hubId_) : -1);
                     disconnect(box, &QComboBox::activated, this, nullptr);
                     connect(box, &QComboBox::activated, this, [this, hubs](int index) {
                         const Hub& hub = hubs.at(index);
                         hubId_ = hub.id;
                         name_->setText(hub.name);
                         area_->setText(hub.city);
                     });
                 },
             .errorPrefix = bilingual(u"الفروع ماتحملتش: "_s, u"The branches did not load: "_s)},
            nullptr, container());
        picker_->setContent(
            FormField{.control = box, .label = bilingual(u"اختار الفرع"_s, u"Choose the branch"_s), .shown = view}
                .layout()
                .build());
    } else {
        // An external company is typed in by hand: there is no picker, and both ids stay empty
        // after chooseType().
        picker_->clear();
    }
}

// The rows carry texts fixed when they were built, so a language change has to build them again. A
// list that has not loaded yet is skipped by its own method.
void DispatchTargetsScreen::retranslateUi() {
    showTargets();
    showCandidates();
    showManifests();
}

void DispatchTargetsScreen::showTargets() {
    if (!targets_) return;
    std::vector<LayoutItem> rows;
    for (const Json& target : dispatchFirstRows(*targets_)) {
        const QString id = jsonText(target.value("id", Json()));
        // The id is stored first because both redraws read it: showTargets() moves the mark, and
        // showCandidates() may now enable the manifest button.
        rows.emplace_back(dispatchTargetRow(target, targetId_ == id, [this, id] {
            targetId_ = id;
            showTargets();
            showCandidates();
        }));
    }
    targetRows_->setContent(Column{std::move(rows)}.spacing(AppSpace::s4).build());
}

void DispatchTargetsScreen::showCandidates() {
    // Comes before the early return so that the button is right even with no list loaded. The
    // count covers hidden ticks too: with 3 ticked and a search that shows 1 of them, the button
    // still counts 3 and makeManifest() sends 3.
    makeManifest_->setText(manifestButtonText(ticked_.size()));
    makeManifest_->setEnabled(!ticked_.isEmpty() && targetId_.has_value());
    if (!candidates_) return;
    const QList<Json> matches = matchingCandidates(*candidates_, search_->text());
    noMatch_->setVisible(matches.isEmpty());
    manifestBox_->setVisible(!matches.isEmpty());
    std::vector<LayoutItem> cards;
    for (const Json& shipment : dispatchFirstRows(matches)) {
        const QString id = jsonText(shipment.value("id", Json()));
        // The tick is drawn from ticked_, so it comes back when a search that hid the card is
        // cleared.
        cards.emplace_back(
            dispatchCandidateCard(shipment, ticked_.contains(id), [this, id](bool on) { tick(id, on); }));
    }
    candidateCards_->setContent(Column{std::move(cards)}.spacing(AppSpace::s8).build());
}

void DispatchTargetsScreen::showManifests() {
    if (!manifests_) return;
    std::vector<LayoutItem> rows;
    for (const Json& manifest : dispatchFirstRows(*manifests_)) {
        const QString id = jsonText(manifest.value("id", Json()));
        const Json createdBy = manifest.value("created_by", Json());
        // A null creator is passed as no creator, not as empty text. The answer also depends on
        // profile_, which is why a profile change redraws these rows.
        const bool mayCancel = canCancelTransferManifestFields(
            createdBy.is_null() ? std::nullopt : std::optional(jsonText(createdBy)), isOpenManifest(manifest), profile_);
        ManifestRowActions actions;
        // The dialog fills its fields from the record, so the whole manifest is captured; the
        // other two actions need only the id.
        actions.details = [this, manifest] {
            launch(showManifestTransportDialog(this, container(), manifest), "Editing transport details");
        };
        actions.receive = [this, id](AppButton* button) {
            launch(receiveManifest(id, button), "Receiving a dispatch manifest");
        };
        actions.cancel = [this, id](AppButton* button) {
            launch(cancelManifest(id, button), "Cancelling a dispatch manifest");
        };
        rows.emplace_back(dispatchManifestRow(manifest, mayCancel, std::move(actions)));
    }
    manifestRows_->setContent(Column{std::move(rows)}.spacing(AppSpace::s4).build());
}

// Keeps ticked_ free of duplicates, as its size is the count on the button and its entries are the
// ids sent.
void DispatchTargetsScreen::tick(const QString& id, bool on) {
    if (on && !ticked_.contains(id)) ticked_ << id;
    if (!on) ticked_.removeAll(id);
    showCandidates();
}

// Adds ticks and removes none: with A ticked and A, B and C returned, ticked_ ends as A, B, C. The
// redraw waits for the end of the loop, so it happens once.
void DispatchTargetsScreen::tickShown() {
    if (!candidates_) return;
    for (const QString& id : visibleCandidateIds(*candidates_, search_->text()))
        if (!ticked_.contains(id)) ticked_ << id;
    showCandidates();
}

// Ticks and the chosen target are kept over a reload, and the courier and branch pickers are not
// reloaded.
void DispatchTargetsScreen::refreshAll() {
    container().invalidate(dispatchTargetsProvider);
    container().invalidate(dispatchManifestsProvider);
    container().invalidate(dispatchCandidateShipmentsProvider);
}

QCoro::Task<> DispatchTargetsScreen::saveTarget() {
    // Trimmed before the check, so a name of spaces alone is refused like an empty one.
    const QString name = name_->text().trimmed();
    if (name.isEmpty()) {
        AppSnackbars::error(this, trText(u"اكتب الاسم"_s, u"Enter the name"_s));
        co_return;
    }
    DispatchTargetForm form;
    form.targetType = targetType_;
    form.name = name;
    // Both ids go into the form, but chooseType() clears the two and each picker sets only its
    // own, so at most one holds a value.
    form.profileId = courierId_;
    form.hubId = hubId_;
    form.phone = phone_->text();
    form.city = area_->text();
    form.capacity = typedCapacity(capacity_->text());
    form.notes = notes_->toPlainText();
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    // The lambda's references stay valid because form and controller live in the coroutine's frame
    // through the await. Code added after this call would have to allow for the screen being gone.
    co_await runChange(this, {.busy = save_, .success = bilingual(u"تم الحفظ"_s, u"Saved"_s)},
                       [&] { return controller.upsertDispatchTarget(form); });
}

QCoro::Task<> DispatchTargetsScreen::makeManifest() {
    // The same condition enables the button; here it also guards the dereference of targetId_
    // below.
    if (!targetId_ || ticked_.isEmpty()) co_return;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    // Copies are taken before the wait, so ticking another shipment or choosing another target
    // while the request runs does not change what is sent.
    const QString targetId = *targetId_;
    const QStringList ids = ticked_;
    const QString notes = manifestNotes_->text();
    const ChangeOutcome<QString> change = co_await runChange(
        this, {.busy = makeManifest_}, [&] { return controller.createDispatchManifest(targetId, ids, notes); });
    // After a failure the ticks and notes stay, ready for another try.
    if (!change.succeeded()) co_return;
    // Drops the whole selection, and the redraw below then sets the button to a count of 0 and
    // disables it. The target stays chosen.
    ticked_.clear();
    manifestNotes_->clear();
    showCandidates();
    AppSnackbars::success(this, manifestMadeText(change.value()));
}

// Both arguments are held by value, because the row that started this can be rebuilt during the
// wait: the id survives as a copy, and the QPointer turns null if the button is deleted.
QCoro::Task<> DispatchTargetsScreen::receiveManifest(QString manifestId, QPointer<AppButton> button) {
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    co_await runChange(
        this,
        {.busy = button,
         .success = bilingual(u"المانيفست اتستلم والشحنات بقت في عهدة الفرع اللي استلم"_s,
                              u"Manifest received; the shipments are now in the receiving branch's custody"_s)},
        [&] { return controller.receiveDispatchManifest(manifestId); });
}

QCoro::Task<> DispatchTargetsScreen::cancelManifest(QString manifestId, QPointer<AppButton> button) {
    // The screen can be destroyed while the dialog is open; self tells whether it still exists
    // before read() and runChange() use it.
    const QPointer self(this);
    const std::optional<QString> reason = co_await askManifestCancelReason(this);
    // No value means the user did not confirm, while an empty reason is still a yes.
    if (!reason || !self) co_return;
    // The request carries a reason either way: an empty one is replaced by the fixed text, a typed
    // one goes out as the dialog returned it.
    const QString sent = reason->isEmpty() ? u"إلغاء من شاشة وجهات التشغيل"_s : *reason;
    AdvancedOperationsController& controller = read(advancedOperationsControllerProvider.notifier());
    co_await runChange(this,
                       {.busy = button,
                        .success = bilingual(u"المانيفست اتلغى والشحنات ترجع تنفع تتحول تاني"_s,
                                             u"Manifest cancelled; the shipments can be transferred again"_s)},
                       [&] { return controller.cancelDispatchManifest(manifestId, sent); });
}

}  // namespace tarvo
