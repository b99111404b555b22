#pragma once

#include <QtCore/QString>
#include <optional>

namespace tarvo {

struct BranchManagerParity;

// How the overview and employees tabs state a branch's official manager and its parity (Arabic texts,
// shown in both languages).
struct BranchManagerBanner {
    QString status;  // the parity row's status, else "ASSIGNED" or "VACANT"
    QString headline;
    QString detail;
    QString icon;  // a Material icon name
    quint32 tone = 0;
    QString chip;  // "شاغر", "تنبيه" or "مطابق"

    friend bool operator==(const BranchManagerBanner&, const BranchManagerBanner&) = default;
};

// `assigned`: the hub's manager id is present and not empty.
BranchManagerBanner branchManagerBanner(const std::optional<BranchManagerParity>& parity, bool assigned);

}  // namespace tarvo
