/*
 * Shows the linked account's groups in a card with a count, a refresh button and one of three
 * bodies: a spinner, the list, or a hint that there are no groups. The section holds the groups in
 * a list model, and the list widget makes tiles from it and fills them through their bind. New
 * data enters through show, which replaces the count and the items and picks the body. Presses
 * leave through the two callbacks given at construction, the copy one carrying the id of the group
 * the tile holds at that moment.
 */
#include "features/admin/presentation/whatsapp/whatsapp_groups_section.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_texts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/lazy_list.h"
#include "framework/view/view.h"


namespace tarvo {

namespace {

// One group: its subject, members and id, the copy button, and a divider under every row but the last.
class WhatsAppGroupTile : public QWidget {
public:
    // The tile is built before it has a group: its texts and its copy button read group_ through
    // `this` when they run, so it can be filled with another group without rebuilding its widgets.
    explicit WhatsAppGroupTile(std::function<void(const QString&)> copy)
        : subject_(whatsAppTitle(u"whatsapp-group-subject"_s, [this] { return group_.shownSubject(); })),
          subtitle_(whatsAppText(u"whatsapp-group-subtitle"_s, [] { return AppType::caption(); },
                                 [this] { return whatsAppGroupTileSubtitle(group_.participantsCount, group_.jid); }, 2)),
          divider_(new ThemeDivider) {
        auto* copyButton = withKey(
            new AppIconButton(materialIcon(u"content_copy"_s, [] { return AppColors::textSubOn(); }), QString(),
                              [this, copy = std::move(copy)] { copy(group_.jid); }),
            u"whatsapp-group-copy"_s);
        bindToolTip(copyButton, u"نسخ معرف المجموعة"_s, u"Copy group ID"_s);
        Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"groups"_s, 22)},
                   Flex{1, Column{subject_, subtitle_}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, copyButton}}
                   .spacing(AppSpace::s10)
                   .padding(AppSpace::s12, AppSpace::s8),
               divider_}
            .attachTo(this);
    }

    // Keeps its own copy of the group, so a language switch, which reads the bound texts again,
    // words the group now shown. The two setText calls are still needed, because assigning group_
    // does not make the bound texts read it.
    void bind(const WaGroup& group, bool last) {
        setObjectName(u"whatsapp-group-"_s + group.jid);
        group_ = group;
        subject_->setText(group.shownSubject());
        subtitle_->setText(whatsAppGroupTileSubtitle(group.participantsCount, group.jid));
        divider_->setVisible(!last);
    }

private:
    WaGroup group_;  // first: the bound texts read it
    ThemedText* subject_;
    ThemedText* subtitle_;
    ThemeDivider* divider_;
};

}  // namespace

// groups_ is declared before count_ and list_, so it already exists when the count's text reads it
// and when the list is given its model.
WhatsAppGroupsSection::WhatsAppGroupsSection(std::function<void()> refresh,
                                             std::function<void(const QString&)> copyJid, QWidget* parent)
    : QWidget(parent),
      copyJid_(std::move(copyJid)),
      groups_([](const WaGroup& group) { return group.jid; }),
      count_(whatsAppText(u"whatsapp-groups-count"_s, [] { return AppType::secondary(); },
                          [this] { return whatsAppGroupCount(groups_.count()); }, 1)),
      list_(withKey(new LazyList, u"whatsapp-groups-list"_s)) {
    setObjectName(u"whatsapp-groups-section"_s);
    list_->setModel(&groups_);
    // copyJid_ is copied into each tile and not moved, because this function runs again for every
    // further tile.
    list_->setRows<WhatsAppGroupTile>([this] { return new WhatsAppGroupTile(copyJid_); },
                                      [this](WhatsAppGroupTile& tile, int row) {
                                          // With three groups count() - 1 is 2, so rows 0 and 1
                                          // keep their divider and row 2 hides it.
                                          tile.bind(groups_.at(row), row == groups_.count() - 1);
                                      });
    // show leaves this button alone, so it can be pressed during a load too and the callback has
    // to cope with that.
    auto* refreshButton =
        withKey(new AppIconButton(materialIcon(u"refresh"_s, [] { return themeInForce().scheme.primary; }), QString(),
                                  std::move(refresh)),
                u"whatsapp-groups-refresh"_s);
    bindToolTip(refreshButton, u"تحديث المجموعات"_s, u"Refresh groups"_s);
    auto* empty = whatsAppText(u"whatsapp-groups-empty"_s, [] { return AppType::secondary(); },
                               bilingual(u"مفيش جروبات. سيب الجزء ده لو بتبعت رسايل للعملاء بس بالـ QR."_s,
                                         u"No groups. Skip this part if you only message customers through the QR link."_s));
    empty->setHorizontalAlignment(Qt::AlignHCenter);
    // All three bodies sit in the same column, and it takes a call to show to leave just one of
    // them visible.
    loading_ = Center{whatsAppSpinner(24)}.build();
    listBox_ = whatsAppBorderedBox(u"whatsapp-groups-box"_s, list_);
    emptyBox_ = whatsAppBorderedBox(u"whatsapp-groups-empty-box"_s, empty);
    auto* card = new AppSectionCard(Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"groups"_s, 22)},
                                               Flex{1, whatsAppTitle(u"whatsapp-groups-title"_s,
                                                                     bilingual(u"مجموعات واتساب (اختياري)"_s,
                                                                               u"WhatsApp Groups (optional)"_s))},
                                               Align{Qt::AlignVCenter, count_}, Align{Qt::AlignVCenter, refreshButton}}
                                               .spacing(AppSpace::s10),
                                           loading_, listBox_, emptyBox_}
                                        .spacing(AppSpace::s12)
                                        .build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
}

// Loading wins over the content: with loading true, three known groups still give way to the
// spinner. With loading false, three groups show the list and zero groups show the hint. The count
// and the items are replaced in either case.
void WhatsAppGroupsSection::show(const QList<WaGroup>& groups, bool loading) {
    // The number comes from the argument because groups_ still holds the previous items here. The
    // bound text, which reads groups_, gives the same number once setItems has run.
    count_->setText(whatsAppGroupCount(groups.size()));
    groups_.setItems(groups);
    loading_->setVisible(loading);
    listBox_->setVisible(!loading && !groups.isEmpty());
    emptyBox_->setVisible(!loading && groups.isEmpty());
}

}  // namespace tarvo
