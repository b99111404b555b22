// Time per parse of a pasted order: the paste dialog parses the whole message on every keystroke, so a
// 2 KB message should take well under 2 ms. Hostile pastes must cost time linear in their length: the
// seconds per MB of distinct phone numbers, of keywords before long runs of blanks and of one endless
// line of numbers and words (read as an address, where places are looked for), at two sizes (the same
// figure at both means linear).
#include "build_kind.h"
#include "features/shipment_intake/data/services/order_text_parser.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QString>
#include <cstdio>
#include <map>

namespace {

// A customer's chat message: labelled and unlabelled lines, phones in several writings, places,
// amounts and pieces, repeated up to the size asked for.
QString orderMessage(qsizetype bytes) {
    const QString block =
        u"الاسم: منى أحمد السيد\n"_s +
        u"رقم الموبايل: +20 100 123 4567\n"_s +
        u"واتساب 0111-234-5678\n"_s +
        u"العنوان: ١٢ شارع النيل، عمارة ٥، الدور الثالث، بجوار مسجد الرحمة\n"_s +
        u"المنطقة: مدينة نصر\n"_s +
        u"المحافظة القاهرة\n"_s +
        u"المنتج: فستان سواريه مقاس L + حزام\n"_s +
        u"عدد القطع: 2\n"_s +
        u"المبلغ المطلوب: ١٢٥٠ جنيه\n"_s +
        u"مصاريف الشحن 50 جنيه\n"_s +
        u"ملاحظات: الاتصال قبل الوصول بنصف ساعة\n"_s +
        u"Name - Sara Mostafa\nPhone: 0122 345 6789\nAddress: 5 Tahrir St, Dokki, Giza\nTotal 450 EGP\n"_s;
    QString message;
    while (message.toUtf8().size() < bytes) message += block;
    return message;
}

std::map<qsizetype, std::pair<double, long>> orderParseTotals;

void BM_ParsePastedOrder(benchmark::State& state) {
    const qsizetype bytes = state.range(0);
    const QString message = orderMessage(bytes);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(tarvo::OrderTextParser::parse(message));
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        orderParseTotals[bytes].first += seconds;
        ++orderParseTotals[bytes].second;
    }
}

BENCHMARK(BM_ParsePastedOrder)->Arg(2 * 1024)->Arg(20 * 1024)->UseManualTime()->Unit(benchmark::kMicrosecond);

enum HostilePaste : int { distinctPhones, keywordsBeforeBlanks, oneLongLine };

QString hostilePaste(HostilePaste kind, qsizetype bytes) {
    QString text;
    text.reserve(bytes);
    for (int i = 0; text.size() < bytes; ++i) {
        if (kind == distinctPhones) text += u"010%1\n"_s.arg(i % 100000000, 8, 10, QLatin1Char('0'));
        else if (kind == keywordsBeforeBlanks) text += u"سعر"_s + QString(4000, u' ') + u"x "_s;
        else text += u"%1 النيل "_s.arg(i % 100);
    }
    return text;
}

const char* const hostilePasteNames[] = {"distinct phone numbers", "keywords before long blanks",
                                         "one long line of numbers and words"};

std::map<std::pair<int, qsizetype>, std::pair<double, double>> hostileTotals;  // seconds, megabytes

void BM_ParseHostilePaste(benchmark::State& state) {
    const auto kind = HostilePaste(state.range(0));
    const QString text = hostilePaste(kind, state.range(1));
    const double megabytes = double(text.toUtf8().size()) / (1 << 20);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(tarvo::OrderTextParser::parse(text));
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        hostileTotals[{kind, state.range(1)}].first += seconds;
        hostileTotals[{kind, state.range(1)}].second += megabytes;
    }
}

BENCHMARK(BM_ParseHostilePaste)
    ->Args({distinctPhones, 256 * 1024})
    ->Args({distinctPhones, 1024 * 1024})
    ->Args({keywordsBeforeBlanks, 256 * 1024})
    ->Args({keywordsBeforeBlanks, 1024 * 1024})
    ->Args({oneLongLine, 256 * 1024})
    ->Args({oneLongLine, 1024 * 1024})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [bytes, totals] : orderParseTotals)
        if (totals.second)
            std::printf("pasted order of %lld KB: %.1f us per parse\n", static_cast<long long>(bytes / 1024),
                        totals.first * 1e6 / double(totals.second));
    for (const auto& [key, totals] : hostileTotals)
        if (totals.second > 0)
            std::printf("%s, %lld KB: %.3f s per MB\n", hostilePasteNames[key.first],
                        static_cast<long long>(key.second / 1024), totals.first / totals.second);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
