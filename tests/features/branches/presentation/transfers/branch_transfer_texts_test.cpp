/*
 * Checks the wording, tones and submission rules behind the branch transfer screens without
 * building a widget or calling a backend. The first group feeds plain values and a manifest filled
 * in step by step to the text functions, and compares the exact Arabic strings and palette tones.
 * The second group passes a fixed list of items and a draft of outcomes and reasons to
 * reconciliationSubmission, which either names the item that blocks the submission or yields one
 * outcome and note per item. Expected strings are exact, so a change of wording must be made here
 * too.
 */
#include "core/theme/app_palette.h"
#include "features/branches/presentation/providers/branch_operations_providers.h"
#include "features/branches/presentation/transfers/branch_transfer_texts.h"
#include "features/branches/presentation/transfers/manifest_reconciliation_draft.h"

#include <gtest/gtest.h>

using namespace tarvo;

namespace {

// Builds an item with just the two fields that naming and reconciliation are tested on; the rest
// keep their defaults. The text goes through fromLatin1, so pass plain ASCII.
BranchTransferItem item(const char* shipmentId, const char* tracking) {
    BranchTransferItem made;
    made.shipmentId = QString::fromLatin1(shipmentId);
    made.trackingNumber = QString::fromLatin1(tracking);
    return made;
}

}  // namespace

TEST(BranchTransferTexts, NamesAndIdsAreShortenedOnlyWhereTheyMustBe) {
    // Without a tracking number the id stands in, cut to 8 characters: abcdefghijkl gives
    // abcdefgh, while abc is shorter and stays whole.
    EXPECT_EQ(transferItemName(u""_s, u"abcdefghijkl"_s), u"abcdefgh"_s);
    EXPECT_EQ(transferItemName(u""_s, u"abc"_s), u"abc"_s);
    EXPECT_EQ(transferItemName(u"TRK-1"_s, u"abcdefghijkl"_s), u"TRK-1"_s);
    EXPECT_EQ(manifestShortId(u"abc"_s), u"abc"_s);
    EXPECT_EQ(manifestShortId(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s), u"0f8fad5b"_s);
    EXPECT_EQ(manifestShortId(u""_s), u"-"_s);
    EXPECT_EQ(manifestShortId(std::nullopt), u"-"_s);

    // One manifest is filled step by step, so each check rests on the fields set before it. With
    // no origin the hub number reads #-, and with originHubId 4 and no name it reads #4.
    BranchTransferManifest manifest;
    EXPECT_EQ(manifestRoute(manifest), u"من: فرع #- → إلى: فرع الوجهة"_s);
    manifest.originHubId = 4;
    EXPECT_EQ(manifestOrigin(manifest), u"فرع #4"_s);
    manifest.originHubName = u""_s;  // a name given empty is kept
    EXPECT_EQ(manifestOrigin(manifest), u""_s);
    // Neither person is set yet, so the line is empty altogether; once one is known, the other
    // shows as a dash.
    EXPECT_EQ(manifestPeopleLine(manifest), QString());
    manifest.receivedBy = u"0f8fad5b-d9cb"_s;
    EXPECT_EQ(manifestPeopleLine(manifest), u"أنشأ: - · استلم: 0f8fad5b"_s);
    EXPECT_EQ(transferCustomerLine(u"Mona"_s, u""_s), u"Mona"_s);
    EXPECT_EQ(transferCustomerLine(u"Mona"_s, u"Giza"_s), u"Mona (Giza)"_s);
    // The city depends on the customer name: Giza alone gives an empty line, not a bracketed city.
    EXPECT_EQ(transferCustomerLine(u""_s, u"Giza"_s), QString());
}

TEST(BranchTransferTexts, StatusesTakeTheirLabelAndToneAndAnUnknownOneStaysGreyAsItStands) {
    // The on_hold row is the unknown status: its raw text becomes the label and slate500 the tone.
    const struct {
        const char* status;
        QString label;
        quint32 tone;
    } manifests[] = {
        {"created", u"اتعمل"_s, AppPalette::blue600},           {"in_transit", u"في الطريق"_s, AppPalette::blue600},
        {"received", u"تم الاستلام"_s, AppPalette::emerald500}, {"cancelled", u"ملغي"_s, AppPalette::red500},
        {"on_hold", u"on_hold"_s, AppPalette::slate500},
    };
    for (const auto& c : manifests) {
        SCOPED_TRACE(c.status);
        const ManifestStatusLook look = manifestStatusLook(QString::fromLatin1(c.status));
        EXPECT_EQ(look.label, c.label);
        EXPECT_EQ(look.tone, c.tone);
    }
    // Items have a tone rule of their own: missing is amber, while damaged and lost get the same
    // slate500 that an unknown manifest status gets above.
    const struct {
        const char* status;
        quint32 tone;
    } items[] = {{"received", AppPalette::emerald500}, {"added", AppPalette::sky500},
                 {"out", AppPalette::sky500},          {"missing", AppPalette::amber500},
                 {"cancelled", AppPalette::red500},    {"damaged", AppPalette::slate500},
                 {"lost", AppPalette::slate500}};
    for (const auto& c : items) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(transferItemTone(QString::fromLatin1(c.status)), c.tone);
    }
}

TEST(BranchTransferTexts, TheBannerFollowsFilterAndDirectionAndTheEmptyTextTheRawSearch) {
    EXPECT_EQ(transfersBanner(BranchTransfersStatusFilter::active, true),
              u"منافيستات جاية للفرع ولسه متستلمتش. اضغط استلام وعلم على كل شحنة: وصلت أو ضايعة أو تالفة."_s);
    EXPECT_TRUE(transfersBanner(BranchTransfersStatusFilter::active, false).startsWith(u"منافيستات خارجة من الفرع"_s));
    EXPECT_EQ(transfersBanner(BranchTransfersStatusFilter::received, false),
              u"سجل تحويلات هذا الفرع (المستلمة): تظهر أعداد المستلم والمفقود والتالف وبيانات الإرسال والاستلام."_s);
    // A single blank already counts as a search here, because the text is judged before any
    // trimming.
    EXPECT_EQ(transfersEmptyText(u" "_s, true), u"مفيش منافيستات بالبحث ده"_s);
    EXPECT_EQ(transfersEmptyText(u""_s, true), u"مفيش تحويلات جاية دلوقتي"_s);
    EXPECT_EQ(transfersEmptyText(u""_s, false), u"مفيش تحويلات خارجة دلوقتي"_s);
    // The three numbers are received, missing and damaged, in that order.
    EXPECT_EQ(manifestReceivedSnack(u"DSP-9"_s, {10, 1, 2}),
              u"تم استلام المنافيست DSP-9: 10 مستلمة، 1 مفقودة، 2 تالفة"_s);
}

TEST(ManifestReconciliationDraft, AMissingOrDamagedItemNeedsFourCharactersAfterTrimmingAndTheFirstLackingOneIsNamed) {
    // The last two items have no tracking number, so a refusal has to name them by their id.
    const QList<BranchTransferItem> items{item("s1", "T1"), item("s2", ""), item("abcdefghijkl", "")};
    const struct {
        const char* name;
        // Holds the outcomes by shipment id first, then the reasons by shipment id. A shipment
        // found in neither goes out as received without a note.
        ManifestReconciliationDraft draft;
        std::optional<QString> refused;
        QStringList sent;  // outcome:note per item
    } cases[] = {
        {"untouched: all received without notes", {}, std::nullopt, {u"received:"_s, u"received:"_s, u"received:"_s}},
        {"three characters", {{{u"s1"_s, u"missing"_s}}, {{u"s1"_s, u"abc"_s}}}, u"T1"_s, {}},
        {"three characters between blanks", {{{u"s1"_s, u"damaged"_s}}, {{u"s1"_s, u" abc "_s}}}, u"T1"_s, {}},
        {"four characters, trimmed",
         {{{u"s1"_s, u"missing"_s}}, {{u"s1"_s, u" abcd "_s}}},
         std::nullopt,
         {u"missing:abcd"_s, u"received:"_s, u"received:"_s}},
        {"a reason left on a received item is sent",
         {{{u"s1"_s, u"received"_s}}, {{u"s1"_s, u"box torn"_s}}},
         std::nullopt,
         {u"received:box torn"_s, u"received:"_s, u"received:"_s}},
        {"two lacking: the first in list order, named by its id",
         {{{u"abcdefghijkl"_s, u"damaged"_s}, {u"s2"_s, u"missing"_s}}, {}},
         u"s2"_s,
         {}},
        {"no tracking number: the first 8 characters of the id",
         {{{u"abcdefghijkl"_s, u"damaged"_s}}, {}},
         u"abcdefgh"_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReconciliationSubmission submission = reconciliationSubmission(items, c.draft);
        EXPECT_EQ(submission.refusedItem, c.refused);
        QStringList sent;
        // An absent note and an empty one look alike in this form, since both leave nothing after
        // the colon.
        for (const ManifestItemReconciliation& each : submission.items)
            sent << each.outcome + u":"_s + each.note.value_or(QString());
        EXPECT_EQ(sent, c.sent);
        // A refused submission carries no items, so index 2 is read only when there is a list. The
        // id there must be the full one, not the 8 characters used for naming.
        if (!submission.items.isEmpty()) EXPECT_EQ(submission.items[2].shipmentId, u"abcdefghijkl"_s);
    }
}
