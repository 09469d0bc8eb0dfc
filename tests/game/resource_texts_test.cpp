#include "WindowsPhoneTorvelGlimo/MyResource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using WindowsPhoneTorvelGlimo::MyResource;
using Language = WindowsPhoneTorvelGlimo::MyResource::Language;
using namespace std::string_literals;

namespace {

const std::vector<Language> kLanguages = {Language::English, Language::French};

// En and Fr pass on a reference without copying, so the text must outlive the call to LoadString.
const std::string& En(int id)
{
    return MyResource::LoadString(id, Language::English);
}
const std::string& Fr(int id)
{
    return MyResource::LoadString(id, Language::French);
}

} // namespace

TEST(ResourceTexts, UnknownIdentifiersGiveQuestionMarks)
{
    for (Language language : kLanguages) {
        // Besides zero, a negative and a very large number, the list has values between the known
        // ones, so a lookup may not assume that identifiers run without gaps.
        for (int id : {106, 1022, 11022, 105, 0, -1, 99999, 2010, 4010, 5000}) {
            EXPECT_EQ(MyResource::LoadString(id, language), "???") << "id " << id;
        }
    }
    EXPECT_EQ(MyResource::DEFAULT_VALUE, "???");
}

TEST(ResourceTexts, TextsKeepTheirZeroCharacters)
{
    const std::string& first = En(MyResource::TX_TRAINING101);
    // The 26 characters before the zero, the zero and the full stop make 28. A text cut at its
    // zero would have 26, and the assertion stops the test before the indexing below.
    ASSERT_EQ(first.size(), 28u);
    EXPECT_EQ(first.substr(0, 26), "Use the directional wheel ");
    EXPECT_EQ(first[26], '\0');
    EXPECT_EQ(first[27], '.');

    // The s suffix keeps the literal's full length; without it the expected text would end at the
    // first zero. A \x escape takes in every hex digit after it, so a letter from a to f must not
    // follow one directly.
    EXPECT_EQ(En(MyResource::TX_TRAINING116), "Move forward on the platform \0, then jump \0 \x08."s);
    EXPECT_EQ(Fr(MyResource::TX_TRAINING304), "Plonge. Utilise \x04 \0 \x02 \x06 pour te diriger."s);
}

TEST(ResourceTexts, TiltVariantsShowThePhoneInsteadOfTheWheel)
{
    struct Case {
        int id;
        std::string english;
        std::string french;
    };
    // The expected texts contain no zero, so plain literals are enough here. \n and \t are
    // compared as characters 10 and 9, like the \x codes around them. The languages need not show
    // the same symbols: for 310a only the French text has any.
    const std::vector<Case> cases = {
        // Derived: every character 0 becomes character 11, the rest stays.
        {MyResource::TX_TRAINING102a, "Press Jump \x08.", "Appuie maintenant sur Saut \x08."},
        {MyResource::TX_TRAINING105a, "Don't fall into the water \x0b \x08 !",
         "Essaie de ne pas te mouiller avec \x0b \x08 !"},
        {MyResource::TX_TRAINING201a, "Push the box onto the purple crystals with \x0b.",
         "Pousse la caisse sur les cristaux violets avec \x0b."},
        {MyResource::TX_TRAINING310a, "Your skate dislikes water! Jump!",
         "Ton skate n'aime pas l'eau ! Utilise \x0b \x08."},
        // Reworded.
        {MyResource::TX_TRAINING101a, "Tilt the phone \x0b.", "Incline le téléphone à droite \x0b."},
        {MyResource::TX_TRAINING103a, "\x0b and Jump \x08.", "\x0b et appuie sur Saut \x08."},
        {MyResource::TX_TRAINING104a, "\x0b and Jump \x08.", "\x0b et Saut \x08."},
        {MyResource::TX_TRAINING203a, "Pull the box back onto the purple crystals with \x0c and \n.",
         "Tire la caisse sur les cristaux violets avec \x0c et \n."},
        {MyResource::TX_TRAINING302a, "Use \x08 to take off. Direct with \x0c and \x0b.",
         "Utilise \x08 pour décoller. Dirige avec \x0c et \x0b."},
        {MyResource::TX_TRAINING304a, "Plunge. Use \x0c \x0b \x08 \n to direct.",
         "Plonge. Utilise \x0c \x0b \x08 \n pour te diriger."},
        {MyResource::TX_TRAINING305a, "Take a helicopter \t then take off with \x08.",
         "Prend un hélico \t puis décole avec \x08."},
        // Silent hints stay silent.
        {MyResource::TX_TRAINING106a, "", ""},
        {MyResource::TX_TRAINING410a, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(En(c.id), c.english) << "id " << c.id;
        EXPECT_EQ(Fr(c.id), c.french) << "id " << c.id;
    }
    for (Language language : kLanguages) {
        for (int id = MyResource::TX_TRAINING101a; id <= MyResource::TX_TRAINING410a; id++) {
            EXPECT_EQ(MyResource::LoadString(id, language).find('\0'), std::string::npos) << "id " << id;
        }
    }
}

TEST(ResourceTexts, EveryHintOfTheTrainingMissionsExistsInBothLanguages)
{
    struct Range {
        int first;
        int last;
    };
    // Both ends of a range are included.
    const std::vector<Range> ranges = {{MyResource::TX_TRAINING101, MyResource::TX_TRAINING122},
                                       {MyResource::TX_TRAINING201, MyResource::TX_TRAINING210},
                                       {MyResource::TX_TRAINING301, MyResource::TX_TRAINING311},
                                       {MyResource::TX_TRAINING401, MyResource::TX_TRAINING410}};
    const std::vector<int> silent = {MyResource::TX_TRAINING106, MyResource::TX_TRAINING109, MyResource::TX_TRAINING111,
                                     MyResource::TX_TRAINING112};
    for (Language language : kLanguages) {
        for (const Range& range : ranges) {
            for (int id = range.first; id <= range.last; id++) {
                const std::string& text = MyResource::LoadString(id, language);
                // Silent are the four listed hints, 206 to 210, and everything from 406 on. That
                // last test has no upper bound and works because the 401 to 410 range has the
                // highest numbers checked here.
                const bool isSilent = std::find(silent.begin(), silent.end(), id) != silent.end() ||
                                      (id >= MyResource::TX_TRAINING206 && id <= MyResource::TX_TRAINING210) ||
                                      id >= MyResource::TX_TRAINING406;
                EXPECT_NE(text, "???") << "id " << id;
                EXPECT_EQ(text.empty(), isSilent) << "id " << id;
            }
        }
        // 123 lies just past the first range: the constants exist, but neither language has a text
        // for them.
        EXPECT_EQ(MyResource::LoadString(MyResource::TX_TRAINING123, language), "???");
        EXPECT_EQ(MyResource::LoadString(MyResource::TX_TRAINING123a, language), "???");
    }
}

TEST(ResourceTexts, CaptionsInBothLanguages)
{
    struct Case {
        int id;
        std::string english;
        std::string french;
    };
    // LoadString returns the {0} marks as they stand; filling them in is left to the caller.
    const std::vector<Case> cases = {
        {MyResource::TX_BUTTON_MENU, "Home", "Menu"},
        {MyResource::TX_BUTTON_SETUP, "Setup", "Réglages"},
        {MyResource::TX_BUTTON_SETUP_ACCEL, "Accelerometer", "Accéléromètre"},
        {MyResource::TX_BUTTON_SETUP_RESET, "Player {0} :\nErase progress", "Joueur {0} :\nEffacer la progression"},
        {MyResource::TX_GAMER_SDOORS, "Secondary gates : {0}/52", "Portes secondaires : {0}/52"},
        {MyResource::TX_GAMER_LIFES, "Glimo : {0}", "Glimo : {0}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(En(c.id), c.english);
        EXPECT_EQ(Fr(c.id), c.french);
    }
}
