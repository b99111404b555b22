#include "features/admin/presentation/widgets/report_box.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "features/admin/presentation/widgets/report_text_styles.h"
#include "core/theme/app_radius.h"
#include "core/theme/color_space.h"
#include "framework/view/view.h"

namespace tarvo {

FilledBox* reportBox(const QString& key) {
    return withKey(new FilledBox([] {
                       return FilledBox::Look{AppColors::cardSurface(), AppColors::borderColor(), AppRadius::rSmall};
                   }),
                   key);
}

FilledBox* tintedReportBox(const QString& key, quint32 colour, double fill, double border) {
    return withKey(new FilledBox([colour, fill, border] {
                       return FilledBox::Look{color_space::withOpacity(colour, fill),
                                              color_space::withOpacity(colour, border), AppRadius::rSmall};
                   }),
                   key);
}

AppSectionCard* reportSectionCard(const QString& key, const QString& title, QWidget* body, int gap) {
    auto* card = withKey(new AppSectionCard(body), key);
    card->setRadius(AppRadius::rSmall);
    card->setContentPadding(QMargins(AppSpace::s14, AppSpace::s14, AppSpace::s14, AppSpace::s14));
    card->setPlainHeader({.title = reportStrongStyle(17),
                          .subtitle = [] { return AppType::caption(); },
                          .titleLines = 2,
                          .subtitleGap = AppSpace::s2,
                          .gap = gap});
    card->setTitle(title);
    return card;
}

}  // namespace tarvo
