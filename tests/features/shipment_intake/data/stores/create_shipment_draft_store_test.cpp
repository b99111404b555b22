/*
 * Covers keeping an unfinished shipment form per user in a PreferenceStore backed by a temporary
 * folder, and reading the stored JSON text back into a draft.
 */
#include "core/services/preference_store.h"
#include "features/shipment_intake/data/stores/create_shipment_draft_store.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace tarvo;
using namespace std::chrono_literals;

TEST(CreateShipmentDraftStore, EachUserKeepsOneDraftWhileItNamesAConsignee) {
    QTemporaryDir dir;
    PreferenceStore prefs(dir.filePath(u"prefs.sqlite"_s), 0ms);
    CreateShipmentDraftStore store(prefs);
    // The blanks around the name must survive the round trip, as the whole draft is compared.
    const CreateShipmentDraft draft{u" Mona "_s, {}, {}, u"Giza"_s, u"250"_s, u"1.0"_s, {}};
    store.save(u"u1"_s, draft);
    // This user id begins with the other one and contains a dot, as the key prefix does, yet the
    // two drafts must stay apart.
    store.save(u"u1.x"_s, CreateShipmentDraft{{}, u"0100"_s});
    EXPECT_EQ(store.load(u"u1"_s), draft);
    EXPECT_EQ(store.load(u"u1.x"_s)->phone, u"0100"_s);
    EXPECT_EQ(prefs.keysWithPrefix(u"tarvo.create_shipment.draft."_s).size(), 2);

    // The first three fields hold only blanks, so this save removes the stored draft even though
    // the fourth has text.
    store.save(u"u1"_s, CreateShipmentDraft{u" "_s, u" "_s, u"\n"_s, u"Giza"_s});
    EXPECT_FALSE(store.load(u"u1"_s));
    store.clear(u"u1.x"_s);
    EXPECT_TRUE(prefs.keysWithPrefix(u"tarvo.create_shipment.draft."_s).isEmpty());
}

// A number becomes text, null counts as empty and an unknown key is skipped. An empty object is
// still a draft, while other JSON, broken JSON and empty text give none.
TEST(CreateShipmentDraftStore, AStoredTextIsReadTolerantly) {
    const struct {
        QString text;
        std::optional<CreateShipmentDraft> draft;
    } cases[] = {
        {u"{\"name\":\"Mona\",\"cod\":250,\"weight\":null,\"extra\":1}"_s,
         CreateShipmentDraft{u"Mona"_s, {}, {}, {}, u"250"_s, {}, {}}},
        {u"{}"_s, CreateShipmentDraft{}},
        {u"[\"Mona\"]"_s, std::nullopt},
        {u"\"Mona\""_s, std::nullopt},
        {u"{\"name\":"_s, std::nullopt},
        {u""_s, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(readCreateShipmentDraft(c.text), c.draft) << c.text.toStdString();
}
