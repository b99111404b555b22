// The template editor's work per keystroke on a 4,000-code-point message (validation, placeholders,
// length and preview), beside the bare code-point count of the same text (aim: about 1 ms); and a
// minute of QR polling against a loopback gateway on a compressed clock, counted: one loop, about one
// QR request and one state save every 3 seconds.
#include "build_kind.h"
#include "core/models/shipping_company.h"
#include "features/admin/data/repositories/notification_repository.h"
#include "features/admin/presentation/whatsapp/whatsapp_gateway_session.h"
#include "framework/async/wait_for_task.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QStringView>
#include <cstdio>
#include <qcoro/qcorotimer.h>

namespace {

// 4,000 code points: Arabic words, variables, one unknown name and characters outside the basic plane.
QString fourThousandCodePoints() {
    const QString block = u"مرحبا {{customer_name}}، شحنتك {{tracking_number}} مع {{courier_name}} 📦 {{other}} "_s;
    QString text;
    while (tarvo::NotificationRepository::whatsappTemplateLength(text) + block.size() < 4000) text += block;
    while (tarvo::NotificationRepository::whatsappTemplateLength(text) < 4000) text += u'x';
    return text;
}

tarvo::bench::RunTotals keystrokes;
tarvo::bench::RunTotals bareCounts;

void BM_TemplateKeystroke(benchmark::State& state) {
    const QString text = fourThousandCodePoints();
    using Rules = tarvo::NotificationRepository;
    tarvo::bench::timedRuns(state, keystrokes, [&] {
        benchmark::DoNotOptimize(Rules::validateWhatsAppTemplateBody(text));
        benchmark::DoNotOptimize(Rules::extractPlaceholders(text));
        benchmark::DoNotOptimize(Rules::unknownPlaceholders(text));
        benchmark::DoNotOptimize(Rules::whatsappTemplateLength(text));
        benchmark::DoNotOptimize(Rules::renderTemplate(text));
    });
}
BENCHMARK(BM_TemplateKeystroke)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BareCodePointCount(benchmark::State& state) {
    const QString text = fourThousandCodePoints();
    tarvo::bench::timedRuns(state, bareCounts, [&] { benchmark::DoNotOptimize(QStringView(text).toUcs4().size()); });
}
BENCHMARK(BM_BareCodePointCount)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A minute of polling on a clock 100 times faster: every pause of the session is its hundredth.
constexpr int compression = 100;
constexpr std::chrono::seconds pollingRun(60);

struct PollingCount {
    int qr = 0;
    int saves = 0;
    int other = 0;
    std::chrono::milliseconds virtualTime{0};
};

PollingCount countPolling() {
    PollingCount count;
    tarvo::bench::LoopbackBackend backend([&](const tarvo::bench::LoopbackRequest& request) {
        const tarvo::Json command = tarvo::Json::parse(request.body.toStdString(), nullptr, false);
        const std::string action = command.is_object() ? command.value("action", "") : "";
        if (action == "qr") {
            ++count.qr;
            return tarvo::bench::LoopbackAnswer{R"({"data":{"status":"qr","qr":"2@AbC,XyZ,1"}})"};
        }
        if (action == "save_bot_state") ++count.saves;
        else ++count.other;
        if (action == "connect") return tarvo::bench::LoopbackAnswer{R"({"data":{"status":"qr","qr":"2@AbC,XyZ,1"}})"};
        return tarvo::bench::LoopbackAnswer{R"({"data":{}})"};
    });
    tarvo::bench::BackendOverride over(backend.baseUrl());
    auto virtualTime = std::make_shared<std::chrono::milliseconds>(0);
    tarvo::WhatsAppGatewaySession session(tarvo::WhatsAppSessionPorts{
        .send = [](tarvo::Json command) { return tarvo::NotificationRepository().gatewayCommand(std::move(command)); },
        .company = [] { return std::optional(tarvo::ShippingCompany{.id = u"co-1"_s, .name = u"Nile"_s}); },
        .userId = [] { return std::optional<QString>(u"u1"_s); },
        .now = [] { return QDateTime::currentDateTime(); },
        .pause = [virtualTime](std::chrono::milliseconds wait) -> QCoro::Task<> {
            *virtualTime += wait;
            co_await QCoro::sleepFor(wait / compression);
        },
        .copyText = [](const QString&) {},
    });
    tarvo::waitForTask(session.connectSession());
    // A second start while the loop runs must not add a loop.
    session.startQrPolling();
    QElapsedTimer guard;
    guard.start();
    while (*virtualTime < pollingRun && guard.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    count.virtualTime = *virtualTime;
    return count;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (keystrokes.runs > 0 && bareCounts.runs > 0)
        std::printf("template keystroke on 4000 code points: %.3f ms (aim about 1 ms); bare code-point count %.4f ms, "
                    "so a keystroke costs %.0f times the count\n",
                    keystrokes.perRunMs(), bareCounts.perRunMs(), keystrokes.perRunMs() / bareCounts.perRunMs());
    const PollingCount polling = countPolling();
    const double windows = double(polling.virtualTime.count()) / 3000.0;
    // One loop asks once per 3 s; a second loop would double the QR requests.
    std::printf("QR polling for %lld s (clock compressed %dx): %d QR requests and %d state saves, %.2f requests per 3 s "
                "(%.2f QR requests per 3 s: %s); %d other commands\n",
                static_cast<long long>(polling.virtualTime.count() / 1000), compression, polling.qr, polling.saves,
                windows > 0 ? (polling.qr + polling.saves) / windows : 0.0, windows > 0 ? polling.qr / windows : 0.0,
                windows > 0 && polling.qr / windows < 1.5 ? "one loop" : "MORE THAN ONE LOOP", polling.other);
    tarvo::bench::noteUnrepresentativeBuild();
    return 0;
}
