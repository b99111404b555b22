/*
 * Switches the wording of the interface between normal and seller terms and remembers the
 * rewritten texts. A profile answer reaches setSeller(), which clears the memory, flips the flag,
 * signals and relabels the views; these come back through apply() for their texts. The flag is
 * atomic and the memory has its own lock, as workers read texts too.
 */
#include "core/localization/business_terms.h"

#include "core/localization/profile_tenant.h"
#include "core/localization/relabel_open_views.h"
#include "core/localization/seller_rewrite.h"
#include "l10n/seller_wording_tables.h"

namespace tarvo {

namespace {

// Emptied rather than trimmed once it grows past this: a rebuild refills what is on screen.
constexpr qsizetype kMaxRememberedRewrites = 5000;

}  // namespace

BusinessTerms& BusinessTerms::instance() {
    static BusinessTerms terms;
    return terms;
}

bool BusinessTerms::isSeller() { return instance().seller_; }

void BusinessTerms::setSeller(bool seller) {
    auto& terms = instance();
    if (terms.seller_ == seller) return;
    {
        // The lock ends with this block. Held any longer, it would deadlock once a relabelled view
        // calls apply(), which takes the same mutex.
        const QMutexLocker locked(&terms.rewritesLock_);
        terms.rewrites_.clear();
    }
    // Set before the signal and the relabelling, so that both find the new wording in force.
    terms.seller_ = seller;
    emit terms.sellerModeChanged(seller);
    relabelOpenViews();
}

void BusinessTerms::updateFromMe(const Json& me) {
    const Json* tenant = profileTenant(me);
    if (!tenant) return;
    const auto mode = tenant->find("business_mode");
    if (mode == tenant->end() || mode->is_null()) return;
    setSeller(mode->is_string() && mode->get_ref<const std::string&>() == "seller");
}

QString BusinessTerms::apply(const QString& text) {
    auto& terms = instance();
    if (!terms.seller_ || text.isEmpty()) return text;
    {
        // Two threads may both miss the same text and rewrite it; the later insert just replaces
        // an equal value.
        const QMutexLocker locked(&terms.rewritesLock_);
        const auto remembered = terms.rewrites_.constFind(text);
        if (remembered != terms.rewrites_.cend()) return *remembered;
    }
    // Rewritten outside the lock: it is the slow part, and a text's rewrite is the same on every thread.
    QString rewritten = sellerText(text);
    const QMutexLocker locked(&terms.rewritesLock_);
    // At 5000 entries one more still goes in; at 5001 the table is emptied first and restarts with
    // this one.
    if (terms.rewrites_.size() > kMaxRememberedRewrites) terms.rewrites_.clear();
    terms.rewrites_.insert(text, rewritten);
    return rewritten;
}

QString BusinessTerms::status(const QString& statusCode, const QString& label, bool isEn) {
    if (!isSeller()) return label;
    if (const SellerStatusLabel* seller = sellerStatusLabel(statusCode)) return isEn ? seller->english : seller->arabic;
    return apply(label);
}

QString BusinessTerms::sellerText(const QString& text) { return rewriteForSeller(text); }

}  // namespace tarvo
