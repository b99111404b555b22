/*
 * Small builders shared by the HR views for themed text, a section's error card and a label with
 * its amount. Each returns a newly created widget without a parent, which the caller places in a
 * layout.
 */
#include "features/hr/presentation/widgets/hr_view_parts.h"

#include "core/localization/bound_text.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/row_when_wide.h"
#include "framework/view/view.h"

namespace tarvo {

ThemedText* hrText(const QString& key, std::function<TarvoFonts::Options()> options, int maxLines) {
    // The options callback is moved into the style callback and run inside it, so colours looked
    // up there are not frozen at construction.
    return new ThemedText(key, [options = std::move(options)] { return TarvoFonts::ui(options()); }, maxLines);
}

ThemedText* hrText(const QString& key, const QString& text, std::function<TarvoFonts::Options()> options,
                   int maxLines) {
    ThemedText* shown = hrText(key, std::move(options), maxLines);
    shown->setText(text);
    return shown;
}

AppErrorView* hrErrorCard(const QString& key, std::function<void()> retry) {
    auto* card = withKey(new AppErrorView(QString(), std::move(retry)), key);
    // The title starts empty and is bound to both languages here instead of being passed in as a
    // fixed string.
    bindText(card, &AppErrorView::setTitle, u"مقدرناش نحمل البيانات"_s, u"Could not load the data"_s);
    card->setCompact(true);
    return card;
}

QWidget* hrAmountRow(QWidget* label, QWidget* amount, int stackBelow) {
    if (stackBelow <= 0) return Row{Flex{1, label}, amount}.spacing(8).build();
    return new RowWhenWide(stackBelow, 8, {label, amount});
}

}  // namespace tarvo
