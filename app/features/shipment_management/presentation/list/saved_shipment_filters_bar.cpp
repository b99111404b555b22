/*
 * Shows a user's saved shipment filters as a row of chips that apply, delete or add a query. The
 * list in memory follows the store: saving, deleting and undoing each build a changed copy and
 * pass it to commit(), which writes it first and then adopts it and redraws the row. A change of
 * user reloads the list, and a change of query redraws it so that the matching chip stands out.
 * The last deleted filter is held with its position until it is restored, dismissed, replaced by a
 * later deletion or dropped on a change of user.
 */
#include "features/shipment_management/presentation/list/saved_shipment_filters_bar.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/shipment/data/stores/saved_shipment_filters_store.h"
#include "features/shipment_management/presentation/list/save_shipment_filter_dialog.h"
#include "features/shipment_management/presentation/list/shipment_query_description.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>

namespace tarvo {

namespace {

constexpr int savedChipMaxNameWidth = 180;
constexpr int savedBarMarkSize = 18;  // the bar's leading mark

QString quotedFilterName(const QString& name) { return u"\""_s + name + u"\""_s; }

}  // namespace

SavedShipmentFiltersBar::SavedShipmentFiltersBar(PreferenceStore& store, std::optional<QString> userId,
                                                 ShipmentQuery query, std::function<void(const ShipmentQuery&)> apply,
                                                 QWidget* parent)
    : View(parent), store_(store), query_(std::move(query)), apply_(std::move(apply)) {
    save_ = withKey(new AppButton(
                        {}, [this] { saveCurrent(); }, AppButtonVariant::tertiary),
                    u"save-current-shipment-filter"_s);
    bindText(save_, u"حفظ الفلتر الحالي"_s, u"Save current filter"_s);
    save_->setIcon(glyphIcon(AppGlyph::plus));
    auto* chipsArea = new QScrollArea;
    chipsArea->setFrameShape(QFrame::NoFrame);
    chipsArea->setWidgetResizable(true);
    chipsArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chips_ = new RebuiltRegion;
    chipsArea->setWidget(chips_);
    notice_ = new RebuiltRegion;
    Column{Row{Flex{1, chipsArea}, save_}.spacing(AppSpace::s8), notice_}.spacing(AppSpace::s4).attachTo(this);
    // Comes last because it ends in rebuild(), which needs the save button and the chip region to
    // exist.
    setUserId(std::move(userId));
}

void SavedShipmentFiltersBar::setUserId(std::optional<QString> userId) {
    // An empty id is treated as no user, so no filters are loaded or written under it.
    if (userId && userId->isEmpty()) userId.reset();
    // loaded_ lets the first call through even when there is no user; without it that call would
    // look like no change and the row would not be built.
    if (loaded_ && userId == userId_) return;
    loaded_ = true;
    userId_ = std::move(userId);
    filters_ = userId_ ? SavedShipmentFiltersStore(store_).load(*userId_) : QList<SavedShipmentFilter>{};
    // The deleted filter belonged to the previous user and must not be put into the next user's
    // list by an undo.
    removed_.reset();
    rebuild();
}

void SavedShipmentFiltersBar::setQuery(const ShipmentQuery& query) {
    // Queries are compared by signature, so setting an equal one again does not rebuild the chips.
    if (query.signature() == query_.signature()) return;
    query_ = query;
    rebuild();
}

// A query with the signature of a default one holds no filter worth saving.
bool SavedShipmentFiltersBar::canSave() const { return userId_ && query_.signature() != ShipmentQuery{}.signature(); }

void SavedShipmentFiltersBar::retranslateUi() {
    // The hint is for a known user whose query is still empty; without a user, picking a filter
    // would not enable the button. rebuild() calls this too, because the answer changes with the
    // query.
    save_->setToolTip(userId_ && !canSave() ? trText(u"اختار فلتر واحد على الأقل وبعدين احفظه"_s,
                                                     u"Pick at least one filter, then save it"_s)
                                            : QString());
}

// Makes the whole row anew from filters_ and query_, so whatever changes either of them has to
// call this afterwards.
void SavedShipmentFiltersBar::rebuild() {
    auto* chipsHost = new QWidget;
    auto* mark = new QLabel;
    mark->setPixmap(glyphIcon(AppGlyph::document).pixmap(savedBarMarkSize, savedBarMarkSize));
    std::vector<LayoutItem> items{mark};
    if (filters_.isEmpty())
        items.push_back(
            bindText(withKey(new QLabel, u"saved-filters-none"_s), u"مفيش فلاتر محفوظة"_s, u"No saved filters"_s));
    for (const SavedShipmentFilter& filter : filters_) {
        // Two filters saved under different names with the same query are both highlighted.
        const bool selected = filter.query.signature() == query_.signature();
        // The handler holds its own copy of the query, since the loop variable is gone by the time
        // of the click and filters_ may have been replaced.
        auto* chip = withKey(new AppButton(
                                 filter.name, [this, query = filter.query] { apply_(query); },
                                 selected ? AppButtonVariant::primary : AppButtonVariant::secondary),
                             u"saved-filter-"_s + filter.name);
        chip->setCompact(true);
        chip->setMaximumWidth(savedChipMaxNameWidth + AppSpace::s48);
        chip->setToolTip(describeShipmentQuery(filter.query).join(u" · "_s));
        // Inside this initializer the plain name remove means the button being declared, so the
        // method has to be called through this.
        auto* remove = withKey(new AppIconButton(
                                   AppGlyph::close, {}, [this, name = filter.name] { this->remove(name); }, 14),
                               u"saved-filter-delete-"_s + filter.name);
        bindToolTip(remove, u"حذف الفلتر"_s, u"Delete filter"_s);
        items.push_back(Row{chip, remove}.spacing(AppSpace::s2));
    }
    items.push_back(Stretch{});
    Row{std::move(items)}.spacing(AppSpace::s8).attachTo(chipsHost);
    chips_->setContent(chipsHost);
    save_->setEnabled(canSave());
    retranslateUi();
}

bool SavedShipmentFiltersBar::commit(QList<SavedShipmentFilter> filters) {
    if (!userId_) return false;
    // The bar shows what the store holds, so a failed write leaves the list as it was.
    if (!SavedShipmentFiltersStore(store_).persist(*userId_, filters)) {
        AppSnackbars::error(
            this, trText(u"الفلاتر ما اتحفظتش على الجهاز"_s, u"The filters could not be saved on this device"_s));
        return false;
    }
    // Replaces the old list, so iterators and references into filters_ taken before a commit()
    // must not be used after it.
    filters_ = std::move(filters);
    rebuild();
    return true;
}

void SavedShipmentFiltersBar::saveCurrent() {
    if (!canSave()) return;
    QStringList names;
    for (const SavedShipmentFilter& filter : filters_) names << filter.name;
    // The query is copied now, so what gets saved is what the dialog described, even if the
    // table's query changes while it is open.
    const ShipmentQuery query = query_;
    QPointer<SavedShipmentFiltersBar> self(this);
    // The coroutine takes its data as parameters, which are copied into its frame. Captures would
    // live in the lambda object, which is gone after this statement while the dialog is still
    // being awaited.
    launch(
        [](QPointer<SavedShipmentFiltersBar> self, ShipmentQuery query, QStringList names) -> QCoro::Task<> {
            const std::optional<QString> name = co_await SaveShipmentFilterForm::ask(self, query, names);
            // The bar may have been destroyed while the dialog was open, so it is tested before
            // any member is used.
            if (!self || !name) co_return;
            // Read after the wait, so changes made to the list in the meantime are kept.
            QList<SavedShipmentFilter> next = self->filters_;
            const auto same = std::find_if(next.begin(), next.end(), [&](const SavedShipmentFilter& filter) {
                return SavedShipmentFilter::sameName(filter.name, *name);
            });
            // A matching name is replaced where it stands and takes the new spelling: saving
            // "cairo" over "Cairo" keeps the chip's place. A new name goes to the end.
            if (same != next.end())
                *same = {*name, query};
            else
                next << SavedShipmentFilter{*name, query};
            // commit() reports its own failure, so just the success is announced here.
            if (self->commit(std::move(next)))
                AppSnackbars::success(self, trText(u"الفلتر "_s, u"Filter "_s) +
                                                (AppLocaleRegistry::isEn() ? quotedFilterName(*name) : *name) +
                                                trText(u" اتحفظ"_s, u" saved"_s));
        }(self, query, names),
        "Saving a shipment filter");
}

void SavedShipmentFiltersBar::remove(const QString& name) {
    // An exact match is enough, as the delete button passes the name as it is stored.
    const auto found = std::find_if(filters_.begin(), filters_.end(),
                                    [&](const SavedShipmentFilter& filter) { return filter.name == name; });
    if (found == filters_.end()) return;
    const qsizetype at = found - filters_.begin();
    // Copied because commit() replaces the list that found points into; the lines after it use the
    // copy and the index.
    const SavedShipmentFilter gone = *found;
    QList<SavedShipmentFilter> next = filters_;
    next.removeAt(at);
    if (!commit(std::move(next))) return;
    // Set after the write has succeeded. A second deletion overwrites it, so one step can be
    // undone.
    removed_ = std::pair{gone, at};
    const QString shown = AppLocaleRegistry::isEn() ? quotedFilterName(gone.name) : gone.name;
    auto* text = plainLabel(trText(u"الفلتر "_s, u"Filter "_s) + shown + trText(u" اتمسح"_s, u" deleted"_s),
                            u"saved-filter-deleted-text"_s);
    auto* undo = bindText(withKey(new AppButton(
                                      {}, [this] { undoRemove(); }, AppButtonVariant::tertiary),
                                  u"saved-filter-undo"_s),
                          u"تراجع"_s, u"Undo"_s);
    auto* dismiss = withKey(new AppIconButton(
                                AppGlyph::close, {},
                                [this] {
                                    removed_.reset();
                                    notice_->clear();
                                },
                                14),
                            u"saved-filter-undo-dismiss"_s);
    bindToolTip(dismiss, u"إغلاق"_s, u"Dismiss"_s);
    notice_->setContent(
        withKey(Row{text, undo, dismiss, Stretch{}}.spacing(AppSpace::s8).build(), u"saved-filter-undo-notice"_s));
}

void SavedShipmentFiltersBar::undoRemove() {
    if (!removed_) return;
    // Copied out, not bound: clang 14 cannot capture a structured binding in the lambda below.
    const SavedShipmentFilter filter = removed_->first;
    const qsizetype at = removed_->second;
    // Cleared before anything else, so a repeated click on Undo finds nothing to restore.
    removed_.reset();
    notice_->clear();
    // Since the deletion, a filter may have been saved under the same name, or new ones may have
    // filled the list. Restoring would then break the unique names or the limit, so the deleted
    // filter is given up.
    const bool taken = std::any_of(filters_.begin(), filters_.end(), [&](const SavedShipmentFilter& shown) {
        return SavedShipmentFilter::sameName(shown.name, filter.name);
    });
    if (taken || filters_.size() >= SavedShipmentFiltersStore::maxFilters) return;
    QList<SavedShipmentFilter> next = filters_;
    // Puts the filter back in its old place. Deleting the last of three leaves two and the index
    // 2, which inserts at the end; the clamp keeps the index within the list.
    next.insert(std::clamp<qsizetype>(at, 0, next.size()), filter);
    commit(std::move(next));
}

}  // namespace tarvo
