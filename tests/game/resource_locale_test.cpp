/*
 * Checks how a locale name leads to English or French texts. The first test passes names straight
 * to LanguageOfLocaleName, while the others set LC_ALL and then read the language or a text. The
 * first such read fixes the language for the rest of the process, so LC_ALL must be set before it.
 */
#include "WindowsPhoneTorvelGlimo/MyResource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::MyResource;
using Language = WindowsPhoneTorvelGlimo::MyResource::Language;

// A plain name is French when it starts with "fr" in either case; the single letter "f" and the
// empty name give English. A mixed name without an LC_MESSAGES entry still gives French when its
// LC_CTYPE is French.
TEST(ResourceLocale, TheFirstTwoLettersChooseTheLanguage)
{
    struct Case {
        std::string name;
        Language language;
    };
    const std::vector<Case> cases = {
        {"fr_FR.UTF-8", Language::French},
        {"French_France.1252", Language::French},
        {"FR", Language::French},
        {"fr", Language::French},
        {"fr_CA", Language::French},
        {"de_DE.UTF-8", Language::English},
        {std::locale::classic().name(), Language::English},
        {"C.UTF-8", Language::English},
        {"POSIX", Language::English},
        {"f", Language::English},
        {"", Language::English},
        {"en_US.UTF-8", Language::English},
        // A locale mixed per category names its language in the messages category.
        {"LC_CTYPE=en_US.UTF-8;LC_NUMERIC=C;LC_MESSAGES=fr_FR.UTF-8;LC_TIME=C", Language::French},
        {"LC_CTYPE=fr_FR.UTF-8;LC_NUMERIC=C;LC_MESSAGES=en_GB.UTF-8", Language::English},
        {"LC_CTYPE=fr_FR.UTF-8;LC_NUMERIC=C", Language::French},
        {"LC_MESSAGES=", Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MyResource::LanguageOfLocaleName(c.name), c.language) << '"' << c.name << '"';
    }
}

// Each test runs in a process of its own, so the environment set here is what
// the one-time language choice sees.
TEST(ResourceLocale, AnUnbuildableLocaleFallsBackToEnglish)
{
    // LC_ALL outranks LC_MESSAGES and LANG, so the caller's own settings cannot decide the result.
    setenv("LC_ALL", "zz_NOWHERE.UTF-8", 1);
    EXPECT_EQ(MyResource::getLanguageProperty(), Language::English);
    EXPECT_EQ(MyResource::LoadString(MyResource::TX_BUTTON_PLAY), "Play");
}

TEST(ResourceLocale, TheChoiceIsMadeOnceForTheRun)
{
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(MyResource::LoadString(MyResource::TX_BUTTON_BACK), "Back");
    // A later change of the environment has no effect.
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(MyResource::LoadString(MyResource::TX_BUTTON_BACK), "Back");
    EXPECT_EQ(MyResource::getLanguageProperty(), Language::English);
}

TEST(ResourceLocale, AFrenchEnvironmentGivesFrenchTexts)
{
    // Constructing a std::locale throws runtime_error when the system lacks it. The language would
    // then fall back to English, so the French checks could not hold.
    try {
        std::locale probe("fr_FR.UTF-8");
        (void)probe;
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no French locale is installed here";
    }
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    EXPECT_EQ(MyResource::getLanguageProperty(), Language::French);
    EXPECT_EQ(MyResource::LoadString(MyResource::TX_BUTTON_PLAY), "Jouer");
}
