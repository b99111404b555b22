/*
 * Builds the refresh, PDF and Excel buttons of a report page header, each wired to its own handler
 * and keyed by the page's prefix, so two pages can use them without sharing keys.
 */
#include "features/admin/presentation/reports/report_header_actions.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/buttons/app_button_variant.h"
#include "core/widgets/buttons/app_icon_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/icons/material_icon.h"
#include "framework/view/view.h"

namespace tarvo {

// The handlers are handed over as given, without a check or a wrapper.
QList<QWidget*> reportHeaderActions(const QString& keyPrefix, ReportHeaderHandlers handlers) {
    auto* refresh = withKey(new AppIconButton(AppGlyph::refresh, trText(u"تحديث"_s, u"Refresh"_s), handlers.refresh),
                            keyPrefix + u"-refresh"_s);
    auto* pdf = withKey(new AppButton(u"PDF"_s, handlers.pdf, AppButtonVariant::secondary), keyPrefix + u"-pdf"_s);
    pdf->setIcon(glyphIcon(AppGlyph::pdfDocument));
    auto* excel =
        withKey(new AppButton(u"Excel"_s, handlers.excel, AppButtonVariant::secondary), keyPrefix + u"-excel"_s);
    // The colour is given as a function, so it is looked up when the icon asks for it.
    excel->setIcon(materialIcon(u"table_chart"_s, [] { return AppColors::textOn(); }));
    return {refresh, pdf, excel};
}

}  // namespace tarvo
