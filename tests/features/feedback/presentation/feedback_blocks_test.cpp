/*
 * Checks the smaller building blocks of the feedback pages without a whole screen around them: the
 * navigation bar per role, counted texts in English and Arabic, the choices the empty view makes,
 * and layouts at wide and narrow widths. The language is shared state in AppLocaleRegistry, so the
 * tests that compare both languages switch it just before asking for a text. Widget sizes are read
 * only after the layouts have settled.
 */
#include "features/feedback/presentation/widgets/feedback_badges.h"
#include "features/feedback/presentation/widgets/feedback_blocks.h"
#include "features/feedback/presentation/widgets/feedback_chip.h"
#include "features/feedback/presentation/widgets/feedback_nav_bar.h"
#include "features/feedback/presentation/widgets/feedback_pill.h"
#include "features/feedback/presentation/widgets/feedback_states.h"
#include "features/feedback/presentation/widgets/feedback_texts.h"

#include "core/widgets/text/clamped_text.h"
#include "feedback_screen_fixture.h"

#include <QtWidgets/QLineEdit>

using namespace tarvo;

namespace {

class FeedbackBlocksTest : public FeedbackScreenTest {
protected:
    // Keeps the order of the bar, so comparing with an expected list checks the sequence of the
    // chips as well as their presence.
    QStringList chipLabels(FeedbackNavBar& bar) {
        QStringList labels;
        for (FeedbackChip* chip : bar.chips()) labels << chip->text();
        return labels;
    }
};

}  // namespace

TEST_F(FeedbackBlocksTest, TheBarOffersEachRoleItsDestinations) {
    // Shared by the merchant, admin, courier and signed-out cases; only the platform owner gets a
    // different list.
    const QStringList others{u"Suggestions & Voting"_s, u"New Suggestion"_s, u"Report an Issue"_s, u"Product Roadmap"_s,
                             u"Changelog"_s};
    const struct {
        std::optional<UserRole> role;
        QStringList labels;
    } cases[] = {
        {UserRole::platformOwner,
         {u"Feedback & Bug Administration"_s, u"Suggestions & Voting"_s, u"Product Roadmap"_s, u"Changelog"_s}},
        {UserRole::merchant, others},
        {UserRole::admin, others},
        {UserRole::courier, others},
        {std::nullopt, others},
    };
    for (const auto& c : cases) {
        // The trace shows -1 for the signed-out case, which has no role to print.
        SCOPED_TRACE(c.role ? int(*c.role) : -1);
        // The explicit std::optional gives the conditional a common type, as nullopt converts to
        // an optional but not to a plain user.
        signInAs(c.role ? std::optional(branchUser(*c.role)) : std::nullopt);
        auto& bar = show(new FeedbackNavBar(u"/feedback"_s), {1200, 80});
        // Polls until the chips match the session. On a timeout the labels actually found are
        // printed.
        ASSERT_TRUE(waitUntil([&] { return chipLabels(bar) == c.labels; })) << chipLabels(bar).join(u", "_s).toStdString();
    }
}

TEST_F(FeedbackBlocksTest, OnlyTheChipOfTheCurrentRouteIsSelectedAndStaysPut) {
    signInAs(branchUser(UserRole::merchant));
    // The router has to start on the same route as the bar, so that a click on the selected chip
    // can be seen to leave the location alone.
    openRouterAt(u"/feedback/roadmap"_s);
    auto& bar = show(new FeedbackNavBar(u"/feedback/roadmap"_s), {1200, 80});
    ASSERT_TRUE(waitUntil([&] { return bar.chips().size() == 5; }));
    QStringList selected;
    for (FeedbackChip* chip : bar.chips())
        if (chip->isSelected()) selected << chip->text();
    EXPECT_EQ(selected, QStringList{u"Product Roadmap"_s});
    click(findByKey<FeedbackChip>(&bar, u"feedback_nav_/feedback/roadmap"_s));
    // There is no event to wait for when nothing should happen, so this gives a wrong navigation
    // time to take place.
    QTest::qWait(50);
    EXPECT_EQ(location(), u"/feedback/roadmap"_s) << "the selected chip does nothing";
    click(findByKey<FeedbackChip>(&bar, u"feedback_nav_/feedback/changelog"_s));
    EXPECT_TRUE(waitUntil([&] { return location() == u"/feedback/changelog"_s; }));
    EXPECT_EQ(router->pages().size(), 1) << "the location is replaced";

    // None of the merchant's chips leads to this route. The router is still at the changelog, yet
    // the Changelog chip stays unselected too: selection follows the path given to the bar and not
    // the router's location.
    auto& other = show(new FeedbackNavBar(u"/admin/feedback"_s), {1200, 80});
    ASSERT_TRUE(waitUntil([&] { return other.chips().size() == 5; }));
    for (FeedbackChip* chip : other.chips()) EXPECT_FALSE(chip->isSelected()) << chip->text().toStdString();
}

TEST_F(FeedbackBlocksTest, BadgesSayTheirCountsInEachLanguage) {
    // Arabic needs four forms: one company without a number, two as a dual without a number, 3 to
    // 10 with a plural noun, and 11 with a singular noun after the number. A count of 0 reads the
    // same as 1 in both languages.
    const struct {
        int count;
        const char* en;
        const char* ar;
    } cases[] = {
        {0, "1 supporting company", "شركة مؤيدة واحدة"},
        {1, "1 supporting company", "شركة مؤيدة واحدة"},
        {2, "2 supporting companies", "شركتان مؤيدتان"},
        {3, "3 supporting companies", "3 شركات مؤيدة"},
        {10, "10 supporting companies", "10 شركات مؤيدة"},
        {11, "11 supporting companies", "11 شركة مؤيدة"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        AppLocaleRegistry::update(u"en"_s);
        EXPECT_EQ(supportingCompaniesText(c.count), QString::fromUtf8(c.en));
        AppLocaleRegistry::update(u"ar"_s);
        EXPECT_EQ(supportingCompaniesText(c.count), QString::fromUtf8(c.ar));
    }
    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(commentCountText(1), u"1 comment"_s);
    // Unlike the supporting companies, comments do show a zero, and in English it takes the
    // plural.
    EXPECT_EQ(commentCountText(0), u"0 comments"_s);
    EXPECT_EQ(commentCountText(2), u"2 comments"_s);
    // The pill has no parent widget to delete it, so the unique_ptr owns it.
    std::unique_ptr<FeedbackPill> badge(SupportingCompaniesBadge(2));
    EXPECT_FALSE(badge->toolTip().isEmpty());
    std::unique_ptr<FeedbackPill> status(SuggestionStatusBadge(SuggestionStatus::rejected));
    // The label is its own wording and not the name of the status: rejected is shown as
    // "Declined".
    EXPECT_EQ(status->label(), u"Declined"_s);
    EXPECT_EQ(status->colours().foreground, 0xFFDC2626u);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(commentCountText(1), u"1 تعليق"_s);
    // Built after the switch to Arabic, so that its label is made in that language.
    std::unique_ptr<FeedbackPill> bug(BugStatusBadge(BugReportStatus::investigating));
    EXPECT_EQ(bug->label(), u"بنفحصها"_s);
}

TEST_F(FeedbackBlocksTest, TheEmptyViewShowsTheTextAndActionItIsGiven) {
    // The text shown under the title, none when hidden.
    const auto text = [](AppEmptyState& state) -> std::optional<QString> {
        auto* message = findByKey<ClampedText>(&state, u"app_empty_message"_s);
        // These views are never put on screen, so isVisible() would be false for every child.
        // isHidden() tells whether the child itself was hidden, which is the question here and for
        // the button below.
        if (message->isHidden()) return std::nullopt;
        return message->text();
    };
    const auto button = [](AppEmptyState& state) { return !findByKey(&state, u"app_empty_action"_s)->isHidden(); };
    AppEmptyState emptyMessage({.title = u"T"_s, .message = u""_s, .subtitle = u"Sub"_s});
    EXPECT_EQ(text(emptyMessage), std::nullopt) << "an empty message wins over the subtitle";
    AppEmptyState both({.title = u"T"_s, .message = u"M"_s, .subtitle = u"Sub"_s});
    EXPECT_EQ(text(both), u"M"_s);
    // With no message given at all, the subtitle takes its place.
    AppEmptyState subtitle({.title = u"T"_s, .subtitle = u"Sub"_s});
    EXPECT_EQ(text(subtitle), u"Sub"_s);
    EXPECT_EQ(findByKey<ClampedText>(&subtitle, u"app_empty_title"_s)->text(), u"T"_s);

    // A label without a callback gives no button, as there would be nothing to run.
    AppEmptyState labelOnly({.title = u"T"_s, .actionLabel = u"Go"_s});
    EXPECT_FALSE(button(labelOnly));
    // The view takes this widget in as a descendant, so it is deleted with the view and not here.
    // It also wins over the label and callback passed along with it, which then produce no button.
    auto* ready = new QWidget;
    ready->setObjectName(u"ready"_s);
    AppEmptyState readyMade({.title = u"T"_s, .action = ready, .actionLabel = u"Go"_s, .onAction = [] {}});
    EXPECT_NE(readyMade.findChild<QWidget*>(u"ready"_s), nullptr);
    EXPECT_FALSE(button(readyMade));
    // Declared before the view because the callback holds a reference to it and must not outlive
    // it.
    int pressed = 0;
    AppEmptyState withButton({.title = u"T"_s, .actionLabel = u"Go"_s, .onAction = [&] { ++pressed; }});
    withButton.resize(400, 400);
    // Shown, unlike the views above, because this one has to receive a real click.
    withButton.show();
    click(findByKey(&withButton, u"app_empty_action"_s));
    EXPECT_EQ(pressed, 1);
}

TEST_F(FeedbackBlocksTest, TheStripAndTheBarFollowACompactWindow) {
    const QList<AppKpiCardData> cards{{u"Open"_s, u"12"_s, u"now"_s, {}, 0xFF2563EB},
                                      {u"Done"_s, u"3"_s, u"this month"_s, {}, 0xFF16A34A},
                                      {u"Bugs"_s, u"1"_s, u"unhandled"_s, {}, 0xFFEF4444}};
    auto& wide = show(new FeedbackKpiStrip(cards), {1200, 300});
    // Qt lays out children when it handles posted events, so positions and widths read before this
    // would be stale.
    ASSERT_TRUE(settleLayouts());
    const QList<QWidget*> wideCards = wide.findChildren<QWidget*>(u"feedback_kpi_card"_s);
    ASSERT_EQ(wideCards.size(), 3);
    // In the wide window each card keeps its fixed width, and the equal y of the first and the
    // last card means one row.
    EXPECT_EQ(wideCards[0]->width(), FeedbackKpiStrip::cardWidth);
    EXPECT_EQ(wideCards[0]->y(), wideCards[2]->y());

    auto& narrow = show(new FeedbackKpiStrip(cards), {600, 600});
    ASSERT_TRUE(settleLayouts());
    const QList<QWidget*> rows = narrow.findChildren<QWidget*>(u"feedback_kpi_card"_s);
    // At 600 pixels a card fills the whole width and the next one moves below it.
    EXPECT_EQ(rows[0]->width(), 600);
    EXPECT_LT(rows[0]->y(), rows[1]->y());

    auto& bar = show(new FeedbackFilterBar(new QLineEdit, {}), {1200, 100});
    ASSERT_TRUE(settleLayouts());
    EXPECT_FALSE(bar.isStacked());
    // The same kind of bar in half the width, now with one filter beside the search field, has to
    // stack.
    auto& compact = show(new FeedbackFilterBar(new QLineEdit, {new QWidget}), {600, 200});
    ASSERT_TRUE(settleLayouts());
    EXPECT_TRUE(compact.isStacked());
}

TEST(FeedbackFormTexts, SizesRoundToWholeKilobytesAndLinesFollowTheLanguage) {
    // Halves round up: 512 bytes are 0.5 KB and show 1, 2560 are 2.5 KB and show 3, where rounding
    // to even would give 2. Large files stay in kilobytes, so 5 MB reads as 5120 KB.
    const struct {
        qint64 bytes;
        const char* shown;
    } sizes[] = {{500, "a.png (0 KB)"}, {512, "a.png (1 KB)"}, {1536, "a.png (2 KB)"}, {2560, "a.png (3 KB)"},
                 {5 * 1024 * 1024, "a.png (5120 KB)"}};
    for (const auto& c : sizes) EXPECT_EQ(attachmentSizeText(u"a.png"_s, c.bytes), QString::fromUtf8(c.shown)) << c.bytes;

    AppLocaleRegistry::update(u"en"_s);
    EXPECT_EQ(similarVotesText(1, u"Planned"_s), u"1 vote • Planned"_s);
    // Zero votes are written out with the plural, just like zero comments.
    EXPECT_EQ(similarVotesText(0, u"Planned"_s), u"0 votes • Planned"_s);
    EXPECT_EQ(reportedLine(u"Shipments"_s, u"2026/12/01"_s), u"Module: Shipments • Reported: 2026/12/01"_s);
    EXPECT_EQ(submitterLine(u"Nour"_s, u"Acme"_s, u"2026/12/01 - 10:00 AM"_s),
              u"Submitted by: Nour (Acme) • Created: 2026/12/01 - 10:00 AM"_s);
    AppLocaleRegistry::update(u"ar"_s);
    EXPECT_EQ(similarVotesText(1, u"في الخطة"_s), u"1 صوت • في الخطة"_s);
    EXPECT_EQ(reportedLine(u"الشحنات"_s, u"2026/12/01"_s), u"القسم: الشحنات • تاريخ البلاغ: 2026/12/01"_s);
    EXPECT_EQ(submitterLine(u"نور"_s, u"شركتك"_s, u"x"_s), u"مقدم الاقتراح: نور (شركتك) • تاريخ الإنشاء: x"_s);
    // The language outlives the test, so it is put back to English for whatever runs next.
    AppLocaleRegistry::update(u"en"_s);
}
