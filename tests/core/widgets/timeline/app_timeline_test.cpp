/*
 * Builds timelines from small entries and checks their marker colours, measures, row geometry and
 * text styles. Widgets are found by key: rows carry their index, and a marker is looked up inside
 * its row. The geometry tests resize and show the timeline first, then compare positions and
 * heights of the parts with each other, mostly without fixed pixel values.
 */
#include "core/widgets/timeline/app_timeline.h"

#include "core/theme/app_type.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/status/app_status_kind.h"
#include "core/widgets/timeline/app_timeline_marker.h"
#include "core/widgets/text/clamped_text.h"
#include "support/view_helpers.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Sets the title only; the tests add a colour, kind, time, detail or icon where they need one.
AppTimelineEntry entry(const QString& title) {
    AppTimelineEntry e;
    e.title = title;
    return e;
}

QWidget* row(AppTimeline& timeline, int index) {
    return findByKey(&timeline, u"app_timeline_entry_%1"_s.arg(index));
}

// Markers share one key, so the search starts from the row and not from the timeline.
AppTimelineMarker* markerOf(AppTimeline& timeline, int index) {
    return findByKey<AppTimelineMarker>(row(timeline, index), u"app_timeline_marker"_s);
}

TEST(AppTimeline, MarkerColourIsTheEntryColourElseItsKindElseSkyBlue) {
    struct Case {
        const char* name;
        std::optional<quint32> colour;
        std::optional<AppStatusKind> kind;
        quint32 expected;
    };
    const Case cases[] = {
        {"neither", std::nullopt, std::nullopt, 0xFF0EA5E9},
        {"danger kind", std::nullopt, AppStatusKind::danger, 0xFFEF4444},
        {"success kind", std::nullopt, AppStatusKind::success, 0xFF10B981},
        {"colour wins over kind", 0xFF123456, AppStatusKind::danger, 0xFF123456},
    };
    for (const Case& c : cases) {
        AppTimelineEntry e = entry("x");
        e.colour = c.colour;
        e.kind = c.kind;
        EXPECT_EQ(timelineMarkerColour(e), c.expected) << c.name;
        AppTimeline timeline({e});
        // The colour is checked twice, in the function that picks it and on the marker that was
        // built, so a marker that ignored the function would fail.
        EXPECT_EQ(markerOf(timeline, 0)->colour(), c.expected) << c.name;
    }
}

TEST(AppTimeline, MeasuresFollowTheDensity) {
    struct Case {
        bool dense;
        double diameter, dot, icon;
        int textGap, entryGap;
    };
    // In both rows the dot is 0.3 and the icon 0.55 of the marker: 26 gives 7.8 and 14.3, and 22
    // gives 6.6 and 12.1.
    const Case cases[] = {{false, 26, 7.8, 14.3, 12, 12}, {true, 22, 6.6, 12.1, 8, 8}};
    for (const Case& c : cases) {
        const AppTimelineMetrics m = AppTimelineMetrics::of(c.dense);
        EXPECT_DOUBLE_EQ(m.markerDiameter, c.diameter) << c.dense;
        EXPECT_NEAR(m.dotDiameter, c.dot, 1e-9) << c.dense;
        EXPECT_NEAR(m.iconSize, c.icon, 1e-9) << c.dense;
        EXPECT_EQ(m.textGap, c.textGap) << c.dense;
        EXPECT_EQ(m.entryGap, c.entryGap) << c.dense;
        EXPECT_DOUBLE_EQ(m.connectorWidth, 2);
    }
}

TEST(AppTimeline, WithoutEntriesItTakesNoSpace) {
    AppTimeline timeline;
    timeline.resize(300, 200);
    timeline.show();
    // The timeline was given a height of 200 above, so when empty it has to hold itself at 0.
    EXPECT_EQ(timeline.height(), 0);
    EXPECT_TRUE(timeline.findChildren<AppTimelineMarker*>().isEmpty());
}

TEST(AppTimeline, MarkersAreJoinedAndOnlyTheLastEndsFlush) {
    for (const bool dense : {false, true}) {
        const int gap = AppTimelineMetrics::of(dense).entryGap;
        AppTimeline single({entry("Created")}, dense);
        // A plain QWidget answers -1 from heightForWidth when its height does not depend on its
        // width, and then the size hint is used.
        single.resize(320, single.heightForWidth(320) > 0 ? single.heightForWidth(320) : single.sizeHint().height());
        single.show();
        // A single entry is also the last one, so nothing leads on from it.
        EXPECT_FALSE(markerOf(single, 0)->hasConnector()) << dense;

        AppTimeline timeline({entry("Created"), entry("Picked up"), entry("Delivered")}, dense);
        timeline.resize(320, timeline.sizeHint().height());
        timeline.show();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(markerOf(timeline, i)->hasConnector(), i < 2) << dense << i;
            // The marker column spans its whole entry, so each line reaches the next marker.
            EXPECT_EQ(markerOf(timeline, i)->height(), row(timeline, i)->height()) << dense << i;
        }
        // QRect::bottom() is the last row of pixels inside, so one more is where the next entry
        // must begin. The entries touch; the gap between them is part of the upper entry's height,
        // which lets the connector run through it.
        EXPECT_EQ(row(timeline, 1)->y(), row(timeline, 0)->geometry().bottom() + 1) << dense;
        // Equal entries differ only by the gap below all but the last.
        EXPECT_EQ(row(timeline, 1)->height() - row(timeline, 2)->height(), gap) << dense;
        // Being last must cost no extra height, however many entries come before.
        EXPECT_EQ(row(timeline, 2)->height(), row(single, 0)->height()) << dense;

        // Room beyond the entries stays below them.
        const int natural = row(timeline, 1)->height();
        timeline.resize(320, 900);
        // Runs any layout work still posted after the resize, so that the height read next is
        // final.
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(row(timeline, 1)->height(), natural) << dense;
    }
}

TEST(AppTimeline, TitleTimeAndDetailAreLaidOutBesideTheMarker) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        // Six repeats need more than two lines at this width, so both title and detail are cut to
        // two.
        AppTimelineEntry e = entry(u"Handed to the courier at the branch "_s.repeated(6));
        e.time = "10:42";
        e.detail = u"Signed by the receptionist at the front desk "_s.repeated(6);
        e.icon = glyphIcon(AppGlyph::checkCircle);
        AppTimeline timeline({e});
        timeline.setLayoutDirection(direction);
        timeline.resize(360, 400);
        timeline.show();
        auto* marker = markerOf(timeline, 0);
        auto* title = findByKey<ClampedText>(&timeline, "app_timeline_title");
        auto* time = findByKey<ClampedText>(&timeline, "app_timeline_time");
        auto* detail = findByKey<ClampedText>(&timeline, "app_timeline_detail");

        const QStringList titleLines = title->linesAt(title->width());
        ASSERT_EQ(titleLines.size(), 2);
        EXPECT_TRUE(titleLines.last().endsWith(u'…'));
        EXPECT_EQ(detail->linesAt(detail->width()).size(), 2);
        EXPECT_EQ(time->linesAt(time->width()), QStringList{"10:42"});
        EXPECT_GT(detail->y(), title->y());

        // The parts need not share a parent, so their positions are brought into the timeline's
        // coordinates before they are compared.
        const int markerX = marker->mapTo(&timeline, QPoint()).x();
        const int titleX = title->mapTo(&timeline, QPoint()).x();
        const int timeX = time->mapTo(&timeline, QPoint()).x();
        if (direction == Qt::LeftToRight) {
            // The regular density's text gap, since the timeline is not dense.
            EXPECT_EQ(titleX - (markerX + marker->width()), 12);
            EXPECT_GT(timeX, titleX);
        } else {
            // Mirrored, the marker is on the right, so the gap runs from the title's right edge to
            // the marker's left edge.
            EXPECT_EQ(markerX - (titleX + title->width()), 12);
            EXPECT_LT(timeX, titleX);
        }
    }
}

TEST(AppTimeline, DenseTitlesUseTheSecondaryStyleAtWeight700) {
    for (const bool dense : {false, true}) {
        AppTimeline timeline({entry("Created")}, dense);
        // Density changes the base style, but the weight is 700 in both, whatever the style itself
        // carries.
        TextStyle expected = dense ? AppType::secondary() : AppType::body();
        expected.fontWeight = 700;
        EXPECT_EQ(findByKey<ClampedText>(&timeline, "app_timeline_title")->font(), expected.toFont()) << dense;
    }
}

}  // namespace
}  // namespace tarvo
