/*
 * Lays a label and a bold value side by side on a faintly tinted rounded box; the value text can
 * be read and replaced later.
 */
#include "features/shipment_management/presentation/dialogs/dialog_info_row.h"

#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_radius.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/theme/color_space.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

DialogInfoRow::DialogInfoRow(const QString& key, QWidget* parent)
    : FilledBox(
          [] {
              return Look{color_space::withOpacity(AppPalette::blue600, 0.06), 0, AppRadius::rSmall};
          },
          parent),
      label_(new ThemedText(key + u"-label"_s, [] { return AppType::secondary(); })),
      value_(new ThemedText(key + u"-value"_s, [] {
          // Only the weight departs from the body style, so later changes to that style carry over
          // here.
          TextStyle style = AppType::body();
          style.fontWeight = 700;
          return style;
      })) {
    setObjectName(key);
    value_->setHorizontalAlignment(Qt::AlignTrailing);
    // The value takes the width the label leaves, so its trailing alignment reaches the far edge.
    Row{label_, Flex{1, value_}}.spacing(AppSpace::s12).padding(AppSpace::s12, AppSpace::s10).attachTo(this);
}

void DialogInfoRow::setValue(const QString& value) { value_->setText(value); }

QString DialogInfoRow::value() const { return value_->text(); }

}  // namespace tarvo
