/*
 * Looks up the Arabic or English label of a courier's settlement state in a small table.
 */
#include "features/finance/presentation/settlement/settlement_state_label.h"

#include "features/money/data/models/coded_text.h"

namespace tarvo {

namespace {

constexpr CodedText stateLabels[] = {
    {u"awaiting_settlement", u"مستني التقفيل", u"Awaiting Settlement"},
    {u"returns_pending", u"مستني استلام المرتجعات", u"Pending Return Intake"},
    {u"custody_outstanding", u"معاه عهدة", u"Custody Outstanding"},
};

}  // namespace

QString settlementStateLabel(const QString& state, bool isEn) {
    // A null result means the key is not in the table, so "closed", for example, ends up as
    // Settled.
    if (const CodedText* label = findCodedText(stateLabels, state)) return label->text(isEn);
    return isEn ? u"Settled"_s : u"اتسوى"_s;
}

}  // namespace tarvo
