/*
 * Decides who may act on a complaint and which status changes it offers, as pure functions of the
 * role, the status and the action word. The action words made here are the ones the summary check
 * compares against, so they must be changed together.
 */
#include "features/admin/presentation/complaints/complaint_actions.h"

namespace tarvo {

bool mayActOnComplaints(const std::optional<UserRole>& role) {
    return role && (*role == UserRole::admin || *role == UserRole::operation || *role == UserRole::customerService ||
                    *role == UserRole::platformOwner);
}

QList<ComplaintActionButton> complaintActionButtons(ComplaintStatus status) {
    const ComplaintActionButton start{u"start"_s, u"بدء العمل"_s, u"Start Investigation"_s, true, u"play_arrow"_s};
    const ComplaintActionButton resolve{u"resolve"_s, u"حل التذكرة"_s, u"Resolve Ticket"_s, true, u"check_circle"_s};
    const ComplaintActionButton close{u"close"_s, u"إغلاق نهائي"_s, u"Close Permanently"_s, false, u"lock"_s};
    const ComplaintActionButton reopen{u"reopen"_s, u"إعادة فتح"_s, u"Reopen"_s, false, u"lock_open"_s};
    // With no default case, a compiler that warns about unhandled enumerators can point here when
    // a status is added.
    switch (status) {
    case ComplaintStatus::open: return {start, resolve};
    case ComplaintStatus::inProgress: return {resolve};
    case ComplaintStatus::resolved: return {close, reopen};
    case ComplaintStatus::closed: break;
    }
    // Reached for a closed complaint, which offers no buttons.
    return {};
}

bool complaintActionAsksSummary(const QString& action) { return action == u"resolve"_s || action == u"reopen"_s; }

}  // namespace tarvo
