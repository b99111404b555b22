// The guarded bulk courier assignment of 200 shipments, as the shipment screens run it (the shipment
// controller, the override-reason dialog answered at once, one retry pass), against a loopback backend
// that answers each request after 20 ms and refuses every shipment until it carries an override reason:
// milliseconds per request beyond the backend's delay, and the longest time the UI thread went without
// turning meanwhile (the turns that open and answer the dialog counted apart). Then reading 1,000 branch memberships
// from the bytes of their answer and deciding which are in force, per membership, beside the bare JSON parse.
#include "build_kind.h"
#include "core/network/laravel/laravel_answer_shapes.h"
#include "core/presentation/shipment_slots.h"
#include "core/utils/outside_json.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/branches/data/models/branch_membership.h"
#include "features/branches/data/models/courier_guard_outcome.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/root_container.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPlainTextEdit>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int shipmentCount = 200;
constexpr int answerDelayMs = 20;

// Answers every assignment after the delay: a branch refusal without a reason, an acceptance with one.
tarvo::bench::LoopbackAnswer assignmentAnswer(const tarvo::bench::LoopbackRequest& request) {
    if (request.body.contains("\"reason\""))
        return {R"({"data":{"assignment_mode":"hq_override"}})", 200, answerDelayMs};
    return {R"({"message":"HQ override requires a mandatory non-empty reason"})", 422, answerDelayMs};
}

double assignmentSeconds = 0;
int assignmentRequests = 0;
qint64 longestBlockMs = 0;        // while only the requests ran
qint64 longestDialogBlockMs = 0;  // a turn that ended with the reason dialog over the window

// The user's part: gives the reason as soon as the override-reason dialog shows over the window. True
// while a dialog is there.
bool answerReasonDialog(QWidget& window) {
    const QList<tarvo::AppDialog*> dialogs = window.findChildren<tarvo::AppDialog*>();
    for (tarvo::AppDialog* dialog : dialogs) {
        auto* field = dialog->findChild<QPlainTextEdit*>(u"override-reason-field"_s);
        auto* confirm = dialog->findChild<QAbstractButton*>(u"override-reason-confirm"_s);
        if (!dialog->isVisible() || !field || !confirm || !field->toPlainText().isEmpty()) continue;
        field->setPlainText(u"تغطية عجز فرع مدينة نصر اليوم"_s);
        confirm->click();
    }
    return !dialogs.isEmpty();
}

void BM_GuardedBulkAssignment(benchmark::State& state) {
    tarvo::bench::LoopbackBackend backend(assignmentAnswer);
    const tarvo::bench::BackendOverride client(backend.baseUrl());
    tarvo::ProviderScope scope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"N"_s, tarvo::UserRole::operation, u"co1"_s, 0, u"company"_s}))}};
    tarvo::waitForTask(scope.container().read(tarvo::userProfileProvider.future()));  // loaded, as on a screen
    QWidget window;
    window.resize(1200, 800);
    window.show();
    QStringList ids;
    for (int shipment = 0; shipment < shipmentCount; ++shipment) ids << u"s-%1"_s.arg(shipment);
    for (auto _ : state) {
        // Each turn also plays the user, who answers the reason dialog once it shows.
        tarvo::bench::UiTurnGaps turns([&window](qint64 block) {
            qint64& longest = answerReasonDialog(window) ? longestDialogBlockMs : longestBlockMs;
            longest = std::max(longest, block);
        });
        const int before = backend.requests();
        QElapsedTimer timer;
        timer.start();
        turns.start();
        const tarvo::ActionOutcome<tarvo::CourierBulkOutcome> outcome =
            tarvo::waitForTask(tarvo::assignCourierUnderBranchRules(&window, u"k1"_s, ids));
        const double seconds = timer.nsecsElapsed() / 1e9;
        turns.stop();
        if (!outcome || outcome.value().succeeded().size() != shipmentCount)
            state.SkipWithError("not every shipment was assigned");
        state.SetIterationTime(seconds);
        assignmentSeconds = seconds;
        assignmentRequests = backend.requests() - before;
    }
}

BENCHMARK(BM_GuardedBulkAssignment)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

constexpr int membershipCount = 1000;

const QByteArray& membershipBytes() {
    static const QByteArray bytes = [] {
        tarvo::Json rows = tarvo::Json::array();
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int row = 0; row < membershipCount; ++row) {
            tarvo::Json membership{
                {"id", "m-" + std::to_string(row)},
                {"hub_id", row % 40},
                {"profile_id", "p-" + std::to_string(row % 300)},
                {"company_id", "co-1"},
                {"assignment_function", row % 3 ? "operator" : "helper"},
                {"is_primary", row % 3 != 0},
                {"is_active", row % 17 != 0},
                {"started_at", now.addDays(-30).toString(Qt::ISODateWithMs).toStdString()},
                {"ended_at",
                 row % 5 ? tarvo::Json(nullptr)
                         : tarvo::Json(now.addDays(row % 2 ? 3 : -3).toString(Qt::ISODateWithMs).toStdString())},
                {"reason", "نقل مؤقت"},
                {"created_at", "2024-01-01T08:00:00.000000Z"},
                {"profiles",
                 {{"id", "p-" + std::to_string(row % 300)},
                  {"full_name", "منى أحمد"},
                  {"role", row % 2 ? "courier" : "hub_manager"}}}};
            rows.push_back(std::move(membership));
        }
        return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
    }();
    return bytes;
}

tarvo::bench::RunTotals parseTotals;
tarvo::bench::RunTotals readTotals;

double perMembershipUs(const tarvo::bench::RunTotals& totals) { return totals.perRunMs() * 1e3 / membershipCount; }

void BM_ParseMembershipJson(benchmark::State& state) {
    tarvo::bench::timedRuns(state, parseTotals, [] { benchmark::DoNotOptimize(tarvo::parseOutsideJson(membershipBytes())); });
}

// The parse, the strict records and the directory's choice of one membership in force per hub.
void BM_ReadAndClassifyMemberships(benchmark::State& state) {
    tarvo::bench::timedRuns(state, readTotals, [] {
        const QDateTime now = QDateTime::currentDateTime();
        QHash<qint64, tarvo::BranchMembership> byHub;
        for (const tarvo::Json& row : tarvo::objectList(*tarvo::parseOutsideJson(membershipBytes()))) {
            const tarvo::BranchMembership membership = tarvo::BranchMembership::fromJson(row);
            if (membership.isCurrentlyActive(now) && (!byHub.contains(membership.hubId) || membership.isPrimary))
                byHub.insert(membership.hubId, membership);
        }
        benchmark::DoNotOptimize(byHub);
    });
}

BENCHMARK(BM_ParseMembershipJson)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_ReadAndClassifyMemberships)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    if (assignmentRequests > 0)
        std::printf(
            "guarded assignment of %d shipments with one retry pass: %d requests in %.2f s, %.2f ms per "
            "request beyond the backend's %d ms, longest UI-thread block %lld ms while the requests ran and "
            "%lld ms with the reason dialog\n",
            shipmentCount, assignmentRequests, assignmentSeconds,
            assignmentSeconds * 1000 / assignmentRequests - answerDelayMs, answerDelayMs,
            static_cast<long long>(longestBlockMs), static_cast<long long>(longestDialogBlockMs));
    if (parseTotals.runs && readTotals.runs)
        std::printf("per membership: JSON parse %.2f us, read and classified %.2f us, ratio %.2f\n",
                    perMembershipUs(parseTotals), perMembershipUs(readTotals),
                    perMembershipUs(readTotals) / perMembershipUs(parseTotals));
    return 0;
}
