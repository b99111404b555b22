/*
 * Builds the row that heads an editor list, with the title and caption taking the free width and a
 * compact add button centred vertically beside them.
 */
#include "features/company_site/presentation/widgets/site_list_header.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_theme_data.h"
#include "core/theme/app_type.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

// The key names the row itself, and its parts get suffixes: a key of areas gives areas-title,
// areas-caption and areas-add. Keys must therefore differ between lists for the parts to be told
// apart.
QWidget* siteListHeader(const QString& key, const QString& titleAr, const QString& titleEn, const QString& captionAr,
                        const QString& captionEn, std::function<void()> onAdd, AppButton** add) {
    auto* title = bindText(new ThemedText(key + u"-title"_s, [] { return AppType::cardTitle(); }, 2), &ThemedText::setText,
                           titleAr, titleEn);
    auto* caption = bindText(new ThemedText(key + u"-caption"_s, [] { return AppType::caption(); }, 2), &ThemedText::setText,
                             captionAr, captionEn);
    auto* button = withKey(new AppButton(QString(), std::move(onAdd), AppButtonVariant::tertiary), key + u"-add"_s);
    bindText(button, u"إضافة"_s, u"Add"_s);
    button->setCompact(true);
    button->setIcon(materialIcon(u"add"_s, [] { return themeInForce().scheme.primary; }));
    // A caller that has no need of the button later passes null, and nothing is written.
    if (add) *add = button;
    return withKey(Row{Flex{1, Column{title, caption}.spacing(AppSpace::s2)}, Align{Qt::AlignVCenter, button}}.build(), key);
}

}  // namespace tarvo
