/*
 * Tests the empty, error and loading placeholders as real widgets. Most tests build a view, hand
 * it to a card of fixed size or to a scrolling list, which owns and shows it, then look up its
 * parts by key and read the artwork side, the margins, the texts or the button state. The sizes
 * depend on the room given, so they are read after the view has been placed. The error view's
 * translated texts are checked on a view that is never shown.
 */
#include "core/widgets/placeholders/app_empty_view.h"
#include "core/widgets/placeholders/app_error_view.h"
#include "core/widgets/icons/app_glyph.h"
#include "core/widgets/placeholders/app_loading_view.h"
#include "core/widgets/text/clamped_text.h"
#include "core/widgets/buttons/painted_button.h"
#include "core/widgets/placeholders/placeholder_artwork.h"
#include "core/widgets/placeholders/progress_spinner.h"

#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLayout>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <memory>

using namespace tarvo;

namespace {

const QString notFound = u"assets/illustrations/33_Page_Not_Found_404.webp"_s;

// A view shown inside a plain card of the given size, as screens place it.
template <typename V>
std::unique_ptr<QWidget> inCard(V* view, QSize size) {
    // The layout belongs to the card, so addWidget makes the card the view's parent and owner. A
    // test must keep the returned card for as long as it uses its raw view pointer.
    auto card = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(card.get());
    // Without margins the view gets exactly the card's size, which lets the tables state the
    // view's room as the card size.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    card->resize(size);
    card->show();
    return card;
}

// A view in a scrolling list: its height is unbounded.
template <typename V>
std::unique_ptr<QScrollArea> inScrollingList(V* view, int width) {
    auto area = std::make_unique<QScrollArea>();
    // The content follows the viewport's width but may grow taller than it, which is what leaves
    // the view without a height limit.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    area->setWidget(content);
    // 700 is the height of the visible window on the list, not a bound for the view inside it.
    area->resize(width, 700);
    area->show();
    return area;
}

// The view is returned without a parent; the card, list or row it is added to becomes its owner.
AppEmptyView* emptyWithIllustration(int size = AppEmptyView::defaultIllustrationSize) {
    auto* view = new AppEmptyView(u"لا توجد شحنات"_s, glyphIcon(AppGlyph::inbox));
    view->setIllustration(notFound, size);
    return view;
}

// The spacing chosen for the room is read back from the top margin of the view's own layout, so
// the view must have one.
int outerSpacing(QWidget* view) { return view->layout()->contentsMargins().top(); }

// The two 1000 x 800 rows differ in the requested size alone: there is room for both, so 176 and
// 220 come back uncut. At 380 x 800 the width is what limits the artwork to 120.
TEST(AppEmptyView, IllustrationAndSpacingFollowTheRoomItIsGiven) {
    const struct {
        QSize card;
        int size;
        int side;
        int spacing;
    } cases[] = {
        {{800, 250}, 176, 56, 8},
        {{800, 300}, 176, 96, 12},
        {{1000, 800}, 176, 176, 28},
        {{1000, 800}, 220, 220, 28},
        {{380, 800}, 176, 120, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.card.width() << "x" << c.card.height() << " size " << c.size);
        auto* view = emptyWithIllustration(c.size);
        // The card lives for one pass of the loop and deletes the view with it, so each row starts
        // with a fresh view.
        auto card = inCard(view, c.card);
        EXPECT_EQ(findByKey<PlaceholderArtwork>(view, u"app_empty_artwork"_s)->side(), c.side);
        EXPECT_EQ(outerSpacing(view), c.spacing);
    }
}

TEST(AppEmptyView, AnUnboundedListIsNeverShortOnlyNarrow) {
    auto* view = emptyWithIllustration();
    auto list = inScrollingList(view, 400);
    // The list may hand out sizes only once events run, so the checks wait for a width.
    ASSERT_TRUE(waitUntil([&] { return view->width() > 0; }));
    // 400 is under the width limit of 420, hence 120 and 20. A view that took itself for short
    // would answer 56 or 96 here.
    EXPECT_EQ(findByKey<PlaceholderArtwork>(view, u"app_empty_artwork"_s)->side(), 120);
    EXPECT_EQ(outerSpacing(view), 20);
}

TEST(AppEmptyView, AsksForNoNaturalSizeAndLaysOutOnceGivenBounds) {
    auto* view = emptyWithIllustration();
    view->setMessage(u"ستظهر الشحنات هنا بمجرد إضافتها"_s);
    QWidget row;
    auto* layout = new QHBoxLayout(&row);
    layout->addWidget(view);
    // An empty hint keeps the view from pushing its parent to a size: the artwork depends on the
    // room offered, so a hint taken from the artwork would feed back into that room.
    EXPECT_EQ(view->sizeHint(), QSize(0, 0));
    EXPECT_EQ(view->minimumSizeHint(), QSize(0, 0));
    EXPECT_FALSE(view->hasHeightForWidth());
    row.adjustSize();  // a parent that sizes itself by its children

    // Of the 900 the row's own margins take a little, so the view must still be wider than 800.
    // The title has to lie inside the view, although the view was first laid out with no natural
    // size.
    row.resize(900, 600);
    row.show();
    auto* title = findByKey<ClampedText>(view, u"app_empty_title"_s);
    EXPECT_GT(view->width(), 800);
    EXPECT_GT(title->width(), 0);
    EXPECT_TRUE(view->rect().contains(title->geometry()));
}

// With no call to setIllustration the artwork draws the icon given to the constructor. The card is
// 240 high, below the limit of 260, and the side is 56.
TEST(AppEmptyView, TileShowsTheIconWhenThereIsNoIllustration) {
    auto* view = new AppEmptyView(u"لا توجد بيانات"_s, glyphIcon(AppGlyph::inbox));
    auto card = inCard(view, {300, 240});
    auto* artwork = findByKey<PlaceholderArtwork>(view, u"app_empty_artwork"_s);
    EXPECT_FALSE(artwork->showsIllustration());
    EXPECT_EQ(artwork->side(), 56);
}

// The button exists in all four rows and is merely hidden when the label or the callback is
// missing, so it can be looked up before its visibility is checked.
TEST(AppEmptyView, ButtonShowsOnlyWithBothLabelAndCallback) {
    const struct {
        QString label;
        bool callback;
        bool shown;
    } cases[] = {
        {u"إضافة شحنة"_s, true, true},
        {u"إضافة شحنة"_s, false, false},
        {QString(), true, false},
        {QString(), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.toStdString() + (c.callback ? " with callback" : " without callback"));
        int pressed = 0;
        auto* view = emptyWithIllustration();
        // An empty std::function stands for no callback. Both branches name the type because a
        // lambda and an empty function have no common type of their own.
        view->setAction(c.label, c.callback ? std::function<void()>([&] { ++pressed; }) : std::function<void()>());
        auto card = inCard(view, {800, 600});
        auto* button = findByKey<PaintedButton>(view, u"app_empty_action"_s);
        EXPECT_EQ(button->isVisible(), c.shown);
        // A hidden button has no size or press worth checking.
        if (!c.shown) continue;
        EXPECT_EQ(button->accessibleName(), c.label);
        // The button keeps a smallest size of 64 x 44, however short its label is.
        EXPECT_GE(button->width(), 64);
        EXPECT_GE(button->height(), 44);
        EXPECT_TRUE(button->showsIcon());
        click(button);
        click(button);
        EXPECT_EQ(pressed, 2);
    }
}

TEST(AppEmptyView, LongTitleAndMessageAreCutAfterTheirLines) {
    auto* view = emptyWithIllustration();
    // Eighty repeats are far more than four lines can hold at a width of 200, so both texts must
    // be cut.
    const QString words = u"كلمة طويلة "_s.repeated(80);
    view->setTitle(words);
    view->setMessage(words);
    auto card = inCard(view, {320, 900});
    const auto title = findByKey<ClampedText>(view, u"app_empty_title"_s)->linesAt(200);
    const auto message = findByKey<ClampedText>(view, u"app_empty_message"_s)->linesAt(200);
    // The counts are asserted, not just expected, because last() on an empty list is undefined.
    // The title stops at 3 lines and the message at 4, each ending in the ellipsis U+2026.
    ASSERT_EQ(title.size(), 3);
    ASSERT_EQ(message.size(), 4);
    EXPECT_TRUE(title.last().endsWith(QChar(0x2026)));
    EXPECT_TRUE(message.last().endsWith(QChar(0x2026)));
}

// The cards are 300 wide throughout, narrow by the empty view's measure, yet from a height of 400
// the artwork has its full 176: the width plays no part.
TEST(AppErrorView, IllustrationShrinksWithTheHeightOffered) {
    const struct {
        int height;
        int side;
        int spacing;
    } cases[] = {{320, 76, 8}, {399, 96, 12}, {400, 176, 28}, {900, 176, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        auto* view = new AppErrorView(u"انقطع الاتصال"_s);
        auto card = inCard(view, {300, c.height});
        EXPECT_EQ(findByKey<PlaceholderArtwork>(view, u"app_error_artwork"_s)->side(), c.side);
        EXPECT_EQ(outerSpacing(view), c.spacing);
    }
    // No height limit counts as the tallest case, so the full size is expected again.
    auto* unbounded = new AppErrorView(u"انقطع الاتصال"_s);
    auto list = inScrollingList(unbounded, 300);
    ASSERT_TRUE(waitUntil([&] { return unbounded->width() > 0; }));
    EXPECT_EQ(findByKey<PlaceholderArtwork>(unbounded, u"app_error_artwork"_s)->side(), 176);
}

// QImage is null when the file is missing and also when no plugin can decode it, so this covers
// the image format support as well as the bundled files.
TEST(AppErrorView, IllustrationAssetShipsWithTheApplication) {
    EXPECT_FALSE(QImage(assetResourcePath(AppErrorView::illustrationPath())).isNull());
    EXPECT_FALSE(QImage(assetResourcePath(notFound)).isNull());
}

// At 900 high the illustration would be 176, but compact overrides the height with a tile of 48.
// Turning it off again must restore the illustration at once, with no resize in between.
TEST(AppErrorView, CompactShowsTheSmallTileAtEveryHeight) {
    auto* view = new AppErrorView(u"انقطع الاتصال"_s);
    view->setCompact(true);
    auto card = inCard(view, {300, 900});
    auto* artwork = findByKey<PlaceholderArtwork>(view, u"app_error_artwork"_s);
    EXPECT_FALSE(artwork->showsIllustration());
    EXPECT_EQ(artwork->side(), 48);
    view->setCompact(false);
    EXPECT_TRUE(artwork->showsIllustration());
    EXPECT_EQ(artwork->side(), 176);
}

// The default title is recognised by its text: setting it explicitly still gives the English
// wording, while a custom title stays as written in either language. The retry label follows the
// language in every row, and the message in none.
TEST(AppErrorView, OnlyTheDefaultTitleTurnsEnglish) {
    const QString customArabic = u"تعذر تحميل الشحنات"_s;
    const struct {
        QString language;
        std::optional<QString> title;
        QString shown;
        QString retry;
    } cases[] = {
        {u"ar"_s, std::nullopt, AppErrorView::defaultTitle(), u"إعادة المحاولة"_s},
        {u"en"_s, std::nullopt, u"Unable to load data"_s, u"Retry"_s},
        {u"en"_s, AppErrorView::defaultTitle(), u"Unable to load data"_s, u"Retry"_s},
        {u"en"_s, customArabic, customArabic, u"Retry"_s},
        {u"ar"_s, u"Sync failed"_s, u"Sync failed"_s, u"إعادة المحاولة"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language.toStdString() + " " + c.title.value_or(u"(default)"_s).toStdString());
        AppErrorView view(u"انقطع الاتصال"_s, [] {});
        if (c.title) view.setTitle(*c.title);
        // The language changes after the view is built and titled, so the view has to update texts
        // it already holds. It is never shown here, so the update cannot wait for a show.
        ScopedLanguage language(c.language);
        EXPECT_EQ(findByKey<ClampedText>(&view, u"app_error_title"_s)->text(), c.shown);
        EXPECT_EQ(findByKey<PaintedButton>(&view, u"app_error_retry"_s)->text(), c.retry);
        EXPECT_EQ(findByKey<PaintedButton>(&view, u"app_error_retry"_s)->accessibleName(), c.retry);
        EXPECT_EQ(findByKey<ClampedText>(&view, u"app_error_message"_s)->text(), u"انقطع الاتصال"_s);
    }
}

TEST(AppErrorView, RetryButtonOnlyWithACallbackAndOncePerPress) {
    // Without a callback the retry button is still created, but stays hidden.
    auto* without = new AppErrorView(u"خطأ"_s);
    auto first = inCard(without, {400, 500});
    EXPECT_FALSE(findByKey<PaintedButton>(without, u"app_error_retry"_s)->isVisible());

    int retries = 0;
    auto* with = new AppErrorView(u"خطأ"_s, [&] { ++retries; });
    auto second = inCard(with, {400, 500});
    auto* retry = findByKey<PaintedButton>(with, u"app_error_retry"_s);
    ASSERT_TRUE(retry->isVisible());
    // The count is checked after each press, so a press that ran the callback twice would show at
    // once.
    click(retry);
    EXPECT_EQ(retries, 1);
    click(retry);
    EXPECT_EQ(retries, 2);
}

// The spinner runs only while visible: the card shows it, and hiding the card must stop it
// although the spinner itself was never told to hide. An empty message hides the label but leaves
// it in place to be found.
TEST(AppLoadingView, FixedBlueSpinnerAndAnOptionalMessage) {
    for (const QString& message : {QString(), u"جارٍ التحميل…"_s}) {
        SCOPED_TRACE(message.toStdString());
        auto* view = new AppLoadingView(message);
        auto card = inCard(view, {300, 200});
        auto* spinner = findByKey<ProgressSpinner>(view, u"app_loading_spinner"_s);
        EXPECT_EQ(spinner->size(), QSize(32, 32));
        EXPECT_EQ(spinner->strokeWidth(), 3);
        EXPECT_EQ(spinner->color(), 0xFF2563EBu);
        EXPECT_TRUE(spinner->isSpinning());
        EXPECT_EQ(findByKey<ClampedText>(view, u"app_loading_message"_s)->isVisible(), !message.isEmpty());
        card->hide();
        EXPECT_FALSE(spinner->isSpinning());  // no repaints while nobody sees it
    }
}

}  // namespace
