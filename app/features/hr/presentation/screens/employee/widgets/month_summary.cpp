/*
 * Turns a list of attendance records into a row of summary tiles. The records are reduced to one
 * set of figures, and each figure is handed to a shared tile builder as ready text with its key,
 * label and accent colour. The wrapping layout takes its tile width from a function of the
 * available width, so the number of tiles per row and their size come from the same rule.
 */
#include "features/hr/presentation/screens/employee/widgets/month_summary.h"

#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/widgets/page_frame/card_frame.h"
#include "core/widgets/text/themed_text.h"
#include "features/hr/presentation/screens/employee/attendance_day.h"
#include "features/hr/presentation/texts/hr_texts.h"
#include "features/hr/presentation/widgets/hr_view_parts.h"
#include "framework/view/layout_builder.h"
#include "framework/view/view.h"

namespace tarvo {

namespace {

constexpr int fourTilesFrom = 520;
constexpr int tileGap = AppSpace::s12;

// The value and label keys are derived from the tile's key, so "month-late" also gives
// "month-late-value" and "month-late-label"; keep the tile keys distinct.
QWidget* miniStat(const QString& key, const QString& value, const QString& label, quint32 accent) {
    auto* tile = withKey(new CardFrame, key);
    // The accent is captured as a fixed value, while the label's callback below asks AppColors
    // again on each call.
    auto* valueText = hrText(key + u"-value"_s, value, [accent] {
        return TarvoFonts::Options{.color = accent, .fontSize = 22, .fontWeight = 800};
    });
    valueText->setHorizontalAlignment(Qt::AlignHCenter);
    auto* labelText = hrText(key + u"-label"_s, label, [] {
        return TarvoFonts::Options{.color = AppColors::textSubOn(), .fontSize = 12, .fontWeight = 600};
    }, 2);
    labelText->setHorizontalAlignment(Qt::AlignHCenter);
    Column{valueText, labelText}.spacing(AppSpace::s4).padding(AppSpace::s12).attachTo(tile);
    return tile;
}

}  // namespace

// The limit is inclusive: 520 gives four and 519 gives two.
int monthTilesPerRow(int width) { return width >= fourTilesFrom ? 4 : 2; }

QWidget* monthSummaryTiles(const QList<AttendanceRecord>& records) {
    const AttendanceMonthFigures figures = attendanceMonthFigures(records);
    return withKey(
        Wrap{miniStat(u"month-present"_s, QString::number(figures.present), trText(u"حضور"_s, u"Present"_s),
                      AppPalette::emerald500),
             miniStat(u"month-absent"_s, QString::number(figures.absent), trText(u"غياب"_s, u"Absent"_s),
                      AppPalette::red500),
             miniStat(u"month-late"_s, QString::number(figures.late), trText(u"تأخير"_s, u"Late"_s),
                      AppPalette::amber500),
             miniStat(u"month-overtime"_s, overtimeTileText(figures.overtimeHours),
                      trText(u"أوفر تايم"_s, u"Overtime"_s), AppPalette::sky500)}
            .spacing(tileGap, tileGap)
            .tileWidth([](int width) {
                const int perRow = monthTilesPerRow(width);
                // The gaps come off before the division: with a gap of 12, a width of 520 gives
                // (520 - 36) / 4 = 121. Integer division rounds down, so a full row does not
                // outgrow the width.
                return (width - (perRow - 1) * tileGap) / perRow;
            })
            .build(),
        u"month-summary"_s);
}

}  // namespace tarvo
