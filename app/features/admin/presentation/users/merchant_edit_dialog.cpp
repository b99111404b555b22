/*
 * Runs one form that either creates a merchant or edits a stored one, covering details, shipping
 * prices and a sales commission. The presence of inputs_.merchant picks the mode; an edit then
 * starts two reads that fill the prices and the commission once the widgets exist. The chosen
 * company decides which hubs and agents are offered, so a change of company refills both lists.
 * Saving validates everything, copies the form into plain values and awaits the controller: an
 * edit closes the dialog first and reports on the screen behind, while a creation stays open until
 * the result is known.
 */
#include "features/admin/presentation/users/merchant_edit_dialog.h"

#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/regional_settings_provider.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/utils/friendly_error_message.h"
#include "core/utils/json_record_fields.h"
#include "core/utils/phone_number.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/dialogs/app_date_picker.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_dialog_size.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/fields/dialog_text_fields.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "features/admin/data/repositories/user_accounts_repository.h"
#include "features/admin/presentation/providers/sales_commission_provider.h"
#include "features/admin/presentation/providers/user_accounts_controller.h"
#include "features/admin/presentation/users/account_created_dialog.h"
#include "features/admin/presentation/users/account_form_checks.h"
#include "features/admin/presentation/users/create_failure_notice.h"
#include "features/admin/presentation/users/merchant_form_rules.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

namespace tarvo {

namespace {

// Indexes texts_ and errors_, and must keep the order of the `fields` table in detailsSection. The
// first six also index merchantTextKeys; email and password come last because they have no stored
// key there.
enum Text { store, contact, phone, city, register_, address, email, password };
const char* const merchantTextKeys[] = {"store_name", "full_name",           "phone",
                                        "city",       "commercial_register", "pickup_address"};
// This array, merchantPriceStarts and merchantPriceRequired are read by the same index, as are
// prices_ and its labels. Moving a price means moving it in all of them and in pricesToSave.
const char* const merchantPriceKeys[] = {"base_cost_override", "return_fee",    "included_weight_kg",
                                         "extra_kg_cost",      "cod_fee_fixed", "cod_fee_percent"};
// The three required prices start with a value (1, 0 and 0), so a form left untouched has no
// required price blank; the other three start blank.
const char16_t* const merchantPriceStarts[] = {u"", u"", u"1", u"", u"0", u"0"};
const bool merchantPriceRequired[] = {false, false, true, false, true, true};
constexpr int merchantNotesLines = 2;

// A missing record, a missing field and one that gives no text all read as empty, which lets
// creating and editing fill the inputs through the same call.
QString merchantText(const std::optional<Json>& row, const char* key) {
    if (!row) return {};
    return anyTextField(presentField(*row, key)).value_or(QString());
}

QString salesDayText(const std::optional<QDate>& day, const QString& none) {
    return day ? day->toString(u"yyyy-MM-dd"_s) : none;
}

QLabel* merchantHint(const QString& key) {
    QLabel* label = plainLabel(QString(), key);
    label->setWordWrap(true);
    return label;
}

QLabel* merchantSection(const QString& key, const QString& ar, const QString& en) {
    QLabel* label = bindText(plainLabel(QString(), key), ar, en);
    QFont font = label->font();
    font.setPixelSize(15);
    font.setBold(true);
    label->setFont(font);
    return label;
}

}  // namespace

// Members are initialised in the order the class declares them, so inputs_ has to be declared
// before editing_, which reads it. A null clock falls back to the system date; passing one fixes
// what counts as today for the default term and the picker's range.
MerchantEditDialog::MerchantEditDialog(MerchantDialogInputs inputs, QWidget* screen, Clock today, QWidget* parent)
    : ConsumerView(parent),
      inputs_(std::move(inputs)),
      screen_(screen),
      today_(today ? std::move(today) : Clock([] { return QDate::currentDate(); })),
      editing_(inputs_.merchant.has_value()),
      cancel_(withKey(new AppButton(QString(), {}, AppButtonVariant::tertiary), u"merchant-cancel"_s)),
      save_(withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"merchant-save"_s)) {
    setObjectName(u"merchant-edit-dialog"_s);
    // The company comes from the stored merchant when editing, from the first listed company when
    // a platform owner creates, and otherwise from the viewer's own account.
    if (editing_) {
        companyId_ = merchantText(inputs_.merchant, "company_id");
        // An empty id would count as a chosen company in validate and the hub filter, so it
        // becomes "none".
        if (companyId_->isEmpty()) companyId_.reset();
        const Json* hub = presentField(*inputs_.merchant, "hub_id");
        // A hub id that is not a JSON integer is ignored, and the form opens with no hub chosen.
        if (hub && hub->is_number_integer()) hubId_ = hub->get<qint64>();
    } else if (inputs_.viewerIsPlatformOwner) {
        // With an empty company list nothing is preselected, and validate then asks for a company.
        if (!inputs_.companies.isEmpty()) companyId_ = inputs_.companies.first().id;
    } else {
        companyId_ = inputs_.viewerCompanyId;
    }
    // Both dates are set before the sections are built, because salesSection ends by writing them
    // on its buttons.
    salesStartsAt_ = today_();
    salesEndsAt_ = salesTermEnd(salesStartsAt_);
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    cancel_->setOnPressed([this] { AppDialog::dismissHolding(this); });
    bindText(save_, u"حفظ"_s, u"Save"_s);
    save_->setOnPressed([this] { launch(save(), "Saving a merchant"); });
    // Sits right under the prices and holds the loading text or the error with its retry button;
    // it has no content when a merchant is being created.
    ruleState_ = new RebuiltRegion;
    Column{detailsSection(), new ThemeDivider, pricesSection(), ruleState_, new ThemeDivider, salesSection()}
        .spacing(AppSpace::s16)
        .attachTo(this);
    watch(regionalSettingsProvider, [this](const auto&) { retranslateUi(); });
    // Started last, since both reads write into the inputs and the rule region made above. They
    // run independently, so either may finish first.
    if (editing_) {
        launch(loadPricingRule(), "Reading a merchant's default rule");
        launch(loadSalesAssignment(), "Reading a merchant's sales assignment");
    }
}

// Builds the inputs, their error lines and the hub picker for both modes, then lays out the
// company picker, e-mail and password just where they apply. The hub list is filled at the end,
// when the widgets that fillHubs touches exist.
QWidget* MerchantEditDialog::detailsSection() {
    const struct {
        const char* key;
        const char16_t* ar;
        const char16_t* en;
    } fields[] = {{"merchant-store", u"اسم المتجر / العلامة التجارية", u"Store / Brand Name"},
                  {"merchant-contact", u"الاسم الكامل للتاجر", u"Merchant Contact Name"},
                  {"merchant-phone", u"رقم الهاتف", u"Phone Number"},
                  {"merchant-city", u"المدينة", u"City"},
                  {"merchant-register", u"السجل التجاري (لو موجود)", u"Commercial Registration (Optional)"},
                  {"merchant-address", u"العنوان الكامل لاستلام الشحنات", u"Full Pickup Address"},
                  {"merchant-email", u"الإيميل للدخول (اختياري)", u"Login email (optional)"},
                  {"merchant-password", u"كلمة المرور", u"Password"}};
    std::vector<Column> columns;
    for (int i = 0; i < 8; ++i) {
        texts_[i] = withKey(new QLineEdit, QString::fromLatin1(fields[i].key));
        errors_[i] = fieldErrorLine(QString::fromLatin1(fields[i].key) + u"-error"_s);
        // The e-mail and password, at 6 and 7, lie past the end of merchantTextKeys and start
        // blank.
        if (i < 6) texts_[i]->setText(merchantText(inputs_.merchant, merchantTextKeys[i]));
    }
    // `shown` is for a control laid out together with something else: the password passes a row of
    // its input and the suggest button, while the label and error stay tied to the input itself.
    auto field = [&](int i, std::optional<LayoutItem> shown = std::nullopt) {
        return FormField{.control = texts_[i],
                         .label = bilingual(QString::fromUtf16(fields[i].ar), QString::fromUtf16(fields[i].en)),
                         .error = errors_[i],
                         .shown = std::move(shown)}
            .layout();
    };
    hub_ = withKey(new QComboBox, u"merchant-hub"_s);
    hubError_ = fieldErrorLine(u"merchant-hub-error"_s);
    hubHint_ = merchantHint(u"merchant-hub-hint"_s);
    hubLabel_ = plainLabel(QString(), u"merchant-hub-label"_s);
    // activated fires for a user's choice and not for changes made in code, so fillHubs can clear
    // and reselect the list without overwriting hubId_ here.
    connect(hub_, &QComboBox::activated, this, [this](int index) { hubId_ = hub_->itemData(index).toLongLong(); });
    std::vector<LayoutItem> items;
    // Only a platform owner creating a merchant may choose the company. validate tests company_ to
    // learn whether this picker was built.
    if (inputs_.viewerIsPlatformOwner && !editing_) {
        company_ = withKey(new QComboBox, u"merchant-company"_s);
        // The label reads like "Nile [NL]", while the id travels as item data, so two companies
        // with the same name stay distinct.
        for (const ShippingCompany& company : inputs_.companies)
            company_->addItem(company.name + u" ["_s + company.code + u']', company.id);
        company_->setCurrentIndex(companyId_ ? company_->findData(*companyId_) : -1);
        companyError_ = fieldErrorLine(u"merchant-company-error"_s);
        connect(company_, &QComboBox::activated, this, [this] { companyChanged(); });
        items.emplace_back(FormField{
            .control = company_, .label = bilingual(u"شركة الشحن"_s, u"Shipping Company"_s), .error = companyError_}
                               .layout());
    }
    items.emplace_back(Row{Flex{1, field(store)}, Flex{1, field(contact)}}.spacing(AppSpace::s12));
    items.emplace_back(
        Row{Flex{1, field(phone)}, Flex{1, Column{hubLabel_, hub_, hubHint_, hubError_}.spacing(AppSpace::s4)}}.spacing(
            AppSpace::s12));
    items.emplace_back(Row{Flex{1, field(city)}, Flex{1, field(register_)}}.spacing(AppSpace::s12));
    items.emplace_back(field(address));
    if (!editing_) {
        QLabel* emailHint = bindText(
            merchantHint(u"merchant-email-hint"_s), u"مالوش إيميل؟ سيبها فاضية، وهيدخل برقم موبايله وكلمة السر"_s,
            u"No email? Leave it empty and they sign in with their mobile number and password"_s);
        texts_[password]->setEchoMode(QLineEdit::Password);
        // Replaces whatever was typed. The field keeps hiding its characters; the password becomes
        // readable in the details shown after the account is created.
        auto* suggest = withKey(new AppIconButton(materialIcon(u"auto_fix_high"_s, [] { return AppPalette::blue600; }),
                                                  trText(u"اقترح كلمة سر"_s, u"Suggest a password"_s),
                                                  [this] { texts_[password]->setText(suggestPassword()); }),
                                u"merchant-suggest-password"_s);
        items.emplace_back(Row{Flex{1, Column{field(email), emailHint}.spacing(AppSpace::s4)},
                               Flex{1, field(password, Row{Flex{1, texts_[password]}, suggest}.spacing(AppSpace::s4))}}
                               .spacing(AppSpace::s12));
        // Made for a creation alone, and save touches it in that branch alone. An edit reports its
        // failure on the screen behind the closed dialog.
        failure_ = new RebuiltRegion;
        items.emplace_back(failure_);
    }
    fillHubs();
    return Column{
        merchantSection(u"merchant-details-heading"_s, u"بيانات التاجر والدخول"_s, u"Merchant & Sign-in Details"_s),
        Column{std::move(items)}.spacing(AppSpace::s12)}
        .spacing(AppSpace::s12)
        .build();
}

// Lays out the six price inputs two to a row and notes their starting texts. Its key list and
// label cases follow the order of merchantPriceKeys.
QWidget* MerchantEditDialog::pricesSection() {
    const char* const keys[] = {"merchant-base",     "merchant-return",    "merchant-weight",
                                "merchant-extra-kg", "merchant-cod-fixed", "merchant-cod-percent"};
    std::vector<LayoutItem> rows;
    std::vector<LayoutItem> pair;
    for (int i = 0; i < 6; ++i) {
        prices_[i] = withKey(new QLineEdit(QString::fromUtf16(merchantPriceStarts[i])), QString::fromLatin1(keys[i]));
        priceErrors_[i] = fieldErrorLine(QString::fromLatin1(keys[i]) + u"-error"_s);
        // The baseline for spotting a typed price. It is taken here so that it exists even if the
        // stored rule can never be read.
        pricesAtLoad_[i] = prices_[i]->text();
        // The label function outlives this pass of the loop, so it keeps its own copy of the
        // number. It asks for the currency each time it runs instead of holding the name found at
        // build time.
        const int index = i;
        pair.emplace_back(Flex{
            1, FormField{.control = prices_[i],
                         .label =
                             [index] {
                                 const QString currency = AppCurrencyBuildContext().currencyLabel();
                                 switch (index) {
                                 case 0:
                                     return trText(u"سعر الشحن الأساسي ("_s, u"Base Shipping Rate ("_s) + currency +
                                            u')';
                                 case 1:
                                     return trText(u"تكلفة المرتجع ("_s, u"Return Fee ("_s) + currency + u')';
                                 case 2:
                                     return trText(u"الوزن اللي داخل في السعر (كجم)"_s, u"Included Weight (kg)"_s);
                                 case 3:
                                     return trText(u"تكلفة الكيلو الزائد ("_s, u"Extra Kg Fee ("_s) + currency + u')';
                                 case 4:
                                     return trText(u"رسوم التحصيل، مبلغ ثابت ("_s, u"COD Fee, Fixed ("_s) + currency +
                                            u')';
                                 default:
                                     return trText(u"رسوم التحصيل، نسبة (%)"_s, u"COD Fee, Percentage (%)"_s);
                                 }
                             },
                         .error = priceErrors_[i]}
                   .layout()});
        // Six inputs give three full rows. With an odd number the last one would stay in `pair`
        // and miss the layout, so a seventh price needs a step after the loop.
        if (pair.size() == 2) {
            rows.emplace_back(Row{std::move(pair)}.spacing(AppSpace::s12));
            // A moved-from vector has no promised content; clear() makes it surely empty before
            // the next pair.
            pair.clear();
        }
    }
    return Column{merchantSection(u"merchant-prices-heading"_s, u"أسعار الشحن الخاصة بالتاجر (لكل المناطق)"_s,
                                  u"Merchant Shipping Prices (All Zones)"_s),
                  Column{std::move(rows)}.spacing(AppSpace::s12)}
        .spacing(AppSpace::s12)
        .build();
}

// Builds the commission switch and the controls it reveals, and follows the list of agents. The
// controls exist even while hidden, so loadSalesAssignment can fill them at any time.
QWidget* MerchantEditDialog::salesSection() {
    salesOn_ = withKey(new QCheckBox, u"merchant-sales-on"_s);
    bindText(salesOn_, u"فعل عمولة مبيعات للتاجر ده"_s, u"Turn on sales commission for this merchant"_s);
    QLabel* subtitle = bindText(merchantHint(u"merchant-sales-subtitle"_s),
                                u"العمولة بتتحسب لوحدها على الشحنات اللي اتسلمت في المدة دي."_s,
                                u"The commission is counted automatically on shipments delivered in this period."_s);
    agent_ = withKey(new QComboBox, u"merchant-sales-agent"_s);
    agentError_ = fieldErrorLine(u"merchant-sales-agent-error"_s);
    agentProblem_ = merchantHint(u"merchant-sales-agent-problem"_s);
    agentProblem_->setStyleSheet(u"color: #EF4444;"_s);
    agentProblem_->hide();
    // As with the hubs, this hears the user's choices alone, so refilling the list leaves
    // salesAgentId_ as it was.
    connect(agent_, &QComboBox::activated, this,
            [this](int index) { salesAgentId_ = agent_->itemData(index).toString(); });
    commissionType_ = withKey(new QComboBox, u"merchant-sales-type"_s);
    // The item data, "percentage" or "fixed", is what salesPayload sends and what a stored
    // assignment is matched against; the translated text is for display.
    commissionType_->addItem(trText(u"نسبة من سعر الشحن"_s, u"Percentage of Shipping Fee"_s), u"percentage"_s);
    commissionType_->addItem(trText(u"مبلغ ثابت على كل شحنة تتسلم"_s, u"Fixed Amount per Delivered Shipment"_s),
                             u"fixed"_s);
    commission_ = withKey(new QLineEdit(u"0"_s), u"merchant-sales-value"_s);
    commissionError_ = fieldErrorLine(u"merchant-sales-value-error"_s);
    QLabel* valueLabel = plainLabel(QString(), u"merchant-sales-value-label"_s);
    const auto labelValue = [this, valueLabel] {
        valueLabel->setText(commissionType_->currentData() == u"fixed"_s
                                ? trText(u"قيمة العمولة ("_s, u"Commission Value ("_s) +
                                      AppCurrencyBuildContext().currencyLabel() + u')'
                                : trText(u"نسبة العمولة (%)"_s, u"Commission Rate (%)"_s));
    };
    // currentIndexChanged also fires for changes made in code, so the label follows when
    // loadSalesAssignment selects the stored type. The first item was already current before this
    // connection, hence the direct call below.
    connect(commissionType_, &QComboBox::currentIndexChanged, this, labelValue);
    labelValue();
    startButton_ = withKey(new QPushButton, u"merchant-sales-start"_s);
    endButton_ = withKey(new QPushButton, u"merchant-sales-end"_s);
    connect(startButton_, &QPushButton::clicked, this, [this] { launch(pickSalesDate(true), "Picking a date"); });
    connect(endButton_, &QPushButton::clicked, this, [this] { launch(pickSalesDate(false), "Picking a date"); });
    // Clearing the end makes the commission open-ended: the button says so and the payload carries
    // no end date.
    auto* clearEnd = withKey(new AppIconButton(materialIcon(u"close"_s, [] { return AppPalette::slate500; }),
                                               trText(u"مسح التاريخ"_s, u"Clear Date"_s),
                                               [this] {
                                                   salesEndsAt_.reset();
                                                   showSalesDates();
                                               }),
                             u"merchant-sales-end-clear"_s);
    // Counts the term from the start date now chosen, not from today, and replaces any end already
    // picked.
    auto* term = withKey(new AppButton(
                             QString(),
                             [this] {
                                 salesEndsAt_ = salesTermEnd(salesStartsAt_);
                                 showSalesDates();
                             },
                             AppButtonVariant::tertiary),
                         u"merchant-sales-term"_s);
    bindText(term, u"خليها 3 شهور"_s, u"Set a 3-month term"_s);
    term->setIcon(materialIcon(u"calendar_month"_s, [] { return AppPalette::blue600; }));
    notes_ = multiLineField(u"merchant-sales-notes"_s, merchantNotesLines);
    salesControls_ =
        Column{FormField{.control = agent_,
                         .label = bilingual(u"مسؤول المبيعات"_s, u"Sales Representative"_s),
                         .error = agentError_}
                   .layout(),
               agentProblem_,
               Row{Flex{1, FormField{.control = commissionType_,
                                     .label = bilingual(u"نوع العمولة"_s, u"Commission Type"_s)}
                               .layout()},
                   Flex{1, Column{valueLabel, commission_, commissionError_}.spacing(AppSpace::s4)}}
                   .spacing(AppSpace::s12),
               Row{Flex{1, FormField{.control = startButton_, .label = bilingual(u"من تاريخ"_s, u"From"_s)}.layout()},
                   Flex{1, FormField{.control = endButton_,
                                     .label = bilingual(u"لحد تاريخ"_s, u"Until"_s),
                                     .shown = Row{Flex{1, endButton_}, clearEnd}}
                               .layout()}}
                   .spacing(AppSpace::s12),
               Row{term, Stretch{}},
               FormField{.control = notes_, .label = bilingual(u"ملاحظات العمولة"_s, u"Commission Notes"_s)}.layout()}
            .spacing(AppSpace::s12)
            .build();
    // Matches the unticked box, because toggled fires just on a change. Ticking it, by hand or
    // from loadSalesAssignment, brings the controls up.
    salesControls_->setVisible(false);
    connect(salesOn_, &QCheckBox::toggled, salesControls_, &QWidget::setVisible);
    // Runs again whenever the agents' state changes, so the picker is refilled when a slow list
    // arrives or an earlier failure clears.
    watch(salesAgentsProvider, [this](const AsyncValue<QList<Json>>& value) {
        agentsFailed_ = value.hasError();
        // An error may come with a value from an earlier read; that value is not offered, so the
        // picker is empty whenever the problem text shows.
        agents_ = value.hasValue() && !value.hasError() ? value.value() : QList<Json>{};
        agentProblem_->setVisible(agentsFailed_);
        if (agentsFailed_) agentProblem_->setText(friendlyErrorMessage(value.error()));
        fillAgents();
    });
    showSalesDates();
    return Column{merchantSection(u"merchant-sales-heading"_s, u"عمولة المبيعات على التاجر ده"_s,
                                  u"Sales Commission on This Merchant"_s),
                  salesOn_, subtitle, salesControls_}
        .spacing(AppSpace::s8)
        .build();
}

void MerchantEditDialog::companyChanged() {
    // currentData is invalid when nothing is selected, and that becomes "no company" instead of an
    // empty id.
    const QVariant chosen = company_->currentData();
    companyId_ = chosen.isValid() ? std::optional(chosen.toString()) : std::nullopt;
    // The hub belongs to the company just left. companyId_ is already the new one here, as both
    // fills below filter by it.
    hubId_.reset();
    // An agent of the earlier company is never posted for this one.
    salesAgentId_.reset();
    fillHubs();
    fillAgents();
}

// Offers the hubs of companyId_ and brings hubId_ into line with them. Called once while building
// and again after each change of company.
void MerchantEditDialog::fillHubs() {
    const QList<Hub> hubs = hubsOfCompany(inputs_.hubs, companyId_);
    hub_->clear();
    bool found = false;
    for (const Hub& hub : hubs) {
        hub_->addItem(hub.name, hub.id);
        if (hubId_ && hub.id == *hubId_) found = true;
    }
    // A hub that is not offered is dropped: with hubId_ 7 and hubs 3 and 5, the picker shows no
    // choice and validate asks for one, so an id the user cannot see is not saved.
    if (!found) hubId_.reset();
    hub_->setCurrentIndex(hubId_ ? hub_->findData(*hubId_) : -1);
    // The same emptiness drives the disabled picker, the "(Optional)" label and the hint, and it
    // matches validate, which asks for a hub only when the list has entries.
    hub_->setEnabled(!hubs.isEmpty());
    hubLabel_->setText(hubs.isEmpty() ? trText(u"فرع استلام الشحنات (اختياري)"_s, u"Pickup Hub (Optional)"_s)
                                      : trText(u"فرع استلام الشحنات"_s, u"Pickup Hub"_s));
    hub_->setAccessibleName(hubLabel_->text());
    hubHint_->setText(trText(u"مفيش فروع شغالة للشركة دي دلوقتي"_s, u"No active hubs for this company yet"_s));
    hubHint_->setVisible(hubs.isEmpty());
}

// Refills the picker from agents_ for the current company. Unlike fillHubs it keeps a
// salesAgentId_ that is not offered and merely shows no selection, so the stored assignment and
// the agent list may arrive in either order.
void MerchantEditDialog::fillAgents() {
    const QList<Json> offered = offeredSalesAgents(agents_, companyId_);
    agent_->clear();
    for (const Json& agent : offered)
        agent_->addItem(salesAgentLabel(agent), anyTextField(presentField(agent, "id")).value_or(QString()));
    agent_->setCurrentIndex(salesAgentId_ ? agent_->findData(*salesAgentId_) : -1);
}

void MerchantEditDialog::showSalesDates() {
    startButton_->setText(salesDayText(salesStartsAt_, u"-"_s));
    endButton_->setText(salesDayText(salesEndsAt_, trText(u"من غير نهاية"_s, u"Open-ended"_s)));
}

// Opens the date picker for one end of the term and applies the choice to the members, then to the
// buttons. Both buttons share it, told apart by `start`.
QCoro::Task<> MerchantEditDialog::pickSalesDate(bool start) {
    // The dialog can be destroyed while the picker is open. After the co_await no member may be
    // touched until `self` has been tested.
    QPointer self(this);
    const QDate today = today_();
    // An open-ended term has no end to open on, so its picker starts at the start date.
    const QDate opensOn = start || !salesEndsAt_ ? salesStartsAt_ : *salesEndsAt_;
    const std::optional<QDate> picked =
        co_await pickDate(this, {.title = start ? trText(u"من تاريخ"_s, u"From"_s) : trText(u"لحد تاريخ"_s, u"Until"_s),
                                 .selected = opensOn,
                                 .first = firstSalesDay(),
                                 .last = lastSalesDay(today),
                                 .keyPrefix = u"merchant-sales-picker"_s});
    if (!self || !picked) co_return;
    if (start) {
        salesStartsAt_ = *picked;
        // Keeps the end from falling before a new start. For 2024-01-01 to 2024-04-01, moving the
        // start to 2024-05-10 replaces the end with the default term counted from that day; moving
        // it to 2024-04-01 leaves the end alone.
        if (salesEndsAt_ && *salesEndsAt_ < *picked) salesEndsAt_ = salesTermEnd(*picked);
    } else {
        salesEndsAt_ = *picked;
    }
    showSalesDates();
}

// Reads the stored default prices into the inputs, showing progress and failure in ruleState_. The
// retry button starts it again from the top.
QCoro::Task<> MerchantEditDialog::loadPricingRule() {
    QPointer self(this);
    // save returns early while this is set, so prices still on their way cannot be overwritten by
    // the starting texts.
    loadingRule_ = true;
    ruleState_->setContent(bindText(plainLabel(QString(), u"merchant-rule-loading"_s), u"جاري تحميل الأسعار..."_s,
                                    u"Loading prices..."_s));
    const QString merchantId = merchantText(inputs_.merchant, "id");
    std::optional<Json> rule;
    std::exception_ptr failure;
    try {
        rule = co_await read(userAccountsRepositoryProvider)->loadDefaultRule(merchantId);
    } catch (...) {
        // Kept for later instead of handled here, so that success and failure both pass the `self`
        // test before any widget is used.
        failure = std::current_exception();
    }
    if (!self) co_return;
    loadingRule_ = false;
    // ruleLoaded_ stays false on this path, which makes pricesToSave hold the prices back unless
    // one was edited.
    if (failure) {
        auto* retry = withKey(new AppButton(
                                  QString(), [this] { launch(loadPricingRule(), "Reading a merchant's default rule"); },
                                  AppButtonVariant::secondary),
                              u"merchant-rule-retry"_s);
        bindText(retry, u"حاول تاني"_s, u"Retry"_s);
        QLabel* message =
            plainLabel(trText(u"مقدرناش نقرا أسعار التاجر: "_s, u"The merchant's prices could not be read: "_s) +
                           friendlyErrorMessage(failure),
                       u"merchant-rule-error"_s);
        message->setWordWrap(true);
        message->setStyleSheet(u"color: #EF4444;"_s);
        ruleState_->setContent(Row{Flex{1, message}, retry}.spacing(AppSpace::s8).build());
        co_return;
    }
    ruleState_->clear();
    // Set even when no rule came back: the read worked, the merchant simply has none, and the
    // starting texts stand as its prices.
    ruleLoaded_ = true;
    existingRule_ = rule;
    if (rule) {
        for (int i = 0; i < 6; ++i)
            prices_[i]->setText(
                priceFieldText(*rule, merchantPriceKeys[i], QString::fromUtf16(merchantPriceStarts[i])));
    }
    for (int i = 0; i < 6; ++i) pricesAtLoad_[i] = prices_[i]->text();
}

// Fills the commission controls from the merchant's active assignment. With no such row the
// section keeps its defaults: unticked, from today, for one term.
QCoro::Task<> MerchantEditDialog::loadSalesAssignment() {
    QPointer self(this);
    std::optional<Json> row;
    try {
        row = co_await read(userAccountsRepositoryProvider)->loadActiveAssignment(merchantText(inputs_.merchant, "id"));
    } catch (...) {
    }
    if (!self || !row) co_return;
    // Carried into the payload, which is how the controller can tell a change to this assignment
    // from a new one.
    existingAssignmentId_ = anyTextField(presentField(*row, "id"));
    salesOn_->setChecked(true);
    salesAgentId_ = anyTextField(presentField(*row, "sales_agent_id"));
    const QString type = anyTextField(presentField(*row, "commission_type")).value_or(u"percentage"_s);
    // findData gives -1 for a type not in the list, and max turns that into 0, the percentage
    // entry; without it the picker would show nothing and send an empty type.
    commissionType_->setCurrentIndex(std::max(0, commissionType_->findData(type)));
    commission_->setText(priceFieldText(*row, "commission_value", u"0"_s));
    const std::optional<QDateTime> starts = lenientDateTimeField(presentField(*row, "starts_at"));
    salesStartsAt_ = starts ? starts->date() : today_();
    const std::optional<QDateTime> ends = lenientDateTimeField(presentField(*row, "ends_at"));
    // No stored end means open-ended, so the default term set by the constructor has to be removed
    // here.
    salesEndsAt_ = ends ? std::optional(ends->date()) : std::nullopt;
    notes_->setPlainText(anyTextField(presentField(*row, "notes")).value_or(QString()));
    // The agent list may have been filled before salesAgentId_ was known; filling it again selects
    // the stored agent.
    fillAgents();
    showSalesDates();
}

// Checks every input and writes its error line, returning true only if all pass. It does not stop
// at the first problem, so the user sees them all at once.
bool MerchantEditDialog::validate() {
    bool ok = true;
    // An empty message is passed on as well, which clears an error left by an earlier attempt.
    const auto check = [&ok](QLabel* line, const QString& message) {
        showFieldError(line, message);
        if (!message.isEmpty()) ok = false;
    };
    const QString required = trText(u"الخانة دي مطلوبة"_s, u"This field is required"_s);
    if (company_)
        check(companyError_, companyId_ ? QString() : trText(u"اختار شركة الشحن"_s, u"Choose a shipping company"_s));
    check(errors_[store], texts_[store]->text().trimmed().isEmpty() ? required : QString());
    check(errors_[contact], texts_[contact]->text().trimmed().isEmpty() ? required : QString());
    const QString phoneText = texts_[phone]->text().trimmed();
    // The blank test comes first, so an empty phone is reported as missing and not as invalid.
    check(errors_[phone], phoneText.isEmpty() ? required
                          : !isValidInternationalPhone(phoneText)
                              ? trText(u"رقم الموبايل مش مظبوط"_s, u"Invalid phone number"_s)
                              : QString());
    // Counts what the picker offers, so a company without hubs can still be given merchants.
    const bool hubsExist = hub_->count() > 0;
    check(hubError_, hubsExist && !hubId_ ? trText(u"اختار فرع الاستلام"_s, u"Choose a pickup hub"_s) : QString());
    // An edit neither shows nor sends the e-mail and password, so checking them would block saving
    // over fields the user cannot see.
    if (!editing_) {
        check(errors_[email], accountEmailError(texts_[email]->text(), true));
        check(errors_[password], accountPasswordError(texts_[password]->text()));
    }
    for (int i = 0; i < 6; ++i) check(priceErrors_[i], priceFieldError(prices_[i]->text(), merchantPriceRequired[i]));
    if (salesOn_->isChecked()) {
        const QList<Json> offered = offeredSalesAgents(agents_, companyId_);
        // The empty list is tested first: with no agent to pick, asking the user to choose one
        // would lead nowhere.
        check(agentError_, offered.isEmpty() ? trText(u"ضيف مسؤول مبيعات الأول من شاشة عمولات المبيعات"_s,
                                                      u"Add a sales representative first in Sales Commissions"_s)
                           : !salesAgentId_ ? trText(u"اختار مسؤول المبيعات"_s, u"Choose a sales representative"_s)
                                            : QString());
        // The starting "0" fails here on purpose of the rule that a commission must be above zero,
        // as does text that gives no number.
        const std::optional<double> value = readPriceField(commission_->text());
        check(commissionError_, value && *value > 0
                                    ? QString()
                                    : trText(u"اكتب رقم أكبر من صفر"_s, u"Enter a value greater than zero"_s));
    } else {
        // With the switch off the controls are hidden, and errors from an earlier attempt must not
        // remain to greet the user when it is turned on again.
        check(agentError_, {});
        check(commissionError_, {});
    }
    return ok;
}

// Returns the prices to send, or nothing when they should be left alone. A creation gets a full
// set each time.
std::optional<MerchantPrices> MerchantEditDialog::pricesToSave() const {
    // An edit whose rule could not be read keeps the stored prices unless the administrator typed one.
    if (editing_ && !ruleLoaded_) {
        bool changed = false;
        // Compares the raw text, so even retyping 0 as 0.0 counts as a change, and then all six
        // prices are sent, not just the edited one.
        for (int i = 0; i < 6; ++i) changed = changed || prices_[i]->text() != pricesAtLoad_[i];
        if (!changed) return std::nullopt;
    }
    return MerchantPrices{.baseCostOverride = readPriceField(prices_[0]->text()),
                          .returnFee = readPriceField(prices_[1]->text()),
                          .includedWeightKg = readPriceField(prices_[2]->text()),
                          .extraKgCost = readPriceField(prices_[3]->text()),
                          .codFeeFixed = readPriceField(prices_[4]->text()),
                          .codFeePercent = readPriceField(prices_[5]->text())};
}

// Copies the commission controls into plain values. It is built with the switch off too: `enabled`
// is then false while the id still names the assignment that was read.
SalesAssignmentPayload MerchantEditDialog::salesPayload() const {
    // Notes of blanks alone are sent as absent, not as an empty string.
    const QString notes = notes_->toPlainText().trimmed();
    return {.enabled = salesOn_->isChecked(),
            .id = existingAssignmentId_,
            .salesAgentId = salesAgentId_,
            .commissionType = commissionType_->currentData().toString(),
            .commissionValue = readPriceField(commission_->text()).value_or(0),
            .startsAt = salesStartsAt_,
            .endsAt = salesEndsAt_,
            .notes = notes.isEmpty() ? std::nullopt : std::optional(notes)};
}

// Validates the form, copies it and awaits the controller, by different routes for an edit and a
// creation. All form values are read before the first co_await, since the dialog may be gone
// afterwards.
QCoro::Task<> MerchantEditDialog::save() {
    // Ignores a press while the stored prices are still loading or a creation is already running,
    // so one form cannot create two accounts.
    if (loadingRule_ || save_->isLoading()) co_return;
    if (!validate()) co_return;
    QPointer self(this);
    UserAccountsController& controller = read(userAccountsControllerProvider.notifier());
    const std::optional<MerchantPrices> prices = pricesToSave();
    const SalesAssignmentPayload assignment = salesPayload();
    const auto trimmed = [this](int i) { return texts_[i]->text().trimmed(); };
    if (editing_) {
        const ProfileUpdate update{.fullName = trimmed(contact),
                                   .phone = trimmed(phone),
                                   .storeName = trimmed(store),
                                   .city = trimmed(city),
                                   .hubId = hubId_,
                                   .pickupAddress = trimmed(address),
                                   .commercialRegister = trimmed(register_)};
        const QString id = merchantText(inputs_.merchant, "id");
        // A local copy, because the dialog is dismissed on the next line and its screen_ member
        // may not outlive the wait. The id, update, prices and assignment are locals for the same
        // reason.
        QPointer screen = screen_;
        AppDialog::dismissHolding(this);
        const std::optional<QString> failure = co_await controller.updateUser(id, update, prices, assignment);
        // The user may have left the screen during the request; the result is then dropped instead
        // of appearing over another page.
        if (!screen || !screen->isVisible()) co_return;
        if (failure)
            AppSnackbars::error(screen, *failure);
        else
            AppSnackbars::success(screen, trText(u"تم حفظ البيانات"_s, u"Profile saved"_s));
        co_return;
    }
    // The password is the one text not trimmed, in line with accountPasswordError, which counted
    // it as typed.
    const NewAccount account{.fullName = trimmed(contact),
                             .email = trimmed(email),
                             .password = texts_[password]->text(),
                             .role = u"merchant"_s,
                             .phone = trimmed(phone),
                             .companyId = companyId_,
                             .hubId = hubId_,
                             .storeName = trimmed(store),
                             .city = trimmed(city),
                             .pickupAddress = trimmed(address),
                             .commercialRegister = trimmed(register_)};
    // Removes the notice of an earlier attempt, so an old failure does not stand beside the
    // running request.
    failure_->clear();
    save_->setLoading(true);
    const AccountCreation created = co_await controller.createUser(account, prices, assignment);
    // If the dialog was closed during the request, neither a failure nor the new account's details
    // are shown.
    if (!self) co_return;
    save_->setLoading(false);
    // The dialog stays open with its inputs as they were, and the button works again, so the user
    // can correct them and retry.
    if (created.failure) {
        failure_->setContent(new CreateFailureNotice(*created.failure));
        co_return;
    }
    // The name is the store's, or the contact's if that is blank. The company's name and code are
    // left unset here; handOverToAccountCreated finds them from the id and the list.
    AccountCreatedDetails details{.displayName = account.storeName->isEmpty() ? account.fullName : *account.storeName,
                                  .role = account.role,
                                  .email = account.email,
                                  .phone = account.phone,
                                  .password = account.password,
                                  .extrasSaved = created.extrasSaved};
    handOverToAccountCreated(this, screen_, std::move(details), account.companyId, inputs_.companies);
}

// Takes the parts by value, so they live in the coroutine's frame while the dialog runs, after
// showMerchantDialog has returned.
static QCoro::Task<> runMerchantDialog(QWidget* screen, AppDialogParts parts) {
    co_await AppDialog::run(screen, std::move(parts));
}

void showMerchantDialog(QWidget* screen, MerchantDialogInputs inputs) {
    // Read before the inputs are moved into the dialog; afterwards they can no longer be relied on
    // to tell the mode.
    const bool editing = inputs.merchant.has_value();
    auto* content = new MerchantEditDialog(std::move(inputs), screen);
    AppDialogParts parts;
    parts.title = editing ? trText(u"تعديل بيانات التاجر وأسعاره"_s, u"Edit Merchant Details & Prices"_s)
                          : trText(u"تاجر جديد وأسعاره"_s, u"New Merchant & Prices"_s);
    parts.subtitle = trText(u"بيانات التاجر وأسعار الشحن والعمولة في مكان واحد"_s,
                            u"Merchant details, shipping prices and sales commission in one place"_s);
    parts.content = content;
    // The buttons are made and wired by the content but placed in the dialog's action row, so
    // their handlers reach the form while the frame decides where they stand.
    parts.actions = {content->cancelButton(), content->saveButton()};
    parts.size = AppDialogSize::lg;
    parts.headerIcon = materialIcon(u"storefront"_s, [] { return AppPalette::blue600; });
    launch(runMerchantDialog(screen, std::move(parts)), "Showing the merchant dialog");
}

}  // namespace tarvo
