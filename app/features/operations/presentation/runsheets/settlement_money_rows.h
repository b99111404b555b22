#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <optional>

namespace tarvo {

struct RunsheetSettlementPreview;

// What the settlement dialog's money card shows of a preview, in order: the runsheet's cash on
// delivery, what its ledger collected (amber when it differs from it by 0.01 or more), the commission,
// the attempts still waiting for approval in the approved-attempts mode, what the courier is still owed
// outside the runsheet's cash, the expected net cash, what was settled and the variance once the
// accounting was closed, and the courier's wallet. Arabic in both languages.
struct SettlementMoneyRow {
    enum class Kind { amount, pendingAttempts, divider };

    Kind kind = Kind::amount;
    QString key;
    QString label;
    double amount = 0;
    std::optional<quint32> colour;
    bool bold = false;
    bool large = false;  // 18 points instead of 14

    friend bool operator==(const SettlementMoneyRow&, const SettlementMoneyRow&) = default;
};

QList<SettlementMoneyRow> settlementMoneyRows(const RunsheetSettlementPreview& preview);

}  // namespace tarvo
