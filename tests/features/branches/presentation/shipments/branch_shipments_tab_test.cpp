/*
 * Checks the branch shipments tab as a widget: layout by width, menus by role, courier and amount
 * texts, assign and unassign requests, empty titles, navigation to the details, and paging. open
 * scripts the list reply, signs a user in, shows a new tab and waits for its list; the other
 * helpers then find widgets by key and trigger menu entries. Several tests call open more than
 * once, each time with fresh rows or another width. The request log is not reset by open, so the
 * assignment test compares with counts taken just before it acts.
 */
#include "core/widgets/page_frame/app_action_cluster.h"
#include "core/widgets/status/app_status_chip.h"
#include "core/widgets/text/themed_text.h"
#include "core/widgets/text/tinted_notice.h"
#include "features/branches/branch_screen_fixture.h"
#include "features/branches/presentation/shipments/branch_shipment_entries.h"
#include "features/branches/presentation/shipments/branch_shipments_tab.h"
#include "support/json_assertions.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

using namespace tarvo;

namespace {

constexpr qint64 kShipmentsHub = 3;

// The defaults describe a shipment without a courier and with nothing to collect. Each key in
// extra replaces the whole default value or adds a new one: {"amount_to_collect", 150} replaces
// the 0, and a nested object is not merged.
Json shipmentRow(const char* id, const Json& extra = Json::object()) {
    Json row{{"id", id},
             {"tracking_number", std::string("TRK-") + id},
             {"customer_name", "Mona"},
             {"customer_phone", "0100"},
             {"customer_city", "Giza"},
             {"amount_to_collect", 0},
             {"status", "in_warehouse"},
             {"created_at", "2026-09-01T08:05:00"}};
    for (const auto& [key, value] : extra.items()) row[key] = value;
    return row;
}

// The total is independent of the number of rows, which lets a test claim 21 shipments while
// sending 20.
QByteArray shipmentsAnswer(const Json& rows, qint64 total) {
    return QByteArray::fromStdString(Json{{"data", rows}, {"meta", {{"total", total}}}}.dump());
}

// Keeps the menu order and drops separators, so comparing the list also checks the sequence of the
// entries.
QStringList menuEntries(QWidget* shown) {
    QStringList labels;
    for (QAction* action : findByKey<AppActionCluster>(shown, u"branch-shipment-menu"_s)->overflowMenu()->actions())
        if (!action->isSeparator()) labels << action->text();
    return labels;
}

// The shipments tab of branch 3 over the fake backend.
class BranchShipmentsTabTest : public BranchScreenTest {
protected:
    // Two access decisions are in play. The provider always answers authorized, so that the list
    // request goes through, while the tab itself receives access, which the menu test varies. With
    // the provider refusing as well, the denied cases might have no rows to look at.
    BranchShipmentsTab& open(UserProfile profile, const Json& rows, qint64 total, int width = 1200,
                             BranchAccessStatus access = BranchAccessStatus::authorized) {
        // Clearing the route first makes a second open in the same test answer with its own rows
        // instead of what was scripted earlier.
        backend.on("GET", u"/api/v1/shipments"_s).clear().reply(200, shipmentsAnswer(rows, total));
        signInAs(std::move(profile), {branchAccessDecisionProvider.overrideWith(
                                         [](Ref&, const std::optional<qint64>&) -> QCoro::Task<BranchAccessDecision> {
                                             co_return BranchAccessDecision{.status = BranchAccessStatus::authorized};
                                         })});  // the list loads; the tab decides by the decision it is given
        auto& tab =
            show(new BranchShipmentsTab(Hub::fromJson(hubRow(kShipmentsHub)), BranchAccessDecision{.status = access}),
                 {width, 900});
        settle(tab);
        return tab;
    }
    // The query is read anew on each check because typing or choosing a queue can change it. The
    // events processed afterwards let the widgets catch up with the loaded state.
    void settle(BranchShipmentsTab& tab) {
        EXPECT_TRUE(waitUntil([&] { return !root().read(branchShipmentsProvider(tab.shownQuery())).isLoading(); }));
        QCoreApplication::processEvents();
    }
    // Looks at descendants by exact object name and ignores visibility, so a hidden widget counts
    // as present.
    static bool has(QWidget* root, const QString& key) { return !root->findChildren<QWidget*>(key).isEmpty(); }
    // Kind is "row" or "card": for "row" and "s1" the key is branch-shipment-row-s1.
    static QWidget* entry(QWidget* tab, const char* kind, const char* id) {
        return findByKey(tab, u"branch-shipment-"_s + QString::fromLatin1(kind) + u"-"_s + QString::fromLatin1(id));
    }
    // Triggers the first entry with this text directly, without opening the menu on screen. A
    // missing entry is recorded as a test failure rather than passed over.
    void choose(QWidget* shown, const QString& label) {
        for (QAction* action : findByKey<AppActionCluster>(shown, u"branch-shipment-menu"_s)->overflowMenu()->actions())
            if (action->text() == label) return action->trigger();
        ADD_FAILURE() << "no menu entry " << label.toStdString();
    }
};

// The two shipments cover both sides of several rules: s1 has no courier and a zero amount, so it
// can be assigned; s2 has a courier id without a name and 150 to collect, so its courier can be
// taken off.
const Json twoShipments =
    Json::array({shipmentRow("s1"), shipmentRow("s2", {{"courier_id", "c7"}, {"amount_to_collect", 150}})});

}  // namespace

TEST_F(BranchShipmentsTabTest, TheListUsesRowsFromAWidthOf1100AndCardsBelow) {
    // Both sides of the boundary: 1099 must still give cards, 1100 is the first width with rows.
    for (const int width : {1099, 1100}) {
        SCOPED_TRACE(width);
        BranchShipmentsTab& tab = open(branchUser(UserRole::admin), twoShipments, 2, width);
        const int listWidth = findByKey(&tab, u"branch-shipments-results"_s)->width();
        // The limit applies to the list, not to the tab around it, so the tab grows by what the
        // list lacks. If the list measured 1060 in a tab of 1100, a target of 1100 would make the
        // tab 1140. The assertion below confirms that the list followed exactly.
        tab.resize(tab.width() + width - listWidth, tab.height());  // the list itself that wide
        QCoreApplication::processEvents();
        ASSERT_EQ(findByKey(&tab, u"branch-shipments-results"_s)->width(), width);
        const bool rows = width >= 1100;
        // Waits for the layout because the switch may come after the resize itself. The flag and
        // the widget tree have to agree.
        EXPECT_TRUE(
            waitUntil([&] { return tab.showsRows() == rows && has(&tab, u"branch-shipments-rows"_s) == rows; }));
        EXPECT_EQ(has(&tab, u"branch-shipments-cards"_s), !rows);
    }
}

// An administrator manages even a branch whose access is denied, a hub manager needs the access,
// and customer service does not manage although the branch is authorized.
TEST_F(BranchShipmentsTabTest, WhoCanManageDecidesTheMenuAndCardsOfOthersHaveNone) {
    const auto denied = BranchAccessStatus::accessDenied;
    const QStringList viewOnly{u"عرض تفاصيل الشحنة"_s};
    const QStringList assign{u"عرض تفاصيل الشحنة"_s, u"إسناد إلى مندوب"_s};
    const QStringList unassign{u"عرض تفاصيل الشحنة"_s, u"إلغاء إسناد المندوب"_s};
    const struct {
        const char* name;
        UserProfile profile;
        BranchAccessStatus access;
        bool manages;
    } cases[] = {
        {"an administrator, refused branch", branchUser(UserRole::admin), denied, true},
        {"a hub manager", branchUser(UserRole::hubManager), BranchAccessStatus::authorized, true},
        {"a hub manager, refused branch", branchUser(UserRole::hubManager), denied, false},
        {"branch operation staff", branchUser(UserRole::operation, u"co1"_s, u"branch"_s),
         BranchAccessStatus::authorized, true},
        {"customer service", branchUser(UserRole::customerService), BranchAccessStatus::authorized, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BranchShipmentsTab& rows = open(c.profile, twoShipments, 2, 1200, c.access);
        // A row keeps its menu for those who cannot manage, with just the details entry. For a
        // manager the second entry depends on the shipment: assign for s1, unassign for s2.
        EXPECT_EQ(menuEntries(entry(&rows, "row", "s1")), c.manages ? assign : viewOnly);
        EXPECT_EQ(menuEntries(entry(&rows, "row", "s2")), c.manages ? unassign : viewOnly);
        BranchShipmentsTab& cards = open(c.profile, twoShipments, 2, 800, c.access);
        // Unlike a row, a card drops the whole menu when the user cannot manage.
        EXPECT_EQ(has(entry(&cards, "card", "s1"), u"branch-shipment-menu"_s), c.manages);
        if (c.manages) EXPECT_EQ(menuEntries(entry(&cards, "card", "s2")), unassign);
    }
}

TEST_F(BranchShipmentsTabTest, ACourierIdWithoutANameReadsAssignedAndTheCardShowsOnlyAnAmountAboveZero) {
    BranchShipmentsTab& rows = open(branchUser(UserRole::admin), twoShipments, 2, 1200);
    EXPECT_EQ(findByKey<ThemedText>(entry(&rows, "row", "s1"), u"branch-shipment-courier"_s)->text(), u"غير مسند"_s);
    EXPECT_EQ(findByKey<ThemedText>(entry(&rows, "row", "s2"), u"branch-shipment-courier"_s)->text(), u"مسند"_s);
    EXPECT_FALSE(findByKey<ThemedText>(entry(&rows, "row", "s1"), u"branch-shipment-amount"_s)->text().isEmpty())
        << "a row shows a zero amount";
    // The same data at a width of 800 gives cards. A card leaves out what a row spells out: s1 has
    // neither an amount of zero nor a "not assigned" text there.
    BranchShipmentsTab& cards = open(branchUser(UserRole::admin), twoShipments, 2, 800);
    EXPECT_FALSE(has(entry(&cards, "card", "s1"), u"branch-shipment-amount"_s));
    EXPECT_FALSE(has(entry(&cards, "card", "s1"), u"branch-shipment-courier"_s));
    EXPECT_EQ(findByKey<AppStatusChip>(entry(&cards, "card", "s2"), u"branch-shipment-courier"_s)->label(),
              u"المندوب: مسند"_s);
    for (const auto& [language, prefix] : {std::pair{"ar", u"التحصيل: "_s}, std::pair{"en", u"COD: "_s}}) {
        // The language has to be set before the tab is opened, so that its texts are built in it.
        // It lasts for one round of the loop. Just the prefix is compared, which leaves the format
        // of the amount open.
        ScopedLanguage shown{QString::fromLatin1(language)};
        BranchShipmentsTab& tab = open(branchUser(UserRole::admin), twoShipments, 2, 800);
        const QString collect = findByKey<ThemedText>(entry(&tab, "card", "s2"), u"branch-shipment-amount"_s)->text();
        EXPECT_TRUE(collect.startsWith(prefix)) << collect.toStdString();
    }
}

TEST_F(BranchShipmentsTabTest, AssignAndUnassignSendOnlyWhatWasConfirmedAndASuccessReloadsThePage) {
    // The null fields steer the checks below: no typed text means the confirm question is expected
    // instead of the input dialog, no path means nothing may be sent, no body leaves the body
    // unchecked, and no snack means a failure.
    const struct {
        const char* name;
        const char* shipment;
        const char* typed;  // none: the unassign question
        int status;
        const char* path;  // none when nothing is sent
        const char* body;
        const char* snack;  // none: a red message of its own
    } cases[] = {
        {"a blank courier id", "s1", "   ", 200, nullptr, nullptr, ""},
        {"a courier id, trimmed", "s1", " c-9 ", 200, "/api/v1/shipments/s1/assign-courier", R"({"courier_id":"c-9"})",
         "تم إسناد المندوب بنجاح"},
        {"an assignment refused", "s1", "c-9", 422, "/api/v1/shipments/s1/assign-courier", R"({"courier_id":"c-9"})",
         nullptr},
        {"the courier taken off", "s2", nullptr, 200, "/api/v1/shipments/s2/unassign-courier", nullptr,
         "تم إلغاء إسناد المندوب بنجاح"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One prefix covers both the assign and the unassign path. Clearing it keeps the status of
        // an earlier case out of this one.
        backend.onPrefix("POST", u"/api/v1/shipments/"_s).clear().reply(c.status, R"({"message":"courier busy"})");
        BranchShipmentsTab& tab = open(branchUser(UserRole::admin), twoShipments, 2);
        // Counts the list reads so far, including those of earlier cases. A success must add
        // exactly one, a refusal none.
        const qsizetype reads = backend.requestsTo("GET", u"/api/v1/shipments"_s).size();
        // Collects posts to any path, so a request to a wrong address would be noticed too.
        const auto posts = [&] {
            QList<RecordedRequest> sent;
            for (const RecordedRequest& request : backend.requests())
                if (request.method == "POST") sent << request;
            return sent;
        };
        const qsizetype postsBefore = posts().size();
        QWidget* shown = entry(&tab, "row", c.shipment);
        choose(shown, c.typed ? u"إسناد إلى مندوب"_s : u"إلغاء إسناد المندوب"_s);
        AppDialog* dialog = waitForOpenDialog(tab);
        if (c.typed) {
            typeText(findByKey<QLineEdit>(dialog, u"branch-shipment-courier-id"_s), QString::fromUtf8(c.typed));
            click(dialog, u"branch-shipment-assign-confirm"_s);
        } else {
            click(dialog, u"app_confirm_accept"_s);
        }
        // The blank id was confirmed in the dialog like a real one, yet the number of posts must
        // not change. The loop moves on here because there is no answer to wait for.
        if (!c.path) {
            QCoreApplication::processEvents();
            EXPECT_EQ(posts().size(), postsBefore) << "nothing sent";
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return !lastSnack().isEmpty(); }));
        ASSERT_EQ(posts().size(), postsBefore + 1);
        const RecordedRequest sent = posts().last();
        EXPECT_EQ(sent.path, QString::fromLatin1(c.path));
        if (c.body) EXPECT_THAT(jsonOf(sent.body), JsonIs(c.body));
        if (c.snack) {
            EXPECT_EQ(lastSnack(), QString::fromUtf8(c.snack));
            // The reload may follow the snack a little later, so it is waited for.
            EXPECT_TRUE(
                waitUntil([&] { return backend.requestsTo("GET", u"/api/v1/shipments"_s).size() == reads + 1; }));
        } else {
            EXPECT_NE(lastSnack(), u"تم إسناد المندوب بنجاح"_s);
            QCoreApplication::processEvents();
            EXPECT_EQ(backend.requestsTo("GET", u"/api/v1/shipments"_s).size(), reads) << "a failure reloads nothing";
        }
    }
}

TEST_F(BranchShipmentsTabTest, BlanksSearchNothingButAnEmptyResultNamesTheSearchAndQueuesKeepTheirWords) {
    BranchShipmentsTab& tab = open(branchUser(UserRole::admin), Json::array(), 0);
    EXPECT_EQ(emptyTitle(&tab), u"مفيش شحنات في عهدة الفرع"_s);
    // Spaces alone leave the query's search empty, yet the empty title switches to the search
    // wording. So the title goes by what the field holds, while the request goes by the cleaned
    // text.
    typeText(tab.searchField(), u"   "_s);
    QCoreApplication::processEvents();
    EXPECT_EQ(tab.shownQuery().search, QString());
    EXPECT_EQ(emptyTitle(&tab), u"مفيش شحنات بالبحث ده"_s);
    for (const RecordedRequest& request : backend.requestsTo("GET", u"/api/v1/shipments"_s))
        EXPECT_TRUE(request.queryValue(u"search"_s).isNull());
    // Empties the field first; otherwise the title could still speak of the search instead of the
    // queue. The queue change makes a new query, hence the settle after the click.
    typeText(tab.searchField(), QString(), Typing::replace);
    click(&tab, u"branch-shipments-queue-outgoing"_s);
    settle(tab);
    EXPECT_EQ(emptyTitle(&tab), u"مفيش شحنات في صادر من الفرع"_s);
    EXPECT_EQ(findByKey<TintedNotice>(&tab, u"branch-shipments-banner"_s)->text(),
              branchShipmentQueueDescription(BranchShipmentQueue::outgoing));
}

TEST_F(BranchShipmentsTabTest, TheDetailsOfAShipmentOpenWithItsIdAsOneSegment) {
    // The route takes a single segment for the id. Unescaped, the slash in "a/b?c" would split it
    // in two and the question mark would begin a query, so the location must read a%2Fb%3Fc. The
    // router is set before open builds the tab.
    router = std::make_shared<AppRouter>(RouterConfig{.routes = blankRoutes({"/", "/shipments/:id"})});
    BranchShipmentsTab& tab = open(branchUser(UserRole::admin), Json::array({shipmentRow("a/b?c")}), 1);
    choose(entry(&tab, "row", "a/b?c"), u"عرض تفاصيل الشحنة"_s);
    EXPECT_TRUE(waitUntil([&] { return router->currentLocation() == u"/shipments/a%2Fb%3Fc"_s; }))
        << router->currentLocation().toStdString();
}

TEST_F(BranchShipmentsTabTest, ThePagerShowsOnlyPastTwentyShipments) {
    Json rows = Json::array();
    // Both tabs get the same 20 rows and differ in the stated total alone, so the pager must go by
    // the total: 20 gives none, 21 gives one.
    for (int i = 0; i < 20; ++i) rows.push_back(shipmentRow(("s" + std::to_string(i)).c_str()));
    EXPECT_FALSE(has(&open(branchUser(UserRole::admin), rows, 20), u"branch-shipments-pager"_s));
    EXPECT_TRUE(has(&open(branchUser(UserRole::admin), rows, 21), u"branch-shipments-pager"_s));
}

TEST_F(BranchShipmentsTabTest, TheTabInTheGallery) {
    // The pictures cover both looks of an entry: s1 has an amount and no courier, s2 a named
    // courier and another status.
    const Json rows = Json::array(
        {shipmentRow("s1", {{"amount_to_collect", 250}}),
         shipmentRow("s2",
                     {{"courier_id", "c7"}, {"courier", {{"full_name", "Karim"}}}, {"status", "out_for_delivery"}})});
    // The tab is opened inside the callable, so it is built when the gallery asks for it. The
    // widths 1200 and 800 lie on either side of the 1100 limit.
    galleryOf(u"branch_shipments_tab_rows"_s,
              [&]() -> QWidget* { return &open(branchUser(UserRole::hubManager), rows, 2, 1200); });
    galleryOf(u"branch_shipments_tab_cards"_s,
              [&]() -> QWidget* { return &open(branchUser(UserRole::hubManager), rows, 2, 800); });
}
