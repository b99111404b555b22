#pragma once

#include "features/admin/data/models/demo_lead.h"

class QWidget;

namespace tarvo {

// The pipeline in one sideways-scrolling row: a card per status in pipeline order with its count and
// colour, then the leads of this month.
QWidget* demoLeadPipelineSummary(const DemoLeadSummary& summary);

}  // namespace tarvo
