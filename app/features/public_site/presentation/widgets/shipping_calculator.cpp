/*
 * Lets a visitor pick a delivery zone, type a weight and ask a repository for the price. State
 * lives in plain fields (zones, selected zone, quote, validation and two busy flags), and handlers
 * change those fields and then call refresh(), which copies them into the widgets. A brand change
 * leads to ensureZonesLoaded(), which starts loadZones(); the button or Enter leads to
 * calculatePrice(), which starts requestQuote(). Both coroutines check after their wait that the
 * card still exists and that their answer still fits the current state before storing it.
 */
#include "features/public_site/presentation/widgets/shipping_calculator.h"

#include "core/localization/app_currency.h"
#include "core/localization/app_currency_build_context.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/providers/brand_providers.h"
#include "core/providers/region_providers.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/page_frame/filled_box.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/public_site/presentation/widgets/shipping_weight.h"
#include "features/public_site/presentation/widgets/tracking_icon_bubble.h"
#include "framework/async/launch.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtCore/QRegularExpression>
#include <QtGui/QRegularExpressionValidator>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>

namespace tarvo {

namespace {

constexpr int calculatorProgressHeight = 2;  // the thin line while the zones load
constexpr qreal calculatorResultRadius = 14;
constexpr int calculatorBadgeSize = 44;  // the tinted square behind the header icon
// Shared by the cost figure and, at 0.10 and 0.28 opacity, by the result box around it, so the
// three stay in one hue.
constexpr quint32 calculatorGreen = AppPalette::emerald500;

ThemedText* calculatorText(const QString& key, std::function<TextStyle()> style, int lines = 2) {
    return new ThemedText(key, std::move(style), lines);
}

}  // namespace

// Creates the widgets first, lays them out in a card, then subscribes to the brand and does a
// first refresh(). The widget pointers have no initialisers in the class, so nothing that reaches
// refresh() may run before they are all assigned here.
ShippingCalculator::ShippingCalculator(std::optional<QString> companyCode, QWidget* parent)
    : ConsumerView(parent), companyCode_(std::move(companyCode)) {
    setObjectName(u"shipping-calculator"_s);
    setMaximumWidth(maxCardWidth);

    zonesProgress_ = withKey(new QProgressBar, u"shipping-calculator-zones-progress"_s);
    // An equal minimum and maximum of 0 makes Qt show a busy indicator instead of a percentage.
    zonesProgress_->setRange(0, 0);
    zonesProgress_->setTextVisible(false);
    zonesProgress_->setFixedHeight(calculatorProgressHeight);
    zonePicker_ = withKey(new QComboBox, u"shipping-calculator-zone"_s);
    bindText(zonePicker_, &QComboBox::setPlaceholderText, u"منطقة التوصيل"_s, u"Delivery Zone"_s);
    bindToolTip(zonePicker_, u"منطقة التوصيل"_s, u"Delivery Zone"_s);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so refresh()
    // can move the selection without re-entering chooseZone() and wiping the quote.
    connect(zonePicker_, &QComboBox::activated, this, [this](int index) { chooseZone(index); });
    unavailable_ = new TintedNotice(u"shipping-calculator-unavailable"_s, u"shipping-calculator-unavailable-text"_s,
                                    AppGlyph::info, [] { return TintedNotice::tinted(AppPalette::amber500, 0.1); });
    bindText(unavailable_, &TintedNotice::setText, u"الأسعار مش ظاهرة دلوقتي. كلم الشركة تأكدلك سعر منطقتك."_s,
             u"Instant rate lookup is temporarily unavailable. Contact the carrier for zone pricing."_s);

    weight_ = withKey(new QLineEdit(u"1"_s), u"shipping-calculator-weight"_s);
    // Limits which characters can be typed, not their arrangement: "1..5" gets through here and is
    // turned down later by parseShippingWeight(). Because the pattern also accepts an empty field,
    // Enter still emits returnPressed there and the visitor gets the weight message.
    weight_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(u"[0-9\u0660-\u0669\u06F0-\u06F9.,\u066B]*"_s), weight_));
    weight_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    bindText(weight_, u"مثال: 1.5"_s, u"e.g. 1.5"_s);
    connect(weight_, &QLineEdit::returnPressed, this, [this] { calculatePrice(); });
    auto* weightLabel = bindLabel(new QLabel, weight_, u"الوزن بالكيلو"_s, u"Weight (kg)"_s);

    validationLine_ = withKey(new QLabel, u"shipping-calculator-validation"_s);
    validationLine_->setTextFormat(Qt::PlainText);
    validationLine_->setWordWrap(true);
    calculate_ = withKey(new AppButton(QString(), {}, AppButtonVariant::primary), u"shipping-calculator-calculate"_s);
    calculate_->setExpand(true);

    auto* title = bindText(calculatorText(u"shipping-calculator-title"_s, [] { return AppType::cardTitle(); }),
                           &ThemedText::setText, u"احسب تكلفة الشحن"_s, u"Shipping Rate Calculator"_s);
    auto* subtitle =
        bindText(calculatorText(u"shipping-calculator-subtitle"_s, [] { return AppType::secondary(); }),
                 &ThemedText::setText, u"سعر فعلي حسب المنطقة والوزن"_s, u"Live tariff by delivery zone and weight"_s);
    auto* footnote =
        bindText(calculatorText(
                     u"shipping-calculator-footnote"_s, [] { return AppType::caption(); }, 3),
                 &ThemedText::setText, u"السعر ده تقريبي، ومش شامل مصاريف زيادة زي المرتجعات أو التحصيل الخاص."_s,
                 u"Estimated base shipping rate; optional value-added or special COD fees are excluded."_s);
    auto* badge = new TrackingIconBubble(
        AppGlyph::document, [] { return themeInForce().scheme.secondary; }, calculatorBadgeSize);
    result_ = buildResult();

    auto* card = new CardFrame;
    Column{Row{badge, Column{title, subtitle}.spacing(AppSpace::s2)}.spacing(AppSpace::s12),
           Column{zonesProgress_, zonePicker_, unavailable_}.spacing(AppSpace::s8),
           Space{AppSpace::s2},
           Column{weightLabel, weight_, validationLine_}.spacing(AppSpace::s4),
           calculate_,
           result_,
           footnote}
        .spacing(AppSpace::s12)
        .padding(AppSpace::s20)
        .attachTo(card);

    // Registered after the widgets are assigned, because the callback ends in refresh(), which
    // dereferences them.
    watch(publicTenantBrandProvider, [this](const std::optional<BrandConfig>&) { ensureZonesLoaded(); });
    Column{card}.attachTo(this);
    retranslateUi();
}

// Creates the four result labels with empty texts; refresh() fills them once a quote exists. It
// must run before the constructor's first refresh(), which also sets the visibility of the
// returned box.
QWidget* ShippingCalculator::buildResult() {
    resultZone_ = plainLabel(QString(), u"shipping-calculator-result-zone"_s);
    resultCost_ = plainLabel(QString(), u"shipping-calculator-result-cost"_s);
    resultCurrency_ = plainLabel(QString(), u"shipping-calculator-result-currency"_s);
    resultFee_ = plainLabel(QString(), u"shipping-calculator-result-fee"_s);
    QFont large = resultCost_->font();
    // Scales from the label's own font, so a 10 pt base gives an 18 pt figure.
    large.setPointSizeF(large.pointSizeF() * 1.8);
    large.setBold(true);
    resultCost_->setFont(large);
    resultCost_->setStyleSheet(u"color: "_s + cssColor(calculatorGreen));
    auto* box = new FilledBox([] {
        return FilledBox::Look{color_space::withOpacity(calculatorGreen, 0.10),
                               color_space::withOpacity(calculatorGreen, 0.28), calculatorResultRadius};
    });
    Column{resultZone_, Row{resultCost_, resultCurrency_, Stretch{}}.spacing(AppSpace::s6), resultFee_}
        .spacing(AppSpace::s4)
        .padding(AppSpace::s16)
        .attachTo(box);
    return withKey(box, u"shipping-calculator-result"_s);
}

// Takes the first non-blank code, trimmed: " ABC " becomes "ABC", while a code of spaces counts as
// none and falls through to the brand. A throwing brand provider is treated like a missing brand,
// so the result is never blank.
QString ShippingCalculator::resolveCompanyCode() const {
    if (companyCode_ && !companyCode_->trimmed().isEmpty()) return companyCode_->trimmed();
    try {
        const std::optional<BrandConfig>& brand = read(publicTenantBrandProvider);
        if (brand && !brand->code.trimmed().isEmpty()) return brand->code.trimmed();
    } catch (...) {
    }
    return QString::fromLatin1(defaultCompanyCode);
}

// Starts a zone load unless the resolved code is the one last asked for. Repeated brand
// notifications that resolve to the same code therefore keep the visitor's zone and quote.
void ShippingCalculator::ensureZonesLoaded() {
    // A currency that can't be read must not stop the zones from loading, so the exception ends
    // here.
    try {
        read(appCurrencyProvider);  // sets the process's currency, which the result is written in
    } catch (...) {
    }
    const QString code = resolveCompanyCode();
    if (loadedCompanyCode_ == code) return;
    // Recorded before the request starts: it blocks a second load for the same code and is what
    // loadZones() compares with to recognise an outdated answer.
    loadedCompanyCode_ = code;
    selectedZone_.reset();
    quote_.reset();
    zones_.clear();
    zonesLoading_ = true;
    // This refresh with an empty zones_ also empties the picker. refresh() refills the picker only
    // when the counts differ, so a change from one company's 12 zones to another's 12 works
    // because it passes through 0 here.
    refresh();
    launch(loadZones(code), "Loading the public delivery zones");
}

// Takes the code by value, so the coroutine frame keeps its own copy for the comparison after the
// wait.
QCoro::Task<> ShippingCalculator::loadZones(QString code) {
    // QPointer turns null when the card is destroyed, which makes the check after co_await
    // possible without touching a member of a dead object.
    QPointer self(this);
    std::optional<QList<PublicShippingZone>> zones;
    try {
        zones = co_await repository_.getZones(code);
    } catch (...) {
    }
    if (!self || loadedCompanyCode_ != code) co_return;  // gone, or asked for another company meanwhile
    zonesLoading_ = false;
    // After a failed request zones_ is still the empty list set by ensureZonesLoaded(), so the
    // unavailable notice appears. An empty list from the backend leads to the same notice.
    if (zones) {
        zones_ = *zones;
        zonesAvailable_ = !zones_.isEmpty();
    }
    refresh();
}

// The index is a position in zones_, since refresh() adds the picker's items in that order; one
// out of range clears the selection. The old quote and message go too, as they belonged to the
// previous zone.
void ShippingCalculator::chooseZone(int index) {
    selectedZone_ = index >= 0 && index < zones_.size() ? std::optional(zones_.at(index)) : std::nullopt;
    quote_.reset();
    validation_.reset();
    refresh();
}

// Checks the zone before the weight, so with both wrong the visitor sees the zone message first.
// "1,5" is read as 1.5 and priced, while "0" parses but lies below the range and gives
// invalidWeight.
void ShippingCalculator::calculatePrice() {
    const std::optional<double> weight = parseShippingWeight(weight_->text());
    if (!selectedZone_) {
        validation_ = Validation::missingZone;
    } else if (!weight || !isPricedShippingWeight(*weight)) {
        validation_ = Validation::invalidWeight;
    } else {
        validation_.reset();
        // Hides the previous price while the new one is being asked for.
        quote_.reset();
        calculating_ = true;
        // Prices with the code the zones were loaded for, because the zone id comes from that
        // company's list.
        const QString code = loadedCompanyCode_.value_or(QString());
        launch(requestQuote(code.isEmpty() ? QString::fromLatin1(defaultCompanyCode) : code, selectedZone_->zoneId,
                            *weight),
               "Pricing a parcel");
    }
    refresh();
}

// Keeps copies of what was asked, so the answer can be compared with the zone and weight on screen
// when it arrives. A thrown error leaves the answer empty and becomes calculationFailed, but that
// too is shown just when the question still stands.
QCoro::Task<> ShippingCalculator::requestQuote(QString code, qint64 zoneId, double weight) {
    QPointer self(this);
    std::optional<PublicShippingQuote> answer;
    try {
        answer = co_await repository_.getQuote(code, zoneId, weight);
    } catch (...) {
    }
    if (!self) co_return;
    calculating_ = false;
    // Only an answer for the zone and weight still on screen is shown.
    const bool stillAsked =
        selectedZone_ && selectedZone_->zoneId == zoneId && parseShippingWeight(weight_->text()) == weight;
    // Comparing doubles exactly is fine here, as both come from the same parser: changing "1.5" to
    // "1,5" during the wait still matches, while a cleared field parses to nothing and doesn't.
    if (stillAsked) {
        if (answer)
            quote_ = answer;
        else
            validation_ = Validation::calculationFailed;
    }
    refresh();
}

// The bounds 0.1 and 100 in the weight message repeat those of isPricedShippingWeight() and have
// to change together with them.
QString ShippingCalculator::validationText(Validation validation) {
    switch (validation) {
    case Validation::missingZone:
        return trText(u"اختار منطقة التوصيل الأول"_s, u"Please select a delivery zone first"_s);
    case Validation::invalidWeight:
        return trText(u"اكتب وزن من 0.1 لحد 100 كيلو"_s, u"Enter a valid weight between 0.1 and 100 kg"_s);
    case Validation::calculationFailed:
        return trText(u"مش قادرين نحسب السعر دلوقتي. كلم الشركة تأكدلك سعر منطقتك."_s,
                      u"Unable to calculate shipping rate right now. Contact the carrier to confirm zone pricing."_s);
    }
    return {};
}

// The button label, validation line and fee text are composed in refresh() with trText(), so a new
// language means running it again.
void ShippingCalculator::retranslateUi() { refresh(); }

// Derives the widgets' look from the state fields and changes none of those fields, so it can be
// called after any change and as often as needed.
void ShippingCalculator::refresh() {
    zonesProgress_->setVisible(zonesLoading_);
    // Exactly one of three shows: the progress line while loading, the picker when zones arrived,
    // or the notice when loading is over and the list is empty.
    const bool listed = !zonesLoading_ && !zones_.isEmpty();
    zonePicker_->setVisible(listed);
    unavailable_->setVisible(!zonesLoading_ && zones_.isEmpty());
    if (zonePicker_->count() != zones_.size()) {
        zonePicker_->clear();
        for (const PublicShippingZone& zone : zones_) zonePicker_->addItem(zone.zoneName);
    }
    // With no selection the index is -1, which makes the combo box show its placeholder.
    const int selectedIndex = selectedZone_ ? int(zones_.indexOf(*selectedZone_)) : -1;
    zonePicker_->setCurrentIndex(selectedIndex);
    weight_->setEnabled(zonesAvailable_);

    validationLine_->setVisible(validation_.has_value());
    validationLine_->setText(validation_ ? validationText(*validation_) : QString());
    validationLine_->setStyleSheet(u"color: "_s + cssColor(themeInForce().scheme.error));

    calculate_->setLoading(calculating_);
    calculate_->setIcon(calculating_ ? QIcon() : glyphIcon(AppGlyph::document));
    calculate_->setText(calculating_      ? trText(u"جاري حساب السعر..."_s, u"Calculating..."_s)
                        : zonesAvailable_ ? trText(u"احسب السعر"_s, u"Calculate Rate"_s)
                                          : trText(u"الأسعار مش متاحة دلوقتي"_s, u"Pricing Unavailable"_s));
    // Without zones the button gets an empty callback, so there is no path from it to
    // calculatePrice().
    calculate_->setOnPressed(zonesAvailable_ ? std::function<void()>([this] { calculatePrice(); })
                                             : std::function<void()>());

    result_->setVisible(quote_.has_value());
    // The labels below read the quote, so they are left as they were while the box is hidden.
    if (!quote_) return;
    const SupportedCurrency currency = AppCurrency::resolveCurrency();
    resultZone_->setText(quote_->zoneName);
    // Uses the currency's number of decimals: with two, a cost of 45.5 reads "45.50".
    resultCost_->setText(QString::number(quote_->finalCost, 'f', currency.fractionDigits));
    resultCurrency_->setText(AppCurrencyBuildContext().currencyFullName());
    resultFee_->setVisible(quote_->extraWeightFee > 0);
    resultFee_->setText(trText(u"يشمل "_s, u"Includes "_s) +
                        AppCurrency::format(quote_->extraWeightFee, {.fixedDecimals = true}) +
                        trText(u" وزن إضافي"_s, u" extra weight fee"_s));
}

}  // namespace tarvo
