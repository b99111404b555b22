/*
 * Collects which carriers a store works with, from chips and a free text field. existing_ holds
 * carriers the store already has, shown as marked and fixed; chosen_ holds the names toggled on
 * here. Each change to either list goes through rebuildChips, which draws the whole row again from
 * both, so the chips keep no state of their own. The typed name stays apart and never becomes a
 * chip by itself.
 */
#include "features/company_setup/presentation/steps/setup_carriers_step.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/widgets/buttons/app_button.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "features/seller/data/models/suggested_carriers.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

namespace tarvo {

SetupCarriersStep::SetupCarriersStep(QWidget* parent)
    : View(parent), chips_(new QWidget), other_(withKey(new QLineEdit, u"setup-carrier-other"_s)) {
    auto* otherLabel = new QLabel;
    bindLabel(otherLabel, other_, u"شركة تانية؟ اكتب اسمها"_s, u"Another carrier? Type its name"_s);
    rebuildChips();
    Column{setupTitle(bilingual(u"بتشحن مع مين؟"_s, u"Who do you ship with?"_s)),
           setupLead(bilingual(
               u"اختار شركات الشحن اللي بتسلمها أوردراتك. كل شركة هيبقى ليها كارت فيه اتسلملها كام، وسلمت ورجعت كام، ومعاها من فلوسك كام."_s,
               u"Pick the carriers you hand your orders to. Each gets a card with what it got, delivered and returned, and how much of your money it holds."_s)),
           setupCard(chips_), setupCard(Column{otherLabel, other_}.spacing(AppSpace::s6).build()),
           setupLead(bilingual(
               u"شركات الشحن مش محتاجة تطبيق ولا حساب. لما تسلمها أوردرات بتطبع كشف، ولما تبعتلك الشيت بتاعها بترفعه والسيستم يعلم المتسلم والمرتجع."_s,
               u"Carriers need no app or account. You print a sheet when you hand them orders, and upload their sheet so delivered and returned orders are marked."_s))}
        .spacing(AppSpace::s12)
        .attachTo(this);
}

// Replaces the existing carriers but leaves chosen_ and the typed text alone. Names are trimmed so
// that " X " matches a preset "X" instead of adding a second chip.
void SetupCarriersStep::showExisting(const QStringList& existing) {
    existing_.clear();
    for (const QString& name : existing) existing_.append(name.trimmed());
    rebuildChips();
}

// Turns the name's chip into a fixed one at once, or adds a chip if it had none. A repeated name
// adds no second chip, because rebuildChips skips names already in the row.
void SetupCarriersStep::addExisting(const QString& name) {
    existing_.append(name.trimmed());
    rebuildChips();
}

// Forgets only what was picked or typed; existing carriers stay marked.
void SetupCarriersStep::clearChoice() {
    chosen_.clear();
    other_->clear();
    rebuildChips();
}

QString SetupCarriersStep::otherText() const { return other_->text(); }

// The presets, then the existing carriers that are not among them, in the existing list's order.
void SetupCarriersStep::rebuildChips() {
    // With presets A and B and existing carriers B and C, the row is A, B, C, where B and C are
    // fixed and A can be toggled.
    QStringList names = suggestedCarrierNames();
    for (const QString& name : existing_)
        if (!names.contains(name)) names.append(name);
    std::vector<LayoutItem> items;
    for (const QString& name : names) {
        const bool fixed = existing_.contains(name);
        std::function<void()> onPressed;
        // An existing carrier keeps an empty handler, so this step offers no way to deselect it.
        if (!fixed) onPressed = [this, name] { toggle(name); };
        AppButton* chip = setupChoiceChip(u"setup-carrier-"_s + name, std::move(onPressed));
        chip->setText(name);
        // Being fixed is enough for the mark, whether or not the name is also in chosen_.
        markChoiceChip(chip, fixed || chosen_.contains(name));
        items.emplace_back(chip);
    }
    // The old layout has to go before Wrap attaches a new one, and its chips are emptied out first
    // because deleting a layout leaves its widgets behind.
    if (QLayout* old = chips_->layout()) {
        emptyLayout(old);
        delete old;
    }
    Wrap{std::move(items)}.spacing(AppSpace::s8).attachTo(chips_);
}

void SetupCarriersStep::toggle(const QString& name) {
    // removeAll returns how many entries it removed: zero means the name was not chosen, so it is
    // added. A name is therefore in chosen_ at most once, in the order of pressing.
    if (!chosen_.removeAll(name)) chosen_.append(name);
    rebuildChips();
}

}  // namespace tarvo
