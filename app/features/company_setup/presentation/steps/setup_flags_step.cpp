/*
 * Defines the company switches offered during set-up and the page that shows a list of them as
 * cards. whatsAppFlags and experienceFlags supply the keys and wording, and the constructor turns
 * each entry into a checkbox with an explanation below it. showFlags moves stored values into the
 * checkboxes and values reads them back, both by way of switches_. Defaults come from flagShown,
 * which flagChanges also uses, so a switch without a stored value looks the way it would be sent.
 */
#include "features/company_setup/presentation/steps/setup_flags_step.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "features/company_setup/presentation/steps/setup_step_changes.h"
#include "features/company_setup/presentation/steps/setup_step_parts.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace tarvo {

// The keys are data, not wording: flagChanges writes a key unchanged as a JSON field name, and
// flagKey builds the card's widget key from it. Titles and explanations can be reworded without
// touching either.
std::vector<SetupFlag> whatsAppFlags() {
    return {
        {u"owner_morning_digest"_s, bilingual(u"ملخص الصبح ليك الساعة 9"_s, u"A 9 AM morning summary for you"_s),
         bilingual(u"اللي اتسلم ورجع امبارح، والتحصيل، والكاش اللي مع المناديب، وفواتير التجار المستنية."_s,
                   u"Yesterday's deliveries and returns, collections, cash with couriers and pending merchant invoices."_s)},
        {u"merchant_payout_message"_s,
         bilingual(u"رسالة «اتصرفلك» للتاجر"_s, u"«You have been paid» message to merchants"_s),
         bilingual(u"لما فاتورة التاجر تتصرف، بتروح رسالة على جروبه فيها المبلغ والحسبة."_s,
                   u"When a merchant's invoice is paid, their group gets the amount and how it was worked out."_s)},
    };
}

// The key "linehaul_sacks" must stay equal to lineHaulFlag in setup_step_changes.cpp; if they
// differed, that switch would start ticked like the other three.
std::vector<SetupFlag> experienceFlags() {
    return {
        {u"tracking_queue_position"_s,
         bilingual(u"«قدام شحنتك كام شحنة» ووقت الوصول"_s, u"«Deliveries before yours» and arrival time"_s),
         bilingual(u"مثال: قدام شحنتك 3 شحنات، الوصول المتوقع بين 2:45 م و3:45 م."_s,
                   u"For example: 3 deliveries before yours, expected between 2:45 and 3:45 PM."_s)},
        {u"tracking_courier_progress"_s, bilingual(u"المندوب سلم كام النهارده"_s, u"How many the courier delivered today"_s),
         bilingual(u"مثال: المندوب سلم 12 من 20 شحنة النهارده، وعادة بيخلص قبل 6:00 م."_s,
                   u"For example: the courier delivered 12 of 20 parcels today and usually finishes by 6 PM."_s)},
        {u"courier_route_auto"_s,
         bilingual(u"ترتيب خط سير المناديب أوتوماتيك"_s, u"Order couriers’ routes automatically"_s),
         bilingual(u"شحنات المندوب تترتب على الطريق الفعلي وزحمته من خرائط جوجل. المندوب يقدر يقفلها من عنده."_s,
                   u"Each courier’s shipments are ordered along real roads with live traffic. Couriers can switch it off."_s)},
        {u"linehaul_sacks"_s,
         bilingual(u"بننقل شكاير شركات شحن بين فروعها"_s, u"We carry shipping companies’ sacks between their branches"_s),
         bilingual(
             u"تسجل الشكاير بالعدد وتطبعلها ليبل، والمندوب يصورها وهو بياخدها وهو بيسلمها، والصورة تروح جروب الشركة لوحدها."_s,
             u"Register sacks by count and print their labels; the courier photographs them at pickup and delivery, and the photo goes to the company’s group."_s)},
    };
}

SetupFlagsStep::SetupFlagsStep(TextSource title, TextSource lead, std::vector<SetupFlag> flags, QWidget* top,
                               QWidget* parent)
    : View(parent) {
    std::vector<LayoutItem> items{setupTitle(std::move(title)), setupLead(std::move(lead))};
    // A null widget adds no item, so the cards follow the lead directly.
    if (top) items.emplace_back(top);
    for (SetupFlag& flag : flags) {
        auto* toggle = withKey(new QCheckBox, flagKey(flag.key));
        bindText(toggle, flag.title);
        QFont bold = toggle->font();
        bold.setBold(true);
        toggle->setFont(bold);
        auto* explanation = bindText(new QLabel, flag.explanation);
        explanation->setWordWrap(true);
        // switches_ is a QHash and has no dependable order, so the display order is kept
        // separately in keys_.
        keys_.append(flag.key);
        switches_.insert(flag.key, toggle);
        items.emplace_back(setupCard(Column{toggle, explanation}.spacing(AppSpace::s4).build()));
    }
    Column{std::move(items)}.spacing(AppSpace::s12).attachTo(this);
    // An empty hash puts each switch at its default, so the page is in a defined state before
    // stored values arrive.
    showFlags({});
}

// Sets every switch, not just those named in flags: a key missing from the hash returns to its
// default and loses an unsaved tick. Keys in the hash that have no switch here are ignored.
void SetupFlagsStep::showFlags(const QHash<QString, bool>& flags) {
    for (auto it = switches_.begin(); it != switches_.end(); ++it) it.value()->setChecked(flagShown(it.key(), flags));
}

// Contains an entry for each switch, ticked or not, so flagChanges given this hash and keys()
// finds a value for each key and needs no default.
QHash<QString, bool> SetupFlagsStep::values() const {
    QHash<QString, bool> values;
    for (auto it = switches_.begin(); it != switches_.end(); ++it) values.insert(it.key(), it.value()->isChecked());
    return values;
}

}  // namespace tarvo
