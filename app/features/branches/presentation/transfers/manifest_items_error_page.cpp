/*
 * Pairs a centred red text with a function that sets its message, so the page can be built empty
 * and filled once a load has failed.
 */
#include "features/branches/presentation/transfers/manifest_items_error_page.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "features/branches/presentation/shared/branch_view_parts.h"
#include "framework/view/layout_builder.h"

namespace tarvo {

namespace {

constexpr int manifestErrorLines = 4;

}  // namespace

AsyncErrorPage manifestItemsErrorPage(const QString& key) {
    ThemedText* text = styledText(
        key, QString(), [] { return AppType::body().withColor(AppPalette::red500); }, manifestErrorLines);
    text->setHorizontalAlignment(Qt::AlignHCenter);
    QWidget* view = Column{Stretch{}, text, Stretch{}}.build();
    // The function holds a plain pointer to the text inside the view, so it may be called only
    // while the view lives.
    return {view, [text](const QString& message) { text->setText(message); }};
}

}  // namespace tarvo
