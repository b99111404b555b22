/*
 * Loads the template list for one company and keeps a column of tiles in step with it. The
 * provider's value reaches showTemplates, which shows either a message region (error, spinner or
 * empty notice) or the bordered list, and hands a non-empty list to showList. showList rebuilds
 * the layout from scratch but reuses the tiles held in tiles_, keyed by status. The refresh button
 * only invalidates the provider; the new value comes back through the same watch.
 */
#include "features/admin/presentation/whatsapp/whatsapp_templates_section.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/page_frame/theme_divider.h"
#include "core/widgets/text/themed_text.h"
#include "features/admin/data/models/whatsapp_template.h"
#include "features/admin/presentation/providers/notification_providers.h"
#include "features/admin/presentation/whatsapp/whatsapp_parts.h"
#include "features/admin/presentation/whatsapp/whatsapp_template_tile.h"
#include "framework/view/layout_builder.h"
#include "framework/view/layout_emptying.h"
#include "framework/view/view.h"

#include <QtWidgets/QVBoxLayout>

namespace tarvo {

WhatsAppTemplatesSection::WhatsAppTemplatesSection(std::optional<QString> companyId, QWidget* parent)
    : ConsumerView(parent), companyId_(std::move(companyId)), state_(new RebuiltRegion), list_(new QWidget) {
    setObjectName(u"whatsapp-templates-section"_s);
    auto* layout = new QVBoxLayout(list_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    listBox_ = whatsAppBorderedBox(u"whatsapp-templates-box"_s, list_);
    auto* refresh = withKey(
        new AppIconButton(materialIcon(u"refresh"_s, [] { return themeInForce().scheme.primary; }), QString(),
                          [this] { container().invalidate(waTemplatesProvider(companyId_)); }),
        u"whatsapp-templates-refresh"_s);
    bindToolTip(refresh, u"تحديث القوالب"_s, u"Refresh templates"_s);
    auto* card = new AppSectionCard(Column{Row{Align{Qt::AlignVCenter, whatsAppIcon(u"message"_s, 22)},
                                               Flex{1, whatsAppTitle(u"whatsapp-templates-title"_s,
                                                                     bilingual(u"قوالب رسائل واتساب"_s,
                                                                               u"WhatsApp Message Templates"_s))},
                                               Align{Qt::AlignVCenter, refresh}}
                                               .spacing(AppSpace::s10),
                                           state_, listBox_}
                                        .spacing(AppSpace::s12)
                                        .build());
    card->setContentPadding(QMargins(AppSpace::s16, AppSpace::s16, AppSpace::s16, AppSpace::s16));
    Column{card}.attachTo(this);
    watch(waTemplatesProvider(companyId_), [this](const AsyncValue<QList<Json>>& value) { showTemplates(value); });
    // Shows the value the provider holds now; the watch above passes on later ones. Both need
    // listBox_ and the layout of list_, so they come at the end.
    showTemplates(read(waTemplatesProvider(companyId_)));
}

// The order of the tests matters: the value is read only once error and loading are ruled out, and
// an error wins if both are reported. The first three branches hide the list without emptying it,
// so its tiles, with any text being typed, survive a reload or a failed one.
void WhatsAppTemplatesSection::showTemplates(const AsyncValue<QList<Json>>& templates) {
    if (templates.hasError()) {
        listBox_->hide();
        state_->setContent(whatsAppErrorBanner(
            u"whatsapp-templates-error"_s,
            bilingual(u"مقدرناش نحمل القوالب. جرب تاني."_s, u"We couldn't load the templates. Try again."_s)));
    } else if (templates.isLoading()) {
        listBox_->hide();
        state_->setContent(Center{whatsAppSpinner(24)}.build());
    } else if (templates.value().isEmpty()) {
        listBox_->hide();
        auto* empty = whatsAppText(u"whatsapp-templates-empty"_s, [] { return AppType::secondary(); }, bilingual(u"مفيش قوالب."_s, u"No templates."_s));
        empty->setHorizontalAlignment(Qt::AlignHCenter);
        state_->setContent(whatsAppBorderedBox(u"whatsapp-templates-empty-box"_s, empty));
    } else {
        state_->clear();
        showList(templates.value());
        listBox_->show();
    }
}

// Tiles are kept by status, so one being edited keeps its text across a reload.
void WhatsAppTemplatesSection::showList(const QList<Json>& records) {
    // The cast holds because the constructor gives list_ a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(list_->layout());
    QMap<QString, QPointer<WhatsAppTemplateTile>> kept;
    // takeAt and deleting the item remove only the layout's entry, not the widget. Tiles therefore
    // stay alive as children of list_ and can be added again below, while dividers are thrown away
    // and made anew.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget(); widget && !qobject_cast<WhatsAppTemplateTile*>(widget))
            widget->deleteLater();  // a divider
        delete item;
    }
    for (const Json& record : records) {
        const QString status = WhatsAppTemplateRecord::status(record);
        // For records with the same status the first one wins and the later ones are skipped.
        if (kept.contains(status)) continue;  // one tile a status
        // take removes the tile from tiles_, so what remains there after the loop is exactly what
        // the new list no longer has. With tiles A, B, C and records B, D, tile B is reused, D is
        // created, and A and C are left over. For an unknown status it yields null.
        WhatsAppTemplateTile* tile = tiles_.take(status);
        if (tile)
            tile->setRecord(record);
        else
            tile = new WhatsAppTemplateTile(record, companyId_);
        // A divider goes before each tile but the first, so three tiles get two dividers.
        if (!kept.isEmpty()) layout->addWidget(new ThemeDivider);
        layout->addWidget(tile);
        kept.insert(status, tile);
    }
    // The leftovers are already out of the layout; deleteLater destroys them once control is back
    // in the event loop. The QPointer test skips a tile that was destroyed elsewhere.
    for (const QPointer<WhatsAppTemplateTile>& gone : std::as_const(tiles_))
        if (gone) gone->deleteLater();
    tiles_ = kept;
}

}  // namespace tarvo
