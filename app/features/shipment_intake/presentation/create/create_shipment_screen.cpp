/*
 * Runs the create-shipment form from the first keystroke to the created shipment. Edits feed three
 * delayed jobs: saving the draft, looking up the customer by phone and asking for a price. The
 * chosen zone, the merchant and the last quote are shared state, and refreshPanel turns them into
 * what the submit panel shows. Submitting checks the fields, makes sure a quote matches the
 * inputs, sends the form, then leaves or clears the page for the next shipment. Coroutines that
 * write to the page after a wait first check that it still exists or that the change succeeded.
 */
#include "features/shipment_intake/presentation/create/create_shipment_screen.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/seller_mode_notifier.h"
#include "core/localization/supported_country.h"
#include "core/localization/typed_amount.h"
#include "core/network/laravel/laravel_json_text.h"
#include "core/providers/region_providers.h"
#include "core/router/page_routes.h"
#include "core/router/router_provider.h"
#include "core/services/preference_store.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/flexible_number.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/localized_decimal.h"
#include "core/utils/localized_digits.h"
#include "core/utils/phone_number.h"
#include "core/widgets/buttons/app_back_button.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/dialogs/change_step.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/page_way_back.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/text/themed_text.h"
#include "features/auth/data/models/auth_user.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/shipment/data/models/intake/shipment_create_form.h"
#include "features/shipment/data/repositories/shipment_repository.h"
#include "features/shipment/presentation/providers/shipment_controller.h"
#include "features/shipment/presentation/providers/shipment_lookup_providers.h"
#include "features/shipment/presentation/providers/shipment_repository_provider.h"
#include "features/shipment/presentation/providers/zone_providers.h"
#include "features/shipment_intake/data/services/shipment_pricing.h"
#include "features/shipment_intake/presentation/create/city_suggestion_chips.h"
#include "features/shipment_intake/presentation/create/create_shipment_draft_banner.h"
#include "features/shipment_intake/presentation/create/create_shipment_form_rules.h"
#include "features/shipment_intake/presentation/create/create_shipment_paste_fill.h"
#include "features/shipment_intake/presentation/create/create_shipment_quote_lines.h"
#include "features/shipment_intake/presentation/create/create_shipment_submit_panel.h"
#include "features/shipment_intake/presentation/create/customer_history_card.h"
#include "features/shipment_intake/presentation/create/customer_location_picker.h"
#include "features/shipment_intake/presentation/create/customer_location_row.h"
#include "features/shipment_intake/presentation/create/paste_order_dialog.h"
#include "framework/async/debouncer.h"
#include "framework/async/launch.h"
#include "framework/routing/app_router.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/width_class_watcher.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QKeySequence>
#include <QtGui/QRegularExpressionValidator>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>

#include <chrono>

namespace tarvo {

namespace {

using namespace std::chrono_literals;

constexpr int createWideFrom = 1000;        // the page is laid out wide from this width
constexpr int createWideMaxWidth = 1180;    // the content's widest, wide
constexpr int createNarrowMaxWidth = 720;   // and narrow
constexpr int createPairRowFrom = 560;      // a pair of fields sits side by side from this width
constexpr int createNoteMaxLength = 500;
constexpr int createTwoLineHeight = 64;     // two lines of a text box
constexpr int createThinProgress = 3;       // the loading bar of a drop-down
constexpr qreal createHintSize = 11;
constexpr double createPickerShare = 0.78;   // of the window's height, the picker's
constexpr int createPickerChrome = 200;      // of which its header, hint and buttons take about this
constexpr int createPickerMinMapHeight = 280;
// Both the start value of the weight field and the one it returns to after "save and add another".
const QString createDefaultWeight = u"1.0"_s;

// These patterns limit which characters can be typed, in Western, Arabic-Indic and Persian digits.
// They say nothing of order or count, so "++" or "1..2" can still be typed; the checks at submit
// judge the whole text.
const QString createPhoneCharacters = u"[0-9٠-٩۰-۹+()\\-\\s]*"_s;
const QString createNumberCharacters = u"[0-9٠-٩۰-۹.,٫٬،\\s]*"_s;

// An empty `characters` leaves the field without a validator. The field is the validator's parent
// and deletes it.
QLineEdit* createField(const QString& key, const QString& characters = {}) {
    auto* field = withKey(new QLineEdit, key);
    if (!characters.isEmpty())
        field->setValidator(new QRegularExpressionValidator(QRegularExpression(characters), field));
    return field;
}

QPlainTextEdit* createTwoLineField(const QString& key) {
    auto* field = withKey(new QPlainTextEdit, key);
    // Without this, Tab would insert a tab character and keyboard users could not move on to the
    // next field.
    field->setTabChangesFocus(true);
    field->setFixedHeight(createTwoLineHeight);
    return field;
}

QWidget* createThinProgressBar(const QString& key) {
    auto* bar = withKey(new QProgressBar, key);
    // An equal minimum and maximum make Qt show a busy bar, as there is no known share of the
    // loading to report.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(createThinProgress);
    return bar;
}

QLabel* createRedLine(const QString& key) {
    QLabel* line = fieldErrorLine(key);
    line->setWordWrap(true);
    return line;
}

ThemedText* createSectionTitle(const QString& key, const QString& ar, const QString& en) {
    return bindText(new ThemedText(key, [] { return AppType::sectionTitle(); }), &ThemedText::setText, ar, en);
}

QWidget* createCard(const QString& key, const LayoutPlan& content) {
    return withKey(new AppSectionCard(content.build()), key);
}

QString createTextOf(const QPlainTextEdit* field) { return field->toPlainText(); }

// Parameters are copied into the task, so a quote still running outlives the page that asked for it.
QCoro::Task<Json> createShipmentQuote(std::shared_ptr<const ShipmentRepository> repository,
                                      ShipmentPricingInputs inputs) {
    co_return co_await repository->calculateShippingPrice(inputs.merchantId, inputs.serviceType, inputs.zoneId,
                                                          inputs.cod, inputs.weight);
}

}  // namespace

// Each empty wait in `waits` is replaced by a real timer: 800 ms for the draft, 600 ms for the
// phone lookup and 350 ms for pricing. The callbacks given to the child widgets capture `this` and
// touch members set later in the body, so they must not run during construction. cityChips_ is
// handed city_, and members are initialised in the order the class declares them, so city_ has to
// be declared first.
CreateShipmentScreen::CreateShipmentScreen(PreferenceStore& store, CreateShipmentWaits waits, QWidget* parent)
    : ConsumerView(parent),
      store_(store),
      draftSaver_(std::make_unique<Debouncer>(waits.draft ? std::move(waits.draft) : timedWait(800ms))),
      customerLookup_(
          std::make_unique<Debouncer>(waits.phoneLookup ? std::move(waits.phoneLookup) : timedWait(600ms))),
      content_(new QWidget),
      draftBanner_(new CreateShipmentDraftBanner([this] { restoreDraft(); }, [this] { discardDraft(); })),
      narrowTitle_(withKey(bindText(new QLabel, u"إنشاء شحنة"_s, u"Create Shipment"_s), u"create-title"_s)),
      merchant_(withKey(new QComboBox, u"create-merchant"_s)),
      merchantProgress_(createThinProgressBar(u"create-merchant-loading"_s)),
      merchantFailure_(createRedLine(u"create-merchant-failure"_s)),
      merchantError_(createRedLine(u"create-merchant-error"_s)),
      orderNumber_(createField(u"create-order-number"_s)),
      name_(createField(u"create-name"_s)),
      nameError_(createRedLine(u"create-name-error"_s)),
      phone_(createField(u"create-phone"_s, createPhoneCharacters)),
      phoneError_(createRedLine(u"create-phone-error"_s)),
      historyCard_(new CustomerHistoryCard([this](const Json& history) { applyCustomerHistory(history); })),
      zone_(withKey(new QComboBox, u"create-zone"_s)),
      zoneProgress_(createThinProgressBar(u"create-zone-loading"_s)),
      zoneFailure_(createRedLine(u"create-zone-failure"_s)),
      zoneError_(createRedLine(u"create-zone-error"_s)),
      city_(createField(u"create-city"_s)),
      cityError_(createRedLine(u"create-city-error"_s)),
      cityChips_(new CitySuggestionChips(city_, [this] {
          return selectedZone_ ? std::optional(selectedZone_->name) : std::nullopt;
      })),
      address_(createTwoLineField(u"create-address"_s)),
      addressError_(createRedLine(u"create-address-error"_s)),
      locationRow_(new CustomerLocationRow([this] { launch(pickCustomerLocation(), "Picking the customer location"); })),
      weight_(createField(u"create-weight"_s, createNumberCharacters)),
      weightError_(createRedLine(u"create-weight-error"_s)),
      cod_(createField(u"create-cod"_s, createNumberCharacters)),
      codError_(createRedLine(u"create-cod-error"_s)),
      codCurrency_(withKey(new QLabel, u"create-cod-currency"_s)),
      serviceType_(withKey(new QComboBox, u"create-service-type"_s)),
      partialDelivery_(withKey(new QCheckBox, u"create-partial-delivery"_s)),
      requestType_(withKey(new QComboBox, u"create-request-type"_s)),
      itemCount_(createField(u"create-item-count"_s)),
      itemCountError_(createRedLine(u"create-item-count-error"_s)),
      notes_(createTwoLineField(u"create-notes"_s)),
      openPackage_(withKey(new QCheckBox, u"create-open-package"_s)),
      panel_(new CreateShipmentSubmitPanel([this](bool addAnother) { launch(submit(addAnother), "Creating a shipment"); },
                                           [this] {
                                               // The inputs are read when retry is pressed, not
                                               // when the quote failed, so a retry prices what the
                                               // form holds now. It skips the wait that typing goes
                                               // through.
                                               if (const auto inputs = pricingInputs())
                                                   launch(pricing_->resolveNow(*inputs), "Retrying the quote");
                                           })),
      shortcutHint_(withKey(new QLabel, u"create-shortcut-hint"_s)) {
    setObjectName(u"create-shipment-screen"_s);
    // The repository is captured by value, so fetching a quote needs nothing from the page. The
    // last argument does use the page: the session calls it to have the panel redrawn.
    pricing_ = std::make_unique<ShipmentPricingSession>(
        [repository = read(shipmentRepositoryProvider)](ShipmentPricingInputs inputs) {
            return createShipmentQuote(repository, std::move(inputs));
        },
        waits.pricing ? std::move(waits.pricing) : timedWait(350ms), [this] { refreshPanel(); });

    // Set before textChanged is connected below, so the default weight does not count as an edit
    // and starts no pricing.
    weight_->setText(createDefaultWeight);
    // The items start without text; retranslateUi fills it in by index, so the order here and the
    // indexes there must agree. What is sent is the item data, which does not change with the
    // language. The service type goes into both the quote and the form, the request type into the
    // form alone.
    serviceType_->addItem(QString(), u"standard"_s);
    serviceType_->addItem(QString(), u"zazudiz"_s);
    requestType_->addItem(QString(), u"FDP"_s);
    requestType_->addItem(QString(), u"PTP"_s);
    bindText(partialDelivery_, u"تسليم جزئي"_s, u"Partial Delivery"_s);
    bindText(openPackage_, u"مسموح للعميل بفتح الشحنة قبل الاستلام"_s,
             u"Customer may open the package before accepting"_s);
    bindText(city_, u"اكتب أول حروف المنطقة لتظهر الاقتراحات"_s, u"Start typing to see area suggestions"_s);
    bindText(notes_, u"مثال: الاتصال قبل الوصول بنصف ساعة"_s, u"e.g. call 30 minutes before arrival"_s);

    // textChanged also fires when code sets the text, so restoring a draft or pasting an order
    // refreshes the price through these connections too.
    connect(weight_, &QLineEdit::textChanged, this, [this] { schedulePricingRefresh(); });
    connect(cod_, &QLineEdit::textChanged, this, [this] { schedulePricingRefresh(); });
    connect(phone_, &QLineEdit::textChanged, this, [this] { scheduleCustomerLookup(); });
    // The drop-downs use activated, which fires only for a choice by the user. Refilling a list in
    // code therefore does not run these handlers, and fillZoneChoice can be called from chooseZone
    // without a loop.
    connect(serviceType_, &QComboBox::activated, this, [this] { schedulePricingRefresh(); });
    connect(zone_, &QComboBox::activated, this, [this](int index) { chooseZone(index); });
    connect(merchant_, &QComboBox::activated, this, [this](int index) {
        selectedMerchantId_ = merchant_->itemData(index).toString();
        schedulePricingRefresh();
    });
    // Only a change of the box reaches this, so the row's first state has to be set by hand
    // further down.
    connect(partialDelivery_, &QCheckBox::toggled, this, [this](bool on) { itemCountRow_->setVisible(on); });
    // setPlainText emits textChanged again from inside this handler. On that second pass the text
    // is exactly 500 long, the condition is false and the recursion ends.
    connect(notes_, &QPlainTextEdit::textChanged, this, [this] {
        // Typing stops at the limit; a longer paste is cut there.
        if (notes_->toPlainText().size() > createNoteMaxLength) notes_->setPlainText(notes_->toPlainText().left(createNoteMaxLength));
    });

    // The merchant section, the order number row and the item count row are built into widgets of
    // their own and kept as members, because each is shown and hidden as a whole, title or label
    // included.
    merchantSection_ = Column{createSectionTitle(u"create-merchant-title"_s, u"بيانات التاجر"_s, u"Merchant Details"_s),
                              createCard(u"create-merchant-card"_s,
                                         Column{FormField{.control = merchant_,
                                                          .label = bilingual(u"اختر التاجر"_s, u"Select Merchant"_s),
                                                          .error = merchantError_}
                                                    .layout(),
                                                merchantProgress_, merchantFailure_})}
                           .spacing(AppSpace::s12)
                           .build();
    orderNumberRow_ = FormField{.control = orderNumber_,
                                .label = bilingual(u"رقم الأوردر عندك (اختياري)"_s, u"Your order number (optional)"_s),
                                .error = new QLabel}
                          .layout()
                          .build();
    auto* codRow = FormField{.control = cod_,
                             .label = bilingual(u"مبلغ التحصيل عند الاستلام"_s, u"Cash on Delivery (COD)"_s),
                             .error = codError_,
                             .shown = Row{Flex{1, cod_}, codCurrency_}.spacing(AppSpace::s8)}
                       .layout()
                       .build();
    auto* serviceRow =
        FormField{.control = serviceType_, .label = bilingual(u"نوع الخدمة"_s, u"Service Level"_s)}.layout().build();
    auto* itemCountHint = bindText(new QLabel, u"عدد القطع التي يمكن تسليم بعضها وإرجاع الباقي"_s,
                                   u"Total items allowing partial delivery and return of remaining pieces"_s);
    itemCountHint->setWordWrap(true);
    itemCountRow_ = FormField{.control = itemCount_,
                              .label = bilingual(u"عدد القطع الأصلي"_s, u"Original Item Count"_s),
                              .error = itemCountError_,
                              .shown = Column{itemCountHint, itemCount_}.spacing(AppSpace::s4)}
                        .layout()
                        .build();
    // Matches the unchecked partial delivery box.
    itemCountRow_->setVisible(false);
    shortcutHint_->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
    QFont hintFont = shortcutHint_->font();
    hintFont.setPointSizeF(createHintSize);
    shortcutHint_->setFont(hintFont);
    bindText(shortcutHint_, u"اختصار: Ctrl + Enter لإنشاء الشحنة · Ctrl + Shift + Enter للحفظ وإضافة أخرى"_s,
             u"Shortcuts: Ctrl + Enter to create · Ctrl + Shift + Enter to save & add another"_s);

    auto* pasteButton = withKey(new AppButton({}, [this] { launch(pasteOrder(), "Filling from a pasted message"); },
                                              AppButtonVariant::secondary),
                                u"paste-order-button"_s);
    bindText(pasteButton, u"الصق رسالة العميل"_s, u"Paste customer message"_s);
    pasteButton->setIcon(materialIcon(u"content_paste"_s, {}));

    // Edits of these four fields and the two text boxes below start the delayed save. The snapshot
    // it writes holds the weight as well.
    for (QLineEdit* watched : {name_, phone_, city_, cod_})
        connect(watched, &QLineEdit::textChanged, this, [this] { scheduleDraftSave(); });
    for (QPlainTextEdit* watched : {address_, notes_})
        connect(watched, &QPlainTextEdit::textChanged, this, [this] { scheduleDraftSave(); });

    // The router is read at each press, and canPop is asked again, because the way back may have
    // gone since the button was shown.
    const auto goBack = [this] {
        const std::shared_ptr<AppRouter> router = read(routerProvider);
        if (router && router->canPop()) router->pop();
    };
    back_ = withKey(new AppBackButton(goBack), u"create-back"_s);
    // The keys and mouse button go back while the button is shown, that is while there is a page to go back to.
    offerWayBack(back_, goBack);
    // At the start edge, also when the wide bar shows the button alone.
    appBar_ = Row{Align{Qt::AlignLeading, back_}, Flex{1, narrowTitle_}}.spacing(AppSpace::s8).build();
    Column{appBar_,
           draftBanner_,
           merchantSection_,
           createSectionTitle(u"create-consignee-title"_s, u"بيانات المستلم"_s, u"Consignee Information"_s),
           Align{Qt::AlignLeading, pasteButton},
           createCard(u"create-consignee-card"_s,
                      Column{orderNumberRow_,
                             FormField{.control = name_,
                                       .label = bilingual(u"اسم المستلم بالكامل"_s, u"Consignee Full Name"_s),
                                       .error = nameError_}
                                 .layout(),
                             FormField{.control = phone_,
                                       .label = bilingual(u"رقم الهاتف"_s, u"Phone Number"_s),
                                       .error = phoneError_}
                                 .layout(),
                             historyCard_}
                          .spacing(AppSpace::s16)),
           createSectionTitle(u"create-location-title"_s, u"موقع التسليم"_s, u"Delivery Location"_s),
           createCard(u"create-location-card"_s,
                      Column{Column{FormField{.control = zone_,
                                              .label = bilingual(u"اختر منطقة التوصيل"_s, u"Select Delivery Zone"_s),
                                              .error = zoneError_}
                                        .layout(),
                                    zoneProgress_, zoneFailure_},
                             Column{FormField{.control = city_,
                                              .label = bilingual(u"المدينة / الحي"_s, u"City / District"_s),
                                              .error = cityError_}
                                        .layout(),
                                    cityChips_}
                                 .spacing(AppSpace::s6),
                             FormField{.control = address_,
                                       .label = bilingual(u"تفاصيل العنوان (الشارع، المبنى، الدور، علامة مميزة)"_s,
                                                          u"Street, Building, Floor & Landmark"_s),
                                       .error = addressError_}
                                 .layout(),
                             locationRow_}
                          .spacing(AppSpace::s16)),
           createSectionTitle(u"create-parcel-title"_s, u"تفاصيل الطرد والتحصيل"_s, u"Parcel & Billing Details"_s),
           createCard(u"create-parcel-card"_s,
                      Column{new RowWhenWide(createPairRowFrom, AppSpace::s16,
                                             {FormField{.control = weight_,
                                                        .label = bilingual(u"الوزن (كجم)"_s, u"Weight (kg)"_s),
                                                        .error = weightError_}
                                                  .layout()
                                                  .build(),
                                              codRow}),
                             new RowWhenWide(createPairRowFrom, AppSpace::s16, {serviceRow, partialDelivery_}),
                             FormField{.control = requestType_,
                                       .label = bilingual(u"نوع الطلب (عادي / استبدال طرد مقابل طرد)"_s,
                                                          u"Order Type (Standard Delivery / Exchange)"_s)}
                                 .layout()}
                          .spacing(AppSpace::s16)),
           itemCountRow_,
           FormField{.control = notes_,
                     .label = bilingual(u"ملاحظة للمندوب (اختياري)"_s, u"Note for the courier (optional)"_s),
                     .error = new QLabel}
               .layout(),
           openPackage_,
           panel_,
           shortcutHint_}
        .spacing(AppSpace::s16)
        .padding(AppSpace::s16)
        .attachTo(content_);
    // The narrow width is only the start value; applyWidth sets the one that fits the window.
    page_ = withKey(new AppPageBody(content_, createNarrowMaxWidth), u"create-scroll"_s);

    // Each key combination gets a QShortcut owned by the page. The context limits it to times when
    // the focus is on the page or one of its children, so the same keys elsewhere in the window do
    // not submit this form.
    const auto shortcut = [this](QKeySequence keys, bool addAnother) {
        auto* action = new QShortcut(keys, this);
        action->setContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QShortcut::activated, this, [this, addAnother] { submitFromShortcut(addAnother); });
    };
    // Return and the keypad's Enter are separate keys in Qt, so each is registered.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        shortcut(QKeySequence(Qt::CTRL | key), false);
        // On macOS Qt maps CTRL to the Command key and META to Control, so registering both lets
        // either key create the shipment there.
        shortcut(QKeySequence(Qt::META | key), false);
        shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), true);
    }

    // One boundary gives two width classes, and class 1 is the wide one.
    new WidthClassWatcher(this, {createWideFrom}, [this](int widthClass) { applyWidth(widthClass == 1); });
    applyWidth(false);
    watch(zonesProvider, [this](const AsyncValue<QList<Zone>>& zones) { showZones(zones); });
    // Whether a merchant may be chosen depends on the profile and on seller mode, and either may
    // arrive or change first, so both watches lead to the same refresh.
    watch(userProfileProvider, [this](const AsyncValue<std::optional<UserProfile>>&) { refreshMerchantChoice(); });
    watch(sellerModeProvider, [this](bool sellerMode) {
        orderNumberRow_->setVisible(sellerMode);
        refreshMerchantChoice();
    });
    watch(shipmentControllerProvider, [this](const auto&) { refreshPanel(); });
    // The currency appears in the label beside the COD field and in the panel's amounts, and
    // retranslateUi rebuilds both.
    watch(appCurrencyProvider, [this](const auto&) { retranslateUi(); });
    Column{Flex{1, page_}}.attachTo(this);
    retranslateUi();
    // Comes after the connections are made, but fills no field: it only shows or hides the banner,
    // and the texts wait for the user's answer.
    loadDraft();
}

// The unique_ptr members need complete types where they are destroyed, and in this source file
// those types are complete.
CreateShipmentScreen::~CreateShipmentScreen() = default;

// Sets the texts that bindText does not cover: drop-down items, the sample phone number, the
// currency label, and the messages made from current state. Changing an item's text by index
// leaves its data and the current choice alone, so a language change does not alter the order
// being entered.
void CreateShipmentScreen::retranslateUi() {
    serviceType_->setItemText(0, trText(u"عادي"_s, u"Standard"_s));
    serviceType_->setItemText(1, trText(u"سريع"_s, u"Zazudiz"_s));
    requestType_->setItemText(0, trText(u"شحنة عادية (تسليم فقط)"_s, u"Standard Shipment (Delivery Only)"_s));
    requestType_->setItemText(1, trText(u"شحنة استبدال (المندوب ياخد الطرد القديم من العميل)"_s,
                                        u"Exchange shipment (the courier takes the old parcel from the customer)"_s));
    phone_->setPlaceholderText(read(appCountryProvider).samplePhone);
    codCurrency_->setText(AppCurrencyBuildContext().currencyLabel());
    showZoneFailure(read(zonesProvider));
    refreshPanel();
}

// Asked again each time the page is shown, because the router's stack may have changed while it
// was hidden.
void CreateShipmentScreen::showEvent(QShowEvent* event) {
    ConsumerView::showEvent(event);
    showBackButton();
}

// Depends on both the router and wide_. Wide with nothing to go back to, the whole bar is hidden;
// narrow, it stays for the title even when the button is hidden.
void CreateShipmentScreen::showBackButton() {
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    const bool canGoBack = router && router->canPop();
    back_->setVisible(canGoBack);
    // Narrow, the bar carries the title; wide, it is there only to go back.
    appBar_->setVisible(!wide_ || canGoBack);
}

void CreateShipmentScreen::applyWidth(bool wide) {
    // Stored first, because showBackButton below reads it.
    wide_ = wide;
    page_->setMaximumContentWidth(wide ? createWideMaxWidth : createNarrowMaxWidth);
    narrowTitle_->setVisible(!wide);
    showBackButton();
    shortcutHint_->setVisible(wide);
    panel_->setWide(wide);
}

// The draft.

std::optional<QString> CreateShipmentScreen::signedInUserId() const {
    // Drafts are kept per user, so without a signed-in user nothing is loaded, saved or cleared.
    const std::optional<AuthUser>& user = read(currentUserProvider);
    return user ? std::optional(user->id) : std::nullopt;
}

// The values are matched by position and are all texts, so swapping two of them would still
// compile and put, say, the city into the address. Keep this order in step with
// CreateShipmentDraft.
CreateShipmentDraft CreateShipmentScreen::draftSnapshot() const {
    return {name_->text(),  phone_->text(),  createTextOf(address_), city_->text(),
            cod_->text(),   weight_->text(), createTextOf(notes_)};
}

// Each edit drops the waiting save and starts the wait again, so one save follows the last of a
// run of edits. The snapshot is taken when the wait ends, not when the edit happens.
void CreateShipmentScreen::scheduleDraftSave() {
    draftSaver_->cancel();
    // While a stored draft waits for its answer it is not overwritten.
    if (!pendingDraft_) draftSaver_->call([this] { saveDraft(); });
}

// No draft is written during a submit. The submit clears the stored draft on success, and a save
// landing in between could bring back an order that is already created.
void CreateShipmentScreen::saveDraft() {
    const std::optional<QString> userId = signedInUserId();
    if (!userId || submitting_) return;
    CreateShipmentDraftStore(store_).save(*userId, draftSnapshot());
}

// A draft found here sets pendingDraft_, which holds back saving until the user restores or
// discards it. Without one the banner is hidden.
void CreateShipmentScreen::loadDraft() {
    const std::optional<QString> userId = signedInUserId();
    if (userId) pendingDraft_ = CreateShipmentDraftStore(store_).load(*userId);
    if (pendingDraft_) draftBanner_->setName(pendingDraft_->name);
    draftBanner_->setVisible(pendingDraft_.has_value());
}

void CreateShipmentScreen::restoreDraft() {
    // pendingDraft_ has to be empty before the texts are set: each setText leads to
    // scheduleDraftSave, which schedules nothing while a draft is pending. Taking the value out
    // also makes a second press do nothing.
    const std::optional<CreateShipmentDraft> draft = std::exchange(pendingDraft_, std::nullopt);
    draftBanner_->hide();
    if (!draft) return;
    // The restored texts count as edits, so the draft is written again after the wait.
    name_->setText(draft->name);
    phone_->setText(draft->phone);
    address_->setPlainText(draft->address);
    city_->setText(draft->city);
    cod_->setText(draft->cod);
    notes_->setPlainText(draft->notes);
    // A draft without a weight leaves the field as it is, normally at the default, instead of
    // blanking a required value.
    if (!draft->weight.isEmpty()) weight_->setText(draft->weight);
    schedulePricingRefresh();
}

// Removes the stored draft but leaves the fields alone. Whatever was typed while the banner was up
// has not been saved, and is saved from the next edit on.
void CreateShipmentScreen::discardDraft() {
    pendingDraft_.reset();
    draftBanner_->hide();
    draftSaver_->cancel();
    if (const std::optional<QString> userId = signedInUserId()) CreateShipmentDraftStore(store_).clear(*userId);
}

// Merchants.

bool CreateShipmentScreen::offersMerchantChoice() const {
    // True only once the profile has loaded and its role is one of the four below. While it loads,
    // or after a failure, the answer is false, so the section does not flash up for a user who may
    // not choose. pricingInputs then prices for the signed-in user.
    if (read(sellerModeProvider)) return false;
    const AsyncValue<std::optional<UserProfile>>& profile = read(userProfileProvider);
    if (profile.isLoading() || profile.hasError() || !profile.hasValue() || !profile.value()) return false;
    switch (profile.value()->role) {
    case UserRole::platformOwner:
    case UserRole::admin:
    case UserRole::operation:
    case UserRole::hubManager:
        return true;
    default:
        return false;
    }
}

// Without the choice, merchantsListed_ is cleared so that chosenMerchantId gives nothing, even if
// a merchant was picked earlier; the price is refreshed since its merchant may differ now.
void CreateShipmentScreen::refreshMerchantChoice() {
    const bool offered = offersMerchantChoice();
    merchantSection_->setVisible(offered);
    if (!offered) {
        merchantsListed_ = false;
        schedulePricingRefresh();
        return;
    }
    // The directory is first watched when the choice is offered, so users who never get the choice
    // do not start that watch. It is registered once; later calls show the current state again
    // instead of adding a second watch.
    if (!watchingMerchants_) {
        watchingMerchants_ = true;
        watch(merchantDirectoryProvider, [this](const AsyncValue<QList<Json>>& merchants) { showMerchants(merchants); });
    } else {
        showMerchants(read(merchantDirectoryProvider));
    }
}

// Rebuilds the drop-down from the directory's state. Loading, failed and listed are told apart
// here, and only the listed state makes a merchant required in checkFields. selectedMerchantId_ is
// not touched, so a choice survives a reload.
void CreateShipmentScreen::showMerchants(const AsyncValue<QList<Json>>& merchants) {
    merchantProgress_->setVisible(merchants.isLoading());
    const bool failed = !merchants.isLoading() && merchants.hasError();
    showFieldError(merchantFailure_, failed ? trText(u"خطأ في جلب التجار: "_s, u"Failed to load merchants: "_s) +
                                                  friendlyErrorMessage(merchants.error())
                                            : QString());
    // The offer is checked again because the directory can report after the role or seller mode
    // has changed.
    merchantsListed_ = offersMerchantChoice() && !merchants.isLoading() && !failed && merchants.hasValue();
    merchant_->setVisible(merchantsListed_);
    merchants_.clear();
    if (merchantsListed_) {
        // One entry per id in first-seen order; a later row of the same id gives its data.
        for (const Json& row : merchants.value()) {
            // Only string values count; a missing key or a value of another type gives an empty
            // text.
            const auto text = [&row](const char* key) {
                const auto found = row.find(key);
                return found != row.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                                : QString();
            };
            // An id given as a number lists its merchant too.
            const auto idField = row.find("id");
            const QString id = idField == row.end() ? QString() : jsonText(*idField).trimmed();
            if (id.isEmpty()) continue;
            // The store's name is preferred, then the person's, then the bare id, so each listed
            // entry has something to show.
            QString shown = text("store_name");
            if (shown.isEmpty()) shown = text("full_name");
            if (shown.isEmpty()) shown = id;
            // Rows 7 "A", 8 "B", 7 "C" become 7 "C", 8 "B": the later row renames the entry and
            // keeps its place.
            const auto same = std::find_if(merchants_.begin(), merchants_.end(), [&](const auto& m) { return m.first == id; });
            if (same != merchants_.end())
                same->second = shown;
            else
                merchants_.append({id, shown});
        }
    }
    merchant_->clear();
    for (const auto& [id, shown] : merchants_) merchant_->addItem(shown, id);
    // A chosen merchant missing from the new list gives index -1 and an empty choice. The id is
    // kept, so it is selected again if a later list holds it.
    merchant_->setCurrentIndex(selectedMerchantId_ ? merchant_->findData(*selectedMerchantId_) : -1);
    schedulePricingRefresh();
}

// An id counts only while the list is shown and still contains it. A remembered id that has
// dropped out is neither priced nor sent.
std::optional<QString> CreateShipmentScreen::chosenMerchantId() const {
    if (!merchantsListed_ || !selectedMerchantId_ || merchant_->findData(*selectedMerchantId_) < 0) return std::nullopt;
    return selectedMerchantId_;
}

// Zones.

void CreateShipmentScreen::showZones(const AsyncValue<QList<Zone>>& zones) {
    zoneProgress_->setVisible(zones.isLoading());
    const bool failed = !zones.isLoading() && zones.hasError();
    showZoneFailure(zones);
    // While a reload still carries the earlier zones they are kept, so the list does not empty for
    // a moment. A failure does empty it.
    zones_ = zones.hasValue() && !failed ? zones.value() : QList<Zone>{};
    fillZoneChoice();
}

// Separate from showZones so that retranslateUi can write the message again in the new language
// without refilling the drop-down.
void CreateShipmentScreen::showZoneFailure(const AsyncValue<QList<Zone>>& zones) {
    const bool failed = !zones.isLoading() && zones.hasError();
    showFieldError(zoneFailure_,
                   failed ? trText(u"خطأ: "_s, u"Error: "_s) + friendlyErrorMessage(zones.error()) : QString());
}

void CreateShipmentScreen::fillZoneChoice() {
    // The active zones, and the chosen one also when it is inactive, so the choice always shows.
    zone_->clear();
    for (const Zone& zone : zones_)
        if (zone.isActive || (selectedZone_ && selectedZone_->id == zone.id)) zone_->addItem(zone.name, zone.id);
    // When zones_ lacks the chosen zone, for example after a failed reload, it is added from the
    // copy in selectedZone_. The findData below therefore finds it.
    if (selectedZone_ && zone_->findData(selectedZone_->id) < 0) zone_->addItem(selectedZone_->name, selectedZone_->id);
    zone_->setCurrentIndex(selectedZone_ ? zone_->findData(selectedZone_->id) : -1);
    cityChips_->refresh();  // the chosen zone's governorate ranks first
}

// selectedZone_ takes a copy of the zone, so it stays valid when zones_ is replaced. The list is
// refilled because an inactive zone that was offered only for being chosen must drop out once
// another is picked.
void CreateShipmentScreen::chooseZone(int index) {
    const qint64 id = zone_->itemData(index).toLongLong();
    const auto found = std::find_if(zones_.begin(), zones_.end(), [id](const Zone& zone) { return zone.id == id; });
    if (found != zones_.end()) selectedZone_ = *found;
    fillZoneChoice();
    schedulePricingRefresh();
}

// Pasting a customer message.

QCoro::Task<> CreateShipmentScreen::pasteOrder() {
    // The page can be closed while the dialog is open; the pointer then turns null and nothing
    // below touches the page.
    QPointer self(this);
    const QList<Zone> zones = zones_;  // as loaded when the button was pressed
    QCoro::Task<std::optional<ParsedOrder>> dialog = showPasteOrderDialog(this);
    const std::optional<ParsedOrder> order = co_await std::move(dialog);
    if (!self || !order) co_return;
    int filled = 0;
    // Writes a value only when it is not blank, so what the order leaves out keeps what the user
    // typed, and counts each field written. The `requires` test picks the setter at compile time:
    // setPlainText for the text boxes, setText for the line edits.
    const auto put = [&filled](auto* field, const std::optional<QString>& value) {
        const QString text = value.value_or(QString()).trimmed();
        if (text.isEmpty()) return;
        if constexpr (requires { field->setPlainText(text); })
            field->setPlainText(text);
        else
            field->setText(text);
        ++filled;
    };
    put(name_, order->name);
    put(phone_, order->phone);
    put(address_, order->address);
    // The governorate stands in for the city only when the order has no area.
    put(city_, order->area ? order->area : order->governorate);
    if (order->amount) put(cod_, pastedAmountText(*order->amount));
    // A note of "Call first" and an order with 3 pieces give "Call first — Pieces: 3" in English.
    // The joined text passes through the same 500-character cut as typing.
    if (QStringList lines = pastedNoteLines(*order); !lines.isEmpty()) {
        // What the note already said stays in front.
        if (const QString current = createTextOf(notes_).trimmed(); !current.isEmpty()) lines.prepend(current);
        notes_->setPlainText(lines.join(u" — "_s));
        ++filled;
    }
    const std::optional<Zone> zone = pastedOrderZone(*order, zones);
    // A zone that is already chosen is not set again and not counted, so the message reports real
    // changes of zone only.
    if (zone && (!selectedZone_ || selectedZone_->id != zone->id)) {
        selectedZone_ = zone;
        fillZoneChoice();
        ++filled;
    }
    schedulePricingRefresh();
    AppSnackbars::info(this, trText(u"اتملت "_s + QString::number(filled) + u" خانات من الرسالة. راجعها قبل الحفظ."_s,
                                    u"Filled "_s + QString::number(filled) +
                                        u" fields from the message. Review them before saving."_s));
}

// The returning customer.

void CreateShipmentScreen::scheduleCustomerLookup() {
    // Dropped on each change, before the length is looked at, so a lookup waiting for a longer
    // number does not run after digits are deleted.
    customerLookup_->cancel();
    static const QRegularExpression nonDigits(u"[^0-9]"_s);
    // Digits are counted after converting Arabic ones and removing separators: "٠١٠ 1234 5678" has
    // 11 and is looked up, "010 1234" has 7 and is not.
    if (normalizeLocalizedDigits(phone_->text()).remove(nonDigits).size() >= 10) {
        customerLookup_->call([this] { launch(lookUpCustomer(), "Looking up the customer"); });
        return;
    }
    // A shorter number clears the card and forgets the last number. An answer still on its way
    // then no longer matches and is ignored, and typing the same number again looks it up anew.
    historyCard_->present(std::nullopt);
    lastLookupPhone_.reset();
}

QCoro::Task<> CreateShipmentScreen::lookUpCustomer() {
    const QString phone = normalizePhoneNumber(phone_->text());
    if (phone == lastLookupPhone_) co_return;  // the same number written another way
    // Set before the wait, since it serves two purposes: a repeat of the same number stops above,
    // and an older answer is recognised below.
    lastLookupPhone_ = phone;
    QPointer self(this);
    const std::shared_ptr<const ShipmentRepository> repository = read(shipmentRepositoryProvider);
    QCoro::Task<std::optional<Json>> lookup = repository->lookupCustomerByPhone(phone);
    std::optional<Json> history = co_await std::move(lookup);
    if (!self || lastLookupPhone_ != phone) co_return;  // closed, or a later number was looked up
    historyCard_->present(std::move(history));
}

// Fills the form from the customer's history. Blank values leave the fields as they are, and the
// phone is not written, so applying a history does not start another lookup.
void CreateShipmentScreen::applyCustomerHistory(const Json& history) {
    const auto text = [&history](const char* key) {
        return anyTextField(presentField(history, key)).value_or(QString()).trimmed();
    };
    if (const QString name = text("customer_name"); !name.isEmpty()) name_->setText(name);
    if (const QString address = text("customer_address"); !address.isEmpty()) address_->setPlainText(address);
    if (const QString city = text("customer_city"); !city.isEmpty()) city_->setText(city);
    const Json* latitude = presentField(history, "customer_latitude");
    const Json* longitude = presentField(history, "customer_longitude");
    // A coordinate may come as a number or as text. Both must be readable: half a point would be
    // no place, so the row keeps what it had.
    const std::optional<double> lat = latitude ? flexibleDouble(*latitude) : std::nullopt;
    const std::optional<double> lng = longitude ? flexibleDouble(*longitude) : std::nullopt;
    if (lat && lng) locationRow_->setPoint(GeoPoint{*lat, *lng});
    // A zone already chosen is never replaced.
    const Json* zoneId = presentField(history, "zone_id");
    if (const std::optional<qint64> id = zoneId ? flexibleInt(*zoneId) : std::nullopt; id && !selectedZone_) {
        // Searches the loaded zones, inactive ones included, and an unknown id chooses nothing.
        const auto found = std::find_if(zones_.begin(), zones_.end(), [&](const Zone& zone) { return zone.id == *id; });
        if (found != zones_.end()) {
            selectedZone_ = *found;
            fillZoneChoice();
        }
    }
    schedulePricingRefresh();
}

// Pricing.

std::optional<ShipmentPricingInputs> CreateShipmentScreen::pricingInputs() const {
    if (!selectedZone_) return std::nullopt;
    QString merchantId = chosenMerchantId().value_or(QString());
    if (merchantId.isEmpty())
        if (const std::optional<AuthUser>& user = read(currentUserProvider)) merchantId = user->id;
    if (merchantId.isEmpty()) return std::nullopt;
    return ShipmentPricingInputs{merchantId, selectedZone_->id, parseLocalizedDecimal(weight_->text()).value_or(1),
                                 parseTypedAmount(cod_->text()).value_or(0), serviceType_->currentData().toString()};
}

// Called after nearly every change, so it has to be cheap when nothing relevant changed. A new
// zone fetches its estimate once. A quote is requested only when the inputs' signature differs
// from the last one requested, or when the last attempt failed, so a later change of any kind also
// retries.
void CreateShipmentScreen::schedulePricingRefresh() {
    if (selectedZone_ && selectedZone_->id != estimateZoneId_) {
        estimateZoneId_ = selectedZone_->id;
        // The old zone's estimate must not stay on the panel under the new zone while the fetch
        // runs.
        deliveryEstimate_.reset();
        launch(fetchEstimate(selectedZone_->id), "Fetching the delivery estimate");
    }
    const std::optional<ShipmentPricingInputs> inputs = pricingInputs();
    if (inputs && (inputs->signature() != lastPricingSignature_ || pricing_->lastError())) {
        lastPricingSignature_ = inputs->signature();
        pricing_->request(*inputs);
    }
    refreshPanel();
}

QCoro::Task<> CreateShipmentScreen::fetchEstimate(qint64 zoneId) {
    QPointer self(this);
    // The local shared_ptr keeps the repository alive through the wait, even if the page closes.
    const std::shared_ptr<const ShipmentRepository> repository = read(shipmentRepositoryProvider);
    std::optional<Json> estimate = co_await repository->fetchDeliveryEstimate(zoneId);
    if (!self || estimateZoneId_ != zoneId) co_return;  // an answer for a zone no longer chosen
    deliveryEstimate_ = std::move(estimate);
    refreshPanel();
}

// Builds the panel's content from scratch out of the current state, so callers need not say what
// changed. It can be called before the constructor has made the pricing session, hence the first
// check.
void CreateShipmentScreen::refreshPanel() {
    if (!pricing_) return;
    const std::optional<ShipmentPricingInputs> inputs = pricingInputs();
    SubmitPanelContent content;
    content.quoteCase = quoteCaseOf(*pricing_, inputs);
    // lastQuote is read only in the priced case; in the others there may be no quote to read.
    if (content.quoteCase == QuoteCase::priced) {
        const AppCurrencyBuildContext money;
        content.amount = money.formatMoney(pricing_->lastQuote()->finalCost);
        content.breakdown =
            quoteBreakdownLines(pricing_->lastQuote()->raw, [&money](double amount) { return money.formatMoney(amount); });
    }
    if (deliveryEstimate_ && selectedZone_ && selectedZone_->id == estimateZoneId_)
        content.estimate = deliveryEstimateLine(*deliveryEstimate_);
    const bool controllerBusy = read(shipmentControllerProvider).isLoading();
    content.busy = controllerBusy || submitting_;
    // A quote still on its way does not disable the buttons, since submit waits for it. Missing
    // inputs, a failed quote or a running change do.
    content.enabled = inputs && content.quoteCase != QuoteCase::failed && !content.busy;
    panel_->present(content);
}

// Submitting.

bool CreateShipmentScreen::checkFields() {
    const QString sample = read(appCountryProvider).samplePhone;
    const QString weightName = trText(u"الوزن"_s, u"Weight"_s);
    const QString codName = trText(u"مبلغ التحصيل عند الاستلام"_s, u"Cash on Delivery (COD)"_s);
    // Each message line is paired with its check. The merchant is required only while the list is
    // shown, the item count only for a partial delivery. The weight must be above 0 and at most
    // 500; the sum to collect may be 0 and at most 1,000,000.
    const QList<std::pair<QLabel*, QString>> messages = {
        {merchantError_, merchantsListed_ && !chosenMerchantId()
                             ? trText(u"اختار التاجر الأول"_s, u"Choose the merchant first"_s)
                             : QString()},
        {nameError_, consigneeNameError(name_->text())},
        {phoneError_, shipmentPhoneError(phone_->text(), sample)},
        {zoneError_, selectedZone_ ? QString() : trText(u"اختار منطقة التوصيل الأول"_s, u"Please select a delivery zone"_s)},
        {cityError_, deliveryCityError(city_->text())},
        {addressError_, deliveryAddressError(createTextOf(address_))},
        {weightError_,
         shipmentNumberError(weight_->text(), parseLocalizedDecimal, weightName, 500, 0, NumberMinimum::exclusive)},
        {codError_, shipmentNumberError(cod_->text(), parseTypedAmount, codName, 1000000, 0, NumberMinimum::inclusive)},
        {itemCountError_, partialDelivery_->isChecked() ? originalItemCountError(itemCount_->text()) : QString()},
    };
    bool valid = true;
    for (const auto& [line, message] : messages) {
        // Runs for every line, without stopping at the first error, so the user sees the errors
        // together. An empty message clears one left from an earlier try.
        showFieldError(line, message);
        valid = valid && message.isEmpty();
    }
    return valid;
}

// The keys bypass the panel's buttons and whether they are enabled, so missing inputs and a
// running change are checked here. A failed quote is let through: submit then explains it in a
// message.
void CreateShipmentScreen::submitFromShortcut(bool addAnother) {
    if (!pricingInputs() || submitting_ || read(shipmentControllerProvider).isLoading()) return;
    launch(submit(addAnother), "Creating a shipment");
}

QCoro::Task<> CreateShipmentScreen::submit(bool addAnother) {
    if (submitting_) co_return;
    // Comes before the zone test, so the other fields get their messages too when the zone is
    // missing.
    const bool valid = checkFields();
    if (!selectedZone_) {
        AppSnackbars::info(this, trText(u"اختار منطقة التوصيل الأول"_s, u"Please select a delivery zone"_s));
        co_return;
    }
    if (!valid) co_return;
    const std::optional<double> cod = parseTypedAmount(cod_->text());
    const std::optional<double> weight = parseLocalizedDecimal(weight_->text());
    // The checks above used the same readers, so both values are expected here; the test keeps the
    // dereferences below valid if the two ever drift apart.
    if (!cod || !weight) co_return;

    QPointer self(this);
    const std::optional<ShipmentPricingInputs> inputs = pricingInputs();
    // After a failed quote nothing is asked again: the code goes straight to the message below,
    // and the retry is left to the user or the next change.
    if (inputs && !pricing_->canSubmit(*inputs) && !pricing_->lastError()) {
        // The quote is still waiting or on its way: ask it now and go on with its answer.
        submitting_ = true;
        refreshPanel();
        // submitting_ is true during this wait, which turns away a second submit and holds back
        // draft saves. If the quote arrives, it stays true until runChange takes over.
        co_await pricing_->resolveNow(*inputs);
        if (!self) co_return;
    }
    // A quote is accepted only if it belongs to these inputs. On this way out submitting_ must be
    // reset by hand, or the form would stay locked.
    if (!inputs || !pricing_->canSubmit(*inputs)) {
        submitting_ = false;
        refreshPanel();
        AppSnackbars::error(this, trText(u"سعر الشحن لسه متحسبش. استنى ثانية أو عدل البيانات."_s,
                                         u"The shipping rate is not ready yet. Wait a moment or change the details."_s));
        co_return;
    }

    ShipmentCreateForm form;
    // Empty when no merchant was chosen from the list; the fallback to the signed-in user is used
    // for the price alone.
    form.merchantId = chosenMerchantId();
    form.customerName = name_->text().trimmed();
    form.customerPhone = normalizePhoneNumber(phone_->text());
    form.customerAddress = createTextOf(address_).trimmed();
    form.city = city_->text().trimmed();
    if (const std::optional<GeoPoint>& point = locationRow_->point()) {
        form.customerLatitude = point->latitude;
        form.customerLongitude = point->longitude;
    }
    form.zoneId = selectedZone_->id;
    form.amountToCollect = *cod;
    // The price sent is the one the quote gave, not one worked out here. canSubmit has just
    // confirmed that there is a quote to read.
    form.shippingCost = pricing_->lastQuote()->finalCost;
    form.weight = *weight;
    form.allowPartialDelivery = partialDelivery_->isChecked();
    // The count is sent only for a partial delivery; a number left in the hidden field is ignored.
    if (form.allowPartialDelivery) form.originalItemCount = originalItemCountOf(itemCount_->text());
    form.serviceType = serviceType_->currentData().toString();
    form.requestType = requestType_->currentData().toString();
    const QString note = createTextOf(notes_).trimmed();
    // A blank note leaves deliveryNotes unset instead of sending an empty text.
    if (!note.isEmpty()) form.deliveryNotes = note;
    form.externalReference = orderNumber_->text();
    form.openPackageAllowed = openPackage_->isChecked();
    // Whose draft this is, and where it lives, are taken now: a shipment created after the page closed
    // still removes its draft, so a created order is never offered again.
    PreferenceStore& store = store_;
    const std::optional<QString> userId = signedInUserId();
    ShipmentController& controller = read(shipmentControllerProvider.notifier());
    // The lambdas capture by reference, which holds because this coroutine's frame, with the form,
    // the store and the user id in it, stays alive until the awaited change ends.
    const ChangeOutcome<> change = co_await runChange(this,
                                                      {.setBusy =
                                                           [this](bool busy) {
                                                               submitting_ = busy;
                                                               refreshPanel();
                                                           },
                                                       .failurePrefix = bilingual(u"خطأ: "_s, u"Error: "_s)},
                                                      [&]() -> QCoro::Task<ActionOutcome<>> {
                                                          const ActionOutcome<> outcome =
                                                              co_await controller.createShipment(std::move(form));
                                                          // A failed creation keeps the draft, so the entered
                                                          // order is not lost.
                                                          if (outcome && userId)
                                                              CreateShipmentDraftStore(store).clear(*userId);
                                                          co_return outcome;
                                                      });
    if (!change.succeeded()) co_return;
    // An edit made shortly before the submit may still have a save waiting. Without the cancel it
    // would write the order back as a draft after it was cleared.
    draftSaver_->cancel();
    if (!addAnother) {
        leaveAfterCreate();
        co_return;
    }
    resetForNextShipment();
    AppSnackbars::success(this, trText(u"تم حفظ الشحنة. تقدر تدخل اللي بعدها"_s,
                                       u"Shipment saved. You can enter the next one"_s));
}

// Clearing the fields fires their signals as typing would: the empty phone removes the customer
// card and forgets the last lookup, and unticking partial delivery hides the item count row.
void CreateShipmentScreen::resetForNextShipment() {
    // The zone, city, service level, order type and merchant stay for the next shipment.
    for (QLineEdit* field : {name_, phone_, cod_, itemCount_, orderNumber_}) field->clear();
    address_->clear();
    notes_->clear();
    weight_->setText(createDefaultWeight);
    partialDelivery_->setChecked(false);
    openPackage_->setChecked(false);
    locationRow_->setPoint(std::nullopt);
    // The zone is still chosen, so the price is worked out again for the default weight and
    // nothing to collect.
    schedulePricingRefresh();
}

// The map point.

QCoro::Task<> CreateShipmentScreen::pickCustomerLocation() {
    QPointer self(this);
    const SupportedCountry country = read(appCountryProvider);
    CustomerLocationPickerSetup setup;
    // The picker opens on the point already chosen; the country's own coordinates are the centre
    // to use when there is none.
    setup.initialPoint = locationRow_->point();
    setup.fallbackCentre = GeoPoint{country.latitude, country.longitude};
    // In a window 900 high this gives 702 - 200 = 502. At 600 it would give 268, so the minimum of
    // 280 applies.
    setup.mapHeight = std::max(createPickerMinMapHeight, int(window()->height() * createPickerShare) - createPickerChrome);
    const std::optional<GeoPoint> picked = co_await showCustomerLocationPicker(this, std::move(setup));
    // Closing the picker without a choice keeps the earlier point.
    if (!self || !picked) co_return;
    locationRow_->setPoint(picked);
}

void CreateShipmentScreen::leaveAfterCreate() {
    // The message goes to the window, which outlives this page.
    AppSnackbars::success(window(), trText(u"تم إنشاء الشحنة بنجاح"_s, u"Shipment created successfully"_s));
    const std::shared_ptr<AppRouter> router = read(routerProvider);
    // Without a router the page stays open, but the success message has already been shown.
    if (!router) return;
    router->popOr(shipmentsRoute());
}

}  // namespace tarvo
