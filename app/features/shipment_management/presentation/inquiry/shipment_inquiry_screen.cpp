/*
 * Lets staff search shipments by a set of filters and browse the matches as cards. The filter
 * widgets hold the criteria; search() gathers them through inputs() and passes them to the
 * notifier of shipmentSearchProvider. The provider's state then drives the button's loading mark
 * and the results view, which calls showPage() with the page found. hasSearched_ decides between
 * the invitation and the results, and showSearched() has to follow each change to it. Merchant and
 * courier choices come from two watched directories and are refilled when these change.
 */
#include "features/shipment_management/presentation/inquiry/shipment_inquiry_screen.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/models/shipment_status_label.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/courier_tracking/presentation/providers/courier_directory_provider.h"
#include "features/shipment/data/models/merchant_directory_record.h"
#include "features/shipment/data/models/shipment_service_type.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment_management/presentation/inquiry/shipment_details_sheet.h"
#include "features/shipment_management/presentation/inquiry/shipment_result_card.h"
#include "features/shipment_management/presentation/providers/shipment_search_notifier.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/plain_label.h"

#include <QtCore/QSignalBlocker>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QStackedWidget>

namespace tarvo {

namespace {

constexpr int inquiryWideFieldWidth = 260;  // the search text and the choices
// Minimum widths: the fields may grow, and the wrapping row moves them to a new line when space
// runs out.
constexpr int inquiryFieldWidth = 200;
constexpr int inquiryAmountWidth = 140;
constexpr int inquiryResultsMinimumHeight = 360;

// The choice of a drop-down whose first entry stands for "all": none while nothing or "all" is chosen.
std::optional<QString> inquiryComboChoice(const QComboBox* combo) {
    // Covers a cleared drop-down, which has no current row to read data from.
    if (combo->currentIndex() < 0) return std::nullopt;
    // The "all" row is added with an empty string as its data, so it reads as no choice.
    const QString value = combo->currentData().toString();
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

// Refills a drop-down and keeps what was chosen when it is still offered.
void refillInquiryChoice(QComboBox* combo, const QString& allLabel, const QList<std::pair<QString, QString>>& entries) {
    // Clearing and refilling move the current row by themselves; the blocker keeps the drop-down
    // from announcing those moves to listeners.
    const QSignalBlocker quiet(combo);
    // Has to be read before clear(), which drops the rows and their data. The value is remembered
    // instead of the row number, because the entries may come back in another order.
    const QString chosen = inquiryComboChoice(combo).value_or(QString());
    combo->clear();
    combo->addItem(allLabel, QString());
    for (const auto& [value, label] : entries) combo->addItem(label, value);
    // findData() gives -1 for a value no longer offered, which leaves the drop-down without a
    // choice. If "m2" was chosen and the new entries hold only "m1", the choice is dropped; if
    // "m2" has moved from row 2 to row 5, row 5 is selected. The explicit -1 also undoes Qt's own
    // selection of the first row added.
    combo->setCurrentIndex(chosen.isEmpty() ? -1 : combo->findData(chosen));
}

QLineEdit* inquiryField(const QString& key, const QString& ar, const QString& en, int width) {
    auto* field = bindText(withKey(new QLineEdit, key), ar, en);
    field->setMinimumWidth(width);
    return field;
}

QComboBox* inquiryCombo(const QString& key, const QString& ar, const QString& en) {
    auto* combo = bindText(withKey(new QComboBox, key), ar, en);
    combo->setMinimumWidth(inquiryWideFieldWidth);
    return combo;
}

}  // namespace

// The order matters. The search state is reset before the results view attaches to it, and both
// halves are built before the watches, whose callbacks use searchButton_ and the drop-downs.
// showSearched() comes after them too, as it needs refresh_, found_ and invitation_.
ShipmentInquiryScreen::ShipmentInquiryScreen(QWidget* parent) : ConsumerView(parent) {
    setObjectName(u"shipment-inquiry"_s);
    read(shipmentSearchProvider.notifier()).reset();  // the last visit's result and search are gone

    auto* header = withKey(new AppPageHeader, u"inquiry-header"_s);
    bindText(header, &AppPageHeader::setTitle, u"استعلام عن شحنة"_s, u"Shipment Inquiry"_s);
    header->setIcon(glyphIcon(AppGlyph::search));
    // Refresh runs search() again, so it uses the filters as they stand now, including edits made
    // since the last search.
    refresh_ = withKey(new AppIconButton(AppGlyph::refresh, {}, [this] { search(); }), u"inquiry-refresh"_s);
    bindToolTip(refresh_, u"تحديث"_s, u"Refresh"_s);
    auto* reset = withKey(new AppIconButton(AppGlyph::close, {}, [this] { clearFilters(); }), u"inquiry-reset"_s);
    bindToolTip(reset, u"مسح الفلاتر"_s, u"Reset Filters"_s);
    header->setActions({refresh_, reset});

    QWidget* filters = buildFilters();
    QWidget* results = buildResults();
    watch(shipmentSearchProvider, [this](const AsyncValue<std::optional<ShipmentPage>>& search) {
        searchButton_->setLoading(search.isLoading());
    });
    // Either directory may arrive after the screen is built, so each change refills the
    // drop-downs; choices still on offer are kept.
    watch(merchantDirectoryProvider, [this](const AsyncValue<QList<Json>>&) { fillChoices(); });
    watch(courierDirectoryProvider, [this](const AsyncValue<QList<CourierProfileSummary>>&) { fillChoices(); });
    showSearched();
    // The filters and results scroll under the header: on a narrow page the filters stack one a line and
    // would leave the results no room. The results keep room for a few cards there.
    results->setMinimumHeight(inquiryResultsMinimumHeight);
    auto* body = withKey(new AppPageBody(Column{filters, Flex{1, results}}.spacing(AppSpace::s12).build(),
                                         AppPageBody::fullWidth),
                         u"inquiry-body"_s);
    Column{header, Flex{1, body}}.padding(AppSpace::s20).spacing(AppSpace::s12).attachTo(this);
}

// Creates the filter widgets and wires them: Enter in a text field searches just as the button
// does.
QWidget* ShipmentInquiryScreen::buildFilters() {
    query_ = inquiryField(u"inquiry-query"_s, u"رقم التتبع / اسم المستلم"_s, u"Tracking Number / Consignee Name"_s,
                          inquiryWideFieldWidth);
    query_->addAction(themedGlyphIcon(AppGlyph::search, [] { return AppColors::textSubOn(); }),
                      QLineEdit::LeadingPosition);
    phone_ = inquiryField(u"inquiry-phone"_s, u"هاتف المستلم"_s, u"Consignee Phone"_s, inquiryFieldWidth);
    phone_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    city_ = inquiryField(u"inquiry-city"_s, u"المدينة / المنطقة"_s, u"City / Region"_s, inquiryFieldWidth);
    minCod_ = inquiryField(u"inquiry-min-cod"_s, u"تحصيل من"_s, u"Min COD"_s, inquiryAmountWidth);
    maxCod_ = inquiryField(u"inquiry-max-cod"_s, u"تحصيل إلى"_s, u"Max COD"_s, inquiryAmountWidth);
    // A hint to on-screen keyboards, not a check: other text can still be typed, and inputs()
    // passes both fields through inquiryCodBound().
    for (QLineEdit* amount : {minCod_, maxCod_}) amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    for (QLineEdit* field : {query_, phone_, city_, minCod_, maxCod_})
        connect(field, &QLineEdit::returnPressed, this, [this] { search(); });

    status_ = inquiryCombo(u"inquiry-status"_s, u"الحالة"_s, u"Status"_s);
    merchant_ = inquiryCombo(u"inquiry-merchant"_s, u"التاجر"_s, u"Merchant"_s);
    courier_ = inquiryCombo(u"inquiry-courier"_s, u"المندوب"_s, u"Courier"_s);
    service_ = inquiryCombo(u"inquiry-service"_s, u"الخدمة"_s, u"Service"_s);
    // Choosing "all" leaves the drop-down showing no choice, like a cleared one.
    for (QComboBox* combo : {merchant_, courier_, service_})
        connect(combo, &QComboBox::activated, this, [combo] {
            if (!inquiryComboChoice(combo)) combo->setCurrentIndex(-1);
        });
    // Needs all four drop-downs to exist. Directories that have no value yet leave just the "all"
    // row until the watches fill the rest.
    fillChoices();

    searchButton_ = withKey(new AppButton(
                                {}, [this] { search(); }, AppButtonVariant::primary),
                            u"inquiry-search"_s);
    bindText(searchButton_, u"بحث"_s, u"Search"_s);
    searchButton_->setIcon(glyphIcon(AppGlyph::search));

    auto* content = Wrap{query_,   phone_,   city_,   status_, merchant_, courier_,
                         service_, minCod_,  maxCod_, searchButton_}
                        .spacing(AppSpace::s12)
                        .build();
    auto* card = withKey(new AppSectionCard(content), u"inquiry-filters"_s);
    bindText(card, &AppSectionCard::setTitle, u"فلاتر البحث"_s, u"Search Filters"_s);
    return card;
}

// Stacks two pages: the invitation shown before a search, and a view of the provider's state with
// its own empty and error texts.
QWidget* ShipmentInquiryScreen::buildResults() {
    auto* invitation = new AppEmptyView({}, glyphIcon(AppGlyph::search));
    bindText(invitation, &AppEmptyView::setTitle, u"غير الفلاتر وجرب تاني"_s,
             u"Adjust your search filters and try again"_s);
    invitation_ = withKey(invitation, u"inquiry-invitation"_s);

    count_ = plainLabel({}, u"inquiry-count"_s);
    auto* cardsHost = new QWidget;
    // Kept so that showPage() can swap the cards without rebuilding the page. The cast is
    // unchecked and relies on Column producing a QBoxLayout.
    cards_ = static_cast<QBoxLayout*>(Column{}.spacing(AppSpace::s12).attachTo(cardsHost));
    // The stretch takes the spare height, so a few cards stay at the top instead of spreading out.
    auto* list =
        withKey(new AppPageBody(Column{cardsHost, Stretch{}}.build(), AppPageBody::fullWidth), u"inquiry-list"_s);
    auto* data = Column{count_, Flex{1, list}}.spacing(AppSpace::s8).build();

    // No page at all and a page without rows both count as empty, so both show the "no results"
    // text.
    found_ = withKey(new AsyncValueView(shipmentSearchProvider, data,
                                        {.show = [this](const std::optional<ShipmentPage>& page) { showPage(page); },
                                         .isEmpty = [](const std::optional<ShipmentPage>& page)
                                         { return !page || page->rows.isEmpty(); },
                                         .empty = {.title = bilingual(u"مفيش نتائج"_s, u"No matching results found"_s),
                                                   .icon = glyphIcon(AppGlyph::inbox)},
                                         .errorPrefix = bilingual(u"خطأ: "_s, u"Error: "_s)}),
                     u"inquiry-results"_s);
    results_ = new QStackedWidget;
    results_->addWidget(invitation_);
    results_->addWidget(found_);
    return results_;
}

// Refills the four drop-downs in the current language. It runs at construction, on directory
// changes and on a change of language, so it must not lose what the user has chosen.
void ShipmentInquiryScreen::fillChoices() {
    {
        const QSignalBlocker quiet(status_);
        // The row number is enough to restore the status, because the rows always follow the
        // enum's order. It may be -1, which restores "nothing chosen".
        const int chosen = status_->currentIndex();
        status_->clear();
        // Casts each number from 0 up to the count to a status, so the enum's values must be
        // contiguous from 0. The number is stored as the row's data and inputs() casts it back.
        for (int status = 0; status < shipmentStatusCount; ++status)
            status_->addItem(ShipmentStatusLabel::forStatus(ShipmentStatus(status)), status);
        status_->setCurrentIndex(chosen);
    }
    QList<std::pair<QString, QString>> merchants;
    // A directory without a value, or with an error, contributes no entries. Records that are not
    // JSON objects are skipped, as the id and label are read from an object.
    if (const auto& directory = read(merchantDirectoryProvider); directory.hasValue() && !directory.hasError())
        for (const Json& record : directory.value())
            if (record.is_object()) merchants.append({merchantDirectoryId(record), merchantDirectoryLabel(record)});
    refillInquiryChoice(merchant_, trText(u"كل التجار"_s, u"All Merchants"_s), merchants);
    QList<std::pair<QString, QString>> couriers;
    if (const auto& directory = read(courierDirectoryProvider); directory.hasValue() && !directory.hasError())
        for (const CourierProfileSummary& courier : directory.value()) couriers.append({courier.id, courier.fullName});
    refillInquiryChoice(courier_, trText(u"كل المناديب"_s, u"All Couriers"_s), couriers);
    QList<std::pair<QString, QString>> services;
    for (const QString& code : shipmentServiceTypeCodes()) services.append({code, shipmentServiceTypeLabel(code)});
    refillInquiryChoice(service_, trText(u"كل الخدمات"_s, u"All Services"_s), services);
}

// Takes a snapshot of the filters, with the text trimmed and unset choices left as none.
ShipmentInquiryInputs ShipmentInquiryScreen::inputs() const {
    // The row is checked first because the data of a missing row converts to 0, which is a real
    // status. Without the check a cleared drop-down would filter by the first status.
    const int status = status_->currentIndex() < 0 ? -1 : status_->currentData().toInt();
    return {.trackingOrName = query_->text().trimmed(),
            .customerPhone = phone_->text().trimmed(),
            .city = city_->text().trimmed(),
            .status = status < 0 ? std::nullopt : std::optional(ShipmentStatus(status)),
            .merchantId = inquiryComboChoice(merchant_),
            .courierId = inquiryComboChoice(courier_),
            .serviceType = inquiryComboChoice(service_),
            .minCod = inquiryCodBound(minCod_->text()),
            .maxCod = inquiryCodBound(maxCod_->text())};
}

// Switches to the results page before the search starts, so its progress is visible there.
void ShipmentInquiryScreen::search() {
    hasSearched_ = true;
    showSearched();
    read(shipmentSearchProvider.notifier()).search(inputs());
}

// Empties the fields and returns to the invitation. The provider is not reset: its last result
// stays in the hidden view.
void ShipmentInquiryScreen::clearFilters() {
    for (QLineEdit* field : {query_, phone_, city_, minCod_, maxCod_}) field->clear();
    for (QComboBox* combo : {status_, merchant_, courier_, service_}) combo->setCurrentIndex(-1);
    hasSearched_ = false;
    showSearched();
}

// Refresh is offered only when there is a search to repeat.
void ShipmentInquiryScreen::showSearched() {
    refresh_->setVisible(hasSearched_);
    results_->setCurrentWidget(hasSearched_ ? found_ : invitation_);
}

// Rebuilds all the cards for the new page. The page is kept in page_ so that the count can be
// worded again after a change of language.
void ShipmentInquiryScreen::showPage(const std::optional<ShipmentPage>& page) {
    page_ = page;
    emptyLayout(cards_);
    if (page_)
        for (const Shipment& shipment : page_->rows)
            cards_->addWidget(new ShipmentResultCard(shipment, [this, shipment] {
                launch(showShipmentDetailsSheet(this, shipment), "Showing a shipment's details");
            }));
    refreshCount();
}

// Words the count by whether more rows exist than were returned. With 50 rows, a total of 312 and
// hasMore set it reads "Showing first 50 of 312 results"; with 7 rows and nothing more, "Total
// results: 7". Without a page the count is 0.
void ShipmentInquiryScreen::refreshCount() {
    const qsizetype shown = page_ ? page_->rows.size() : 0;
    const qint64 total = page_ ? page_->total : shown;
    if (page_ && page_->hasMore)
        count_->setText(trText(u"عرض أول "_s, u"Showing first "_s) + QString::number(shown) + trText(u" من "_s, u" of "_s) +
                        QString::number(total) + trText(u" نتيجة"_s, u" results"_s));
    else
        count_->setText(trText(u"عدد النتائج: "_s, u"Total results: "_s) + QString::number(total));
}

// Renews the texts this screen fills in by hand: the drop-down rows and the count. Choices
// survive, as fillChoices() restores them.
void ShipmentInquiryScreen::retranslateUi() {
    fillChoices();
    refreshCount();
}

}  // namespace tarvo
