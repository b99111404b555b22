/*
 * Turns a list of entries into a column of rows, each with a marker beside its texts. The
 * constructor and both setters go through rebuild(), which deletes the rows and makes new ones
 * with buildEntry(), so a pointer to a row or its labels does not outlive a change. The density
 * and whether an entry is the last decide its sizes, its connector and the gap below it.
 */
#include "core/widgets/timeline/app_timeline.h"

#include "core/theme/app_palette.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/timeline/app_timeline_marker.h"
#include "core/widgets/text/clamped_text.h"
#include "framework/view/layout_builder.h"

#include <QtWidgets/QBoxLayout>

namespace tarvo {

namespace {
constexpr int titleLines = 2;
constexpr int detailLines = 2;

ClampedText* textLine(const QString& key, int maxLines, const TextStyle& style, ClampedText::Tone tone,
                      const QString& text) {
    auto* label = new ClampedText(maxLines);
    label->setObjectName(key);
    label->setFont(style.toFont());
    label->setTone(tone);
    label->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    label->setText(text);
    return label;
}
}  // namespace

quint32 timelineMarkerColour(const AppTimelineEntry& entry) {
    if (entry.colour) return *entry.colour;
    if (entry.kind) return AppStatusKindX::fg(*entry.kind);
    return AppPalette::sky500;
}

AppTimeline::AppTimeline(QList<AppTimelineEntry> entries, bool dense, QWidget* parent)
    : View(parent), entries_(std::move(entries)), dense_(dense) {
    setObjectName(u"app_timeline"_s);
    // The entries are as many as the screen gives; rebuild() fills the column.
    Column{}.attachTo(this);
    // Must follow the Column above, since rebuild() works on the widget's layout.
    rebuild();
}

void AppTimeline::setEntries(QList<AppTimelineEntry> entries) {
    entries_ = std::move(entries);
    rebuild();
}

void AppTimeline::setDense(bool dense) {
    if (dense == dense_) return;
    dense_ = dense;
    rebuild();
}

void AppTimeline::rebuild() {
    auto* column = static_cast<QBoxLayout*>(layout());
    // takeAt() hands over the item but not its widget, so both are deleted. The closing stretch
    // has no widget, and deleting null does nothing.
    while (QLayoutItem* item = column->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (qsizetype i = 0; i < entries_.size(); ++i) {
        // The last entry gets no connector and no gap below; with three entries that is index 2,
        // and a single entry is both first and last.
        QWidget* row = buildEntry(entries_[i], i == entries_.size() - 1);
        row->setObjectName(u"app_timeline_entry_%1"_s.arg(i));
        column->addWidget(row);
    }
    // Room beyond the entries stays below them; the entries keep their own heights.
    column->addStretch(1);
    // An empty timeline takes no room in its parent.
    setMaximumHeight(entries_.isEmpty() ? 0 : QWIDGETSIZE_MAX);
    updateGeometry();
}

QWidget* AppTimeline::buildEntry(const AppTimelineEntry& entry, bool last) {
    const AppTimelineMetrics metrics = AppTimelineMetrics::of(dense_);
    auto* marker = withKey(new AppTimelineMarker(timelineMarkerColour(entry), entry.icon, dense_, last),
                           u"app_timeline_marker"_s);

    TextStyle titleStyle = dense_ ? AppType::secondary() : AppType::body();
    titleStyle.fontWeight = 700;
    auto* title = textLine(u"app_timeline_title"_s, titleLines, titleStyle, ClampedText::Tone::primary, entry.title);
    // A missing time or detail leaves an empty Space, so the rows below are put together the same
    // way in each case.
    LayoutItem time = Space{};
    if (entry.time) {
        auto* timeText = textLine(u"app_timeline_time"_s, 1, AppType::caption(), ClampedText::Tone::secondary,
                                  *entry.time);
        // The time keeps its own width, and the title, in a Flex, takes what is left and is cut
        // there.
        timeText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        time = Align{Qt::AlignTop, timeText};
    }
    LayoutItem detail = Space{};
    if (entry.detail) {
        detail = textLine(u"app_timeline_detail"_s, detailLines, AppType::caption(), ClampedText::Tone::secondary,
                          *entry.detail);
    }
    const Row firstLine = Row{Flex{1, Align{Qt::AlignTop, title}}, time}.spacing(metrics.textGap);
    // The gap between entries is padding inside the row, not spacing in the column. The marker
    // beside it therefore spans the gap too, and its connector meets the next marker without a
    // break. The Stretch takes spare height, keeping the texts at the top.
    const Column texts = Column{firstLine, detail, Stretch{}}
                             .spacing(AppSpace::s2)
                             .padding(QMargins(0, 0, 0, last ? 0 : metrics.entryGap));
    return Row{marker, Flex{1, texts}}.spacing(metrics.textGap).build(this);
}

}  // namespace tarvo
