/*
 * Builds the audit log tab: a lazy list of cards that open to show a record before and after a
 * change. Loaded rows are kept in `rows_`, while `items_` holds a light entry for each with its
 * index, key and open state; a card is filled from both. A tap sends the card's key to the tab,
 * which flips the entry and remembers the key in `expanded_`, so open cards stay open across
 * reloads. Cards keep no open state beyond the item they were last given.
 */
#include "features/admin/presentation/audit/audit_log_tab.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/json_record_fields.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/icons/tinted_icon_view.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/audit/audit_texts.h"
#include "features/admin/presentation/audit/record_preview.h"
#include "features/operations/presentation/providers/advanced_operations_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"

namespace tarvo {

namespace {

constexpr int auditIconSize = 22;
constexpr int chevronSize = 20;

// One audit row: the action's icon, title and subtitle, and when open the record before and after.
class AuditEntryCard : public View {
public:
    // The card only reports a tap; the tab owns the open state and answers by giving the card a
    // changed item.
    explicit AuditEntryCard(std::function<void(const QString&)> toggle) {
        icon_ = new TintedIconView(QIcon(), auditIconSize, [] { return AppPalette::blue600; });
        title_ = new ThemedText(u"audit-title"_s, [] {
            TextStyle style = AppType::body().withColor(AppColors::textOn());
            style.fontWeight = 700;
            return style;
        });
        subtitle_ = new ThemedText(
            u"audit-subtitle"_s, [] { return AppType::secondary(); }, 3);
        chevron_ = new TintedIconView(QIcon(), chevronSize, [] { return AppColors::textSubOn(); });
        header_ = Row{Align{Qt::AlignVCenter, icon_}, Flex{1, Column{title_, subtitle_}.spacing(AppSpace::s2)},
                      Align{Qt::AlignVCenter, chevron_}}
                      .spacing(AppSpace::s12)
                      .padding(AppSpace::s12, AppSpace::s10)
                      .build();
        header_->setObjectName(u"audit-header"_s);
        // The key is read when the tap happens, not when the card is made, because the card has no
        // item yet at construction and may be given another one later.
        tapToOpen(header_, [this, toggle = std::move(toggle)] { toggle(item_.key); });
        details_ = new RebuiltRegion(QMargins(AppSpace::s12, 0, AppSpace::s12, AppSpace::s12));
        auto* card = new AppSectionCard(Column{header_, details_}.build());
        card->setContentPadding(QMargins(AppSpace::s4, AppSpace::s4, AppSpace::s4, AppSpace::s4));
        Column{card}.padding(QMargins(0, 0, 0, 0)).attachTo(this);
    }

    // Fills the card from a row and its list entry, replacing what was shown before, details
    // included. It also serves language switches, where both arguments are the card's own fields.
    void setItem(const Json& row, const AuditLogItem& item) {
        item_ = item;
        row_ = row;
        setObjectName(u"audit-row-"_s + item.key);
        icon_->setIcon(materialIcon(auditActionIcon(row), [] { return AppPalette::blue600; }));
        title_->setText(auditRowTitle(row));
        subtitle_->setText(auditRowSubtitle(row));
        // Taken from the title widget, so it must follow the setText above or it would name the
        // previous row.
        header_->setAccessibleName(title_->text());
        chevron_->setIcon(materialIcon(item.expanded ? u"expand_less"_s : u"expand_more"_s,
                                       [] { return AppColors::textSubOn(); }));
        // A closed card drops its details, so previews are built only for open rows and none
        // remain from a row shown earlier.
        if (!item.expanded) return details_->clear();
        std::vector<LayoutItem> previews;
        const Json* before = presentField(row, "old_data");
        const Json* after = presentField(row, "new_data");
        if (showsRecord(before))
            previews.emplace_back(new RecordPreview(u"audit-before"_s, trText(u"قبل التعديل"_s, u"Before the change"_s),
                                                    *before));
        if (showsRecord(after))
            previews.emplace_back(new RecordPreview(u"audit-after"_s, trText(u"بعد التعديل"_s, u"After the change"_s),
                                                    *after));
        // A row may show one preview, both or neither; with neither, a null content is passed in
        // place of an empty column.
        details_->setContent(previews.empty() ? nullptr : Column{std::move(previews)}.spacing(AppSpace::s8).build());
    }

protected:
    // Its texts are made from the row, so a language switch makes them again.
    void retranslateUi() override {
        // An empty key means no item was set yet. Keys from showRows start with "id-" or "at-", so
        // a filled card never has an empty one.
        if (!item_.key.isEmpty()) setItem(row_, item_);
    }

private:
    AuditLogItem item_;
    Json row_;
    TintedIconView* icon_;
    ThemedText* title_;
    ThemedText* subtitle_;
    TintedIconView* chevron_;
    QWidget* header_;
    RebuiltRegion* details_;
};

}  // namespace

// The item list gets a function that reads an entry's key; toggle relies on these keys to find an
// entry again.
AuditLogTab::AuditLogTab(QWidget* parent)
    : ConsumerView(parent), items_([](const AuditLogItem& item) { return item.key; }) {
    setObjectName(u"audit-log-tab"_s);
    list_ = withKey(new LazyList, u"audit-log-list"_s);
    list_->setSpacing(AppSpace::s10);
    list_->setModel(&items_);
    // Cards report taps by key, not by row number, because a reload can move a row while its card
    // is on screen.
    list_->setRows<AuditEntryCard>([this] { return new AuditEntryCard([this](const QString& key) { toggle(key); }); },
                                   [this](AuditEntryCard& card, int row) {
                                       const AuditLogItem& item = items_.at(row);
                                       // The entry holds the place of its JSON row, so `rows_` and
                                       // `items_` must come from the same load.
                                       card.setItem(rows_.at(item.index), item);
                                   });
    auto* body = withKey(new AppPageBody(Column{list_, Stretch{}}.build(), AppPageBody::fullWidth), u"audit-log-body"_s);
    body->setContentPadding(QMargins(AppSpace::s12, AppSpace::s12, AppSpace::s12, AppSpace::s12));
    // Loaded rows go through showRows instead of straight into the model, since each one first
    // needs its key and open state.
    Column{new AsyncValueView(
               auditLogsProvider, body,
               {.show = [this](const QList<Json>& rows) { showRows(rows); },
                .isEmpty = [](const QList<Json>& rows) { return rows.isEmpty(); },
                .empty = {.title = bilingual(u"مفيش تعديلات متسجلة"_s, u"No recorded changes"_s)},
                .loading = bilingual(u"جاري تحميل سجل التعديلات"_s, u"Loading the audit log"_s),
                .errorPrefix = bilingual(u"مقدرناش نحمل سجل التعديلات: "_s, u"Could not load the audit log: "_s)},
               nullptr, container())}
        .attachTo(this);
}

// Turns a fresh load into list entries and restores the open state of rows whose key was opened
// before.
void AuditLogTab::showRows(const QList<Json>& rows) {
    // Replaced before `items_` is set: the cards bound by that change read `rows_` by index and
    // would otherwise get rows of the previous load.
    rows_ = rows;
    QList<AuditLogItem> items;
    items.reserve(rows_.size());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        // A row's id names its card across reloads; a row without one is named by its place.
        const std::optional<QString> id = anyTextField(presentField(rows_[i], "id"));
        // The prefixes keep the two kinds of key apart: a row with id "3" becomes "id-3", while a
        // row without an id at place 3 becomes "at-3".
        QString key = id ? u"id-"_s + *id : u"at-"_s + QString::number(i);
        // Looked up before the next line moves the key away.
        const bool expanded = expanded_.contains(key);
        items.append({i, std::move(key), expanded});
    }
    // The rows in view are bound again, the others only when they come into view.
    items_.setItems(std::move(items));
}

// Flips one entry between open and closed, and records the new state in both the list entry and
// `expanded_`.
void AuditLogTab::toggle(const QString& key) {
    const int row = items_.indexOf(key);
    // The key may no longer be in the list, for example when a reload has removed its row; the tap
    // then does nothing.
    if (row < 0) return;
    // Works on a copy, because the change has to go through setItem for the list to learn of it.
    AuditLogItem item = items_.at(row);
    item.expanded = !item.expanded;
    // The set outlives the entries, which each load builds anew; without this step a reload would
    // close the card.
    if (item.expanded)
        expanded_.insert(key);
    else
        expanded_.remove(key);
    // Comes last because `key` can refer to the tapped card's own `item_.key`, which is assigned
    // again when the card is refilled. Only this entry is replaced, so the other rows keep theirs.
    items_.setItem(row, std::move(item));
}

}  // namespace tarvo
