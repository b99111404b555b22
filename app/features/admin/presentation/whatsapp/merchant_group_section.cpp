/*
 * Shows the saved links between merchants and WhatsApp groups as one card with a count, a refresh
 * and an add button, a notice area and a list of link cards. State flows in through show(), which
 * takes a full snapshot, hands the links to the list model and lets either the list or one notice
 * appear. The list then fills a card for a row by its index in that model. Presses flow out
 * through the action callbacks and leave the stored links untouched here, so their outcome appears
 * with a later show().
 */
#include "features/admin/presentation/whatsapp/merchant_group_section.h"

#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/merchant_group_link.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/view/flow_layout.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/plain_label.h"
#include "framework/view/view.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

namespace tarvo {

namespace {

// The frame takes the key with "-box" added, so "merchant-groups-no-links" names the text and
// "merchant-groups-no-links-box" the box around it.
QWidget* emptyMessage(const QString& key, TextSource text) {
    auto* line = whatsAppText(key, [] { return AppType::secondary(); }, std::move(text), 4);
    line->setHorizontalAlignment(Qt::AlignHCenter);
    return whatsAppBorderedBox(key + u"-box"_s,
                               Column{Align{Qt::AlignHCenter, whatsAppIcon(u"groups"_s, 36)}, line}
                                   .spacing(AppSpace::s8)
                                   .padding(AppSpace::s12)
                                   .build());
}

// One saved link: the merchant and group, its state chip and switch, delete, the group id with a copy
// button and the statuses it posts. The switch always shows the stored state: a press asks for the
// change and the reloaded list shows its outcome.
class MerchantGroupLinkCard : public QWidget {
public:
    // Builds the card without a link. The text sources read link_ and active_ through this, so
    // until bind() runs they work on an empty object and the paused state.
    explicit MerchantGroupLinkCard(const MerchantGroupSectionActions& actions)
        : actions_(actions),
          merchant_(whatsAppTitle(u"merchant-group-merchant"_s, [this] { return merchantName(); })),
          group_(whatsAppText(u"merchant-group-name"_s, [] { return AppType::secondary(); },
                              [this] { return MerchantGroupLink::groupName(link_, trText(u"جروب واتساب"_s, u"WhatsApp group"_s)); },
                              2)),
          state_(withKey(new AppStatusChip, u"merchant-group-state"_s)),
          switch_(withKey(new QCheckBox, u"merchant-group-switch"_s)),
          jid_(plainLabel(QString(), u"merchant-group-jid"_s)),
          statuses_(new RebuiltRegion) {
        jid_->setTextInteractionFlags(Qt::TextSelectableByMouse);
        jid_->setWordWrap(true);
        // QCheckBox emits clicked for a user's press but not for setChecked(), so neither the
        // reset below nor bind() can send a toggle request by accident.
        connect(switch_, &QCheckBox::clicked, this, [this](bool wanted) {
            // The box has already flipped itself when this runs, so it is put back to the stored
            // state first. With active_ true, a press arrives as wanted = false, the box returns
            // to checked and the page is asked for false.
            switch_->setChecked(active_);
            actions_.toggle(link_, wanted);
        });
        // Like the copy button, this reads link_ at the time of the press, so a card that was
        // bound again acts on the link it shows now.
        auto* remove = withKey(new AppIconButton(materialIcon(u"delete"_s, [] { return AppPalette::red500; }), QString(),
                                                 [this] { actions_.remove(link_); }),
                               u"merchant-group-delete"_s);
        bindToolTip(remove, u"حذف الربط"_s, u"Delete link"_s);
        auto* copy = withKey(new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textSubOn(); }),
                                               QString(), [this] { actions_.copyJid(MerchantGroupLink::groupJid(link_)); }),
                             u"merchant-group-copy"_s);
        bindToolTip(copy, u"نسخ كود الجروب"_s, u"Copy group code"_s);
        bindText(state_, &AppStatusChip::setLabel, [this] { return stateLabel(); });
        bindText(switch_, &QWidget::setAccessibleName, [this] { return merchantName(); });
        // The box is made after the parts it lays out. Its last argument reads active_ on each
        // call instead of holding a copy, which is why bind() ends by asking the box to repaint.
        box_ = whatsAppBorderedBox(u"merchant-group-card"_s,
                                   Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"store"_s, 22)},
                                              Flex{1, Column{merchant_, group_}.spacing(AppSpace::s2)},
                                              Align{Qt::AlignVCenter, state_}, Align{Qt::AlignVCenter, switch_},
                                              Align{Qt::AlignVCenter, remove}}
                                              .spacing(AppSpace::s8),
                                          Row{Flex{1, jid_}, Align{Qt::AlignVCenter, copy}}.spacing(AppSpace::s8),
                                          statuses_}
                                       .spacing(AppSpace::s8)
                                       .build(),
                                   [this] { return active_; });
        Column{box_}.attachTo(this);
    }

    // Puts a link into the card and can be called again with another one. Whatever depends on the
    // link is set anew, so nothing of the former link stays behind.
    void bind(const Json& link) {
        // These two fields come first, because merchantName(), stateLabel() and the bound text
        // sources read them and not the argument.
        link_ = link;
        active_ = MerchantGroupLink::isActive(link);
        // The name carries the link's id: a link with id 7 gives "merchant-group-link-7".
        setObjectName(u"merchant-group-link-"_s + MerchantGroupLink::id(link));
        // link_ is a plain field that notifies nobody when assigned, so the new texts are pushed
        // by hand.
        merchant_->setText(merchantName());
        group_->setText(MerchantGroupLink::groupName(link, trText(u"جروب واتساب"_s, u"WhatsApp group"_s)));
        state_->setLabel(stateLabel());
        state_->setKind(active_ ? AppStatusKind::success : AppStatusKind::neutral);
        switch_->setChecked(active_);
        switch_->setAccessibleName(merchantName());
        jid_->setText(MerchantGroupLink::groupJid(link));
        const QStringList codes = MerchantGroupLink::statuses(link);
        if (codes.isEmpty()) {
            // Without this, a link that has no statuses would keep the chips of the link shown
            // before it.
            statuses_->clear();
        } else {
            QList<QWidget*> chips;
            for (const QString& code : codes) {
                // Chips are made new at each bind, and the status code in the key tells them apart
                // within the card.
                auto* chip = withKey(new AppStatusChip(whatsAppStatusLabel(code), AppStatusKind::neutral),
                                     u"merchant-group-status-"_s + code);
                chip->setDense(true);
                chips << chip;
            }
            statuses_->setContent(Wrap{layoutItems(chips)}.spacing(AppSpace::s6, AppSpace::s6).build());
        }
        box_->update();
    }

private:
    QString merchantName() const { return MerchantGroupLink::merchantName(link_, trText(u"تاجر"_s, u"Merchant"_s)); }
    QString stateLabel() const { return active_ ? trText(u"مفعل"_s, u"Active"_s) : trText(u"متوقف"_s, u"Paused"_s); }

    // Refers to the section's own member and not to a copy, so a card must not be pressed once
    // that section is gone.
    const MerchantGroupSectionActions& actions_;
    Json link_ = Json::object();  // before the texts bound to it
    // Kept from the last bind() so that the switch, the state chip and the box agree on one value.
    bool active_ = false;
    ThemedText* merchant_;
    ThemedText* group_;
    AppStatusChip* state_;
    QCheckBox* switch_;
    QLabel* jid_;
    RebuiltRegion* statuses_;
    QWidget* box_ = nullptr;
};

}  // namespace

// Uses the member actions_ throughout the body, since the parameter has been moved from by then.
// links_ is declared ahead of count_, whose text source reads links_.count().
MerchantGroupSection::MerchantGroupSection(MerchantGroupSectionActions actions, QWidget* parent)
    : QWidget(parent),
      actions_(std::move(actions)),
      links_([](const Json& link) { return MerchantGroupLink::id(link); }),
      count_(whatsAppText(u"merchant-groups-count"_s, [] { return AppType::secondary(); },
                          [this] { return merchantGroupLinkCount(links_.count()); }, 1)),
      notice_(new RebuiltRegion),
      list_(withKey(new LazyList, u"merchant-groups-list"_s)) {
    setObjectName(u"merchant-groups-section"_s);
    // The list works on links_ through this pointer, so show() has to change only the model to
    // give it new rows.
    list_->setModel(&links_);
    list_->setSpacing(AppSpace::s10);
    // Cards are made empty and filled by the second function, which needs a row index that is
    // valid in links_ at that moment.
    list_->setRows<MerchantGroupLinkCard>([this] { return new MerchantGroupLinkCard(actions_); },
                                          [this](MerchantGroupLinkCard& card, int row) { card.bind(links_.at(row)); });
    refresh_ = withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return themeInForce().scheme.primary; }),
                                         QString(), actions_.refresh),
                       u"merchant-groups-refresh"_s);
    bindToolTip(refresh_, u"تحديث الربط"_s, u"Refresh links"_s);
    add_ = withKey(new AppButton(QString(), actions_.add, AppButtonVariant::primary), u"merchant-groups-add"_s);
    bindText(add_, u"إعدادات إشعارات تاجر"_s, u"Merchant notification settings"_s);
    add_->setCompact(true);
    add_->setIcon(materialIcon(u"notifications"_s, [] { return AppPalette::white; }));
    auto* card = new AppSectionCard(
        Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"hub"_s, 22)},
                   Flex{1, whatsAppTitle(u"merchant-groups-title"_s,
                                         bilingual(u"جروبات إشعارات التجار"_s, u"Merchant Notification Groups"_s))}}
                   .spacing(AppSpace::s10),
               whatsAppText(u"merchant-groups-intro"_s, [] { return AppType::secondary(); },
                            bilingual(u"اختار التاجر والجروب اللي هتتبعت عليه تحديثات شحناته. إضافة الأعضاء للجروب تتم من WhatsApp."_s,
                                      u"Choose the merchant and the group that will receive their shipment updates. Members are added to the group in WhatsApp."_s)),
               Row{Flex{1, count_}, Align{Qt::AlignVCenter, refresh_}, Align{Qt::AlignVCenter, add_}}.spacing(AppSpace::s8),
               notice_, list_}
            .spacing(AppSpace::s12)
            .build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
}

// Replaces what is shown with the given snapshot. The count follows the links even while the list
// is hidden: three links during a load give a count of three, no list and a spinner.
void MerchantGroupSection::show(const MerchantGroupSectionState& state) {
    // Counted from the state, because links_ still holds the former rows until setItems() below.
    count_->setText(merchantGroupLinkCount(state.links.size()));
    // An empty handler takes the action off the button during a load, so a second press cannot ask
    // for another one.
    refresh_->setOnPressed(state.loading ? nullptr : actions_.refresh);
    // A link needs a merchant to belong to, hence the last condition. An error alone does not bar
    // adding: with merchants known and nothing loading or saving, the button keeps its action.
    const bool canAdd = !state.loading && !state.saving && !state.merchants.isEmpty();
    add_->setLoading(state.saving);
    add_->setOnPressed(canAdd ? actions_.add : nullptr);
    links_.setItems(state.links);
    // True exactly when the chain below reaches its last branch, so the list and a notice are
    // never shown together. A condition added to one has to be added to the other.
    const bool showList = !state.error && !state.loading && !state.merchants.isEmpty() && !state.links.isEmpty();
    list_->setVisible(showList);
    // The order decides which notice wins. An error hides even links that are present, and loading
    // is tested before the empty lists, since otherwise a first load would claim that the company
    // has no merchants.
    if (state.error)
        notice_->setContent(whatsAppErrorBanner(u"merchant-groups-error"_s, state.error));
    else if (state.loading)
        notice_->setContent(Center{whatsAppSpinner(24)}.build());
    else if (state.merchants.isEmpty())
        notice_->setContent(emptyMessage(u"merchant-groups-no-merchants"_s,
                                         bilingual(u"مفيش تجار شغالين في الشركة. ضيف التاجر الأول، وبعدين ارجع اظبط إشعاراته."_s,
                                                   u"No active merchants in the company. Add the first merchant, then come back to set up their notifications."_s)));
    else if (state.links.isEmpty())
        notice_->setContent(emptyMessage(u"merchant-groups-no-links"_s, [] { return merchantGroupNoLinksText(); }));
    else
        notice_->clear();
}

}  // namespace tarvo
