/*
 * Checks the legal documents' texts in both languages and the ways out of the screen. The screen
 * is built directly instead of through a route, and its buttons act on the fixture's router, which
 * the tests then read. Scope must therefore be called before a screen is made.
 */
#include "core/widgets/buttons/app_button.h"
#include "core/widgets/text/themed_text.h"
#include "features/public_site/presentation/screens/legal_screen.h"
#include "support/scoped_language.h"
#include "support/view_helpers.h"

#include "features/public_site/public_site_fixture.h"

using namespace tarvo;

namespace {

class LegalScreenTest : public PublicSiteTest {
protected:
    // Counts direct children only, because the headings and texts inside a section are widgets too
    // and would raise the number.
    static int sectionCount(QWidget* screen) {
        return findByKey(screen, u"legal-sections"_s)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size();
    }
};

}  // namespace

TEST_F(LegalScreenTest, EachDocumentHasItsSectionsInEitherLanguage) {
    struct Case {
        LegalDocument document;
        const char* title;
        const char* titleAr;
        int sections;
        const char* firstHeadingEn;
        const char* firstHeadingAr;
    };
    const Case cases[] = {
        {LegalDocument::privacy, "Privacy Policy", "سياسة الخصوصية", 8, "What Data Do We Process?",
         "ما البيانات التي نعالجها؟"},
        {LegalDocument::terms, "Terms & Conditions", "الشروط والأحكام", 5, "Acceptable Use", "استخدام الخدمة"},
    };
    scope();
    ScopedLanguage language(u"en"_s);  // puts Arabic back at the end
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ScopedLanguage::set(u"en"_s);
        LegalScreen screen(c.document);
        EXPECT_EQ(findByKey<ThemedText>(&screen, u"legal-title"_s)->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(sectionCount(&screen), c.sections);
        EXPECT_EQ(findByKey<ThemedText>(&screen, u"legal-section-1-heading"_s)->text(),
                  QString::fromUtf8(c.firstHeadingEn));
        // The language changes while the same screen stays open, so the texts must follow without
        // a new screen, and the number of sections must not grow or shrink.
        ScopedLanguage::set(u"ar"_s);
        EXPECT_EQ(sectionCount(&screen), c.sections);
        EXPECT_EQ(findByKey<ThemedText>(&screen, u"legal-section-1-heading"_s)->text(),
                  QString::fromUtf8(c.firstHeadingAr));
        EXPECT_EQ(findByKey<ThemedText>(&screen, u"legal-title"_s)->text(), QString::fromUtf8(c.titleAr));
    }
}

TEST_F(LegalScreenTest, BackOrHomeGoesBackWhenItCanElseHome) {
    scope();
    LegalScreen first(LegalDocument::terms);
    EXPECT_EQ(findByKey<AppButton>(&first, u"legal-back-or-home"_s)->text(), u"Home"_s);
    // Going to a location leaves no page to return to, so the first call has to fall back to home.
    router->go(u"/terms"_s);
    ASSERT_TRUE(reaches(u"/terms"_s));
    first.goBackOrHome();
    EXPECT_TRUE(reaches(u"/"_s));

    // Pushing puts /privacy on top of home, so this time there is a page to go back to. The single
    // page left afterwards shows that it was taken off and that home was not added a second time.
    router->push(u"/privacy"_s);
    ASSERT_TRUE(reaches(u"/privacy"_s));
    first.goBackOrHome();
    EXPECT_TRUE(reaches(u"/"_s));
    EXPECT_EQ(router->pages().size(), 1);

    first.show();
    click(&first, u"legal-link-privacy"_s);
    EXPECT_TRUE(reaches(u"/privacy"_s));
    click(&first, u"legal-link-deletion"_s);
    EXPECT_TRUE(reaches(u"/account-deletion"_s));
}
