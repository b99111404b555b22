/*
 * Shows the shipment query as filter controls and removable chips, and reports what the user
 * picks. A choice in a box goes out through callbacks_ and does not touch query_; only showQuery
 * replaces that copy and brings the boxes, the chips and the counts in line with it. The four text
 * fields come from the caller and are read directly, so typing refreshes chips and counts without
 * a callback from here. Boxes are filled and selected with their signals blocked, otherwise
 * showing a query would report it back as a choice.
 */
#include "features/shipment_management/presentation/list/shipment_filters_panel.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "features/shipment/data/models/merchant_directory_record.h"
#include "features/shipment/data/models/shipment_service_type.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace tarvo {

namespace {

// Limits the text of a chip, not its cross, so one long merchant name or search text cannot take
// over the row.
constexpr int filterChipMaxWidth = 180;

// Selects the entry that carries the value, or the first one, since findData gives -1 for an
// unknown value and max turns that into 0. A merchant id that is not in the directory therefore
// shows as "All Merchants", while query_ and its chip keep the id. The blocker matters here:
// without it that fallback would be reported as the user clearing the filter.
void selectComboData(QComboBox* combo, const QString& value) {
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(std::max(0, combo->findData(value)));
}

}  // namespace

ShipmentFiltersPanel::ShipmentFiltersPanel(Fields fields, bool showMerchantAndCourier, Callbacks callbacks,
                                           QWidget* parent)
    : ConsumerView(parent),
      fields_(fields),
      showMerchantAndCourier_(showMerchantAndCourier),
      callbacks_(std::move(callbacks)) {
    // All four fields are used without a null test, so the caller must supply each of them.
    withKey(fields_.search, u"shipment-search-field"_s);
    withKey(fields_.city, u"shipment-city-field"_s);
    withKey(fields_.minCod, u"shipment-min-cod-field"_s);
    withKey(fields_.maxCod, u"shipment-max-cod-field"_s);
    bindText(fields_.search, u"رقم التتبع / اسم المستلم"_s, u"Tracking Number / Consignee Name"_s);
    bindText(fields_.city, u"المدينة / المنطقة"_s, u"City / Region"_s);
    bindText(fields_.minCod, u"تحصيل من"_s, u"Min COD"_s);
    bindText(fields_.maxCod, u"تحصيل إلى"_s, u"Max COD"_s);

    countPill_ = withKey(new QLabel, u"shipment-filters-count"_s);
    status_ = withKey(new QComboBox, u"shipment-status-filter"_s);
    merchant_ = withKey(new QComboBox, u"shipment-merchant-filter"_s);
    courier_ = withKey(new QComboBox, u"shipment-courier-filter"_s);
    service_ = withKey(new QComboBox, u"shipment-service-filter"_s);
    bindToolTip(status_, u"الحالة"_s, u"Status"_s);
    bindToolTip(merchant_, u"التاجر"_s, u"Merchant"_s);
    bindToolTip(courier_, u"المندوب"_s, u"Courier"_s);
    bindToolTip(service_, u"نوع الخدمة"_s, u"Service Type"_s);
    inTransit_ = bindText(withKey(new QPushButton, u"shipment-in-transit-filter"_s), u"في الطريق إلى فرع"_s,
                          u"In Transit to Hub"_s);
    inTransit_->setCheckable(true);
    auto* reset = bindText(withKey(new AppButton(
                                       {}, [this] { callbacks_.reset(); }, AppButtonVariant::secondary),
                                   u"shipment-filters-reset"_s),
                           u"مسح الفلاتر"_s, u"Reset Filters"_s);
    advancedToggle_ = withKey(new QPushButton, u"shipment-advanced-toggle"_s);
    advancedToggle_->setCheckable(true);
    advancedToggle_->setFlat(true);

    // Everything behind the toggle sits in one widget, so a single setVisible opens or closes the
    // section. The search field stays outside it.
    advanced_ =
        Wrap{fields_.city, status_, merchant_, courier_, service_, inTransit_, fields_.minCod, fields_.maxCod, reset}
            .spacing(AppSpace::s12)
            .build();
    fields_.city->setMinimumWidth(220);
    status_->setMinimumWidth(240);
    merchant_->setMinimumWidth(230);
    courier_->setMinimumWidth(230);
    service_->setMinimumWidth(190);
    fields_.minCod->setMinimumWidth(150);
    fields_.maxCod->setMinimumWidth(150);
    chipRow_ = new RebuiltRegion;

    auto* content = new QWidget;
    Column{
        Row{bindText(new QLabel, u"بحث وفلاتر"_s, u"Search & Filters"_s), countPill_, Stretch{}}.spacing(AppSpace::s8),
        fields_.search, chipRow_, advancedToggle_, advanced_}
        .spacing(AppSpace::s12)
        .attachTo(content);
    Column{withKey(new AppSectionCard(content), u"shipment-filters-card"_s)}.attachTo(this);
    // Runs after the boxes are laid out, because setVisible(true) on a widget that has no parent
    // yet would open it as a window of its own.
    setMerchantAndCourierShown(showMerchantAndCourier_);

    // Marks that the user has decided about the section, after which showQuery no longer opens or
    // closes it. showQuery blocks this signal for its own changes, so they do not count as a
    // decision.
    connect(advancedToggle_, &QPushButton::toggled, this, [this](bool open) {
        advancedTouched_ = true;
        advanced_->setVisible(open);
    });
    connect(status_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Entries carry the status number and the first one carries -1, which is reported as no
        // status: the entry at index 3 holds 2 and gives ShipmentStatus(2).
        const int value = status_->itemData(index).toInt();
        callbacks_.status(value < 0 ? std::nullopt : std::optional(ShipmentStatus(value)));
    });
    // The "All ..." entries carry an empty string, which is reported as no filter rather than as a
    // filter on an empty id.
    const auto textChoice = [](QComboBox* combo, const std::function<void(std::optional<QString>)>& report) {
        const QString value = combo->currentData().toString();
        report(value.isEmpty() ? std::nullopt : std::optional(value));
    };
    connect(merchant_, &QComboBox::currentIndexChanged, this,
            [this, textChoice] { textChoice(merchant_, callbacks_.merchant); });
    connect(courier_, &QComboBox::currentIndexChanged, this,
            [this, textChoice] { textChoice(courier_, callbacks_.courier); });
    connect(service_, &QComboBox::currentIndexChanged, this,
            [this, textChoice] { textChoice(service_, callbacks_.service); });
    // clicked fires on user action and not on setChecked, so showing a query cannot come back
    // through this callback.
    connect(inTransit_, &QPushButton::clicked, this, [this](bool on) { callbacks_.inTransit(on); });
    for (QLineEdit* field : {fields_.search, fields_.city, fields_.minCod, fields_.maxCod})
        connect(field, &QLineEdit::textChanged, this, [this] { rebuildChips(); });

    // The list is emptied first, so a directory that is loading or has failed without a value
    // leaves no merchants, and a repeated delivery adds no duplicates. Refilling then selects the
    // query's merchant again, and rebuilding the chips replaces a bare id with its label once that
    // is known.
    watch(merchantDirectoryProvider, [this](const AsyncValue<QList<Json>>& directory) {
        merchants_.clear();
        if (directory.hasValue())
            for (const Json& record : directory.value())
                if (record.is_object())
                    merchants_ << std::pair{merchantDirectoryId(record), merchantDirectoryLabel(record)};
        fillChoices();
        rebuildChips();
    });
    // Needed before showQuery: that call receives query_ itself, sees no change of courier and so
    // would not fill the boxes.
    fillChoices();
    showQuery(query_);
}

// Changes visibility only. A merchant or courier in the query still counts as active and keeps its
// chip while the boxes are hidden.
void ShipmentFiltersPanel::setMerchantAndCourierShown(bool shown) {
    showMerchantAndCourier_ = shown;
    merchant_->setVisible(shown);
    courier_->setVisible(shown);
}

// Rebuilds the entries of all four boxes and then selects what query_ names; the selection comes
// last because it looks the values up among the entries.
void ShipmentFiltersPanel::fillChoices() {
    // Clearing a box moves its index to -1, where the item data is invalid and reads as 0.
    // Unblocked, the status handler would report status 0 as a choice.
    const QSignalBlocker quietStatus(status_), quietMerchant(merchant_), quietCourier(courier_), quietService(service_);
    status_->clear();
    status_->addItem(trText(u"الحالة"_s, u"Status"_s), -1);
    // Relies on the statuses being numbered from 0 without gaps. The placeholder takes index 0, so
    // status 4 sits at index 5, which is the + 1 used wherever a status is selected.
    for (int status = 0; status < shipmentStatusCount; ++status)
        status_->addItem(ShipmentStatusLabel::forStatus(ShipmentStatus(status)), status);
    merchant_->clear();
    merchant_->addItem(trText(u"كل التجار"_s, u"All Merchants"_s), QString());
    for (const auto& [id, label] : merchants_) merchant_->addItem(label, id);
    courier_->clear();
    courier_->addItem(trText(u"كل المناديب"_s, u"All Couriers"_s), QString());
    // The box lists no courier but the one in the query, with the id as its text. Without this
    // entry the selection below would fall back to "All Couriers".
    if (query_.courierId && !query_.courierId->isEmpty()) courier_->addItem(*query_.courierId, *query_.courierId);
    service_->clear();
    service_->addItem(trText(u"كل الخدمات"_s, u"All Services"_s), QString());
    for (const QString& code : shipmentServiceTypeCodes()) service_->addItem(shipmentServiceTypeLabel(code), code);
    selectComboData(merchant_, query_.merchantId.value_or(QString()));
    selectComboData(courier_, query_.courierId.value_or(QString()));
    selectComboData(service_, query_.serviceType.value_or(QString()));
    const QSignalBlocker quiet(status_);
    // The box can show one status, so a query with several shows its first.
    status_->setCurrentIndex(query_.statuses.isEmpty() ? 0 : int(query_.statuses.first()) + 1);
}

// Takes over a query and brings every control in line with it without reporting anything. Text
// fields are left as they are, since their content belongs to the caller.
void ShipmentFiltersPanel::showQuery(const ShipmentQuery& query) {
    // Compared before query_ is overwritten. A new courier needs its own entry in the box, so the
    // entries are rebuilt before one is selected.
    const bool courierChanged = query.courierId != query_.courierId;
    query_ = query;
    if (courierChanged) fillChoices();
    {
        const QSignalBlocker quiet(status_);
        status_->setCurrentIndex(query_.statuses.isEmpty() ? 0 : int(query_.statuses.first()) + 1);
    }
    selectComboData(merchant_, query_.merchantId.value_or(QString()));
    selectComboData(courier_, query_.courierId.value_or(QString()));
    selectComboData(service_, query_.serviceType.value_or(QString()));
    {
        const QSignalBlocker quiet(inTransit_);
        inTransit_->setChecked(query_.inTransitToBranchOnly);
    }
    // Until the user has used the toggle, the section is open exactly when an advanced filter is
    // set. With the toggle's signal blocked its handler does not run, so the visibility is set
    // here by hand.
    if (!advancedTouched_) {
        const QSignalBlocker quiet(advancedToggle_);
        advancedToggle_->setChecked(advancedCount() > 0);
        advanced_->setVisible(advancedCount() > 0);
    }
    rebuildChips();
}

// Counts filters other than the search text. Fields holding only spaces do not count, and several
// statuses count as one: a city, two statuses and the transit filter make 3.
int ShipmentFiltersPanel::advancedCount() const {
    int count = 0;
    for (QLineEdit* field : {fields_.city, fields_.minCod, fields_.maxCod})
        if (!field->text().trimmed().isEmpty()) ++count;
    if (!query_.statuses.isEmpty()) ++count;
    for (const auto& id : {query_.merchantId, query_.courierId, query_.serviceType})
        if (id && !id->isEmpty()) ++count;
    if (query_.inTransitToBranchOnly) ++count;
    return count;
}

// Falls back to the id, so a merchant still has a readable chip before the directory arrives or
// when it lacks the record.
QString ShipmentFiltersPanel::merchantLabel(const QString& id) const {
    for (const auto& [known, label] : merchants_)
        if (known == id) return label;
    return id;
}

// Derives the chips from the fields and query_ on each call, in a fixed order, and gives each the
// step that removes its filter. A text chip clears its field, which rebuilds the row through
// textChanged. The others only report the change, so their chips stay until showQuery brings a
// query without that filter.
QList<ShipmentFiltersPanel::Chip> ShipmentFiltersPanel::activeChips() const {
    QList<Chip> chips;
    // The wording is chosen before the value goes in, so the seller wording never rewrites what was typed.
    const auto add = [&chips](const QString& ar, const QString& en, const QString& value,
                              std::function<void()> remove) {
        chips << Chip{trText(ar, en) + value, std::move(remove)};
    };
    const auto clearField = [](QLineEdit* field) { return [field] { field->clear(); }; };
    if (const QString text = fields_.search->text().trimmed(); !text.isEmpty())
        add(u"بحث: "_s, u"Search: "_s, text, clearField(fields_.search));
    if (const QString text = fields_.city->text().trimmed(); !text.isEmpty())
        add(u"مدينة: "_s, u"City: "_s, text, clearField(fields_.city));
    // Only the first status is named, yet removing the chip reports no status at all, which drops
    // the whole choice.
    if (!query_.statuses.isEmpty())
        add(u"حالة: "_s, u"Status: "_s, ShipmentStatusLabel::forStatus(query_.statuses.first()),
            [this] { callbacks_.status(std::nullopt); });
    if (query_.inTransitToBranchOnly)
        add(u"في الطريق إلى فرع"_s, u"In Transit to Hub"_s, {}, [this] { callbacks_.inTransit(false); });
    if (query_.merchantId && !query_.merchantId->isEmpty())
        add(u"تاجر: "_s, u"Merchant: "_s, merchantLabel(*query_.merchantId),
            [this] { callbacks_.merchant(std::nullopt); });
    if (query_.courierId && !query_.courierId->isEmpty())
        add(u"مندوب: "_s, u"Courier: "_s, *query_.courierId, [this] { callbacks_.courier(std::nullopt); });
    if (query_.serviceType && !query_.serviceType->isEmpty())
        add(u"خدمة: "_s, u"Service: "_s, shipmentServiceTypeLabel(*query_.serviceType),
            [this] { callbacks_.service(std::nullopt); });
    if (const QString text = fields_.minCod->text().trimmed(); !text.isEmpty())
        add(u"من: "_s, u"Min COD: "_s, text, clearField(fields_.minCod));
    if (const QString text = fields_.maxCod->text().trimmed(); !text.isEmpty())
        add(u"إلى: "_s, u"Max COD: "_s, text, clearField(fields_.maxCod));
    return chips;
}

// Works from the current filters and not from the widgets in the row, so it needs no rebuild
// beforehand.
QStringList ShipmentFiltersPanel::chipLabels() const {
    QStringList labels;
    for (const Chip& chip : activeChips()) labels << chip.label;
    return labels;
}

// Asks the toggle and not the section, because isVisible would be false as long as the panel
// itself is not on screen.
bool ShipmentFiltersPanel::isAdvancedOpen() const { return advancedToggle_->isChecked(); }

void ShipmentFiltersPanel::rebuildChips() {
    chipRow_->clear();
    const QList<Chip> chips = activeChips();
    chipRow_->setVisible(!chips.isEmpty());
    // Stands before the early return so that the counts also fall back to zero when the last chip
    // goes.
    retranslateUi();
    if (chips.isEmpty()) return;
    std::vector<LayoutItem> items;
    int index = 0;
    for (const Chip& chip : chips) {
        auto* label = plainLabel(chip.label, u"shipment-filter-chip"_s);
        label->setMaximumWidth(filterChipMaxWidth);
        // The number in the key is the chip's position, not its filter: once the first chip is
        // removed, the former second one answers to 0.
        auto* remove = withKey(new AppIconButton(AppGlyph::close, {}, chip.remove, 14),
                               u"shipment-filter-chip-remove-"_s + QString::number(index++));
        bindToolTip(remove, u"إزالة الفلتر"_s, u"Remove filter"_s);
        items.push_back(Row{label, remove}.spacing(AppSpace::s2));
    }
    items.push_back(bindText(withKey(new AppButton(
                                         {}, [this] { callbacks_.reset(); }, AppButtonVariant::tertiary),
                                     u"shipment-filters-chip-reset"_s),
                             u"مسح الفلاتر"_s, u"Reset Filters"_s));
    chipRow_->setContent(Wrap{std::move(items)}.spacing(AppSpace::s8).build());
}

// Refreshes the counts as well as the wording, which is why rebuildChips calls it too. The header
// includes the search text and the toggle does not: a search, a city and a status give "3 active"
// above and "2 additional active filters" on the toggle.
void ShipmentFiltersPanel::retranslateUi() {
    const int advanced = advancedCount();
    const int header = advanced + (fields_.search->text().trimmed().isEmpty() ? 0 : 1);
    countPill_->setText(QString::number(header) + trText(u" نشط"_s, u" active"_s));
    countPill_->setVisible(header > 0);
    advancedToggle_->setText(trText(u"فلاتر متقدمة"_s, u"Advanced Filters"_s) +
                             (advanced > 0 ? u" · "_s + QString::number(advanced) +
                                                 trText(u" فلتر إضافي نشط"_s, u" additional active filters"_s)
                                           : QString()));
    advancedToggle_->setAccessibleName(trText(u"فلاتر متقدمة"_s, u"Advanced Filters"_s));
}

}  // namespace tarvo
