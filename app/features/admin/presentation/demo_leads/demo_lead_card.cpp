/*
 * Shows one demo lead as a card that can be bound again and again to different leads. The
 * constructor makes every widget once and lays them out; setLead then stores the lead, sets the
 * parts that do not depend on the language and calls retranslateUi for those that do. Painting and
 * tapping read the card's current state, so nothing has to be connected again when the card
 * changes its lead.
 */
#include "features/admin/presentation/demo_leads/demo_lead_card.h"

#include "core/widgets/page_frame/box_painting.h"
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/tap_to_open.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/demo_leads/demo_lead_texts.h"
#include "framework/view/layout_builder.h"

#include <QtGui/QPaintEvent>
#include <QtGui/QPainter>

namespace tarvo {

namespace {

TextStyle leadFactStyle() {
    TextStyle style = AppType::body().withColor(AppColors::textSubOn());
    style.fontSize = 13;
    return style;
}

constexpr int leadFactSlots = 5;  // phone, region and at most three facts

}  // namespace

DemoLeadCard::DemoLeadCard(std::function<void(const DemoLead&)> onOpen, QWidget* parent)
    : View(parent), onOpen_(std::move(onOpen)) {
    // A general name until the first bind, when setLead replaces it with one that ends in the
    // lead's id.
    setObjectName(u"demo-lead-card"_s);
    company_ = new ThemedText(u"demo-lead-company"_s, [] { return AppType::cardTitle(); });
    status_ = withKey(new AppStatusChip, u"demo-lead-status"_s);
    status_->setDense(true);
    // Made once: a bind sets their texts, so scrolling makes no widgets.
    std::vector<LayoutItem> factCells;
    for (int i = 0; i < leadFactSlots; ++i) {
        auto* fact = new ThemedText(u"demo-lead-fact"_s, [] { return leadFactStyle(); });
        facts_.append(fact);
        factCells.emplace_back(fact);
    }
    QWidget* facts = withKey(Wrap{std::move(factCells)}.spacing(AppSpace::s12, AppSpace::s4).build(), u"demo-lead-facts"_s);
    requested_ = new ThemedText(u"demo-lead-requested"_s, [] { return AppType::caption().withColor(AppColors::textSubOn()); });
    notesMark_ = new ThemedText(u"demo-lead-notes-mark"_s, [] { return AppType::caption().withColor(AppPalette::amber500); });
    Column{Row{Flex{1, company_}, Align{Qt::AlignTop, status_}}.spacing(AppSpace::s8), facts,
           Row{Flex{1, requested_}, notesMark_}.spacing(AppSpace::s8)}
        .spacing(AppSpace::s8)
        .padding(AppSpace::s16)
        .attachTo(this);
    // Reads lead_ at the tap and not now, so a re-used card opens the lead it shows at that time.
    // An empty callback makes the tap do nothing.
    tapToOpen(this, [this] {
        if (onOpen_) onOpen_(lead_);
    });
}

// lead_ has to be stored first: everything after it, retranslateUi included, reads the member.
void DemoLeadCard::setLead(const DemoLead& lead) {
    lead_ = lead;
    setObjectName(u"demo-lead-card-"_s + lead_.id);
    company_->setText(lead_.companyName);
    status_->setColor(demoLeadStatusColour(lead_.status));
    // Missing notes and an empty text both hide the mark.
    notesMark_->setVisible(lead_.internalNotes && !lead_.internalNotes->isEmpty());
    retranslateUi();
}

// Works from lead_ alone, so it can run again at any time without a new bind.
void DemoLeadCard::retranslateUi() {
    status_->setLabel(demoLeadStatusLabel(lead_.status));
    requested_->setText(demoLeadRequestedText(lead_));
    notesMark_->setText(trText(u"فيه ملاحظات داخلية"_s, u"Internal Notes"_s));
    const QStringList texts = QStringList{demoLeadLeftToRight(lead_.whatsappPhone), lead_.governorate} + demoLeadCardFacts(lead_);
    // Goes through all the slots and not just the texts, because a re-used card may still show the
    // previous lead's facts. With one fact there are three texts: slots 0 to 2 are filled, 3 and 4
    // are emptied and hidden. A text beyond the last slot would not be shown.
    for (qsizetype i = 0; i < facts_.size(); ++i) {
        const bool shown = i < texts.size();
        facts_[i]->setText(shown ? texts[i] : QString());
        facts_[i]->setVisible(shown);
    }
    setAccessibleName(lead_.companyName + u" — "_s + demoLeadStatusLabel(lead_.status));
}

void DemoLeadCard::paintEvent(QPaintEvent* event) {
    // A one-pixel border whose middle line has the large radius, kept as pieces of an image: stroking the
    // rounded frame anew was most of what a scrolled card cost to draw.
    const BoxDecoration frame{.color = AppColors::cardSurface(),
                              .borderColor = AppColors::borderColor(),
                              .borderWidth = 1,
                              .radius = AppRadius::rLarge + 0.5};
    // The frame's colours are looked up on each paint, while the event's rectangle tells the
    // cached painter which part needs drawing.
    QPainter p(this);
    frame_.paint(p, QRectF(rect()), frame, event->rect());
}

}  // namespace tarvo
