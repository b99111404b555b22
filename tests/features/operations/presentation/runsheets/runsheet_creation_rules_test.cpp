/*
 * Checks the rules behind creating a runsheet, without a screen: which branch is chosen for the
 * user, how scanned shipments and the ready list merge, what the search matches, and how
 * RunsheetPick keeps its order and total. RunsheetPick is the state these rules share: it holds
 * the picked shipments in the order they were added.
 */
#include "features/operations/presentation/runsheets/runsheet_creation_rules.h"
#include "features/operations/runsheet_screen_fixture.h"
#include "features/shipment/shipment_ids.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Lays the city over the fixture's standard row, so the other fields are the same for each
// shipment made here. The city is pasted into the JSON text as it is and must hold no quotes.
Shipment inCity(const QString& id, const char* city) {
    return Shipment::fromJson(shipmentRow(id, (R"({"city":")" + std::string(city) + R"("})").c_str()));
}

}  // namespace

TEST(RunsheetCreationRules, TheBranchIsChosenOnlyWhereThereIsOneToOffer) {
    const auto a = directoryEntry(4, u"A"_s);
    const auto b = directoryEntry(5, u"B"_s);
    const auto closed = directoryEntry(6, u"C"_s, false);
    // For a company-wide user only active branches count, so one active among inactive ones is
    // chosen. A branch user's own branch counts even when inactive, as 6 does here. With no branch
    // at all the branch user still gets the single-branch form, but nothing is chosen.
    const struct {
        const char* name;
        QList<BranchDirectoryEntry> directory;
        bool companyWide;
        bool single;
        std::optional<qint64> chosen;
    } cases[] = {
        {"company-wide, two active", {a, b}, true, false, std::nullopt},
        {"company-wide, one active among inactive", {closed, a}, true, true, 4},
        {"company-wide, none active", {closed}, true, false, std::nullopt},
        {"company-wide, empty", {}, true, false, std::nullopt},
        {"branch user, one branch", {a}, false, true, 4},
        {"branch user, one inactive branch", {closed}, false, true, 6},
        {"branch user, none", {}, false, true, std::nullopt},
        {"branch user, two", {a, b}, false, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isSingleBranchCreation(c.directory, c.companyWide), c.single);
        EXPECT_EQ(automaticCreationBranch(c.directory, c.companyWide), c.chosen);
    }
}

TEST(RunsheetCreationRules, ScannedShipmentsBeyondTheListComeFirstAndTheSearchLooksInEveryNamedField) {
    const QList<Shipment> ready{inCity(u"a"_s, "Giza"), inCity(u"b"_s, "Alexandria"), inCity(u"c"_s, "Cairo")};
    RunsheetPick pick;
    pick.add(ready[2]);
    pick.add(inCity(u"far"_s, "Giza"));
    pick.add(ready[2]);
    // Only "far" moves to the front, as it is picked but not in the ready list. "c" is picked too,
    // twice even, yet it keeps its place in the list and appears once.
    EXPECT_EQ(shipmentIds(runsheetPickList(pick, ready)), (QStringList{u"far"_s, u"a"_s, u"b"_s, u"c"_s}));

    // Each field set below has a text of its own, so a hit shows that this field is searched.
    // "mona" and "12 nile st" come from the standard row and find both shipments. Case is ignored,
    // and a blank search keeps them all.
    Shipment other = inCity(u"x"_s, "Tanta");
    other.customerArea = u"El Bahr"_s;
    other.externalReference = u"ORD-77"_s;
    other.merchantStoreName = u"Nile Store"_s;
    other.customerPhone = u"0100555"_s;
    const struct {
        const char* search;
        QStringList ids;
    } cases[] = {
        {"", {u"a"_s, u"x"_s}},         {"  ", {u"a"_s, u"x"_s}},     {"GIZA", {u"a"_s}},
        {"bahr", {u"x"_s}},             {"ord-77", {u"x"_s}},         {"nile store", {u"x"_s}},
        {"0100555", {u"x"_s}},          {"awb-x", {u"x"_s}},          {"mona", {u"a"_s, u"x"_s}},
        {"12 nile st", {u"a"_s, u"x"_s}}, {"nowhere", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.search);
        EXPECT_EQ(shipmentIds(runsheetPickSearch({inCity(u"a"_s, "Giza"), other}, QString::fromUtf8(c.search))), c.ids);
    }
}

TEST(RunsheetCreationRules, SelectAllTakesTheShownInTheirOrderAndClearingLeavesTheHiddenPicked) {
    const QList<Shipment> shown{inCity(u"c"_s, "Giza"), inCity(u"a"_s, "Giza")};
    RunsheetPick pick;
    pick.add(inCity(u"hidden"_s, "Alex"));
    pick.add(shown[1]);
    EXPECT_FALSE(pick.allPicked(shown));
    // "a" is already picked and keeps its place; only "c" is added behind it, although "c" comes
    // first in the shown list.
    pick.setAllShown(shown, true);
    EXPECT_EQ(pick.ids(), (QStringList{u"hidden"_s, u"a"_s, u"c"_s}));
    EXPECT_TRUE(pick.allPicked(shown));
    pick.setAllShown(shown, false);
    EXPECT_EQ(pick.ids(), QStringList{u"hidden"_s});
    // With nothing shown the answer is false, not the true that a plain check over an empty list
    // would give.
    EXPECT_FALSE(pick.allPicked({}));
}

TEST(RunsheetCreationRules, TheTotalToCollectSumsThePickFromZero) {
    RunsheetPick pick;
    EXPECT_EQ(pick.totalToCollect(), 0.0);
    // This shipment has no amount set and must count as 0, so the total is the 120.25 of the other
    // one.
    Shipment free = inCity(u"a"_s, "Giza");
    Shipment paid = inCity(u"b"_s, "Giza");
    paid.amountToCollect = 120.25;
    pick.add(free);
    pick.add(paid);
    EXPECT_DOUBLE_EQ(pick.totalToCollect(), 120.25);
    pick.remove(u"b"_s);
    EXPECT_EQ(pick.totalToCollect(), 0.0);
}
