/*
 * Runs the page where a branch, a courier and shipments are chosen and a runsheet is issued from
 * them. Picking a branch leads through chooseBranch to followBranch, which watches its access
 * decision and couriers; once access is granted, loadReady asks for the ready shipments. Ticks in
 * the list and scanned codes both change pick_, and pickChanged then updates the list and the
 * issue bar. createRunsheet guards against a second press and awaits issue, which checks the
 * input, creates the runsheet, activates it if asked and opens its details. Coroutines recheck
 * that the page exists after each wait.
 */
#include "features/operations/presentation/runsheets/runsheet_creation_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/scanner/scan_code_field.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/presentation/providers/branch_courier_providers.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/presentation/providers/runsheet_controller.h"
#include "features/operations/presentation/providers/runsheet_pick_providers.h"
#include "features/operations/presentation/runsheets/runsheet_ready_list.h"
#include "features/operations/presentation/runsheets/runsheet_scan_rules.h"
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "features/operations/presentation/runsheets/scan_message_line.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/state/consumer.h"
#include "framework/view/first_frame.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// Concerns just the branch and courier controls; whether the whole page splits into a side panel
// and a list depends on wideFrom instead.
constexpr int controlsSideBySideFrom = 600;
constexpr int issueButtonHeight = 52;
constexpr qreal deniedTint = 0.08;

// The buddy link lets the label's shortcut reach the control, and the accessible name gives screen
// readers the same text.
QLabel* creationControlLabel(const QString& text, QWidget* control) {
    auto* label = new QLabel(text);
    label->setBuddy(control);
    control->setAccessibleName(text);
    return label;
}

// Stacks the label, the control and, when given, one more widget below, such as the line saying
// that a branch has no active couriers.
QWidget* creationLabelled(const QString& text, QWidget* control, QWidget* under = nullptr) {
    std::vector<LayoutItem> items{creationControlLabel(text, control), control};
    if (under) items.push_back(under);
    return Column{std::move(items)}.spacing(AppSpace::s4).build();
}

QComboBox* creationChoiceBox(const QString& key, const QString& placeholder) {
    auto* box = withKey(new QComboBox, key);
    box->setPlaceholderText(placeholder);
    // With a placeholder set, Qt leaves the index at -1 when items are added, so nothing looks
    // chosen until the user picks or a refresh restores an earlier choice.
    box->setCurrentIndex(-1);
    return box;
}

}  // namespace

// Builds the lasting parts first, then arranges them, and starts the watches last, because their
// callbacks refresh controls that must exist by then. hubId is the branch chosen beforehand, or
// empty when the user still has to choose.
RunsheetCreationScreen::RunsheetCreationScreen(std::optional<qint64> hubId, QWidget* parent)
    : ConsumerView(parent),
      hubId_(hubId),
      branchControl_(new RebuiltRegion),
      courierControl_(new RebuiltRegion),
      accessPanel_(new RebuiltRegion),
      scanLabel_(new QLabel),
      scan_(new ScanCodeField(u"runsheet-scan"_s, materialIcon(u"qr_code_scanner"_s, {}),
                              [this](QString code) { return handleScan(std::move(code)); })),
      scanMessage_(new ScanMessageLine(u"runsheet-scan-message"_s)),
      list_(new RunsheetReadyList(pick_, {.toggle = [this](const Shipment& s, bool picked) { toggle(s, picked); },
                                          .pickAllShown =
                                              [this](const QList<Shipment>& shown, bool picked) {
                                                  // The whole batch is applied before one pickChanged,
                                                  // so the list and totals are not refreshed for each
                                                  // shipment.
                                                  pick_.setAllShown(shown, picked);
                                                  pickChanged();
                                              },
                                          .refresh = [this] { loadReady(); },
                                          .openIntake = [this] { openIntake(); }})),
      controls_(new QWidget),
      selectedCount_(plainLabel({}, u"runsheet-selected-count"_s)),
      total_(plainLabel({}, u"runsheet-total"_s)),
      dispatchNowBox_(withKey(new QCheckBox, u"runsheet-dispatch-now"_s)) {
    setObjectName(u"runsheet-creation-screen"_s);
    scanLabel_->setBuddy(scan_->edit());
    bindText(dispatchNowBox_, u"تخرج مع المندوب دلوقتي"_s, u"Dispatch with the courier now"_s);
    bindText(scan_->edit(), u"مش معاك؟ علم على الشحنات من القايمة"_s, u"No scanner? Tick the shipments in the list"_s);
    scan_->setTrailing(new TintedIconView(materialIcon(u"keyboard_return"_s, {}), 20, [] { return AppColors::textSubOn(); }));
    // Creates issue_, which refreshIssueBar writes to, so it has to come before the watches below.
    issueBar_ = buildIssueBar();

    Column{withKey(new RowWhenWide(controlsSideBySideFrom, AppSpace::s12, {branchControl_, courierControl_}),
                   u"runsheet-branch-and-courier"_s),
           accessPanel_,
           Column{scanLabel_, scan_}.spacing(AppSpace::s4),
           scanMessage_,
           Stretch{}}
        .spacing(AppSpace::s12)
        .attachTo(controls_);

    auto* header = withKey(new AppPageHeader, u"runsheet-creation-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"شيت توزيع جديد"_s, u"New Runsheet"_s);
    header->setIcon(materialIcon(u"assignment"_s, {}));
    header->setBack([this] { read(routerProvider)->popOr(warehouseRoute()); }, u"runsheet-creation-back"_s);
    auto* frameHost = new QWidget;
    // An empty layout that stays for the life of the page; arrange swaps what is inside it.
    frame_ = Column{}.attachTo(frameHost);
    Column{header, Flex{1, frameHost}}.attachTo(this);
    // One threshold splits widths into class 0 below wideFrom and class 1 from it on. The direct
    // call after this sets the layout for the starting width.
    new WidthClassWatcher(this, {wideFrom}, [this](int widthClass) { arrange(widthClass == 1); });
    arrange(width() >= wideFrom);

    // busy_ mirrors the controller's loading state, and the controls that depend on it are redrawn
    // to lock or unlock them.
    watch(runsheetControllerProvider, [this](const AsyncValue<std::monostate>& state) {
        busy_ = state.isLoading();
        refreshBranchControl();
        refreshCourierControl();
        refreshScanField();
        refreshIssueBar();
    });
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>& profile) {
        profile_ = profile;
        followDirectory();
    });
    watch(branchDirectoryEntriesProvider, [this](const AsyncValue<QList<BranchDirectoryEntry>>& directory) {
        directory_ = directory;
        followDirectory();
    });
    // A hub passed to the constructor already sits in hubId_, where chooseBranch would see no
    // change and return, so its watches are started here.
    followBranch();
    retranslateUi();
    // Focus is set once the first frame is ready. The page may be closed before that, hence the
    // QPointer.
    notifyWhenFirstFrameReady(this, [self = QPointer(this)] {
        if (self) self->scan_->restoreFocus();
    });
}

RunsheetCreationScreen::~RunsheetCreationScreen() = default;

// These texts are picked by language at the moment they are set, so each refresh must run again
// after a language change. The constructor uses the same call for the first fill.
void RunsheetCreationScreen::retranslateUi() {
    refreshIssueBar();
    refreshBranchControl();
    refreshCourierControl();
    refreshAccessPanel();
    refreshScanField();
}

QWidget* RunsheetCreationScreen::buildIssueBar() {
    // Set before the signal is connected: a change here would otherwise call refreshIssueBar while
    // issue_ is not yet created.
    dispatchNowBox_->setChecked(dispatchNow_);
    dispatchNowBox_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(dispatchNowBox_, &QCheckBox::toggled, this, [this](bool on) {
        dispatchNow_ = on;
        refreshIssueBar();
    });
    issue_ = withKey(new AppButton({}, {}, AppButtonVariant::primary), u"runsheet-issue"_s);
    issue_->setIcon(materialIcon(u"assignment"_s, [] { return AppPalette::white; }));
    issue_->setMinimumHeight(issueButtonHeight);
    issue_->setExpand(true);
    QFont bold = total_->font();
    bold.setWeight(QFont::Bold);
    total_->setFont(bold);
    auto* bar = withKey(new QWidget, u"runsheet-issue-bar"_s);
    Column{new ThemeDivider,
           Column{Row{selectedCount_, Stretch{}, total_}.spacing(AppSpace::s8),
                  Column{dispatchNowBox_,
                         bindText(mutedLine({}, {}), u"هتظهر مع المندوب عند التاجر وفي تطبيق المندوب"_s,
                                  u"It will show with the courier at the merchant and in the courier app"_s)}
                      .spacing(AppSpace::s2),
                  issue_}
               .spacing(AppSpace::s8)
               .padding(AppSpace::s16, AppSpace::s12)}
        .attachTo(bar);
    return bar;
}

// Swaps between the side-by-side and the stacked layout. controls_, list_ and issueBar_ are moved,
// not rebuilt, so the scan text, the ticks and the focusable fields survive; the widgets around
// them are made anew each time.
void RunsheetCreationScreen::arrange(bool wide) {
    // The lasting blocks leave the old arrangement before it goes.
    for (QWidget* block : {controls_, static_cast<QWidget*>(list_), issueBar_}) block->setParent(this);
    // takeAt hands over the layout item, which must be deleted here, while its widget is a
    // separate object. That one is hidden at once and deleted later, when control is back in the
    // event loop.
    while (QLayoutItem* item = frame_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
    QWidget* arrangement = nullptr;
    if (wide) {
        auto* side = new QWidget;
        side->setFixedWidth(sidePanelWidth);
        auto* controlsBody = withKey(new AppPageBody(controls_, AppPageBody::fullWidth), u"runsheet-controls-body"_s);
        controlsBody->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        Column{Flex{1, controlsBody}, issueBar_}.attachTo(side);
        auto* divider = new ThemeDivider(Qt::Vertical, 1);
        // Lifts the height limits so that the vertical line can stretch along the full row.
        divider->setMinimumHeight(0);
        divider->setMaximumHeight(QWIDGETSIZE_MAX);
        divider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        auto* listBody = withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth),
                                 u"runsheet-list-body"_s);
        listBody->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        arrangement = Row{side, divider, Flex{1, listBody}}.build();
    } else {
        auto* body = withKey(new AppPageBody(Column{controls_, list_, Stretch{}}.spacing(AppSpace::s16).build(),
                                             AppPageBody::fullWidth),
                             u"runsheet-creation-body"_s);
        body->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
        arrangement = Column{Flex{1, body}, issueBar_}.build();
    }
    arrangement->setObjectName(wide ? u"runsheet-creation-wide"_s : u"runsheet-creation-narrow"_s);
    frame_->addWidget(arrangement);
    // Qt hides a widget when its parent is set, so the three blocks must be shown again after the
    // move.
    for (QWidget* block : {controls_, static_cast<QWidget*>(list_), issueBar_}) block->show();
}

// False while the profile has not arrived or is empty, so an unknown user is held to the rule for
// a single branch's staff.
bool RunsheetCreationScreen::companyWide() const {
    return profile_.hasValue() && profile_.value() && profile_.value()->isHqBranchAuthorized();
}

// True only for a settled decision that grants access. During a reload it turns false even if the
// earlier value granted access, which locks scanning and issuing until the new answer is in.
bool RunsheetCreationScreen::branchUsable() const {
    return hubId_ && decision_ && decision_->hasValue() && !decision_->isLoading() &&
           decision_->value().isAuthorized();
}

// Runs when either the profile or the directory changes, as they may arrive in any order. The
// automatic choice waits for both, because companyWide decides how the entries are counted, and it
// leaves a branch already chosen alone.
void RunsheetCreationScreen::followDirectory() {
    if (!hubId_ && directory_.hasValue() && !profile_.isLoading()) {
        const std::optional<qint64> automatic = automaticCreationBranch(directory_.value(), companyWide());
        // Returning here is enough, since chooseBranch ends in followBranch, which redraws the
        // branch control too.
        if (automatic) return chooseBranch(automatic);
    }
    refreshBranchControl();
}

// Switches to another branch and drops what belonged to the old one: courier, picks, scan message
// and ready list. Choosing the same branch again changes nothing, so the picks are kept.
void RunsheetCreationScreen::chooseBranch(std::optional<qint64> hubId) {
    if (hubId == hubId_) return;
    hubId_ = hubId;
    courierId_.reset();
    pick_.clear();
    // Cleared so that loadReady treats the new branch as a first load and sets up its watch.
    loadedHub_.reset();
    scanMessage_->showMessage({}, AppPalette::sky500, AppGlyph::info);
    list_->setReady(std::nullopt);
    list_->pickChanged();
    followBranch();
}

// Replaces the watches of the previous branch with those of hubId_. The old consumer and its
// values are dropped first, so the controls drawn at the end do not show couriers or access of
// another branch. Without a hub only the redraw remains.
void RunsheetCreationScreen::followBranch() {
    branchWatch_.reset();
    decision_.reset();
    couriers_.reset();
    if (hubId_) {
        branchWatch_ = std::make_unique<Consumer>(container());
        const qint64 hub = *hubId_;
        branchWatch_->watch(branchAccessDecisionProvider(std::optional(hub)),
                            [this, hub](const AsyncValue<BranchAccessDecision>& decision) {
                                decision_ = decision;
                                // The list is asked for once the branch turns usable.
                                if (branchUsable() && loadedHub_ != hub) loadReady();
                                refreshBranchControl();
                                refreshCourierControl();
                                refreshAccessPanel();
                                refreshScanField();
                                refreshIssueBar();
                            });
        // Watched apart from the access decision, so the couriers may arrive first;
        // refreshCourierControl holds them back until the branch is usable.
        branchWatch_->watch(branchCouriersListProvider(hub),
                            [this](const AsyncValue<QList<BranchCourierItem>>& couriers) {
                                couriers_ = couriers;
                                refreshCourierControl();
                            });
    }
    refreshBranchControl();
    refreshCourierControl();
    refreshAccessPanel();
    refreshScanField();
    refreshIssueBar();
}

// Serves the first load and later refreshes. loadedHub_ is set before anything else is triggered,
// which stops the access callback from asking for the same list again when the decision is
// delivered anew.
void RunsheetCreationScreen::loadReady() {
    if (!hubId_ || !branchWatch_) return;
    const qint64 hub = *hubId_;
    const bool first = loadedHub_ != hub;
    loadedHub_ = hub;
    // Invalidating makes the provider fetch again. On a first load the watch is added next; on a
    // refresh the existing watch delivers the result, and adding another would call setReady
    // twice.
    container().invalidate(runsheetReadyShipmentsProvider(hub));
    if (first)
        branchWatch_->watch(runsheetReadyShipmentsProvider(hub), [this](const AsyncValue<QList<Shipment>>& ready) {
            list_->setReady(ready);
        });
}

// Opens the warehouse page on top of this one and reloads the ready list when the user comes back,
// since shipments may have been taken in meanwhile.
void RunsheetCreationScreen::openIntake() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) return;
    // Taken before the push. With 2 pages open the push makes 3, and the callback ignores changes
    // until the count is back to 2 or less; then it disconnects itself and reloads.
    const qsizetype depth = router->pages().size();
    // Shared, because the callback needs the connection in order to end it, and the handle exists
    // only after connect has returned.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(router.get(), &AppRouter::currentChanged, this, [this, connection, depth, router] {
        if (router->pages().size() > depth) return;
        disconnect(*connection);
        if (hubId_) loadReady();
    });
    router->push(warehouseRoute());
}

void RunsheetCreationScreen::toggle(const Shipment& shipment, bool picked) {
    pick_.toggle(shipment, picked);
    pickChanged();
}

// Belongs after each change to pick_: the ticks and the count with its total are drawn by
// different widgets.
void RunsheetCreationScreen::pickChanged() {
    list_->pickChanged();
    refreshIssueBar();
}

// Shows one of three things: a progress line until the first directory arrives, a fixed line when
// there is nothing to choose, or a box. A reload that still holds a value keeps its entries on
// screen.
void RunsheetCreationScreen::refreshBranchControl() {
    if (!directory_.hasValue() && directory_.isLoading()) {
        branchControl_->setContent(thinProgressLine(u"runsheet-branch-loading"_s));
        return;
    }
    const QList<BranchDirectoryEntry> entries = directory_.hasValue() ? directory_.value() : QList<BranchDirectoryEntry>{};
    // The fixed line also needs a usable branch. If access is refused or still loading, the box is
    // shown even for a single branch.
    if (hubId_ && branchUsable() && isSingleBranchCreation(entries, companyWide())) {
        auto* icon = new TintedIconView(materialIcon(u"store"_s, {}), 20, [] { return AppColors::textSubOn(); });
        QLabel* line = plainLabel(creationBranchLine(entries, *hubId_), u"runsheet-branch-fixed"_s);
        QFont bold = line->font();
        bold.setWeight(QFont::Bold);
        line->setFont(bold);
        branchControl_->setContent(Row{icon, Flex{1, line}}.spacing(AppSpace::s8).build());
        return;
    }
    QComboBox* box = creationChoiceBox(u"runsheet-branch"_s, trText(u"اختار الفرع"_s, u"Choose the branch"_s));
    for (const BranchDirectoryEntry& entry : entries) box->addItem(entry.hub.name, entry.hub.id);
    // The box is new on each refresh, so the choice is restored from hubId_. A hub missing from
    // the entries gives index -1, which shows the placeholder.
    if (hubId_) box->setCurrentIndex(box->findData(*hubId_));
    box->setEnabled(!busy_);
    // activated fires for choices by the user, not for setCurrentIndex, so restoring the choice
    // above does not call chooseBranch.
    connect(box, &QComboBox::activated, this, [this, box](int index) {
        const QVariant chosen = box->itemData(index);
        if (chosen.isValid()) chooseBranch(chosen.toLongLong());
    });
    branchControl_->setContent(creationLabelled(trText(u"اختار الفرع"_s, u"Choose the branch"_s), box));
}

// Checks in order: no usable branch, couriers still loading, an error, and then the list. The
// disabled box in the first case tells whether the branch is missing or not available.
void RunsheetCreationScreen::refreshCourierControl() {
    if (!hubId_ || !branchUsable()) {
        QComboBox* box = creationChoiceBox(u"runsheet-courier"_s,
                                           hubId_ ? trText(u"الفرع ده مش متاح"_s, u"This branch is not available"_s)
                                                  : trText(u"اختار الفرع الأول"_s, u"Choose the branch first"_s));
        box->setEnabled(false);
        courierControl_->setContent(creationLabelled(trText(u"اختار المندوب"_s, u"Choose the courier"_s), box));
        return;
    }
    // couriers_ is empty until the watch first reports, which counts as loading.
    if (!couriers_ || (!couriers_->hasValue() && couriers_->isLoading())) {
        courierControl_->setContent(thinProgressLine(u"runsheet-courier-loading"_s));
        return;
    }
    if (couriers_->hasError()) {
        courierControl_->setContent(colouredLine(trText(u"خطأ: "_s, u"Error: "_s) + friendlyErrorMessage(couriers_->error()),
                                                 u"runsheet-courier-error"_s, AppPalette::red500));
        return;
    }
    QComboBox* box = creationChoiceBox(u"runsheet-courier"_s, trText(u"اختار المندوب"_s, u"Choose the courier"_s));
    for (const BranchCourierItem& courier : couriers_->value())
        if (courier.isOperationalActive()) box->addItem(creationCourierChoice(courier), courier.profileId);
    // Restores the choice after a rebuild; courierId_ outlives the box and is cleared when the
    // branch changes.
    if (courierId_) box->setCurrentIndex(box->findData(*courierId_));
    box->setEnabled(!busy_);
    connect(box, &QComboBox::activated, this, [this, box](int index) {
        const QVariant chosen = box->itemData(index);
        if (chosen.isValid()) courierId_ = chosen.toString();
    });
    // Counts the box, not the couriers: a branch with three couriers, none of them active, still
    // gets this line.
    QLabel* none = box->count() == 0 ? mutedLine(trText(u"مفيش مناديب شغالين في الفرع ده دلوقتي"_s,
                                                        u"No active couriers in this branch right now"_s),
                                                 u"runsheet-no-couriers"_s)
                                     : nullptr;
    courierControl_->setContent(creationLabelled(trText(u"اختار المندوب"_s, u"Choose the courier"_s), box, none));
}

// Explains why a branch cannot be used. The panel stays clear without a branch and while the
// decision loads, so a refusal does not flash up before the answer is known.
void RunsheetCreationScreen::refreshAccessPanel() {
    if (!hubId_ || !decision_ || decision_->isLoading()) return accessPanel_->clear();
    // Stays empty when access is granted, and the panel is then cleared. A refusal's own message
    // goes before the general text.
    QString message;
    if (decision_->hasError())
        message = friendlyErrorMessage(decision_->error());
    else if (!decision_->value().isAuthorized())
        message = decision_->value().message.value_or(
            trText(u"مش مسموح لك تعمل شيتات للفرع ده"_s, u"You may not make runsheets for this branch"_s));
    if (message.isEmpty()) return accessPanel_->clear();
    auto* panel = new TintedNotice(u"runsheet-access-denied"_s, u"runsheet-access-denied-text"_s, AppGlyph::lock,
                                   [] { return TintedNotice::tinted(AppPalette::red500, deniedTint); });
    panel->setText(message);
    accessPanel_->setContent(panel);
}

void RunsheetCreationScreen::refreshScanField() {
    scanLabel_->setText(hubId_ ? trText(u"معاك سكانر؟ امسح البوليصة هنا"_s, u"Have a scanner? Scan the waybill here"_s)
                               : trText(u"اختار الفرع الأول علشان تبدأ تمسح البوالص"_s,
                                        u"Choose the branch first to start scanning waybills"_s));
    scan_->edit()->setAccessibleName(scanLabel_->text());
    // Matches the guard at the top of handleScan: codes are accepted only for a usable branch, and
    // the field is locked while the controller works.
    scan_->setEnabled(!busy_ && branchUsable());
}

// Recomputes everything in the bar from pick_, dispatchNow_ and the busy flags. With 3 picks of
// 100 it shows 3 selected and a total of 300.
void RunsheetCreationScreen::refreshIssueBar() {
    selectedCount_->setText(trText(u"المحدد: "_s, u"Selected: "_s) + QString::number(pick_.size()));
    total_->setText(trText(u"إجمالي التحصيل: "_s, u"Total COD: "_s) +
                    AppCurrencyBuildContext().formatMoney(pick_.totalToCollect()));
    dispatchNowBox_->setEnabled(!busy_);
    issue_->setText(dispatchNow_ ? trText(u"اعمل الشيت وخرجه مع المندوب"_s, u"Issue the Runsheet and Dispatch It"_s)
                                 : trText(u"إصدار شيت التوزيع"_s, u"Issue Runsheet"_s));
    issue_->setLoading(busy_ || issuing_);
    // Courier and picks are not tested here. The button can be pressed without them, and issue
    // then says what is missing.
    const bool usable = hubId_ && branchUsable();
    issue_->setOnPressed(usable ? std::function<void()>([this] { launch(createRunsheet(), "Issuing a runsheet"); })
                                : std::function<void()>());
}

void RunsheetCreationScreen::showScanVerdict(const ScanVerdict& verdict) {
    scanMessage_->showVerdict(verdict);
}

// Turns one scanned code into a pick. The cheap checks come first: a blank code or an unusable
// branch ends it, and a shipment already picked is answered without a look-up.
QCoro::Task<> RunsheetCreationScreen::handleScan(QString submitted) {
    const QString code = submitted.trimmed();
    if (code.isEmpty() || !hubId_ || !branchUsable()) co_return;
    if (const std::optional<ScanVerdict> repeat = creationRepeatBeforeLookup(code, pick_.shipments())) {
        showScanVerdict(*repeat);
        co_return;
    }
    // Remembered for the comparison after the wait and for the verdict, which must judge the
    // shipment against the branch it was scanned for.
    const qint64 branch = *hubId_;
    const QPointer self(this);
    const ShipmentTrackingLookup lookUp = read(shipmentTrackingLookupProvider);
    std::optional<Shipment> found;
    std::exception_ptr failure;
    try {
        found = co_await lookUp(code);
    } catch (...) {
        // Kept for later, since the message line may be used only once the page is known to exist
        // and the branch to be the same.
        failure = std::current_exception();
    }
    if (!self) co_return;
    // The branch may have changed while the code was looked up: the scan belonged to the old one.
    if (hubId_ != branch) co_return;
    if (failure) {
        showScanVerdict(creationLookupFailed(friendlyErrorMessage(failure)));
        co_return;
    }
    // Collected after the wait, so a shipment ticked in the list during the look-up counts as
    // picked.
    QSet<QString> pickedIds;
    for (const Shipment& shipment : pick_.shipments()) pickedIds.insert(shipment.id);
    const ScanVerdict verdict = creationScanVerdict(found, code, pickedIds, branch);
    if (verdict.add) {
        // As in the append dialog, add must imply that a shipment was found, or the dereference
        // has nothing to read.
        pick_.add(*found);
        pickChanged();
    }
    showScanVerdict(verdict);
}

// Wraps issue so that issuing_ covers the whole run, including the access check before the
// controller starts and reports itself busy. A second press in that time returns at once instead
// of creating another runsheet.
QCoro::Task<> RunsheetCreationScreen::createRunsheet() {
    if (!hubId_ || busy_ || issuing_) co_return;
    const QPointer self(this);
    issuing_ = true;
    refreshIssueBar();
    co_await issue();
    // issue may have left for the details page and this page may be gone; the flag is then not
    // touched.
    if (!self) co_return;
    issuing_ = false;
    refreshIssueBar();
}

// Checks access, courier and picks in that order and stops with a message at the first that fails.
// Expects hubId_ to be set, which createRunsheet has tested.
QCoro::Task<> RunsheetCreationScreen::issue() {
    const QPointer self(this);
    const qint64 hub = *hubId_;
    BranchAccessDecision decision;
    std::exception_ptr unreadable;
    try {
        // Named, not a temporary inside the co_await: g++ 12 destroys such a temporary twice.
        const FutureHandle<BranchAccessDecision> access = branchAccessDecisionProvider(std::optional(hub)).future();
        // Asks for the decision again instead of relying on decision_, which served to enable the
        // button and may have changed since.
        decision = co_await container().read(access);
    } catch (...) {
        unreadable = std::current_exception();
    }
    if (!self) co_return;
    if (unreadable) {
        AppSnackbars::error(this, friendlyErrorMessage(unreadable));
        co_return;
    }
    if (!decision.isAuthorized()) {
        AppSnackbars::error(this, decision.message.value_or(trText(u"مش مسموح لك تعمل شيت في الفرع ده"_s,
                                                                   u"You may not make a runsheet in this branch"_s)));
        co_return;
    }
    if (!courierId_) {
        AppSnackbars::error(this, trText(u"اختار المندوب الأول"_s, u"Choose the courier first"_s));
        co_return;
    }
    if (pick_.isEmpty()) {
        AppSnackbars::error(this, trText(u"اختار شحنة واحدة على الأقل"_s, u"Select at least one shipment"_s));
        co_return;
    }
    RunsheetController& controller = read(runsheetControllerProvider.notifier());
    // Counted before the request, so the closing message names the number sent even if pick_
    // changes during the wait.
    const qsizetype count = pick_.size();
    qint64 createdId = 0;
    std::exception_ptr createFailure;
    try {
        QCoro::Task<qint64> creating = controller.createRunsheet(*courierId_, hub, pick_.ids(), pick_.totalToCollect());
        createdId = co_await std::move(creating);
    } catch (...) {
        createFailure = std::current_exception();
    }
    if (!self) co_return;
    if (createFailure) {
        AppSnackbars::error(this, friendlyErrorMessage(createFailure));
        co_return;
    }
    // Stays empty when no dispatch was asked for or when it worked. A failure here does not undo
    // the creation, so the flow goes on to the message and the details page.
    std::optional<QString> activationFailure;
    if (dispatchNow_) {
        const ActionOutcome<> activated = co_await controller.activateRunsheet(createdId);
        if (!self) co_return;
        if (!activated) activationFailure = friendlyErrorMessage(activated.error());
    }
    // The message goes to the window, which outlives this page.
    const QString message = creationIssuedText(dispatchNow_, activationFailure, count);
    activationFailure ? AppSnackbars::error(window(), message) : AppSnackbars::success(window(), message);
    // Without a positive id there are no details to open, so the page stays after its message.
    if (createdId <= 0) co_return;
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    if (!router) co_return;
    // Popping first takes the finished form off the stack, so going back from the details skips
    // it. The pop may delete this page, so only locals are used after it. With nothing to pop, go
    // is used instead.
    if (router->canPop()) {
        router->pop();
        router->push(runsheetDetailsRoute(createdId));
    } else {
        router->go(runsheetDetailsRoute(createdId));
    }
}

}  // namespace tarvo
