/*
 * Drives the command palette as a user would, by typing, clicking and pressing Return, and reads
 * back the rows it shows. The expected rows come from the same destination functions that other
 * tests check, so what is tested here is the wiring: query to list, row to callback, and language
 * to texts. Child widgets are found by key, and a result's key ends in its route.
 */
#include "shell/frame/command_palette.h"
#include "support/gallery.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace tarvo;

namespace {

QStringList paletteRoutesOf(const QList<AppDestination>& destinations) {
    QStringList routes;
    for (const AppDestination& d : destinations) routes << d.route;
    return routes;
}

TEST(CommandPalette, TheListFollowsEveryChangeOfTheQueryWithTheLookUpsFirst) {
    // The last argument is the starting query; empty, it leaves the role's full list on show.
    CommandPaletteView palette(UserRole::admin, true, QString());
    palette.resize(700, 600);
    palette.show();
    EXPECT_EQ(palette.shownRoutes(), paletteRoutesOf(destinationsForRole(UserRole::admin)));
    EXPECT_FALSE(findByKey<QToolButton>(&palette, u"command-palette-clear"_s)->isVisibleTo(&palette));

    typeText(palette.searchField(), u"awb"_s);
    const QStringList shown = palette.shownRoutes();
    // Two look-ups come first, so a third row means the search itself found something and the
    // comparison of the remainder is not between empty lists.
    ASSERT_GE(shown.size(), 3);
    EXPECT_EQ(shown[0], u"/shipments?q=awb"_s);
    EXPECT_EQ(shown[1], u"/admin/inquiry"_s);
    EXPECT_EQ(shown.mid(2), paletteRoutesOf(searchAppDestinations(UserRole::admin, u"awb"_s)));
    EXPECT_EQ(findByKey<QWidget>(&palette, u"command-palette-result-/shipments?q=awb"_s)->accessibleName(),
              u"Quick shipment search: awb"_s);

    auto* clear = findByKey<QToolButton>(&palette, u"command-palette-clear"_s);
    ASSERT_TRUE(clear->isVisibleTo(&palette));
    click(clear);
    EXPECT_TRUE(palette.searchField()->text().isEmpty());
    // Clearing must refresh the list as typing does, not just empty the field.
    EXPECT_EQ(palette.shownRoutes(), paletteRoutesOf(destinationsForRole(UserRole::admin)));
}

// A result's second line (section and description) has room below its name.
TEST(CommandPalette, EveryResultShowsBothItsLines) {
    // Both languages are laid out because their texts differ in length and direction, and a row
    // may be cut in one alone.
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "en" : "ar");
        CommandPaletteView palette(UserRole::admin, english, QString());
        palette.resize(520, 900);
        ASSERT_TRUE(grabToPng(&palette, galleryImagePath(english ? u"command_palette_en"_s : u"command_palette_ar"_s)));
        // The cut texts are printed on failure, which names the rows at fault.
        EXPECT_TRUE(cutTexts(&palette).isEmpty()) << cutTexts(&palette).join(u"; "_s).toStdString();
    }
}

TEST(CommandPalette, AResultOpensOnAClickOrOnReturnWhenFocused) {
    CommandPaletteView palette(UserRole::admin, true, QString());
    palette.resize(700, 600);
    palette.show();
    std::optional<AppDestination> chosen;
    // The callback receives an optional, so the test can tell a chosen row from no choice.
    palette.setOnFinished([&chosen](std::optional<AppDestination> d) { chosen = std::move(d); });
    const QStringList routes = palette.shownRoutes();
    ASSERT_GE(routes.size(), 2);

    click(findByKey<QWidget>(&palette, u"command-palette-result-"_s + routes[0]));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->route, routes[0]);

    // Forgets the clicked row, so the check after Return cannot pass on the old value.
    chosen.reset();
    QWidget* second = findByKey<QWidget>(&palette, u"command-palette-result-"_s + routes[1]);
    // The second row takes the focus because Return has to open the focused result and not simply
    // the first.
    second->setFocus();
    QTest::keyClick(second, Qt::Key_Return);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->route, routes[1]);
}

TEST(CommandPalette, NothingFoundShowsTheEmptyMessageInThePalettesLanguage) {
    const struct Case {
        bool english;
        QString message;
    } cases[] = {{true, u"No matching screen for your role"_s}, {false, u"لا توجد شاشة مطابقة لصلاحياتك"_s}};
    for (const Case& c : cases) {
        // The query is passed at construction, so the list must already be filtered without any
        // typing. Arabic letters offer no look-up, and no finance screen matches, which leaves the
        // list empty. The same Arabic word is used in both cases: the palette's language changes
        // the message and the placeholder, not the outcome of the search.
        CommandPaletteView palette(UserRole::finance, c.english, u"مخزن"_s);
        EXPECT_TRUE(palette.shownRoutes().isEmpty());
        EXPECT_EQ(findByKey<QLabel>(&palette, u"command-palette-empty"_s)->text(), c.message);
        EXPECT_EQ(palette.searchField()->placeholderText(),
                  c.english ? u"Search screens, workflows, or AWB..."_s : u"ابحث عن شاشة أو مهمة أو بوليصة..."_s);
    }
}

}  // namespace
