/*
 * Lists the shipments that can go on a runsheet as pick tiles, with a search and a select-all box
 * above them. Picks are never changed here: a tile or the box reports through handlers_, and the
 * owner updates its RunsheetPick and then calls pickChanged(). The loaded list in ready_ is joined
 * with the picks, filtered by the search text and placed in shown_, from which the tiles are
 * bound. rebuild() runs that whole path, while pickChanged() only refreshes the tiles and the box
 * when the same rows remain.
 */
#include "features/operations/presentation/runsheets/runsheet_ready_list.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/operations/presentation/runsheets/runsheet_view_parts.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/plain_label.h"
#include "framework/view/text_binding.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The count is left out during a load, when the list in hand may be the previous one or none at
// all.
QString readyHeaderText(bool loading, qsizetype readyCount) {
    return loading
               ? trText(u"الشحنات اللي في المخزن…"_s, u"Shipments in the warehouse…"_s)
               : trText(u"في المخزن ومش على شيت (%1)"_s, u"In the warehouse, not on a runsheet (%1)"_s).arg(readyCount);
}

// The count is that of the rows left after the search, the same rows a click on the box will
// cover.
QString pickAllText(bool searching, qsizetype shownCount) {
    return searching ? trText(u"اختار كل اللي ظاهر (%1)"_s, u"Select all shown (%1)"_s).arg(shownCount)
                     : trText(u"اختار الكل (%1)"_s, u"Select all (%1)"_s).arg(shownCount);
}

}  // namespace

// pick is kept as a reference, not a copy, so the owner's object must outlive this view. The
// rebuild() at the end runs with no list set and so draws the opening hint.
RunsheetReadyList::RunsheetReadyList(const RunsheetPick& pick, Handlers handlers, QWidget* parent)
    : View(parent),
      pick_(pick),
      handlers_(std::move(handlers)),
      search_(withKey(new QLineEdit, u"runsheet-ready-search"_s)),
      searchBox_(new QWidget),
      top_(new RebuiltRegion),
      rows_(new RebuiltRegion),
      tiles_(withKey(new LazyList, u"runsheet-ready-rows"_s)) {
    tiles_->setSpacing(AppSpace::s6);
    tiles_->setModel(&shown_);
    // The first function makes a tile and the second binds it to a row. A tile may serve different
    // rows over time, so its toggle handler takes the shipment as an argument instead of capturing
    // one.
    tiles_->setRows<ShipmentPickTile>(
        [this] {
            return new ShipmentPickTile([this](const Shipment& shipment, bool picked) {
                if (handlers_.toggle) handlers_.toggle(shipment, picked);
            });
        },
        [this](ShipmentPickTile& tile, int row) {
            const Shipment& shipment = shown_.at(row);
            tile.setShipment(shipment, pick_.contains(shipment.id));
        });
    bindText(search_, [] {
        return trText(u"دور بالمنطقة أو اسم العميل أو التاجر أو البوليصة"_s,
                      u"Search by zone, customer, merchant or waybill"_s);
    });
    search_->addAction(themedGlyphIcon(AppGlyph::search, [] { return AppColors::textSubOn(); }),
                       QLineEdit::LeadingPosition);
    search_->setClearButtonEnabled(true);
    // Fires on each edit, including the clear button, so the rows follow the text without a
    // separate search action.
    connect(search_, &QLineEdit::textChanged, this, [this] { rebuild(); });
    Column{search_}.attachTo(searchBox_);
    // The search field stands between the two rebuilt regions, not inside one. A rebuild on each
    // keystroke therefore leaves the field, its text and its cursor alone.
    Column{top_, searchBox_, rows_, tiles_}.spacing(AppSpace::s8).attachTo(this);
    rebuild();
}

QString RunsheetReadyList::search() const { return search_->text(); }

// Passing no value returns the view to the opening hint. The search text is not reset and applies
// again to the next list.
void RunsheetReadyList::setReady(std::optional<AsyncValue<QList<Shipment>>> ready) {
    ready_ = std::move(ready);
    rebuild();
}

QList<Shipment> RunsheetReadyList::readyShipments() const {
    // A reload of the same branch keeps the list it had; a failed load shows none.
    if (!ready_ || !ready_->hasValue() || ready_->hasError()) return {};
    return ready_->value();
}

// Repeats the join and filter used in rebuild(), so pickChanged() compares like with like.
QList<Shipment> RunsheetReadyList::shown() const {
    return runsheetPickSearch(runsheetPickList(pick_, readyShipments()), search_->text());
}

void RunsheetReadyList::pickChanged() {
    const QList<Shipment> visible = shown();
    // The sizes are compared first, which also keeps the index in the loop within both lists.
    // Unpicking a shipment that was listed only because it was picked can take 6 rows to 5 and
    // needs a full rebuild; ticking a ready one that keeps its place needs only the short path.
    if (visible.size() != shown_.count()) return rebuild();
    for (int row = 0; row < shown_.count(); ++row)
        if (shown_.at(row).id != visible[row].id) return rebuild();
    shown_.setItems(visible);  // the tiles in view show the new picks
    // The box is absent while no row is shown. setChecked() does not emit clicked, so this update
    // does not call the pick handler again.
    if (pickAll_) pickAll_->setChecked(pick_.allPicked(visible));
}

QWidget* RunsheetReadyList::header(bool loading, qsizetype readyCount) {
    QLabel* title = plainLabel(readyHeaderText(loading, readyCount), u"runsheet-ready-header"_s);
    QFont bold = title->font();
    bold.setWeight(QFont::Bold);
    title->setFont(bold);
    auto* intake = withKey(new AppButton(trText(u"استلام من التاجر"_s, u"Merchant Intake"_s), handlers_.openIntake,
                                         AppButtonVariant::tertiary),
                           u"runsheet-open-intake"_s);
    intake->setIcon(materialIcon(u"move_to_inbox"_s, [] { return AppColors::textSubOn(); }));
    intake->setToolTip(trText(u"مش لاقي شحنة؟ لازم تتستلم في الفرع الأول."_s,
                              u"Missing a shipment? It must be received at the branch first."_s));
    intake->setCompact(true);
    auto* refresh =
        withKey(new AppIconButton(AppGlyph::refresh, trText(u"تحديث القايمة"_s, u"Refresh List"_s), handlers_.refresh),
                u"runsheet-ready-refresh"_s);
    return Row{Flex{1, title}, intake, refresh}.spacing(AppSpace::s6).build();
}

void RunsheetReadyList::retranslateUi() { rebuild(); }

void RunsheetReadyList::rebuild() {
    // The old box belongs to content that is about to be replaced. Clearing the pointer first
    // keeps pickChanged() from reaching it when the new content has no box.
    pickAll_ = nullptr;
    if (!ready_) {
        top_->clear();
        searchBox_->hide();
        shown_.setItems({});
        rows_->setContent(listPlaceholder(u"runsheet-list-placeholder"_s, u"checklist"_s,
                                          {trText(u"اختار الفرع والمندوب"_s, u"Choose the branch and the courier"_s),
                                           trText(u"وبعدين علم على الشحنات من القايمة أو امسحها"_s,
                                                  u"Then tick the shipments in the list or scan them"_s)}));
        return;
    }
    const bool loading = ready_->isLoading();
    const QList<Shipment> ready = readyShipments();
    // The joined list is kept apart from the filtered one because the message for an empty branch
    // further down must ignore the search.
    const QList<Shipment> combined = runsheetPickList(pick_, ready);
    const QList<Shipment> visible = runsheetPickSearch(combined, search_->text());
    // Counts the ready shipments alone: with 8 ready, 2 more listed only through the pick and a
    // search leaving 3, the header says 8 and select-all says 3.
    top_->setContent(header(loading, ready.size()));
    searchBox_->show();

    std::vector<LayoutItem> items;
    if (loading) items.push_back(thinProgressLine(u"runsheet-ready-loading"_s));
    // An error is shown only once loading has stopped, so a retry replaces the old message with
    // the progress line. Picked shipments stay listed below it even though the failed list counts
    // as empty.
    if (!loading && ready_->hasError())
        items.push_back(colouredLine(trText(u"القايمة ماتحملتش: "_s, u"The list did not load: "_s) +
                                         friendlyErrorMessage(ready_->error()) +
                                         trText(u" تقدر تمسح البوالص، أو تحدث القايمة."_s,
                                                u" You can scan the waybills, or refresh the list."_s),
                                     u"runsheet-ready-error"_s, AppPalette::red500));
    if (!visible.isEmpty()) {
        pickAll_ = withKey(new QCheckBox(pickAllText(!search_->text().trimmed().isEmpty(), visible.size())),
                           u"runsheet-pick-all"_s);
        pickAll_->setChecked(pick_.allPicked(visible));
        // Qt has already flipped the box when clicked arrives. It is first set back to what the
        // pick really holds, then the request goes out, and the owner's pickChanged() shows the
        // outcome; a refused pick thus leaves no false tick. The list is captured by value, so the
        // click covers the rows counted in the label.
        connect(pickAll_, &QCheckBox::clicked, this, [this, visible](bool checked) {
            pickAll_->setChecked(pick_.allPicked(visible));
            if (handlers_.pickAllShown) handlers_.pickAllShown(visible, checked);
        });
        // Limits the box to its own size, so a click on the empty space beside the label does not
        // select everything.
        pickAll_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        items.push_back(pickAll_);
    }
    // Tests the joined list: 4 shipments with a search that matches none give no rows, but not the
    // message that the branch has nothing waiting.
    if (!loading && combined.isEmpty())
        items.push_back(listPlaceholder(u"runsheet-ready-empty"_s, u"inventory"_s,
                                        {trText(u"مفيش شحنات مستلمة في الفرع ده ومستنية شيت."_s,
                                                u"No shipments received at this branch are waiting for a runsheet."_s),
                                         trText(u"استلم الشحنات الأول من استلام من التاجر."_s,
                                                u"Receive the shipments first through Merchant Intake."_s)}));
    // No items is a normal case, as when a search matches nothing after a good load; the region
    // then gets a null content instead of an empty column.
    rows_->setContent(items.empty() ? nullptr : Column{std::move(items)}.spacing(AppSpace::s8).build());
    shown_.setItems(visible);
}

}  // namespace tarvo
