/*
 * Builds a placeholder tab from a title in two languages, the branch's name and a notice that the
 * tab is still being built.
 */
#include "features/branches/presentation/workspace/branch_operations_tabs.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_space.h"
#include "features/branches/data/models/hub.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtWidgets/QLabel>

namespace tarvo {

PendingBranchTab::PendingBranchTab(const QString& ar, const QString& en, const Hub& hub, QWidget* parent)
    : View(parent) {
    setObjectName(u"branch-pending-tab"_s);
    // The stretches at both ends share the spare height, which keeps the texts in the middle;
    // hub.name is shown as it is in both languages.
    Column{Stretch{}, bindText(plainLabel({}, u"branch-pending-tab-title"_s), ar, en),
           plainLabel(hub.name, u"branch-pending-tab-branch"_s),
           bindText(plainLabel({}, u"branch-pending-tab-notice"_s), u"هذا التبويب قيد الإنشاء"_s,
                    u"This tab is being built"_s),
           Stretch{}}
        .padding(AppSpace::s24)
        .spacing(AppSpace::s8)
        .attachTo(this);
}

}  // namespace tarvo
