// The platform owner's grid of 1,000 tenant companies over a loopback backend: the first frame (the
// directory read, the cards in view made and drawn) and one scroll step, beside a grid of as many empty
// cells on the same lazy list in the same run; the logo requests counted (one per distinct address) and
// the longest block of the UI thread while the grid loads and scrolls.
#include "build_kind.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "features/auth/data/models/user_profile.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/platform/presentation/companies/company_card.h"
#include "features/platform/presentation/companies/company_management_screen.h"
#include "features/platform/presentation/providers/platform_companies_provider.h"
#include "framework/state/root_container.h"
#include "framework/view/lazy_list.h"
#include "framework/view/lazy_list_model.h"
#include "support/bench_measures.h"
#include "support/loopback_backend.h"

#include <benchmark/benchmark.h>

#include <QtCore/QBuffer>
#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QVBoxLayout>
#include <cstdio>
#include <memory>
#include <set>

namespace {

// settle() waits for the grid model to reach exactly this count, and the empty grid gets the same
// number of cells.
constexpr int companyCount = 1000;
constexpr int distinctLogos = 40;  // every other company has one of these
// A plain number, so a change to the card height or the cell gap has to be carried over here by
// hand.
constexpr int scrollStep = 334;    // one row of cells and its gap

// A real PNG, so the client has an image to decode. The buffer writes straight into `bytes`, which
// is complete once save() returns.
QByteArray logoPng() {
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(QColor(0x0F, 0x5E, 0x9C));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Both grow in the request handler over all iterations and are not reset. The two are equal when
// no logo address was asked for twice in the whole process.
int logoRequests = 0;
std::set<QByteArray> logoPathsAsked;
// The body the backend sends for any path outside /logos/. It has to be replaced before the
// provider is invalidated, or the new read would get the old generation.
QByteArray directory;

tarvo::bench::LoopbackBackend& backend() {
    // Created on first use and deliberately never deleted, so the server is there for the static
    // client override until the process ends.
    static auto* loopback = new tarvo::bench::LoopbackBackend([](const tarvo::bench::LoopbackRequest& request) {
        if (request.path.startsWith("/logos/")) {
            ++logoRequests;
            logoPathsAsked.insert(request.path);
            static const QByteArray png = logoPng();
            return tarvo::bench::LoopbackAnswer{.body = png};
        }
        return tarvo::bench::LoopbackAnswer{.body = directory};
    });
    return *loopback;
}

// The generation ends each company name, which lets settle() tell this round's cards from the last
// one's. Company 14, for example, is suspended (14 % 7 is 0), has 4 branches, 42 shipments and an
// active admin, and no linehaul sacks.
QByteArray directoryOf(int count, int generation) {
    tarvo::Json rows = tarvo::Json::array();
    const std::string base = backend().baseUrl().toStdString();
    for (int i = 0; i < count; ++i) {
        tarvo::Json row{{"company_id", "c-" + std::to_string(i)},
                        {"name", "Company " + std::to_string(i) + " شركة " + std::to_string(generation)},
                        {"code", "CO-" + std::to_string(i)},
                        {"company_status", i % 7 == 0 ? "suspended" : "active"},
                        {"active_users", i % 30},
                        {"branches", i % 5},
                        {"couriers", i % 40},
                        {"shipments_30d", i * 3},
                        {"has_active_admin", i % 11 != 0},
                        {"linehaul_sacks", i % 9 == 0}};
        // Even-numbered companies alone get a logo, and an even number modulo 40 is even again, so
        // the files run 0, 2, 4 up to 38. Companies 0, 40 and 80 share /logos/0.png.
        if (i % 2 == 0) row["logo_url"] = base + "/logos/" + std::to_string(i % distinctLogos) + ".png";
        rows.push_back(std::move(row));
    }
    return QByteArray::fromStdString(tarvo::Json{{"data", rows}}.dump());
}

// Made on the first call and kept for the rest of the process, so all iterations run as the same
// platform owner without a sign-in.
tarvo::ProviderScope* ownerScope() {
    static auto* scope = new tarvo::ProviderScope{std::vector<tarvo::ProviderOverride>{
        tarvo::userProfileProvider.overrideWithValue(std::optional<tarvo::UserProfile>(
            tarvo::UserProfile{u"u1"_s, u"Owner"_s, tarvo::UserRole::platformOwner, std::nullopt, 0, std::nullopt}))}};
    return scope;
}

int generation = 0;
using tarvo::bench::RunTotals;
RunTotals firstFrame, scrolled, emptyFirstFrame, emptyScrolled;
qint64 longestBlockMs = 0;
// Overwritten by each run, so main() prints the count of the last one.
int cardsMade = 0;

// The empty grid's page is itself a scroll area, while the company screen holds one among its
// children; both cases are covered. Returns null when there is none.
QScrollBar* scrollBarOf(QWidget* page) {
    auto* body = qobject_cast<QScrollArea*>(page);
    if (!body) body = page->findChild<QScrollArea*>();
    return body ? body->verticalScrollBar() : nullptr;
}

// Cards alone are not enough: they could still be from the previous round. So the first name has
// to end with the current generation, the model has to be full and the provider must have finished
// loading. The limit is a number of event turns, not a time, and false means it ran out.
bool settle(tarvo::CompanyManagementScreen& screen) {
    for (int turn = 0; turn < 20000; ++turn) {
        QApplication::processEvents();
        const QList<tarvo::CompanyCard*> cards = screen.shownCards();
        if (!cards.isEmpty() && cards.first()->company().name.endsWith(QString::number(generation)) &&
            screen.grid()->model()->count() == companyCount &&
            !tarvo::rootContainer().read(tarvo::platformCompaniesProvider).isLoading())
            return true;
    }
    return false;
}

// Scrolls down by a step and draws the page; the step comes back up at the end of the list.
void scrollOnce(QWidget* page) {
    QScrollBar* bar = scrollBarOf(page);
    if (!bar) return;
    const int next = bar->value() + scrollStep;
    // Wraps to the top instead of stopping at the end, so that a step keeps moving the list. With
    // a maximum of 1000, a bar at 668 would go to 1002 and is set to 0.
    bar->setValue(next > bar->maximum() ? 0 : next);
    QApplication::processEvents();
    // grab() paints the page into a pixmap at once, which puts the drawing inside the caller's
    // timer.
    benchmark::DoNotOptimize(page->grab());
}

void BM_CompaniesFirstFrame(benchmark::State& state) {
    ownerScope();
    // Static, so the client is pointed at the loopback backend once and stays so after this
    // benchmark.
    static tarvo::bench::BackendOverride client(backend().baseUrl());
    tarvo::bench::UiTurnGaps gaps;
    for (auto _ : state) {
        ++generation;
        // The order matters: new body first, then the invalidation, then the screen that causes
        // the read. Building the 1,000 rows stays outside the timer.
        directory = directoryOf(companyCount, generation);
        tarvo::rootContainer().invalidate(tarvo::platformCompaniesProvider);
        gaps.start();
        QElapsedTimer timer;
        timer.start();
        // Constructed after the timer starts, so making the screen is part of the first frame.
        tarvo::CompanyManagementScreen screen;
        screen.resize(1300, 900);
        screen.show();
        // SkipWithError() does not leave the function: the rest of this pass still runs, and the
        // loop ends after it.
        if (!settle(screen)) state.SkipWithError("the companies did not show");
        benchmark::DoNotOptimize(screen.grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        firstFrame.seconds += seconds;
        ++firstFrame.runs;
        // The steps are timed one by one into their own total and do not enter the iteration time.
        // Three runs give 60 samples.
        for (int step = 0; step < 20; ++step) {
            QElapsedTimer stepTimer;
            stepTimer.start();
            scrollOnce(&screen);
            scrolled.seconds += stepTimer.nsecsElapsed() / 1e9;
            ++scrolled.runs;
        }
        // The logos in view arrive; the count settles.
        for (int turn = 0; turn < 200; ++turn) QApplication::processEvents();
        // The gaps cover the first frame, the scrolling and the arrival of the logos, but not the
        // making of the directory.
        gaps.stop();
        cardsMade = screen.grid()->rowsMade();
    }
    longestBlockMs = gaps.longestMs();
}

// As many empty cells of the grid's size on the same lazy list, in the same page frame.
void BM_EmptyCellsFirstFrame(benchmark::State& state) {
    // Lives outside the loop and so outlives each grid that shows it.
    tarvo::LazyListItems<int> cells([](const int& cell) { return QString::number(cell); });
    QList<int> items;
    for (int i = 0; i < companyCount; ++i) items << i;
    for (auto _ : state) {
        QScrollArea page;
        page.setWidgetResizable(true);
        // No delete is needed: setWidget() gives the column to the page, and the layout makes the
        // grid a child of the column.
        auto* column = new QWidget;
        auto* layout = new QVBoxLayout(column);
        auto* grid = new tarvo::LazyList;
        grid->setSpacing(tarvo::CompanyManagementScreen::cellGap, tarvo::CompanyManagementScreen::cellGap);
        grid->setColumns([](int width) { return tarvo::CompanyManagementScreen::gridColumns(width); });
        grid->setModel(&cells);
        // Cells have the height of a card but no content, and the second function fills in
        // nothing, so what remains is the cost of the lazy list itself.
        grid->setRows<QWidget>(
            [] {
                auto* cell = new QWidget;
                cell->setFixedHeight(tarvo::CompanyCard::cardHeight);
                return cell;
            },
            [](QWidget&, int) {});
        layout->addWidget(grid);
        layout->addStretch(1);
        page.setWidget(column);
        page.resize(1300, 900);
        page.show();
        // Starts after the page is built and shown, unlike the companies' timer: it covers handing
        // over the items, one turn of events and the drawing.
        QElapsedTimer timer;
        timer.start();
        cells.setItems(items);
        QApplication::processEvents();
        benchmark::DoNotOptimize(page.grab());
        const double seconds = timer.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        emptyFirstFrame.seconds += seconds;
        ++emptyFirstFrame.runs;
        for (int step = 0; step < 20; ++step) {
            QElapsedTimer stepTimer;
            stepTimer.start();
            scrollOnce(&page);
            emptyScrolled.seconds += stepTimer.nsecsElapsed() / 1e9;
            ++emptyScrolled.runs;
        }
        // Detaches the grid from the shared model before the page, and the grid with it, is
        // destroyed.
        grid->setModel(nullptr);
    }
}

BENCHMARK(BM_CompaniesFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EmptyCellsFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Has to be set before QApplication is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    tarvo::bench::noteUnrepresentativeBuild();
    // Either benchmark can be filtered out on the command line, and the ratio needs runs of both.
    if (firstFrame.runs && emptyFirstFrame.runs)
        std::printf("companies grid of %d: first frame %.1f ms (%d cards made) beside %.1f ms for as many empty cells "
                    "(ratio %.2f)\n",
                    companyCount, firstFrame.perRunMs(), cardsMade, emptyFirstFrame.perRunMs(),
                    firstFrame.perRunMs() / emptyFirstFrame.perRunMs());
    if (scrolled.runs && emptyScrolled.runs)
        std::printf("companies grid: a scroll step %.2f ms beside %.2f ms for empty cells (ratio %.2f)\n",
                    scrolled.perRunMs(), emptyScrolled.perRunMs(), scrolled.perRunMs() / emptyScrolled.perRunMs());
    // Printed without a condition, so the counts are zero when the companies benchmark did not
    // run. A block of 50 ms or more is marked in the output but does not change the exit code.
    std::printf("companies grid: %d logo requests for %zu distinct addresses asked; longest UI-thread block %lld ms%s\n",
                logoRequests, logoPathsAsked.size(), static_cast<long long>(longestBlockMs),
                longestBlockMs < 50 ? "" : " (OVER 50 ms)");
    return 0;
}
