#pragma once

#include "core/utils/json.h"
#include "features/auth/data/models/user_profile.h"
#include "framework/state/consumer_view.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

class QLineEdit;
class QPlainTextEdit;

namespace tarvo {

class AppButton;
class ProgressSpinner;
class RebuiltRegion;
class ThemedText;

// "/admin/dispatch-targets": the places shipments leave the warehouse for (branches, outside companies,
// couriers), the shipments ready to leave, and the exit manifests. Staff register a target, tick
// shipments, make a manifest for the chosen target, and receive, cancel or add transport details to a
// manifest. Three panels side by side from 1100 pixels, stacked below. Choices and ticks live as long
// as the screen; ticks are held by id, so a new search or a reload keeps them.
class DispatchTargetsScreen : public ConsumerView {
    Q_OBJECT
public:
    static constexpr int panelsSideBySideFrom = 1100;

    explicit DispatchTargetsScreen(QWidget* parent = nullptr);

    QCoro::Task<> saveTarget();
    QCoro::Task<> makeManifest();
    QCoro::Task<> receiveManifest(QString manifestId, QPointer<AppButton> button);
    QCoro::Task<> cancelManifest(QString manifestId, QPointer<AppButton> button);

protected:
    void retranslateUi() override;

private:
    QWidget* targetsPanel();
    QWidget* candidatesPanel();
    QWidget* manifestsPanel();
    QWidget* typeSelector();
    void chooseType(const QString& type);
    void markType();
    void showPicker();
    void showTargets();
    void showCandidates();
    void showManifests();
    void tick(const QString& id, bool on);
    void tickShown();
    void refreshAll();

    QString targetType_ = u"branch"_s;
    std::optional<QString> courierId_;
    std::optional<qint64> hubId_;
    std::optional<QString> targetId_;
    QStringList ticked_;  // in the order they were ticked

    std::optional<QList<Json>> targets_;
    std::optional<QList<Json>> candidates_;
    std::optional<QList<Json>> manifests_;
    std::optional<UserProfile> profile_;

    QLineEdit* name_;
    QLineEdit* phone_;
    QLineEdit* area_;
    QLineEdit* capacity_;
    QPlainTextEdit* notes_;
    QLineEdit* manifestNotes_;
    QLineEdit* search_;
    QList<AppButton*> typeButtons_;
    AppButton* save_;
    AppButton* makeManifest_;
    ProgressSpinner* busy_;
    RebuiltRegion* picker_;
    RebuiltRegion* targetRows_;
    RebuiltRegion* candidateCards_;
    QWidget* manifestBox_;
    ThemedText* noMatch_;
    RebuiltRegion* manifestRows_;
};

}  // namespace tarvo
