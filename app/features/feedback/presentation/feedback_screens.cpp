/*
 * Registers the feature's screens under their names. The two that take arguments pass three
 * functions: one reads the arguments from the route, one lists them as text lines and one builds
 * the widget from them. The other five only build their widget.
 */
#include "features/feedback/presentation/feedback_screens.h"

#include "core/router/argument_lines.h"
#include "core/router/route_arguments.h"
#include "core/router/screen_registration.h"
#include "features/feedback/presentation/screens/admin_feedback_screen.h"
#include "features/feedback/presentation/screens/bug_report_screen.h"
#include "features/feedback/presentation/screens/changelog_screen.h"
#include "features/feedback/presentation/screens/create_suggestion_screen.h"
#include "features/feedback/presentation/screens/feedback_board_screen.h"
#include "features/feedback/presentation/screens/roadmap_screen.h"
#include "features/feedback/presentation/screens/suggestion_detail_screen.h"
#include "framework/routing/route_state.h"

namespace tarvo {

namespace {

// Carries the whole query unread; what its entries mean is left to FeedbackBoardScreen.
struct BoardArguments {
    QMap<QString, QString> query;
};

struct SuggestionArguments {
    QString suggestionId;
};

}  // namespace

// A location such as "/feedback?a=1" reaches the screen as a map with "a" set to "1".
const ScreenRegistration feedbackBoardScreen = ScreenRegistration::built(
    u"FeedbackBoardScreen"_s, [](const RouteState& s) { return BoardArguments{queryMap(s)}; },
    [](const BoardArguments& a) -> QStringList { return ArgumentLines().add(u"query"_s, a.query); },
    [](const BoardArguments& a) -> QWidget* { return new FeedbackBoardScreen(a.query); });

// The key "id" must match the ":id" part of the page's path: "/feedback/suggestions/42" gives the
// suggestionId "42".
const ScreenRegistration suggestionDetailScreen = ScreenRegistration::built(
    u"SuggestionDetailScreen"_s, [](const RouteState& s) { return SuggestionArguments{pathText(s, u"id"_s)}; },
    [](const SuggestionArguments& a) -> QStringList { return ArgumentLines().add(u"suggestionId"_s, a.suggestionId); },
    [](const SuggestionArguments& a) -> QWidget* { return new SuggestionDetailScreen(a.suggestionId); });

// Without arguments, one function that makes a new widget on each call is enough.
const ScreenRegistration createSuggestionScreen =
    ScreenRegistration::built(u"CreateSuggestionScreen"_s, [] { return new CreateSuggestionScreen; });

const ScreenRegistration bugReportScreen =
    ScreenRegistration::built(u"BugReportScreen"_s, [] { return new BugReportScreen; });

const ScreenRegistration roadmapScreen =
    ScreenRegistration::built(u"RoadmapScreen"_s, [] { return new RoadmapScreen; });

const ScreenRegistration changelogScreen =
    ScreenRegistration::built(u"ChangelogScreen"_s, [] { return new ChangelogScreen; });

const ScreenRegistration adminFeedbackScreen =
    ScreenRegistration::built(u"AdminFeedbackScreen"_s, [] { return new AdminFeedbackScreen; });

}  // namespace tarvo
