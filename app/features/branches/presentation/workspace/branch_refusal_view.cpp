/*
 * Builds the page that stands in for a branch workspace that can't be opened. refusalLookOf turns
 * the status into a fixed set of key, texts, icon, colour and picture, and branchRefusalView
 * applies that set to an AppEmptyView, letting the decision's own message replace the standard
 * one. The view is returned without a parent, so the caller has to place it, and the action button
 * leaves through the callback the caller hands in.
 */
#include "features/branches/presentation/workspace/branch_refusal_view.h"

#include "core/localization/bound_text.h"
#include "core/theme/app_colors.h"
#include "core/theme/app_palette.h"
#include "core/widgets/icons/material_icon.h"
#include "core/widgets/placeholders/app_empty_view.h"
#include "features/branches/data/models/branch_access_decision.h"

namespace tarvo {

namespace {

// The char pointers refer to string literals, so they stay valid when a look is copied. An empty
// tone means the theme's secondary text colour is used for the icon.
struct RefusalLook {
    const char* key;
    QString titleAr, titleEn;
    QString messageAr, messageEn;
    const char* icon;
    std::optional<quint32> tone;
    const char* illustration;
};

RefusalLook refusalLookOf(BranchAccessStatus status) {
    // There is no default label, so a compiler can warn when a status is added without a look.
    switch (status) {
    case BranchAccessStatus::accessDenied:
        return {"branch-refusal-denied", u"غير مصرح بالوصول"_s, u"Access Denied"_s,
                u"غير مصرح لك بالوصول إلى مساحة عمل هذا الفرع"_s,
                u"You are not authorized to access this branch workspace"_s, "lock", AppPalette::red500,
                "assets/illustrations/32_Access_Denied_Insufficient_Permission.webp"};
    case BranchAccessStatus::inactive:
        return {"branch-refusal-inactive", u"الفرع غير مفعل"_s, u"Branch Inactive"_s, u"هذا الفرع غير مفعل حاليا"_s,
                u"This branch is currently inactive"_s, "pause", AppPalette::amber500,
                "assets/illustrations/35_Maintenance.webp"};
    // An authorized status has no refusal of its own and takes the not-found look, so the function
    // returns a look for it too.
    case BranchAccessStatus::authorized:
    case BranchAccessStatus::notFound: break;
    }
    return {"branch-refusal-not-found", u"الفرع غير موجود"_s, u"Branch Not Found"_s, u"الفرع المطلوب غير موجود"_s,
            u"Requested branch not found"_s, "search_off", std::nullopt,
            "assets/illustrations/33_Page_Not_Found_404.webp"};
}

}  // namespace

QWidget* branchRefusalView(BranchAccessStatus status, const std::optional<QString>& message,
                           std::function<void()> backToDirectory) {
    const RefusalLook look = refusalLookOf(status);
    // Copied out of the local look because the icon's colour callback can run after this function
    // has returned.
    const std::optional<quint32> tone = look.tone;
    auto* view = withKey(new AppEmptyView(QString(), materialIcon(QString::fromLatin1(look.icon), [tone] {
                             return tone.value_or(AppColors::textSubOn());
                         })),
                         QString::fromLatin1(look.key));
    bindText(view, &AppEmptyView::setTitle, look.titleAr, look.titleEn);
    // Presence decides, not content: an empty message is still set as it is. A given message is
    // set once, while the standard one is bound in both languages.
    if (message)
        view->setMessage(*message);
    else
        bindText(view, &AppEmptyView::setMessage, look.messageAr, look.messageEn);
    if (tone) view->setIconColor(*tone);
    view->setIllustration(QString::fromLatin1(look.illustration));
    // The label starts empty here and is filled by the binding that follows.
    view->setAction(QString(), std::move(backToDirectory));
    bindText(view, &AppEmptyView::setActionLabel, u"العودة إلى دليل الفروع"_s, u"Back to Branch Directory"_s);
    return view;
}

}  // namespace tarvo
