// The complaint and demo lead records of the backend: a queue page or a complaint with its timeline reads
// or is refused with a TypeError or a FormatError, never otherwise, and reads the same twice; a lead
// list is kept whole or refused whole with a TypeError, since a lead's dates never fail it. The first
// byte picks the reader; the rest is the JSON.
#include "core/utils/format_error.h"
#include "core/utils/outside_json.h"
#include "core/utils/type_error.h"
#include "features/admin/data/models/complaint.h"
#include "features/admin/data/models/demo_lead.h"
#include "features/admin/data/repositories/demo_lead_repository.h"
#include "fuzz_check.h"
#include "fuzz_input.h"

using namespace tarvo;
using tarvo::fuzz::FuzzInput;

namespace {

const QDateTime pipelineReadAt(QDate(2026, 3, 2), QTime(10, 0));

void readLeadList(const Json& value) {
    QList<Json> rows;
    if (value.is_array())
        for (const Json& row : value)
            if (row.is_object()) rows.append(row);
    try {
        const QList<DemoLead> leads = DemoLeadRepository::readLeads(rows, pipelineReadAt);
        fuzz::require(leads.size() == rows.size(), "every lead of a read list is kept");
        fuzz::require(leads == DemoLeadRepository::readLeads(rows, pipelineReadAt), "a list reads the same twice");
        const DemoLeadSummary summary = DemoLeadSummary::of(leads, pipelineReadAt);
        int counted = 0;
        for (int count : summary.counts) counted += count;
        fuzz::require(counted == leads.size(), "every lead is counted once in the summary");
    } catch (const TypeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t reader = input.choice(3);
    const std::optional<Json> value = parseOutsideJson(input.rest());
    if (!value) return 0;
    if (reader == 2) {
        readLeadList(*value);
        return 0;
    }
    try {
        if (reader == 0) {
            fuzz::require(ComplaintQueuePage::fromJson(*value, pipelineReadAt) ==
                              ComplaintQueuePage::fromJson(*value, pipelineReadAt),
                          "a queue page reads the same twice");
        } else {
            const ComplaintDetailData detail = ComplaintDetailData::fromJson(*value, pipelineReadAt);
            fuzz::require(detail.found == detail.header.has_value(), "a complaint is found exactly with its header");
            fuzz::require(detail == ComplaintDetailData::fromJson(*value, pipelineReadAt), "a complaint reads the same twice");
        }
    } catch (const TypeError&) {
    } catch (const FormatError&) {
    }
    return 0;
}
