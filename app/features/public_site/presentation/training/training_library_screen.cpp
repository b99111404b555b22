/*
 * Shows the training catalogue with a live search and opens one lesson at a time as an outside
 * link. The async view hands the loaded lessons to showLessons, which stores them; drawGroups then
 * builds the cards from the stored list and the search text. A tapped card starts watchLesson,
 * where the lesson number held in opening_ serves as the lock, and markOpening passes that state
 * on to the cards. The card list holds plain pointers to the latest drawing only, so it is
 * refilled whenever the groups are drawn.
 */
#include "features/public_site/presentation/training/training_library_screen.h"

#include "core/localization/app_locale_registry.h"
#include "core/localization/app_localization_context.h"
#include "core/localization/bound_text.h"
#include "core/services/outside_link.h"
#include "core/theme/app_space.h"
#include "core/theme/app_type.h"
#include "core/utils/friendly_error_message.h"
#include "core/widgets/dialogs/app_snackbars.h"
#include "core/widgets/icons/material_icon.h"
#include "core/theme/app_colors.h"
#include "core/widgets/page_frame/app_page_body.h"
#include "core/widgets/page_frame/rebuilt_region.h"
#include "core/widgets/placeholders/async_value_view.h"
#include "features/public_site/data/repositories/training_repository.h"
#include "features/public_site/presentation/providers/training_providers.h"
#include "features/public_site/presentation/training/training_groups.h"
#include "features/public_site/presentation/training/training_lesson_card.h"
#include "features/public_site/presentation/training/training_texts.h"
#include "framework/async/launch.h"
#include "framework/state/provider_container.h"
#include "framework/view/layout_builder.h"
#include "framework/view/plain_label.h"

#include <QtCore/QPointer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <stdexcept>

namespace tarvo {

namespace {

constexpr int libraryMargin = AppSpace::s24;

QLabel* libraryText(const QString& key, const TextStyle& style) {
    QLabel* label = plainLabel(QString(), key);
    label->setWordWrap(true);
    label->setFont(style.toFont());
    return label;
}

}  // namespace

// Builds the fixed parts once and leaves the cards to the redrawn region. The clean-up at the end
// takes the container by reference beforehand, because destroyed is emitted from the QObject
// destructor, when this class's own part is already gone; the container must therefore outlive the
// screen.
TrainingLibraryScreen::TrainingLibraryScreen(QWidget* parent)
    : ConsumerView(parent),
      heading_(libraryText(u"training-heading"_s, AppType::pageTitle())),
      count_(libraryText(u"training-count"_s, AppType::secondary())),
      search_(withKey(new QLineEdit, u"training-search"_s)),
      groups_(withKey(new RebuiltRegion, u"training-groups"_s)) {
    setObjectName(u"training-library-screen"_s);
    bindText(heading_, u"اتعلم تشغل شركتك على ترفو خطوة بخطوة"_s, u"Step-by-Step Company Operations Guide"_s);
    search_->addAction(materialIcon(u"search"_s, [] { return AppColors::textSubOn(); }), QLineEdit::LeadingPosition);
    search_->setClearButtonEnabled(true);
    bindText(search_, &QLineEdit::setPlaceholderText, u"دور على موضوع"_s, u"Search training topics"_s);
    bindText(search_, &QWidget::setAccessibleName, u"دور على موضوع"_s, u"Search training topics"_s);
    // Typing redraws from the lessons already held and does not load the catalogue again.
    connect(search_, &QLineEdit::textChanged, this, [this] { groups_->setDrawn([this] { return drawGroups(); }); });

    auto* body = withKey(new AppPageBody(Column{heading_, count_, search_, groups_, Stretch{}}.spacing(AppSpace::s16).build()),
                         u"training-body"_s);
    body->setContentPadding(QMargins(libraryMargin, libraryMargin, libraryMargin, libraryMargin));
    auto* catalogue = withKey(
        new AsyncValueView(trainingCatalogProvider, body,
                           {.show = [this](const QList<TrainingLesson>& lessons) { showLessons(lessons); },
                            .isEmpty = [](const QList<TrainingLesson>& lessons) { return lessons.isEmpty(); },
                            .empty = {.title = bilingual(u"مفيش فيديوهات تدريب لسه"_s, u"No training videos yet"_s),
                                      .icon = materialIcon(u"ondemand_video"_s, [] { return AppColors::textSubOn(); })},
                            .errorTitle = bilingual(u"مش قادرين نحمل مكتبة التدريب"_s,
                                                    u"The training library could not be loaded"_s)},
                           nullptr, container()),
        u"training-catalogue"_s);
    Column{Flex{1, catalogue}}.attachTo(this);
    // Dropped once the library closes, so the next visit reads the catalogue again.
    QObject::connect(this, &QObject::destroyed, [&c = container()] { c.release(trainingCatalogProvider); });
    // Gives the count line its first text, for zero lessons, before the catalogue arrives.
    retranslateUi();
}

// The count line contains a number, so it is rebuilt here rather than bound to two fixed texts
// like the heading. It counts the whole catalogue, whatever the search leaves.
void TrainingLibraryScreen::retranslateUi() { count_->setText(trainingCountLine(lessons_.size())); }

void TrainingLibraryScreen::showLessons(const QList<TrainingLesson>& lessons) {
    // Must be stored first: both the count line and the drawing read this member, not the
    // argument.
    lessons_ = lessons;
    retranslateUi();
    groups_->setDrawn([this] { return drawGroups(); });
}

QWidget* TrainingLibraryScreen::drawGroups() {
    // Forgets the previous drawing's cards before anything else, so the list is also right when
    // the search matches nothing and the function returns early.
    cards_.clear();
    const QList<TrainingGroup> groups = trainingGroups(lessons_, search_->text(), AppLocaleRegistry::isEn());
    if (groups.isEmpty()) {
        QLabel* none = libraryText(u"training-no-match"_s, AppType::body());
        none->setText(trText(u"مفيش فيديوهات بالبحث ده."_s, u"No training videos match your search."_s));
        return none;
    }
    std::vector<LayoutItem> items;
    for (const TrainingGroup& group : groups) {
        QLabel* heading = libraryText(u"training-group-heading"_s, AppType::sectionTitle());
        heading->setText(group.heading);
        items.push_back(heading);
        for (const TrainingLesson& lesson : group.lessons) {
            // Copied for the callback, which outlives the local groups that the loop's lesson
            // belongs to.
            const std::optional<int> number = lesson.number;
            auto* card = new TrainingLessonCard(lesson, [this, number] {
                if (number) launch(watchLesson(*number), "Opening a training lesson");
            });
            cards_.append(card);
            items.push_back(card);
        }
    }
    QWidget* drawn = Column{std::move(items)}.spacing(AppSpace::s12).build();
    // A search typed while a lesson opens produces new cards, which start out unlocked. This gives
    // them the current state.
    markOpening();
    return drawn;
}

// Brings every drawn card in line with opening_. With 7 being opened, the card named
// training-lesson-7 shows progress and all cards are locked; with nothing being opened, both flags
// are false and the cards unlock.
void TrainingLibraryScreen::markOpening() {
    for (TrainingLessonCard* card : cards_) {
        const bool opening = opening_ && card->objectName() == u"training-lesson-"_s + QString::number(*opening_);
        card->setOpening(opening, opening_.has_value());
    }
}

QCoro::Task<> TrainingLibraryScreen::watchLesson(int number) {
    // No suspension lies between this test and setting opening_, so of two quick taps on the
    // interface thread the second one finds the lock taken.
    if (opening_) co_return;
    // The screen may be destroyed while the link is awaited. This pointer then turns null, and no
    // member may be touched after the wait without testing it.
    QPointer<TrainingLibraryScreen> self(this);
    opening_ = number;
    markOpening();
    const auto repository = read(trainingRepositoryProvider);
    // Keeping the failure for later lets success and failure share the clean-up below.
    std::exception_ptr failure;
    try {
        const QUrl link = co_await repository->openSession(number);
        if (!self) co_return;
        // Words for the user, so the snackbar shows them rather than the fallback.
        if (!openOutsideLink(link))
            throw std::runtime_error(trText(u"مش قادرين نفتح الفيديو"_s, u"Unable to launch video player"_s).toStdString());
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed a second time, since a request that throws skips the test inside the try block.
    if (!self) co_return;
    if (failure)
        AppSnackbars::error(this, friendlyErrorMessage(failure, trText(u"الفيديو ما فتحش."_s, u"Unable to open training video."_s)));
    // Reached after success and failure alike, otherwise the cards would stay locked. The reset
    // comes first because markOpening reads the value.
    opening_.reset();
    markOpening();
}

}  // namespace tarvo
