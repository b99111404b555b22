/*
 * Pins how BusinessTerms turns courier wording into carrier wording in Arabic and English, for
 * free texts and for status labels. One table of inputs and expected outputs drives two tests, one
 * with seller mode on and one after it was switched off again. The last test asks for rewrites
 * from several threads at once, to exercise the remembered results under concurrent use.
 */
#include "core/localization/business_terms.h"

#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <QtCore/QThread>
#include <array>
#include <memory>
#include <vector>

using namespace tarvo;

namespace {

// Seller wording is process-wide: every test starts and ends with it off.
class SellerWordingTest : public ::testing::Test {
protected:
    void SetUp() override { BusinessTerms::setSeller(false); }
    void TearDown() override { BusinessTerms::setSeller(false); }
};

// One row of the table: name labels a failure, text is the UTF-8 input and seller the expected
// output in seller mode. Rows where text and seller are equal check that the wording is left
// alone.
struct Rewrite {
    const char* name;
    const char* text;
    const char* seller;
};

// Phrases have to win over words: "Delivery Couriers" becomes "Carriers", where a word-by-word
// rewrite would give "Delivery Carriers". Among Arabic words the pieces around the noun are
// carried over: "ومندوبكم" is the conjunction و, the noun مندوب and the suffix كم, and becomes
// "وشركة الشحن بتاعتكم", with the noun made definite and the suffix turned into a word of its own.
const Rewrite kRewrites[] = {
    // Whole phrases, in table order, before single words.
    {"couriers of delivery (plural, -een)", "مندوبين التوصيل", "شركات الشحن"},
    {"couriers of delivery (plural, -ee)", "مندوبي التوصيل", "شركات الشحن"},
    {"couriers of delivery (broken plural)", "مناديب التوصيل", "شركات الشحن"},
    {"the delivery courier", "مندوب التوصيل", "شركة الشحن"},
    {"a delivery courier", "مندوب توصيل", "شركة شحن"},
    {"the shipping couriers", "مناديب الشحن", "شركات الشحن"},
    {"the shipping courier", "مندوب الشحن", "شركة الشحن"},
    {"shipping couriers", "مناديب شحن", "شركات شحن"},
    {"a shipping courier", "مندوب شحن", "شركة شحن"},
    {"Delivery Couriers is a phrase, not Delivery Carriers", "Delivery Couriers", "Carriers"},
    {"Delivery Courier", "Assign Delivery Courier", "Assign Carrier"},
    {"delivery couriers", "all delivery couriers", "all carriers"},
    {"delivery courier", "the delivery courier left", "the carrier left"},
    // Arabic words: conjunction, prefix, noun and suffix.
    {"definite singular", "المندوب", "شركة الشحن"},
    {"indefinite singular", "مندوب", "شركة شحن"},
    {"li-l prefix on a broken plural", "للمناديب", "لشركات الشحن"},
    {"conjunction and suffix", "ومندوبكم", "وشركة الشحن بتاعتكم"},
    {"bi prefix stays indefinite", "بمندوب", "بشركة شحن"},
    {"bi-al prefix", "بالمندوب", "بشركة الشحن"},
    {"ka-al prefix with fa conjunction", "فكالمندوبين", "فكشركات الشحن"},
    {"plural -oon", "المندوبون", "شركات الشحن"},
    {"li prefix", "لمندوب", "لشركة شحن"},
    {"ka prefix on a plural", "كمناديب", "كشركات شحن"},
    {"suffix makes it definite", "مندوبها", "شركة الشحن بتاعتها"},
    {"plural with suffix", "مناديبنا", "شركات الشحن بتاعتنا"},
    {"-ee is always plural", "مندوبي", "شركات شحن"},
    {"several words in a sentence", "تعيين المندوب ومتابعة المناديب", "تعيين شركة الشحن ومتابعة شركات الشحن"},
    {"run into the next word", "المندوبالجديد", "المندوبالجديد"},
    {"part of a longer word", "أمندوب", "أمندوب"},
    // English words.
    {"each capitalisation of the word", "Courier courier COURIER Couriers couriers COURIERS",
     "Carrier carrier CARRIER Carriers carriers CARRIERS"},
    {"Delivery courier is no phrase", "Delivery courier", "Delivery carrier"},
    {"other capitalisations stay", "CouRier cOURIER", "CouRier cOURIER"},
    {"whole words only", "Couriered couriership", "Couriered couriership"},
    {"next to punctuation and Arabic", "(courier), مندوب:", "(carrier), شركة شحن:"},
    // The courier application's names survive, also inside longer texts.
    {"protected names alone", "ترفو مندوب", "ترفو مندوب"},
    {"protected names beside rewritten words", "حمّل ترفو مندوب للمندوب - Tarvo Courier for every courier",
     "حمّل ترفو مندوب لشركة الشحن - Tarvo Courier for every carrier"},
    {"no courier wording", "الشحنات Shipments", "الشحنات Shipments"},
    {"empty", "", ""},
};

}  // namespace

TEST_F(SellerWordingTest, SellerModeRewritesCourierWordingAsCarrierWording) {
    BusinessTerms::setSeller(true);
    for (const auto& c : kRewrites) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(BusinessTerms::sellerText(text), QString::fromUtf8(c.seller));
        // The same text goes through apply twice, so that the second call can be answered from
        // what the first one remembered; both must agree with sellerText.
        EXPECT_EQ(BusinessTerms::apply(text), QString::fromUtf8(c.seller));
        EXPECT_EQ(BusinessTerms::apply(text), QString::fromUtf8(c.seller)) << "when remembered";
    }
}

TEST_F(SellerWordingTest, WithoutSellerModeEveryTextStaysAsWritten) {
    BusinessTerms::setSeller(true);
    // Filling the remembered rewrites first is the point of this test: if apply consulted them
    // without looking at the mode, the loop below would get carrier wording back.
    for (const auto& c : kRewrites) BusinessTerms::apply(QString::fromUtf8(c.text));  // remembered while on
    BusinessTerms::setSeller(false);
    for (const auto& c : kRewrites) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BusinessTerms::apply(QString::fromUtf8(c.text)), QString::fromUtf8(c.text));
    }
}

TEST_F(SellerWordingTest, StatusLabelsTakeTheSellersOwnTextsOnlyInSellerMode) {
    struct Case {
        const char* statusCode;
        const char* label;
        bool isEn;
        const char* seller;
    };
    // The statuses with a text of their own do not go through word rewriting: "Processing" holds
    // no courier word and still becomes "On a handover sheet". Since the label is passed in
    // already translated, isEn tells which language the seller's text has to be in.
    const Case cases[] = {
        {"in_warehouse", "In warehouse", true, "Ready to hand over"},
        {"in_warehouse", "في المخزن", false, "جاهزة للتسليم"},
        {"processing", "Processing", true, "On a handover sheet"},
        {"processing", "قيد التجهيز", false, "على كشف التسليم"},
        {"out_for_delivery", "Out for delivery", true, "With the carrier"},
        {"out_for_delivery", "مع المندوب", false, "مع شركة الشحن"},
        {"return_in_warehouse", "Return in warehouse", true, "Return back with you"},
        {"return_in_warehouse", "مرتجع في المخزن", false, "المرتجع رجعلك"},
        {"not_received_from_courier", "Not received from courier", true, "Not back from the carrier"},
        {"not_received_from_courier", "لم يستلم من المندوب", false, "ماوصلتش من شركة الشحن"},
        // Other statuses keep their label, in the seller wording.
        {"delivered", "Delivered by courier", true, "Delivered by carrier"},
        {"delivered", "سلمها المندوب", false, "سلمها شركة الشحن"},
        {"", "Courier", true, "Carrier"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.statusCode) + (c.isEn ? " en" : " ar"));
        const QString label = QString::fromUtf8(c.label);
        // Each row asks with the mode off and then on, so the second answer must follow the switch
        // and not repeat the first.
        BusinessTerms::setSeller(false);
        EXPECT_EQ(BusinessTerms::status(c.statusCode, label, c.isEn), label);
        BusinessTerms::setSeller(true);
        EXPECT_EQ(BusinessTerms::status(c.statusCode, label, c.isEn), QString::fromUtf8(c.seller));
    }
}

TEST_F(SellerWordingTest, TextsReadOnManyThreadsAtOnceAreRewrittenAndRemembered) {
    BusinessTerms::setSeller(true);
    // Distinct texts, so every thread keeps adding to the remembered rewrites while the others read.
    constexpr int threads = 4;
    constexpr int textsPerThread = 2000;
    std::vector<std::unique_ptr<QThread>> readers;
    // One counter for each thread, written only by the thread with that index, so no lock is
    // needed. Mismatches are counted there and asserted once on the main thread after all readers
    // have ended.
    std::array<int, threads> wrong{};
    for (int t = 0; t < threads; ++t) {
        // t is captured by value because the loop moves on while the thread may not have started
        // yet; wrong can be captured by reference because the test waits for the readers before
        // leaving.
        readers.emplace_back(QThread::create([t, &wrong] {
            for (int i = 0; i < textsPerThread; ++i) {
                // The number differs for every thread and round: with 4 threads, thread 1 asks for
                // 1, 5, 9 and so on up to 7997, so no two threads share a numbered text.
                const QString text = u"المندوب %1"_s.arg(i * threads + t);
                if (BusinessTerms::apply(text) != BusinessTerms::sellerText(text)) ++wrong[t];
                // This text is the same for all threads, so requests for one shared entry are
                // mixed with requests for new ones.
                if (BusinessTerms::apply(u"المندوب"_s) != u"شركة الشحن"_s) ++wrong[t];
            }
        }));
        readers.back()->start();
    }
    // Every thread must have finished before wrong is compared, and a QThread must not be
    // destroyed while it is still running.
    for (auto& reader : readers) reader->wait();
    EXPECT_EQ(wrong, (std::array<int, threads>{}));
}
