/*
 * Builds one card per price tier, where ticking a tier chooses it and opens its price field.
 * ticks_ and prices_ find the widgets by tier key, while chosen_ holds the chosen keys in order.
 * Ticks made by the user and by choose take the same path: the toggled signal calls setChosen,
 * which updates chosen_ and the field. The caller reads chosenTiers and priceTexts, the two inputs
 * of chosenTierPrices.
 */
#include "features/company_setup/presentation/steps/setup_zones_step.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/company_setup/data/models/zone_tier.h"
#include "features/company_setup/presentation/steps/setup_amount_field.h"
#include "features/company_setup/presentation/steps/setup_step_changes.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

namespace {

constexpr int tierPriceWidth = 110;

}  // namespace

SetupZonesStep::SetupZonesStep(QWidget* parent) : View(parent) {
    std::vector<LayoutItem> items{
        setupTitle(bilingual(u"بتوصل فين وبكام؟"_s, u"Where do you deliver, and for how much?"_s)),
        setupLead(bilingual(
            u"اختار المناطق اللي بتوصلها، واكتب سعر التوصيل. الأسعار المكتوبة متوسط السوق وتقدر تغيرها، وتقدر بعدين تعمل سعر لكل محافظة أو لكل تاجر."_s,
            u"Choose the areas you deliver to and set the delivery price. The prices shown are market averages you can change; later you can set a price per governorate or per merchant."_s))};
    for (const ZoneTier& tier : zoneTiers()) {
        auto* tick = new QCheckBox;
        // The tier is captured by value because the text is read again later, after the loop
        // variable is gone.
        auto* name = bindText(new QLabel, [tier] { return trText(tier.nameAr, tier.nameEn); });
        QFont bold = name->font();
        bold.setWeight(QFont::ExtraBold);
        name->setFont(bold);
        // The checkbox has no text of its own, so the tooltip carries the tier's name.
        bindToolTip(tick, [tier] { return trText(tier.nameAr, tier.nameEn); });
        auto* governorates = plainLabel(tier.governorates.join(u"، "_s), u"setup-tier-governorates"_s);
        governorates->setWordWrap(true);
        auto* price = setupAmountField(u"setup-tier-price-"_s + tier.key);
        price->setFixedWidth(tierPriceWidth);
        price->setAlignment(Qt::AlignCenter);
        price->setText(setupPriceText(tier.defaultPrice));
        // Matches the unticked checkbox; setChosen enables the field once the tier is ticked.
        price->setEnabled(false);
        bindToolTip(price, [tier] { return trText(tier.nameAr, tier.nameEn); });
        auto* currency = bindText(new QLabel, u"ج.م"_s, u"EGP"_s);
        connect(tick, &QCheckBox::toggled, this, [this, key = tier.key](bool on) { setChosen(key, on); });
        ticks_.insert(tier.key, tick);
        prices_.insert(tier.key, price);
        items.emplace_back(withKey(
            setupCard(Row{tick, Flex{1, Column{name, governorates}.spacing(AppSpace::s2)}, price, currency}
                          .spacing(AppSpace::s8)
                          .build()),
            u"setup-tier-"_s + tier.key));
    }
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
}

void SetupZonesStep::choose(const TierPrices& prices) {
    // Walks a copy because each setChecked(false) emits toggled, and setChosen then removes the
    // key from chosen_ during the loop. Unticking everything first also makes the new order follow
    // prices alone.
    for (const QString& key : QStringList(chosen_)) ticks_.value(key)->setChecked(false);
    for (const TierPrice& price : prices) {
        // A price whose tier has no card here is skipped; the lookups below would otherwise return
        // null pointers.
        if (!ticks_.contains(price.tierKey)) continue;
        prices_.value(price.tierKey)->setText(setupPriceText(price.price));
        ticks_.value(price.tierKey)->setChecked(true);
    }
}

// Covers every tier, ticked or not, with the text unparsed.
QHash<QString, QString> SetupZonesStep::priceTexts() const {
    QHash<QString, QString> texts;
    for (auto it = prices_.begin(); it != prices_.end(); ++it) texts.insert(it.key(), it.value()->text());
    return texts;
}

void SetupZonesStep::setChosen(const QString& tierKey, bool chosen) {
    // Removing before appending keeps a key from appearing twice and puts a tier that is ticked
    // again last: with A, B chosen, unticking and ticking A gives B, A.
    chosen_.removeAll(tierKey);
    if (chosen) chosen_.append(tierKey);
    prices_.value(tierKey)->setEnabled(chosen);
}

}  // namespace tarvo
