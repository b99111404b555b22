#include "features/admin/presentation/widgets/report_box.h"

#include "core/theme/app_colors.h"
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

}  // namespace tarvo
