/*
 * Checks that switching the language or the seller wording relabels an open form in place, and
 * that trText gives whole texts to a worker thread meanwhile. A change made through LocaleNotifier
 * or BusinessTerms leads to the form's retranslateUi, which asks trText again and leaves the typed
 * text alone. The worker test reads trText in a loop while the UI thread toggles both settings,
 * and counts the texts that fit no combination.
 */
#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/business_terms.h"
#include "core/localization/locale_notifier.h"
#include "core/services/preference_store.h"
#include "framework/async/run_off_thread.h"
#include "framework/async/wait_for_task.h"
#include "framework/state/provider_container.h"
#include "framework/view/view.h"

#include "support/qt_printers.h"
#include "support/view_helpers.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QSemaphore>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <atomic>
#include <memory>

using namespace tarvo;

namespace {

// A form as every screen is written: its texts chosen in retranslateUi, a field the user types into.
class CourierForm : public View {
public:
    CourierForm() {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(title_ = withKey(new QLabel, u"title"_s));
        layout->addWidget(withKey(new QLineEdit, u"name"_s));
        // The title gets its first text here, so the label must exist before this call. Inside the
        // constructor the call resolves to this class's own override.
        retranslateUi();
    }

protected:
    void retranslateUi() override { title_->setText(trText("اسم المندوب", "Courier name")); }

private:
    QLabel* title_;
};

class LanguageSwitchViewTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The container goes first, which ends the language state before the settings are put
        // back. Wording, registry and layout direction are process-wide and would otherwise leak
        // into the next test.
        container_.reset();
        BusinessTerms::setSeller(false);
        AppLocaleRegistry::update(u"ar"_s);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The first call builds the notifier through the override, so calling it without using the
    // result is enough to start the language state.
    LocaleNotifier& locale() { return container_->read(localeProvider.notifier()); }

private:
    // The store's file lies in dir_ and the container's factory uses the store, so they are
    // declared in this order and destroyed in the reverse one.
    QTemporaryDir dir_;
    PreferenceStore store_{dir_.filePath(u"preferences.sqlite"_s)};
    std::unique_ptr<ProviderContainer> container_ = std::make_unique<ProviderContainer>(
        std::vector{localeProvider.overrideWith([this] { return std::make_unique<LocaleNotifier>(store_); })});
};

}  // namespace

TEST_F(LanguageSwitchViewTest, LanguageAndSellerSwitchesRelabelAnOpenFormAndKeepWhatWasTyped) {
    struct Step {
        const char* name;
        std::function<void(LocaleNotifier&)> change;
        const char* title;
        Qt::LayoutDirection direction;
    };
    // The steps build on one another: the toggle back to Arabic happens with seller wording still
    // on, so the title reads as the shipping company and returns to the courier only with the last
    // step.
    const Step steps[] = {
        {"to English", [](LocaleNotifier& l) { l.setLocale(QLocale(QLocale::English)); }, "Courier name",
         Qt::LeftToRight},
        {"seller wording on", [](LocaleNotifier&) { BusinessTerms::setSeller(true); }, "Carrier name",
         Qt::LeftToRight},
        {"back to Arabic", [](LocaleNotifier& l) { l.toggleLocale(); }, "اسم شركة الشحن", Qt::RightToLeft},
        {"seller wording off", [](LocaleNotifier&) { BusinessTerms::setSeller(false); }, "اسم المندوب",
         Qt::RightToLeft},
    };
    locale();  // the language state exists before the form, as in the application
    CourierForm form;
    form.show();
    // Both pointers are taken once, before the switches. Finding the same label again after each
    // step proves that the form was relabelled and not rebuilt.
    auto* field = findByKey<QLineEdit>(&form, u"name"_s);
    auto* title = findByKey<QLabel>(&form, u"title"_s);
    typeText(field, u"أحمد Ahmed"_s);
    ASSERT_EQ(title->text(), u"اسم المندوب"_s);

    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(locale());
        EXPECT_EQ(findByKey<QLabel>(&form, u"title"_s), title) << "the form was rebuilt";
        EXPECT_EQ(title->text(), QString::fromUtf8(step.title));
        EXPECT_EQ(form.layoutDirection(), step.direction);
        EXPECT_EQ(field->text(), u"أحمد Ahmed"_s);
    }
}

TEST_F(LanguageSwitchViewTest, AWorkerReadsTheLanguageInForceWhileTheInterfaceSwitches) {
    locale().setLocale(QLocale(QLocale::English));
    BusinessTerms::setSeller(true);
    // A check without overlap comes first: a worker sees the settings made on the UI thread, so
    // "Courier" comes out as "Carrier".
    EXPECT_EQ(waitForTask(runOffThread([] { return trText("المندوب", "Courier"); })), u"Carrier"_s);

    // Every read made while the UI thread switches is one whole text of one language and wording.
    QSemaphore started;
    // Atomic because the UI thread sets it while the worker reads it.
    std::atomic<bool> stop = false;
    auto reading = runOffThread([&started, &stop] {
        // Two languages times two wordings make four valid texts; another one would mean that a
        // read mixed two states.
        const QStringList whole{u"المندوب"_s, u"Courier"_s, u"شركة الشحن"_s, u"Carrier"_s};
        started.release();
        int wrong = 0;
        // The body comes before the test of stop, so at least one read happens even if the UI
        // thread finishes first.
        do {
            if (!whole.contains(trText("المندوب", "Courier"))) ++wrong;
        } while (!stop);
        return wrong;
    });
    // Waits up to 10 seconds for the worker to run, so the switches overlap its reads. The result
    // is checked only at the end: leaving the test here would destroy the locals that the looping
    // worker still refers to.
    const bool overlapping = started.tryAcquire(1, 10'000);
    CourierForm form;
    form.show();
    for (int i = 0; i < 100; ++i) {
        locale().toggleLocale();
        // The language flips each round and the wording every third one, so the four combinations
        // all occur within the first five rounds.
        if (i % 3 == 0) BusinessTerms::setSeller(!BusinessTerms::isSeller());
    }
    // This must come before waiting for the task, since the worker loops until it sees the flag.
    stop = true;
    EXPECT_EQ(waitForTask(std::move(reading)), 0);
    EXPECT_TRUE(overlapping);
    // After 100 toggles and 34 wording flips, both even, the settings are back at English with
    // seller wording, and the form must have followed to the last switch.
    EXPECT_EQ(findByKey<QLabel>(&form, u"title"_s)->text(), trText("اسم المندوب", "Courier name"));
}
