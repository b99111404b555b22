/*
 * Builds a heading for a dashboard block out of a painted bar and one or two texts; `key` names
 * the whole widget and, with a suffix added, each text, so blocks shown together need different
 * keys.
 */
#include "features/dashboard/presentation/home/dashboard_section_title.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "framework/view/painted_area.h"
#include "framework/view/view.h"

#include <QtGui/QPainter>

namespace tarvo {

namespace {

constexpr QSize sectionBarSize(4, 20);

}  // namespace

QWidget* dashboardSectionTitle(const QString& key, TextSource title, quint32 accent, TextSource line) {
    auto* bar = new PaintedArea(
        [accent](QPainter& p, const QRectF& box) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor::fromRgba(accent));
            p.drawRoundedRect(box, box.width() / 2, box.width() / 2);
        },
        sectionBarSize);
    auto* heading =
        bindText(new ThemedText(key + u"-title"_s, [] { return AppType::sectionTitle(); }), std::move(title));
    std::vector<LayoutItem> lines{Row{Align{Qt::AlignVCenter, bar}, Flex{1, heading}}.spacing(AppSpace::s10)};
    // An empty `TextSource`, which is the default argument, adds no second row, so no gap is left
    // under the title. The test has to come before `line` is moved from.
    if (line)
        lines.emplace_back(bindText(new ThemedText(
                                        key + u"-line"_s, [] { return AppType::secondary(); }, 2),
                                    std::move(line)));
    return withKey(Column{std::move(lines)}.spacing(AppSpace::s4).build(), key);
}

}  // namespace tarvo
