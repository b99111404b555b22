/*
 * Tests the tile that offers a shipment for picking: its two text lines, built by free functions,
 * the amount, and the way it reports a press. The tile does not change its own selection; it
 * passes the wanted state to a callback and waits for its owner to act on it.
 */
#include "core/localization/app_locale_registry.h"
#include "features/operations/presentation/runsheets/runsheet_screen_texts.h"
#include "features/operations/presentation/warehouse/shipment_pick_tile.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>

using namespace tarvo;

namespace {

Shipment pickShipment(std::optional<QString> area, double amount = 250) {
    Shipment shipment;
    shipment.id = u"s1"_s;
    shipment.trackingNumber = u"TRV-000123"_s;
    shipment.customerName = u"Mona"_s;
    shipment.customerCity = u"Giza"_s;
    shipment.customerArea = std::move(area);
    shipment.merchantStoreName = u"Nile Store"_s;
    shipment.amountToCollect = amount;
    return shipment;
}

}  // namespace

TEST(ShipmentPickTile, TheFirstLineNamesTheAreaOnlyWhenItHasTextAndTheNoteFollowsTheMerchant) {
    // Blank areas count as absent and a real one is trimmed, so no title ends in a bare separator.
    const struct {
        const char* name;
        std::optional<QString> area;
        QString title;
    } cases[] = {
        {"no area", std::nullopt, u"Mona · Giza"_s},
        {"an empty area", u""_s, u"Mona · Giza"_s},
        {"a blank area", u"   "_s, u"Mona · Giza"_s},
        {"an area with blanks around it", u"  Dokki "_s, u"Mona · Giza · Dokki"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pickTileTitle(pickShipment(c.area)), c.title);
    }
    EXPECT_EQ(pickTileMerchantLine(pickShipment(std::nullopt), std::nullopt), u"Nile Store"_s);
    EXPECT_EQ(pickTileMerchantLine(pickShipment(std::nullopt), u"جديدة من غير فرع"_s), u"Nile Store · جديدة من غير فرع"_s);
}

TEST(ShipmentPickTile, AShipmentWithoutCashShowsZeroInTheCompanysCurrency) {
    // The language is fixed because the expected amount is the English text.
    ScopedLanguage language(u"en"_s);
    ShipmentPickTile tile(pickShipment(std::nullopt, 0), false, {});
    EXPECT_EQ(findByKey<QLabel>(&tile, u"pick-tile-amount"_s)->text(), u"0 EGP"_s);
}

TEST(ShipmentPickTile, ATickOrAPressReportsTheOppositeAndTheRowWaitsForItsOwner) {
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "ticked" : "not ticked");
        QList<bool> told;
        ShipmentPickTile tile(pickShipment(u"Dokki"_s), selected, [&](bool value) { told << value; });
        tile.resize(480, 64);
        tile.show();
        auto* tick = findByKey<QCheckBox>(&tile, u"pick-tile-tick"_s);
        click(tick);
        click(&tile);
        // Both presses report the same value: a tile given false tells true twice, not true and
        // then false, because it goes by the state its owner gave it. The tick has to fall back as
        // well, although Qt flips a checkbox on a click by itself.
        EXPECT_EQ(told, (QList<bool>{!selected, !selected}));
        EXPECT_EQ(tick->isChecked(), selected);
        EXPECT_EQ(tile.isSelected(), selected);
    }
}
