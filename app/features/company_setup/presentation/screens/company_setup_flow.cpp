/*
 * Computes the wizard's step order for each mode and the moves within it. The other functions
 * derive from setupFlow, so a change there reaches the questions and both directions together.
 */
#include "features/company_setup/presentation/screens/company_setup_flow.h"

namespace tarvo {

QList<SetupStep> setupFlow(bool seller) {
    using enum SetupStep;
    if (seller) return {welcome, brand, couriers, done};
    return {welcome, brand, zones, couriers, whatsapp, experience, done};
}

QList<SetupStep> setupQuestionSteps(bool seller) {
    QList<SetupStep> steps = setupFlow(seller);
    // Both flows start with welcome and end with done, which ask nothing.
    steps.removeFirst();
    steps.removeLast();
    return steps;
}

SetupStep nextSetupStep(SetupStep step, bool seller) {
    const QList<SetupStep> flow = setupFlow(seller);
    const qsizetype at = flow.indexOf(step);
    return at < 0 ? flow.first() : flow.at(qMin(at + 1, flow.size() - 1));
}

SetupStep previousSetupStep(SetupStep step, bool seller) {
    const QList<SetupStep> flow = setupFlow(seller);
    const qsizetype at = flow.indexOf(step);
    return at < 0 ? flow.first() : flow.at(qMax<qsizetype>(at - 1, 0));
}

}  // namespace tarvo
