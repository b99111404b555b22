/*
 * Checks the blocks a page is built from: header, scrolling body, whole screen, section card,
 * detail panel, info row, action cluster and a region whose content is swapped. Most tests build a
 * block as its own window, size it through one shared helper, then read geometry, visibility or
 * text from children found by key. Width limits are tested on both sides of the boundary. Tests
 * that depend on theme or language change it globally while a block is alive, so they also check
 * that the block follows the change.
 */
#include "core/localization/app_localization_context.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_surfaces.h"
#include "core/theme/app_theme.h"
#include "core/theme/style_sheet_values.h"
#include "core/theme/theme_in_force.h"
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/page_frame/app_detail_panel.h"
#include "core/widgets/page_frame/app_info_row.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/app_page_header.h"
#include "core/widgets/page_frame/app_screen.h"
#include "core/widgets/page_frame/app_section_card.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/buttons/glyph_button.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/text/themed_text.h"
#include "framework/view/layout_builder.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QWidgetAction>
#include <memory>

using namespace tarvo;

namespace {

// Blocks follow the width they are given: show them as top-level windows and resize them.
template <typename W>
W* offered(W* block, int width, int height = 300) {
    // Shown before it is resized because Qt holds back the resize event of a hidden widget. On a
    // visible one resize() sends it directly, so callers can read the geometry straight
    // afterwards.
    block->show();
    block->resize(width, height);
    return block;
}

TEST(AppPageHeader, StacksUnder900OfferedPixelsOrWhenTheTextScaleIsLarge) {
    struct Case {
        int width;
        qreal textScale;
        bool stacked;
    };
    // The rows pin both limits. 900 px is already wide enough while 899 is not, and a scale of 1.2
    // is still accepted while 1.21 is not. Either condition is enough alone: 1400 px at 1.21
    // stacks in spite of its ample width.
    const Case cases[] = {{899, 1.0, true}, {900, 1.0, false}, {1400, 1.2, false}, {1400, 1.21, true}, {300, 1.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " px, scale " << c.textScale);
        AppPageHeader header;
        header.setTextScale(c.textScale);
        offered(&header, c.width);
        EXPECT_EQ(header.isStacked(), c.stacked);
        // Stacking allows each of the three texts two more lines: the title goes from 4 to 6, the
        // subtitle from 6 to 8 and the eyebrow from 2 to 4.
        EXPECT_EQ(findByKey<ThemedText>(&header, "app_page_header_title")->maxLines(), c.stacked ? 6 : 4);
        EXPECT_EQ(findByKey<ThemedText>(&header, "app_page_header_subtitle")->maxLines(), c.stacked ? 8 : 6);
        EXPECT_EQ(findByKey<ThemedText>(&header, "app_page_header_eyebrow")->maxLines(), c.stacked ? 4 : 2);
    }
}

TEST(AppPageHeader, ActionsStandBesideTheTitleWhenWideAndUnderItWhenStacked) {
    AppPageHeader header;
    header.setTitle(u"الفروع"_s);
    header.setEyebrow(u"Branch Directory"_s);
    auto* add = new QPushButton(u"Add"_s);
    header.setPrimaryAction(add);
    header.setActions({new QPushButton(u"Export"_s)});
    auto* title = findByKey(&header, "app_page_header_title");
    auto* actions = findByKey(&header, "app_page_header_actions");

    offered(&header, 1200);
    EXPECT_TRUE(header.hasActionArea());
    EXPECT_TRUE(actions->isVisible());
    // Compares left to right, so it holds only in a left-to-right layout. geometry() is relative
    // to the parent, so the two rectangles are comparable only within the same parent.
    EXPECT_GT(actions->geometry().left(), title->geometry().right());
    // The same header is narrowed from 1200 to 600, across the 900 limit, so this also covers a
    // header that changes its arrangement while shown.
    offered(&header, 600);
    EXPECT_GE(actions->geometry().top(), title->geometry().bottom());
    EXPECT_TRUE(findByKey(&header, "app_page_header_eyebrow_pill")->isVisible());
    // No subtitle was set, so its text takes no part in the header, while the eyebrow set above
    // does show its pill.
    EXPECT_FALSE(findByKey(&header, "app_page_header_subtitle")->isVisible());
}

TEST(AppPageHeader, HasNoActionAreaWithoutPrimaryActionOrActions) {
    AppPageHeader header;
    // An empty list given explicitly must count the same as no actions at all, or the header would
    // keep room for an empty area.
    header.setActions({});
    offered(&header, 1200);
    EXPECT_FALSE(header.hasActionArea());
    EXPECT_FALSE(findByKey(&header, "app_page_header_actions")->isVisible());
}

TEST(AppPageBody, IsAsWideAsOfferedUpTo1280AndCentred) {
    struct Case {
        int offered;
        int width;
        int left;
    };
    // The default limit is 1280, and what is left over is split evenly: (2000 - 1280) / 2 = 360 on
    // the left. At 1000 the body takes all it is offered, and at exactly 1280 nothing is left to
    // split.
    for (const Case& c : {Case{2000, 1280, 360}, Case{1000, 1000, 0}, Case{1280, 1280, 0}}) {
        SCOPED_TRACE(c.offered);
        AppPageBody body(new QWidget);
        offered(&body, c.offered);
        const QRect box = body.contentBox()->geometry();
        EXPECT_EQ(box.width(), c.width);
        EXPECT_EQ(box.left(), c.left);
    }
}

TEST(AppPageBody, ScrollsTallContentVerticallyWithinItsPaddingAndWidth) {
    auto* content = new QWidget;
    // Far taller than the 500 the window is given below, so the body has to scroll.
    content->setMinimumHeight(2000);
    AppPageBody body(content, 600);
    body.setContentPadding(QMargins(16, 16, 16, 16));
    offered(&body, 1000, 500);
    EXPECT_GT(body.verticalScrollBar()->maximum(), 0);
    // A range of zero means there is nothing to scroll sideways: the width is fitted to the
    // viewport even with the vertical bar taking part of it.
    EXPECT_EQ(body.horizontalScrollBar()->maximum(), 0);
    const QRect box = body.contentBox()->geometry();
    EXPECT_EQ(box.width(), 600);
    EXPECT_EQ(box.left(), (body.viewport()->width() - 600) / 2);  // centred beside the scroll bar
    // The limit of 600 includes the padding, so the content gets 600 - 16 - 16 = 568 and starts 16
    // in from the box's corner. Its height is compared with itself, which leaves it unchecked
    // here.
    EXPECT_EQ(content->geometry(), QRect(16, 16, 568, content->height()));

    // Lifting the limit makes the box follow the viewport instead of stopping at 600. The new
    // layout may arrive through the event loop, hence the wait.
    body.setMaximumContentWidth(AppPageBody::fullWidth);
    ASSERT_TRUE(waitUntil([&] { return body.contentBox()->width() == body.viewport()->width(); }));
}

namespace {

// A block of a given height that counts the paints it is sent.
class PaintCount : public QWidget {
public:
    // A fixed height makes the page's layout neither stretch nor squeeze the block, so its height
    // changes only when a test sets another.
    explicit PaintCount(int height) { setFixedHeight(height); }
    int paints = 0;

protected:
    // Draws nothing: a test needs only to know that a paint event came. One event counts once,
    // however large the area it covers.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

}  // namespace

// A page whose content grows or shrinks below its top (a list a search narrows) paints again what
// changed, never the blocks above it that stayed where they were, in either direction of the page.
TEST(AppPageBody, AChangeOfHeightBelowLeavesTheBlocksAboveUnpainted) {
    for (const Qt::LayoutDirection direction : {Qt::RightToLeft, Qt::LeftToRight}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        auto* above = new PaintCount(60);
        auto* list = new PaintCount(3000);
        QWidget window;
        window.setLayoutDirection(direction);
        Column{new AppPageBody(Column{above, list, Stretch{}}.build())}.attachTo(&window);
        window.resize(500, 600);
        window.show();
        // Both first paints must be in before the counter is cleared, or a late one would be held
        // against the changes of height below.
        ASSERT_TRUE(waitUntil([&] { return above->paints > 0 && list->paints > 0; }));
        above->paints = 0;
        // From 3000 the list shrinks to 1500, grows to 4000 and shrinks again to 2000, so both
        // ways of changing are covered.
        for (const int height : {1500, 4000, 2000}) {  // taller than the page throughout, so its width stays
            // Taken before the height changes. Once the list's count passes it, painting has taken
            // place after the change, which is what gives the zero checked after the loop its
            // meaning.
            const int before = list->paints;
            list->setFixedHeight(height);
            ASSERT_TRUE(waitUntil([&] { return list->paints > before; })) << height;
        }
        EXPECT_EQ(above->paints, 0);
    }
}

TEST(AppScreen, PutsTheHeaderAboveABodyThatFillsTheRest) {
    AppScreen screen(new QWidget);
    screen.setTitle(u"الشحنات"_s);
    offered(&screen, 1000, 700);
    EXPECT_EQ(screen.header()->geometry().top(), 0);
    // QRect's bottom() is top + height - 1, the last row inside. The body therefore starts at
    // bottom() + 1 with no gap or overlap, and a screen 700 high ends at row 699.
    EXPECT_EQ(screen.body()->geometry().top(), screen.header()->geometry().bottom() + 1);
    EXPECT_EQ(screen.body()->geometry().bottom(), 699);
    EXPECT_EQ(findByKey<ThemedText>(&screen, "app_page_header_title")->text(), u"الشحنات"_s);
}

TEST(AppSectionCard, ShowsAHeaderOnlyWithATitleOrATrailingView) {
    struct Case {
        QString title;
        bool trailing;
        bool header;
    };
    // Neither, a title alone, and a trailing view alone: either one is enough to bring up the
    // header.
    const Case cases[] = {{{}, false, false}, {u"بيانات"_s, false, true}, {{}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + (c.trailing ? " with trailing" : ""));
        AppSectionCard card(new QWidget);
        card.setTitle(c.title);
        if (c.trailing) card.setTrailing(new QPushButton(u"x"_s));
        offered(&card, 500);
        EXPECT_EQ(card.hasHeader(), c.header);
        // The header and divider are looked up even when no header is expected, so they have to
        // exist in the card and be hidden, not be absent.
        EXPECT_EQ(findByKey(&card, "app_section_card_header")->isVisible(), c.header);
        EXPECT_EQ(findByKey(&card, "app_section_card_divider")->isVisible(), c.header);
        if (c.header) {
            EXPECT_TRUE(findByKey(&card, "app_section_card_accent")->isVisible());
        }
        EXPECT_EQ(findByKey<ThemedText>(&card, "app_section_card_title")->text(), c.title);
    }
}

TEST(AppSectionCard, ALongSubtitleIsShownWholeInANarrowCard) {
    AppSectionCard card(new QWidget);
    card.setTitle(u"الأعمدة"_s);
    card.setSubtitle(u"Each column was guessed from its name; change any that is wrong. At least one order number or the phone is needed."_s);
    offered(&card, 300);
    const auto* subtitle = findByKey<ThemedText>(&card, "app_section_card_subtitle");
    // Asks for the lines at the width the subtitle really got, so the check follows the card's own
    // padding.
    const QStringList lines = subtitle->linesAt(subtitle->width());
    // The text must wrap past two lines, or a card that cuts long subtitles could pass unnoticed.
    // Cut text would end in the ellipsis looked for below.
    ASSERT_GT(lines.size(), 2);
    EXPECT_FALSE(lines.last().endsWith(u'…')) << lines.join(u'|').toStdString();
}

TEST(AppDetailPanel, PutsThePanelBesideFrom2Point2PanelWidthsElseBelow) {
    struct Case {
        int width;
        int panelWidth;
        bool beside;
    };
    // The limit is 2.2 times the panel width. For 380 that is exactly 836, which still counts as
    // beside. For 383 it is 842.6, so 842 falls short and 843 is the first whole width that fits.
    const Case cases[] = {{836, 380, true}, {835, 380, false}, {843, 383, true}, {842, 383, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " for " << c.panelWidth);
        auto* main = new QWidget;
        AppDetailPanel panel(main, new QWidget, u"ملخص"_s);
        panel.setPanelWidth(c.panelWidth);
        offered(&panel, c.width, 600);
        EXPECT_EQ(panel.isSideBySide(), c.beside);
        const QRect card = panel.panelCard()->geometry();
        if (c.beside) {
            EXPECT_EQ(card.width(), c.panelWidth);
            EXPECT_EQ(card.top(), main->geometry().top());
        } else {
            EXPECT_EQ(card.width(), c.width);
            // bottom() + 1 is the first row under the main area, and the default gap follows it.
            // Below, the card takes the full width and its own panel width no longer applies.
            EXPECT_EQ(card.top(), main->geometry().bottom() + 1 + AppDetailPanel::defaultGap);
        }
    }
}

TEST(AppDetailPanel, InAScrolledPageItIsAsTallAsItsWrappedTextsNeedBesideOrBelow) {
    // The panel never grows past its hint; a hint measured for one line cut the lines its texts wrap to.
    const QString text = u"A long address that wraps onto several lines in a narrow main area. "_s.repeated(6);
    for (const int width : {1100, 600, 380}) {
        SCOPED_TRACE(width);
        auto* mainText = new QLabel(text);
        mainText->setWordWrap(true);
        auto* panelText = new QLabel(text);
        panelText->setWordWrap(true);
        auto* panel = new AppDetailPanel(Column{mainText}.build(), Column{panelText}.build(), u"ملخص"_s);
        // The Stretch takes any spare height, so the panel gets no more than it asks for. A hint
        // that is too small then shows up as cut text instead of being hidden by extra room.
        AppPageBody page(Column{panel, Stretch{}}.build());
        offered(&page, width, 120);
        // The height of a wrapped text depends on its width, so cut texts are looked for only
        // after the nested layouts have come to rest.
        ASSERT_TRUE(settleLayouts());
        EXPECT_TRUE(cutTexts(&page).isEmpty()) << cutTexts(&page).join(u"; "_s).toStdString();
    }
}

TEST(AppInfoRow, PutsTheValueBesideTheLabelFrom420PixelsElseUnderIt) {
    // 419 is the widest row that still puts the value under its label; 420 itself already counts
    // as wide.
    for (const auto& [width, beside] : {std::pair{419, false}, std::pair{420, true}}) {
        SCOPED_TRACE(width);
        AppInfoRow row(u"الهاتف"_s, u"0100"_s);
        offered(&row, width, 80);
        EXPECT_EQ(row.isValueBeside(), beside);
        const QRect label = findByKey(&row, "app_info_row_label")->geometry();
        const QRect value = row.valueText()->geometry();
        if (beside) {
            EXPECT_EQ(label.width(), AppInfoRow::defaultLabelWidth);
            EXPECT_EQ(value.top(), label.top());
        } else {
            EXPECT_GT(value.top(), label.bottom());
        }
    }
}

TEST(AppInfoRow, WithoutAnIconTheLabelStartsAtTheEdge) {
    // 300 and 600 lie on either side of the 420 limit, so the rule for the icon is checked with
    // the value under the label and beside it.
    for (const auto& [width, withIcon] : {std::pair{300, false}, std::pair{600, false}, std::pair{300, true},
                                          std::pair{600, true}}) {
        SCOPED_TRACE(testing::Message() << width << (withIcon ? " with icon" : ""));
        AppInfoRow row(u"الهاتف"_s, u"0100"_s, withIcon ? glyphIcon(AppGlyph::info) : QIcon());
        // Fixes the direction so that left() is the edge the row starts from, whatever direction
        // the application has.
        row.setLayoutDirection(Qt::LeftToRight);
        offered(&row, width, 80);
        const QRect label = findByKey(&row, "app_info_row_label")->geometry();
        if (withIcon) {
            EXPECT_GT(label.left(), findByKey(&row, "app_info_row_icon")->geometry().right());
        } else {
            // A row without an icon must keep no empty place for one.
            EXPECT_EQ(label.left(), 0);
        }
    }
}

TEST(AppInfoRow, TheValueTakesTheDefaultTextColourUnlessOneIsGiven) {
    AppInfoRow row(u"a"_s, u"b"_s);
    // Read from the row instead of written out, so the test does not depend on which colour is the
    // default. The dereference relies on the style carrying a colour even when none was given.
    const quint32 plain = *row.valueText()->style().color;
    row.setValueColor(0xFF10B981);
    EXPECT_EQ(*row.valueText()->style().color, 0xFF10B981u);
    // Clearing must bring the default back, not leave the last colour given.
    row.setValueColor(std::nullopt);
    EXPECT_EQ(*row.valueText()->style().color, plain);
}

TEST(AppActionCluster, ShowsOnlyWhatItIsGivenAndNothingWhenEmpty) {
    QWidget host;
    auto* empty = new AppActionCluster(nullptr, {}, {}, AppActionCluster::defaultMenuTooltip(), &host);
    auto* menuOnly = new AppActionCluster(nullptr, {}, {{u"حذف"_s, {}, [] {}, true}},
                                          AppActionCluster::defaultMenuTooltip(), &host);
    auto* visibleOnly = new AppActionCluster(new QPushButton(u"p"_s), {new QPushButton(u"s"_s)},
                                             {}, AppActionCluster::defaultMenuTooltip(), &host);
    // Showing a parent also shows its children, except those hidden explicitly. The empty cluster
    // can therefore stay invisible only by having hidden itself.
    host.show();
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_FALSE(empty->isVisible());
    EXPECT_TRUE(menuOnly->isVisible());
    ASSERT_NE(menuOnly->overflowButton(), nullptr);
    // Counts the actions handed in as push buttons: none here, and two in visibleOnly, its primary
    // and its one secondary. The overflow button must not be among them.
    EXPECT_EQ(menuOnly->findChildren<QPushButton*>().size(), 0);
    EXPECT_EQ(visibleOnly->overflowButton(), nullptr);
    EXPECT_EQ(visibleOnly->findChildren<QPushButton*>().size(), 2);
}

TEST(AppActionCluster, TheOverflowTooltipTurnsEnglishOnlyWhileTheDefaultIsKept) {
    const QList<AppMenuAction> entries{{u"x"_s, {}, {}, false}};
    // Leaving the tooltip out is what marks it as the default. A text passed in belongs to the
    // caller and stays as it is in any language.
    AppActionCluster byDefault(nullptr, {}, entries);
    AppActionCluster given(nullptr, {}, entries, u"خيارات"_s);
    EXPECT_EQ(byDefault.overflowButton()->toolTip(), u"المزيد من الإجراءات"_s);
    // Switched after both clusters were built, so the default tooltip has to be updated in place;
    // choosing it once at construction would fail here.
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(byDefault.overflowButton()->toolTip(), u"More actions"_s);
    EXPECT_EQ(given.overflowButton()->toolTip(), u"خيارات"_s);
}

TEST(AppActionCluster, TheOverflowButtonAndTheEntriesAreNamedForScreenReadersInTheLanguageShown) {
    const QList<AppMenuAction> entries{{u"أرشفة"_s, {}, [] {}, false}, {u"حذف"_s, {}, [] {}, true}};
    AppActionCluster byDefault(nullptr, {}, entries);
    AppActionCluster given(nullptr, {}, entries, u"خيارات"_s);
    EXPECT_EQ(byDefault.overflowButton()->accessibleName(), u"المزيد من الإجراءات"_s);
    EXPECT_EQ(given.overflowButton()->accessibleName(), u"خيارات"_s);
    {
        // The scope ends the switch to English, so the entries below are read in the language the
        // test started with.
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(byDefault.overflowButton()->accessibleName(), u"More actions"_s);
        EXPECT_EQ(given.overflowButton()->accessibleName(), u"خيارات"_s);
    }
    QStringList names;
    // Each entry is a QWidgetAction with a widget of its own, so the name is read from that widget
    // and not from the action. The names must also come in the order the entries were given.
    for (QAction* action : byDefault.overflowMenu()->actions())
        names << qobject_cast<QWidgetAction*>(action)->defaultWidget()->accessibleName();
    EXPECT_EQ(names, (QStringList{u"أرشفة"_s, u"حذف"_s}));
}

TEST(AppActionCluster, TheMenuFrameTakesTheColoursOfTheThemeInForceWhenItOpens) {
    AppActionCluster cluster(nullptr, {}, {{u"x"_s, {}, [] {}, false}});
    // One menu is opened under both themes in turn, so a sheet kept from the dark opening would
    // fail in the light one. Ending on light also leaves that theme in force.
    for (bool dark : {true, false}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setThemeInForce(dark ? AppTheme::darkTheme() : AppTheme::lightTheme());
        // Emitted by hand to run what the menu does on opening, without putting a popup on the
        // screen.
        emit cluster.overflowMenu()->aboutToShow();
        const QString sheet = cluster.overflowMenu()->styleSheet();
        EXPECT_TRUE(sheet.contains(cssColor(AppSurfaces::elevated()))) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(cssColor(AppColors::borderColor()))) << sheet.toStdString();
    }
    // If both themes had the same surface colour, a sheet that was never refreshed could pass the
    // first check above.
    EXPECT_NE(AppSurfaces::elevated(AppTheme::darkTheme()), AppSurfaces::elevated(AppTheme::lightTheme()));
}

TEST(AppActionCluster, ChoosingAnEntryCallsItsCallbackOnce) {
    // Declared before the cluster because its callbacks hold references to both counters, which
    // must outlive it.
    int archived = 0;
    int deleted = 0;
    AppActionCluster cluster(nullptr, {},
                             {{u"أرشفة"_s, {}, [&] { ++archived; }, false},
                              {u"حذف"_s, {}, [&] { ++deleted; }, true}});
    const QList<QAction*> actions = cluster.overflowMenu()->actions();
    ASSERT_EQ(actions.size(), 2);
    // The second entry goes first, so callbacks attached to the wrong entry, or one callback
    // shared by both, would show in the counts.
    actions[1]->trigger();
    EXPECT_EQ(archived, 0);
    EXPECT_EQ(deleted, 1);
    actions[0]->trigger();
    EXPECT_EQ(archived, 1);
}

}  // namespace

TEST(RebuiltRegion, ANewContentReplacesTheOldWhichGoesOnceTheEventLoopRuns) {
    RebuiltRegion region(QMargins(4, 4, 4, 4));
    offered(&region, 300);
    auto* first = withKey(new QPushButton(u"أول"_s), u"region-first"_s);
    region.setContent(first);
    EXPECT_EQ(findByKey(&region, u"region-first"_s), first);
    // A QPointer turns null when its widget is destroyed, which tells being taken out of the
    // region from being deleted.
    QPointer<QWidget> old(first);
    // The old content's own press may be what asks for the new one.
    QObject::connect(first, &QPushButton::clicked, &region,
                     [&region] { region.setContent(withKey(new QPushButton(u"تاني"_s), u"region-second"_s)); });
    // click() emits at once, so setContent() runs inside the old button's own signal. Deleting the
    // button there would destroy it while it is still emitting, so it has to live until the event
    // loop runs.
    first->click();
    EXPECT_EQ(region.findChild<QWidget*>(u"region-first"_s), nullptr);  // gone from the region at once
    EXPECT_TRUE(old);
    EXPECT_EQ(region.content()->objectName(), u"region-second"_s);
    ASSERT_TRUE(waitUntil([&] { return old.isNull(); }));
    EXPECT_EQ(region.content()->geometry().left(), 4);  // within its padding

    region.clear();
    EXPECT_EQ(region.content(), nullptr);
    // With no content only the margins remain: 4 + 4 = 8 each way.
    EXPECT_EQ(region.sizeHint(), QSize(8, 8));  // only its padding
}

TEST(RebuiltRegion, ADrawnContentIsDrawnAgainInTheNewLanguageAndShownAtOnceUntilContentIsSet) {
    // Pins the starting language, so the first draw is in Arabic and the switch to English below
    // is a real change.
    ScopedLanguage arabic(u"ar"_s);
    RebuiltRegion region;
    offered(&region, 300);
    int draws = 0;
    region.setDrawn([&draws] {
        ++draws;
        // trText() picks the language when it is called, so the button's text changes only if the
        // function runs again.
        return withKey(new QPushButton(trText(u"حفظ"_s, u"Save"_s)), u"region-drawn"_s);
    });
    EXPECT_EQ(draws, 1);
    {
        ScopedLanguage english(u"en"_s);
        EXPECT_EQ(findByKey<QPushButton>(&region, u"region-drawn"_s)->text(), u"Save"_s);
    }
    EXPECT_EQ(findByKey<QPushButton>(&region, u"region-drawn"_s)->text(), u"حفظ"_s);
    // One draw from setDrawn(), one on the switch to English and one on the return to Arabic when
    // that scope ends.
    EXPECT_EQ(draws, 3);

    // Setting a content drops the draw function too. Were it kept, the next change of language
    // would replace this button with a drawn one.
    region.setContent(withKey(new QPushButton(u"ثابت"_s), u"region-set"_s));
    ScopedLanguage english(u"en"_s);
    EXPECT_EQ(draws, 3);  // a content set in place of the draw function is not drawn again
    EXPECT_EQ(region.content()->objectName(), u"region-set"_s);
}
