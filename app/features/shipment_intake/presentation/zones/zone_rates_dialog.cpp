/*
 * Asks for the rates of a new or an existing zone and returns them to a waiting coroutine.
 * askZoneRates puts a ZoneRatesForm and its two buttons into a dialog and suspends; the buttons
 * end the wait through AppDialog::closeWith, the primary one only after submit has accepted the
 * fields. Both close with an std::optional<ZoneRates>, the type that run waits for, and Cancel
 * leaves it empty. Nothing is stored here; that is up to the caller.
 */
#include "features/shipment_intake/presentation/zones/zone_rates_dialog.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/localization/typed_amount.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/fields/field_error_line.h"
#include "core/widgets/fields/form_field.h"
#include "core/widgets/icons/app_glyph.h"
#include "features/shipment_intake/presentation/zones/zone_rate_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

// The hint only suggests a number keyboard to the input method. It does not restrict what can be
// typed, so submit still has to parse and check the text.
QLineEdit* zoneAmountField(const QString& key, const QString& text) {
    auto* field = withKey(new QLineEdit(text), key);
    field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    return field;
}

// An amount with its unit after it.
LayoutItem withUnit(QLineEdit* field, const QString& unit) {
    return Row{Flex{1, field}, plainLabel(unit, QString())}.spacing(AppSpace::s8);
}

}  // namespace

// A missing zone means adding. The base cost then starts empty, so the user has to enter one,
// while the included weight starts at 1 and the extra cost at 0. An existing zone fills the fields
// with its own rates; an unpriced one opens with 0, which submit refuses until a rate above zero
// is typed.
ZoneRatesForm::ZoneRatesForm(std::optional<Zone> zone, QWidget* parent)
    : View(parent),
      adding_(!zone),
      baseCost_(zoneAmountField(u"zone-base-cost"_s, zone ? zoneAmountText(zone->baseCost) : QString())),
      freeWeight_(zoneAmountField(u"zone-free-weight"_s, zone ? zoneAmountText(zone->freeWeightKg) : u"1"_s)),
      extraCost_(zoneAmountField(u"zone-extra-weight-cost"_s, zone ? zoneAmountText(zone->extraWeightCost) : u"0"_s)),
      baseCostError_(fieldErrorLine(u"zone-base-cost-error"_s)),
      freeWeightError_(fieldErrorLine(u"zone-free-weight-error"_s)),
      extraCostError_(fieldErrorLine(u"zone-extra-weight-cost-error"_s)),
      cancel_(new AppButton(
          QString(), [this] { AppDialog::closeWith(this, std::optional<ZoneRates>()); }, AppButtonVariant::tertiary)),
      submit_(withKey(new AppButton(
                          QString(), [this] { submit(); }, AppButtonVariant::primary),
                      u"zone-rates-submit"_s)) {
    bindText(cancel_, u"إلغاء"_s, u"Cancel"_s);
    if (adding_) {
        bindText(submit_, u"إضافة"_s, u"Add"_s);
        submit_->setIcon(glyphIcon(AppGlyph::plus));
    } else {
        bindText(submit_, u"حفظ"_s, u"Save"_s);
    }
    const QString currency = AppCurrencyBuildContext().currencyLabel();
    std::vector<LayoutItem> rows;
    // Only this branch creates name_ and nameError_. When editing they stay null, and submit tests
    // for that before using them.
    if (adding_) {
        name_ = withKey(new QLineEdit, u"zone-name"_s);
        const SupportedCountry country = AppCurrency::resolveCountry();
        // A city of the resolved country serves as an example. A placeholder is not part of
        // text(), so an untouched field still counts as an empty name.
        name_->setPlaceholderText(trText(country.cityAr, country.cityEn));
        nameError_ = fieldErrorLine(u"zone-name-error"_s);
        rows.push_back(FormField{.control = name_,
                                 .label = bilingual(u"اسم المنطقة أو المدينة"_s, u"Zone / Region Name"_s),
                                 .error = nameError_}
                           .layout());
    }
    // control is the bare input and shown the row that pairs it with its unit; submit reads the
    // input alone.
    rows.push_back(FormField{.control = baseCost_,
                             .label = bilingual(u"سعر الشحن الأساسي"_s, u"Base Shipping Rate"_s),
                             .error = baseCostError_,
                             .shown = withUnit(baseCost_, currency)}
                       .layout());
    rows.push_back(FormField{.control = freeWeight_,
                             .label = bilingual(u"الوزن المشمول بالسعر"_s, u"Weight included in the rate"_s),
                             .error = freeWeightError_,
                             .shown = withUnit(freeWeight_, trText(u"كجم"_s, u"kg"_s))}
                       .layout());
    rows.push_back(FormField{.control = extraCost_,
                             .label = bilingual(u"سعر كل كيلو إضافي"_s, u"Price per extra kg"_s),
                             .error = extraCostError_,
                             .shown = withUnit(extraCost_, currency)}
                       .layout());
    // By this rule, with 1 kg included and 5 per extra kg, a shipment of 2.3 kg is 1.3 kg over,
    // which counts as 2 started kilos and adds 10.
    auto* note = bindText(
        plainLabel(QString(), u"zone-extra-weight-note"_s),
        u"يحسب كل كيلو أو جزء منه بعد الوزن المشمول، للتجار الذين ليس لهم تسعير خاص. اكتب 0 لإلغاء رسوم الوزن."_s,
        u"Charged per started kg above the included weight, for merchants without special pricing. "
        u"Enter 0 for no weight fee."_s);
    note->setWordWrap(true);
    rows.push_back(note);
    Column{std::move(rows)}.spacing(AppSpace::s12).attachTo(this);
}

// Reads and judges all the fields before showing a message, so one press reveals every problem. An
// accepted field gets an empty text, which clears its message from an earlier press.
void ZoneRatesForm::submit() {
    const QString name = name_ ? name_->text().trimmed() : QString();
    const std::optional<double> baseCost = parseTypedAmount(baseCost_->text());
    const std::optional<double> freeWeight = parseZoneWeight(freeWeight_->text());
    const std::optional<double> extraCost = parseTypedAmount(extraCost_->text());
    // When editing there is no name field and name stays empty, so the name must not hold up the
    // form.
    const bool nameOk = !adding_ || !name.isEmpty();
    // value_or(0) treats unreadable text like a typed 0: both fail the test and share one message.
    const bool baseOk = baseCost.value_or(0) > 0;
    // Zero is accepted and means that no weight is included in the rate. A negative weight is a
    // readable number, so it is turned away here.
    const bool freeOk = freeWeight && *freeWeight >= 0;
    const bool extraOk = extraCost.has_value();
    if (nameError_)
        showFieldError(nameError_, nameOk ? QString() : trText(u"أدخل اسم المنطقة"_s, u"Enter the region name"_s));
    showFieldError(baseCostError_,
                   baseOk ? QString() : trText(u"أدخل سعرا أكبر من صفر"_s, u"Enter a rate above zero"_s));
    showFieldError(
        freeWeightError_,
        freeOk ? QString() : trText(u"أدخل وزنا صحيحا (صفر أو أكثر)"_s, u"Enter a valid weight (zero or more)"_s));
    showFieldError(
        extraCostError_,
        extraOk ? QString() : trText(u"أدخل مبلغا صحيحا (صفر أو أكثر)"_s, u"Enter a valid amount (zero or more)"_s));
    // Past this line all three optionals hold a value, which the dereferences below rely on.
    if (!nameOk || !baseOk || !freeOk || !extraOk) return;
    // The values follow the field order of ZoneRates: base cost, free weight, extra cost. The
    // explicit optional keeps the result the same type that Cancel passes.
    AppDialog::closeWith(this, std::optional<ZoneRates>(ZoneRates{name, *baseCost, *freeWeight, *extraCost}));
}

QCoro::Task<std::optional<ZoneRates>> askZoneRates(QWidget* context, std::optional<Zone> zone) {
    auto* form = new ZoneRatesForm(zone);
    AppDialogParts parts;
    parts.title = zone ? trText(u"تعديل أسعار "_s, u"Edit Rates — "_s) + zone->name
                       : trText(u"إضافة منطقة وسعر شحن"_s, u"Add Region & Base Rate"_s);
    parts.headerIcon = glyphIcon(zone ? AppGlyph::edit : AppGlyph::mapPin);
    parts.content = form;
    parts.actions = {form->cancelButton(), form->submitButton()};
    // A click beside the dialog does not close it, so typed rates are not lost by accident.
    parts.barrierDismissible = false;
    // The outer optional is empty when the dialog ended without a result, the inner one when
    // Cancel was pressed. The caller need not tell them apart, so both become an empty answer.
    const std::optional<std::optional<ZoneRates>> closed =
        co_await AppDialog::run<std::optional<ZoneRates>>(context, std::move(parts));
    co_return closed ? *closed : std::nullopt;
}

}  // namespace tarvo
