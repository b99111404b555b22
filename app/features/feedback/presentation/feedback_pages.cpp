/*
 * Declares the feature's pages as constants, each tying a path to a screen registration from
 * feedback_screens.h, wrapped by shell() with an Arabic and an English title. Icon, menu title and
 * access are given only where a page has them.
 */
#include "features/feedback/presentation/feedback_pages.h"

#include "core/router/app_page.h"
#include "features/feedback/presentation/feedback_screens.h"

namespace tarvo {

// The other paths below "/feedback" extend this one. Its access entry opens it to every role and
// sets limitsBelow.
const AppPage feedbackBoardPage{
    .path = u"/feedback"_s,
    .kind = instant,
    .opens = shell(feedbackBoardScreen, {u"الاقتراحات والتصويت"_s, u"Feature Requests & Voting"_s}),
    .icon = u"lightbulb_outline"_s,
    .menu = TitlePair{u"جميع الاقتراحات والتصويت"_s, u"Feature Requests"_s},
    .access = {.openToEveryRole = true, .limitsBelow = true},
};

const AppPage createSuggestionPage{
    .path = u"/feedback/new"_s,
    .kind = instant,
    .opens = shell(createSuggestionScreen, {u"إضافة اقتراح جديد"_s, u"Submit Feature Request"_s}),
    .icon = u"add_comment"_s,
};

// The name after the colon must stay "id": suggestionDetailScreen reads the path value under that
// name.
const AppPage suggestionDetailPage{
    .path = u"/feedback/suggestions/:id"_s,
    .kind = instant,
    .opens = shell(suggestionDetailScreen, {u"تفاصيل الاقتراح"_s, u"Request Details"_s}),
};

const AppPage bugReportPage{
    .path = u"/feedback/bug-report"_s,
    .kind = instant,
    .opens = shell(bugReportScreen, {u"الإبلاغ عن مشكلة تقنية"_s, u"Report Technical Issue"_s}),
    .icon = u"bug_report"_s,
    .menu = TitlePair{u"الإبلاغ عن مشكلة"_s, u"Report an Issue"_s},
};

const AppPage roadmapPage{
    .path = u"/feedback/roadmap"_s,
    .kind = instant,
    .opens = shell(roadmapScreen, {u"خارطة التطوير"_s, u"Product Roadmap"_s}),
    .icon = u"map"_s,
};

const AppPage changelogPage{
    .path = u"/feedback/changelog"_s,
    .kind = instant,
    .opens = shell(changelogScreen, {u"سجل التحديثات والإصدارات"_s, u"Release Notes"_s}),
    .icon = u"new_releases"_s,
    .menu = TitlePair{u"سجل التحديثات"_s, u"Release Notes"_s},
};

// Its path lies outside "/feedback", and it has an access entry of its own, with hubManager listed
// under sentAway.
const AppPage adminFeedbackPage{
    .path = u"/admin/feedback"_s,
    .kind = instant,
    .opens = shell(adminFeedbackScreen, {u"إدارة الاقتراحات والبلاغات"_s, u"Feedback & Issue Triage"_s}),
    .icon = u"rate_review"_s,
    .menu = TitlePair{u"إدارة الاقتراحات والبلاغات"_s, u"Feedback Moderation"_s},
    .access = {.sentAway = {UserRole::hubManager}},
};

}  // namespace tarvo
