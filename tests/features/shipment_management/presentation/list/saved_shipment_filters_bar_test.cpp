/*
 * Exercises the bar of saved shipment filters together with its save dialog and a real preference
 * file in a temporary directory. A test writes filters with stored(), opens the bar for the same
 * user, then saves, removes, undoes or applies one. The names held by the bar and those read back
 * from the store are compared, since a change must reach both or neither. Saving goes through a
 * dialog, so its result is waited for.
 */
#include "core/localization/app_locale_registry.h"
#include "core/services/preference_store.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/dialogs/app_feedback_kind.h"
#include "core/widgets/dialogs/snackbar_toast.h"
#include "features/shipment/data/stores/saved_shipment_filters_store.h"
#include "features/shipment_management/presentation/list/save_shipment_filter_dialog.h"
#include "features/shipment_management/presentation/list/saved_shipment_filters_bar.h"
#include "support/dialog_helpers.h"
#include "support/preference_write_lock.h"
#include "support/qt_printers.h"
#include "support/view_helpers.h"
#include "support/wait_until.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLineEdit>

using namespace tarvo;
using namespace std::chrono_literals;

namespace {

class SavedShipmentFiltersBarTest : public ::testing::Test {
protected:
    // Declared before the preference store, so the directory is removed only after the store that
    // keeps its file there has been destroyed.
    QTemporaryDir dir;
    PreferenceStore prefs{dir.filePath(u"prefs.sqlite"_s), 0ms};
    QList<ShipmentQuery> applied;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    SavedShipmentFiltersBar* bar = nullptr;

    void SetUp() override { AppLocaleRegistry::update(u"en"_s); }
    void TearDown() override {
        // The bar uses the preferences and a callback into this fixture, so its window ends while
        // both still exist.
        window.reset();
        AppLocaleRegistry::update(u"ar"_s);
    }

    static ShipmentQuery cityQuery(const QString& city) {
        ShipmentQuery query;
        query.city = city;
        return query;
    }
    // Call it before openBar(), so the bar finds the filters in place. Each filter's city equals
    // its name, which lets a test recognise the query by the name.
    void stored(const QStringList& names) {
        QList<SavedShipmentFilter> filters;
        for (const QString& name : names) filters << SavedShipmentFilter{name, cityQuery(name)};
        ASSERT_TRUE(SavedShipmentFiltersStore(prefs).persist(u"u1"_s, filters));
    }
    void openBar(const ShipmentQuery& query) {
        bar = new SavedShipmentFiltersBar(
            prefs, u"u1"_s, query, [this](const ShipmentQuery& q) { applied << q; }, window.get());
        window->resize(900, 600);
        bar->resize(900, 80);
        window->show();
    }
    QStringList shownNames() const {
        QStringList names;
        for (const SavedShipmentFilter& filter : bar->filters()) names << filter.name;
        return names;
    }
    // Reads through a new store object, so it reports what was written and not what the bar holds
    // in memory.
    QStringList storedNames() {
        QStringList names;
        for (const SavedShipmentFilter& filter : SavedShipmentFiltersStore(prefs).load(u"u1"_s)) names << filter.name;
        return names;
    }
    // Opens the save dialog, types the name and presses Save.
    AppDialog* saveAs(const QString& name, bool press = true) {
        // Gives null when no dialog opens. With press false the dialog is left open with the name
        // typed, for tests that look at its note or button first.
        bar->saveCurrent();
        AppDialog* dialog = waitForOpenDialog(*window);
        if (!dialog) return nullptr;
        typeText(findByKey<QLineEdit>(dialog, u"saved-filter-name-field"_s), name, Typing::replace);
        if (press) click(dialog, u"saved-filter-save"_s);
        return dialog;
    }
};

}  // namespace

TEST_F(SavedShipmentFiltersBarTest, ASavedNameInAnyCaseReplacesItsFilterInPlace) {
    stored({u"Giza"_s, u"Cairo returns"_s, u"Alex"_s});
    openBar(cityQuery(u"Aswan"_s));
    // The name is trimmed and matched without regard to case, so it hits "Cairo returns". The
    // filter keeps its place at index 1 but takes the new spelling and the bar's current query,
    // Aswan.
    saveAs(u"  cairo RETURNS "_s);
    ASSERT_TRUE(waitUntil([&] { return shownNames().contains(u"cairo RETURNS"_s); }));
    EXPECT_EQ(shownNames(), (QStringList{u"Giza"_s, u"cairo RETURNS"_s, u"Alex"_s}));
    EXPECT_EQ(storedNames(), shownNames());
    EXPECT_EQ(bar->filters()[1].query.city, u"Aswan"_s);

    // A name that matches nothing adds a filter at the end, bringing the three to four.
    saveAs(u"Aswan only"_s);
    ASSERT_TRUE(waitUntil([&] { return bar->filters().size() == 4; }));
    EXPECT_EQ(shownNames().last(), u"Aswan only"_s);
}

TEST_F(SavedShipmentFiltersBarTest, AtEightFiltersOnlyAReplacingNameCanBeSaved) {
    stored({u"f1"_s, u"f2"_s, u"f3"_s, u"f4"_s, u"f5"_s, u"f6"_s, u"f7"_s, u"f8"_s});
    openBar(cityQuery(u"Aswan"_s));
    // The name is typed without pressing Save, because a ninth filter leaves the button disabled.
    AppDialog* dialog = saveAs(u"ninth"_s, false);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(findByKey(dialog, u"saved-filter-save"_s)->isEnabled());
    EXPECT_TRUE(findByKey<QLabel>(dialog, u"saved-filter-name-note"_s)->text().startsWith(u"You reached the limit"_s));
    // "F3" matches "f3", so saving replaces a filter and the count stays at eight; the button and
    // the note follow the text as it changes.
    typeText(findByKey<QLineEdit>(dialog, u"saved-filter-name-field"_s), u"F3"_s, Typing::replace);
    EXPECT_TRUE(findByKey(dialog, u"saved-filter-save"_s)->isEnabled());
    EXPECT_TRUE(findByKey<QLabel>(dialog, u"saved-filter-name-note"_s)->text().startsWith(u"A saved filter"_s));
    click(dialog, u"saved-filter-save"_s);
    ASSERT_TRUE(waitUntil([&] { return shownNames().contains(u"F3"_s); }));
    EXPECT_EQ(bar->filters().size(), 8);
}

TEST_F(SavedShipmentFiltersBarTest, AnEmptyNameIsRefusedWhileTheDialogStays) {
    openBar(cityQuery(u"Aswan"_s));
    // Here Save is pressed on a name of blanks: the button works, and the refusal appears as an
    // error inside the open dialog.
    AppDialog* dialog = saveAs(u"   "_s);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(findByKey<QLabel>(dialog, u"saved-filter-name-error"_s)->text(), u"Enter a name for the filter"_s);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(bar->filters().isEmpty());
}

TEST_F(SavedShipmentFiltersBarTest, NothingFiltersNothingToSave) {
    openBar(ShipmentQuery{});
    EXPECT_FALSE(findByKey(bar, u"save-current-shipment-filter"_s)->isEnabled());
    ShipmentQuery sorted;
    sorted.sortDirection = SortDirection::asc;  // a sort alone can be saved
    bar->setQuery(sorted);
    EXPECT_TRUE(findByKey(bar, u"save-current-shipment-filter"_s)->isEnabled());
}

TEST_F(SavedShipmentFiltersBarTest, UndoPutsADeletedFilterBackUnlessItsNameWasTaken) {
    stored({u"a"_s, u"b"_s, u"c"_s});
    openBar(cityQuery(u"b"_s));
    // Removal is stored at once, without waiting for the chance to undo to pass. Undoing puts the
    // filter back between its old neighbours, not at the end.
    bar->remove(u"b"_s);
    EXPECT_EQ(storedNames(), (QStringList{u"a"_s, u"c"_s}));
    bar->undoRemove();
    EXPECT_EQ(shownNames(), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    EXPECT_EQ(storedNames(), shownNames());

    bar->remove(u"b"_s);
    saveAs(u"B"_s);  // the query of "b" again, under the same name
    ASSERT_TRUE(waitUntil([&] { return shownNames().contains(u"B"_s); }));
    // "B" now occupies the name in another case, so the undo adds nothing and the new filter stays
    // last.
    bar->undoRemove();
    EXPECT_EQ(shownNames(), (QStringList{u"a"_s, u"c"_s, u"B"_s}));
}

TEST_F(SavedShipmentFiltersBarTest, AWriteThatFailsIsReportedAndChangesNothing) {
    stored({u"kept"_s});
    openBar(cityQuery(u"Aswan"_s));
    // Holds the preference file against writes for the rest of the test. Reading still works,
    // which the last check needs.
    PreferenceWriteLock otherInstanceWriting(prefs.filePath());
    ASSERT_TRUE(otherInstanceWriting.isHeld());
    saveAs(u"Aswan"_s);
    SnackbarToast* toast = nullptr;
    // The toast appears some time after Save is pressed, so the wait both looks for it and keeps
    // the pointer.
    ASSERT_TRUE(waitUntil([&] { return (toast = window->findChild<SnackbarToast*>()) != nullptr; }));
    EXPECT_EQ(toast->kind(), AppFeedbackKind::error);
    EXPECT_EQ(shownNames(), QStringList{u"kept"_s});
    // Removal has to be written as well, so it fails the same way and the filter stays in the bar
    // and in the store.
    bar->remove(u"kept"_s);
    EXPECT_EQ(shownNames(), QStringList{u"kept"_s});
    EXPECT_EQ(storedNames(), QStringList{u"kept"_s});
}

TEST_F(SavedShipmentFiltersBarTest, AChipAppliesItsQuery) {
    stored({u"Giza"_s});
    openBar(ShipmentQuery{});
    // The chip's key contains the filter's name. The bar starts with an empty query, so the city
    // received by the callback must come from the stored filter.
    click(bar, u"saved-filter-Giza"_s);
    ASSERT_EQ(applied.size(), 1);
    EXPECT_EQ(applied.first().city, u"Giza"_s);
}
