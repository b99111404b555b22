/*
 * Builds a list of shipments awaiting intake, lets the user search and tick them, and hands the
 * ticked ones to a receive callback given by the owner. Provider reads arrive in showShipments,
 * which fills selection_; shown_ is then derived from selection_ and feeds the lazy rows. Ticks
 * and searches change selection_ first and go through refreshRows, while the button, labels and
 * boxes are derived in refreshControls. Busy state comes from outside through setBusy, and
 * keepTicksOnRead_ carries over to the next read whether its ticks survive.
 */
#include "features/operations/presentation/warehouse/intake_pick_list.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/providers/branch_workspace_providers.h"
#include "features/operations/presentation/providers/warehouse_intake_provider.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "features/operations/presentation/warehouse/warehouse_texts.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

IntakePickList::IntakePickList(Receive receive, QWidget* parent) : ConsumerView(parent), receive_(std::move(receive)) {
    setObjectName(u"intake-pick-list"_s);
    // Opening reads the list afresh, nothing ticked.
    container().invalidate(awaitingIntakeShipmentsProvider);
    title_ = new ThemedText(u"intake-pick-title"_s, [] { return AppType::sectionTitle(); });
    refresh_ = withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { refresh(); }), u"intake-pick-refresh"_s);
    bindToolTip(refresh_, u"تحديث القايمة"_s, u"Refresh the list"_s);

    // The box holds names, while branchIds_ holds the ids at the same positions, so an index in
    // one is an index in the other.
    branches_ = withKey(new QComboBox, u"intake-pick-branch"_s);
    branches_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    branches_->setMinimumContentsLength(16);
    bindToolTip(branches_, u"الفرع اللي استلم"_s, u"Receiving branch"_s);
    connect(branches_, &QComboBox::activated, this, [this](int index) {
        // The box has already moved to the picked entry by now, so a refused pick calls
        // showBranches to set it back to the branch in force.
        if (busy_ || index < 0 || index >= branchIds_.size()) return showBranches();
        chosenBranch_ = branchIds_[index];
        refreshControls();
    });

    search_ = withKey(new QLineEdit, u"intake-pick-search"_s);
    search_->setClearButtonEnabled(true);
    bindText(search_, u"دور بالتاجر أو العميل أو المنطقة أو البوليصة"_s, u"Search by merchant, customer, area or AWB"_s);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        selection_.setSearch(text);
        refreshRows();
    });

    progress_ = withKey(new QProgressBar, u"intake-pick-progress"_s);
    // A range of 0 to 0 makes Qt draw a moving busy bar instead of a percentage.
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setFixedHeight(3);

    selectAll_ = withKey(new QCheckBox, u"intake-pick-select-all"_s);
    // The clicked signal comes from the user alone, so the setChecked in refreshControls does not
    // come back here as a new choice.
    connect(selectAll_, &QCheckBox::clicked, this, [this](bool checked) {
        if (!busy_) selection_.setAllShownTicked(checked);
        refreshRows();
    });

    rows_ = withKey(new LazyList, u"intake-pick-rows"_s);
    rows_->setSpacing(AppSpace::s6);
    rows_->setModel(&shown_);
    // A row number leads to a shipment in two steps: shown_ gives the ShownRow, whose index is the
    // place in selection_.shipments(). With a search matching places 3 and 7, row 1 shows shipment
    // 7.
    rows_->setRows<ShipmentPickTile>(
        [this] {
            return new ShipmentPickTile([this](const Shipment& shipment, bool ticked) { tick(shipment.id, ticked); });
        },
        [this](ShipmentPickTile& tile, int row) {
            const Shipment& shipment = selection_.shipments()[shown_.at(row).index];
            QString note = pickListNote(shipment);
            tile.setShipment(shipment, shown_.at(row).ticked,
                             note.isEmpty() ? std::nullopt : std::optional<QString>(note));
        });
    showing_ = plainLabel({}, u"intake-pick-showing"_s);
    showing_->setWordWrap(true);
    auto* listView = Column{selectAll_, rows_, showing_}.spacing(AppSpace::s8).build();

    receiveButton_ = withKey(new AppButton({}, {}, AppButtonVariant::primary), u"intake-pick-receive"_s);

    auto* body = new AsyncValueView(
        awaitingIntakeShipmentsProvider, listView,
        {.show = [this](const QList<Shipment>& shipments) { showShipments(shipments); },
         .isEmpty = [](const QList<Shipment>& shipments) { return shipments.isEmpty(); },
         .empty = {.title = bilingual(u"مفيش شحنات مستنية استلام. الشحنات الجديدة هتظهر هنا."_s,
                                      u"Nothing is waiting to be received. New shipments show up here."_s),
                   .icon = materialIcon(u"inventory_2"_s, [] { return AppColors::textSubOn(); })},
         .errorPrefix = bilingual(u"القايمة ماتحملتش: "_s, u"The list did not load: "_s),
         .retry = [this] { refresh(); }},
        nullptr, container());

    Column{Row{Flex{1, title_}, refresh_}.spacing(AppSpace::s8), branches_, search_, progress_, body, receiveButton_}
        .spacing(AppSpace::s12)
        .attachTo(this);

    // Both watch callbacks end in refreshControls, which touches the controls made above, so the
    // watches are set up after them.
    watch(awaitingIntakeShipmentsProvider, [this](const AsyncValue<QList<Shipment>>& value) {
        reading_ = value.isLoading();
        refreshControls();
    });
    watch(branchDirectoryEntriesProvider, [this](const AsyncValue<QList<BranchDirectoryEntry>>& value) {
        branchIds_.clear();
        branchNames_.clear();
        // While the directory has no value, or has an error, both lists stay empty and
        // showBranches hides the box.
        if (value.hasValue() && !value.hasError())
            for (const BranchDirectoryEntry& entry : value.value())
                if (entry.isActive) {
                    branchIds_ << entry.hub.id;
                    branchNames_ << entry.hub.name;
                }
        showBranches();
    });
    // Gives the controls their first texts and states; it needs the widgets above to exist.
    retranslateUi();
}

// The owner calls this around a batch. The guards in refresh, tick and receiveTicked read busy_,
// so they hold even if a control still fires.
void IntakePickList::setBusy(bool busy) {
    busy_ = busy;
    refreshControls();
}

void IntakePickList::setRefreshCount(int count) {
    // The number itself has no meaning beyond being different from the last one; repeating it
    // causes no read.
    if (count == refreshCount_) return;
    refreshCount_ = count;
    keepTicksOnRead_ = true;
    container().invalidate(awaitingIntakeShipmentsProvider);
}

void IntakePickList::setSearch(const QString& text) { search_->setText(text); }

void IntakePickList::refresh() {
    if (busy_) return;
    // Overrides a keep request left by setRefreshCount whose read has not arrived yet, so a
    // refresh by hand starts with nothing ticked.
    keepTicksOnRead_ = false;
    selection_.clearTicks();
    container().invalidate(awaitingIntakeShipmentsProvider);
}

void IntakePickList::showShipments(const QList<Shipment>& shipments) {
    // The selection must take the new read before shownRows runs, because the rows hold places in
    // that read. The flag is used up here, so a later read drops its ticks unless setRefreshCount
    // asks again.
    selection_.setShipments(shipments, keepTicksOnRead_);
    keepTicksOnRead_ = false;
    // A new read may bring other data under the same places: every row is bound again.
    shown_.setItems(shownRows());
    refreshControls();
}

void IntakePickList::refreshRows() {
    shown_.updateItems(shownRows());
    refreshControls();
}

QList<IntakePickList::ShownRow> IntakePickList::shownRows() const {
    QList<ShownRow> rows;
    rows.reserve(selection_.shown().size());
    for (int index : selection_.shown()) rows << ShownRow{index, selection_.isTicked(selection_.shipments()[index].id)};
    return rows;
}

QList<Shipment> IntakePickList::shownShipments() const {
    QList<Shipment> shown;
    for (const ShownRow& row : shown_.items()) shown << selection_.shipments()[row.index];
    return shown;
}

void IntakePickList::tick(const QString& id, bool ticked) {
    if (busy_) return;
    selection_.setTicked(id, ticked);
    refreshRows();
}

// Hands over the ticked shipments and the branch, and waits for the owner to finish. This method
// does not set busy_ itself; the owner does so through setBusy. The list may be destroyed during
// the wait, so self is checked before a member is touched. Afterwards the ticks are dropped and
// the list is read again.
QCoro::Task<> IntakePickList::receiveTicked() {
    if (busy_ || selection_.tickedCount() == 0 || needsBranchChoice()) co_return;
    QPointer self(this);
    co_await receive_(selection_.tickedShipments(), branch());
    if (!self) co_return;
    selection_.clearTicks();
    keepTicksOnRead_ = false;
    container().invalidate(awaitingIntakeShipmentsProvider);
}

// Refills the box from branchIds_ and branchNames_ and selects the branch in force. With ids 4 and
// 9 and branch() giving 9, the index is 1; with no branch it is -1 and nothing is selected.
// Signals are blocked because clearing and filling move the current index.
void IntakePickList::showBranches() {
    const QSignalBlocker quiet(branches_);
    branches_->clear();
    branches_->addItems(branchNames_);
    const std::optional<qint64> chosen = branch();
    branches_->setCurrentIndex(chosen ? int(branchIds_.indexOf(*chosen)) : -1);
    // With one branch or none there is nothing to choose, so the box is hidden.
    branches_->setVisible(branchIds_.size() >= 2);
    refreshControls();
}

std::optional<qint64> IntakePickList::branch() const { return intakeBranch(branchIds_, chosenBranch_); }

bool IntakePickList::needsBranchChoice() const { return intakeNeedsBranchChoice(branchIds_, chosenBranch_); }

void IntakePickList::retranslateUi() { refreshControls(); }

// Recomputes the controls from busy_, reading_, the selection and the branches, so it can be
// called after a change to one of them, in whatever order changes come.
void IntakePickList::refreshControls() {
    title_->setText(pickListTitle(reading_, int(selection_.shipments().size())));
    progress_->setVisible(reading_);
    refresh_->setOnPressed(busy_ ? std::function<void()>() : std::function<void()>([this] { refresh(); }));
    branches_->setEnabled(!busy_);
    selectAll_->setEnabled(!busy_);
    rows_->setEnabled(!busy_);
    const int shown = int(selection_.shown().size());
    selectAll_->setVisible(shown > 0);
    selectAll_->setText(pickListSelectAllText(selection_.isSearching(), shown));
    selectAll_->setChecked(selection_.allShownTicked());
    // The note appears when the display limit cuts the matches: 350 matches with 200 shown brings
    // it up, 120 with 120 shown hides it.
    showing_->setVisible(shown < selection_.matchedCount());
    showing_->setText(pickListShowingText(shown, selection_.matchedCount()));
    const bool choose = needsBranchChoice();
    receiveButton_->setText(choose ? trText(u"اختار الفرع الأول"_s, u"Choose the branch first"_s)
                                   : pickListReceiveText(selection_.tickedCount()));
    // The same three conditions guard receiveTicked. When one fails, the button is given an empty
    // action.
    const bool mayReceive = !busy_ && selection_.tickedCount() > 0 && !choose;
    receiveButton_->setOnPressed(mayReceive ? std::function<void()>([this] {
        launch(receiveTicked(), "Receiving picked shipments");
    })
                                            : std::function<void()>());
}

}  // namespace tarvo
