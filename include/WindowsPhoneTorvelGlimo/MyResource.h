#pragma once

#include <map>
#include <string>
#include <string_view>

namespace WindowsPhoneTorvelGlimo {

// Every text the game shows, in French or English. The bitmap font draws the
// control characters 0 ... 14 as pictograms, so several texts hold them, the
// character 0 included; texts are therefore kept with their full length.
class MyResource {
  public:
    // There is nothing to instantiate: the language is held in a static member, so separate
    // objects could not have different languages anyway.
    MyResource() = delete;

    static constexpr int TX_BUTTON_PLAY = 100;
    // The volume sliders of the setup screens, "{0}" the percentage.
    static constexpr int TX_SETUP_MUSIC_VOLUME = 130;
    static constexpr int TX_SETUP_SOUND_VOLUME = 131;
    // The training hints worded for the keyboard and the game pad, at the pad
    // hint's number plus this; "{jump}" and the like name the player's controls.
    static constexpr int KeysHintOffset = 20000;
    // The names of keys that are words, at this number plus the key's code.
    static constexpr int TX_KEY_NAME = 30000;
    static constexpr int TX_BUTTON_MENU = 101;
    static constexpr int TX_BUTTON_BACK = 102;
    static constexpr int TX_BUTTON_RESTART = 103;
    static constexpr int TX_BUTTON_CONTINUE = 104;
    static constexpr int TX_BUTTON_SETUP = 107;
    static constexpr int TX_BUTTON_SETUP_SOUNDS = 108;
    static constexpr int TX_BUTTON_SETUP_JUMP = 109;
    static constexpr int TX_BUTTON_SETUP_ZOOM = 110;
    static constexpr int TX_BUTTON_SETUP_ACCEL = 111;
    static constexpr int TX_BUTTON_SETUP_RESET = 112;
    static constexpr int TX_GAMER_TITLE = 200;
    static constexpr int TX_GAMER_MDOORS = 201;
    static constexpr int TX_GAMER_SDOORS = 202;
    static constexpr int TX_GAMER_LIFES = 203;
    // The words of the screens that end a mission.
    static constexpr int TX_SCREEN_LOST = 300;
    static constexpr int TX_SCREEN_WON = 301;
    static constexpr int TX_SCREEN_TREASURES = 302;

    // Training hints, numbered per training mission.
    static constexpr int TX_TRAINING101 = 1000;
    // The value follows from the digits of the name: the first digit times 1000, plus the last two
    // digits minus 1. Here 102 gives 1 * 1000 + 2 - 1 = 1001, and 123 gives 1022.
    static constexpr int TX_TRAINING102 = 1001;
    static constexpr int TX_TRAINING103 = 1002;
    static constexpr int TX_TRAINING104 = 1003;
    static constexpr int TX_TRAINING105 = 1004;
    static constexpr int TX_TRAINING106 = 1005;
    static constexpr int TX_TRAINING107 = 1006;
    static constexpr int TX_TRAINING108 = 1007;
    static constexpr int TX_TRAINING109 = 1008;
    static constexpr int TX_TRAINING110 = 1009;
    static constexpr int TX_TRAINING111 = 1010;
    static constexpr int TX_TRAINING112 = 1011;
    static constexpr int TX_TRAINING113 = 1012;
    static constexpr int TX_TRAINING114 = 1013;
    static constexpr int TX_TRAINING115 = 1014;
    static constexpr int TX_TRAINING116 = 1015;
    static constexpr int TX_TRAINING117 = 1016;
    static constexpr int TX_TRAINING118 = 1017;
    static constexpr int TX_TRAINING119 = 1018;
    static constexpr int TX_TRAINING120 = 1019;
    static constexpr int TX_TRAINING121 = 1020;
    static constexpr int TX_TRAINING122 = 1021;
    static constexpr int TX_TRAINING123 = 1022;
    // Each series restarts at its own thousand instead of running on from the last one, so a hint
    // can be added at the end of a series without renumbering the next.
    static constexpr int TX_TRAINING201 = 2000;
    static constexpr int TX_TRAINING202 = 2001;
    static constexpr int TX_TRAINING203 = 2002;
    static constexpr int TX_TRAINING204 = 2003;
    static constexpr int TX_TRAINING205 = 2004;
    static constexpr int TX_TRAINING206 = 2005;
    static constexpr int TX_TRAINING207 = 2006;
    static constexpr int TX_TRAINING208 = 2007;
    static constexpr int TX_TRAINING209 = 2008;
    static constexpr int TX_TRAINING210 = 2009;
    // By the same rule 301 gives 3000 and 311, the last of this series, gives 3010.
    static constexpr int TX_TRAINING301 = 3000;
    static constexpr int TX_TRAINING302 = 3001;
    static constexpr int TX_TRAINING303 = 3002;
    static constexpr int TX_TRAINING304 = 3003;
    static constexpr int TX_TRAINING305 = 3004;
    static constexpr int TX_TRAINING306 = 3005;
    static constexpr int TX_TRAINING307 = 3006;
    static constexpr int TX_TRAINING308 = 3007;
    static constexpr int TX_TRAINING309 = 3008;
    static constexpr int TX_TRAINING310 = 3009;
    static constexpr int TX_TRAINING311 = 3010;
    static constexpr int TX_TRAINING401 = 4000;
    static constexpr int TX_TRAINING402 = 4001;
    static constexpr int TX_TRAINING403 = 4002;
    static constexpr int TX_TRAINING404 = 4003;
    static constexpr int TX_TRAINING405 = 4004;
    static constexpr int TX_TRAINING406 = 4005;
    static constexpr int TX_TRAINING407 = 4006;
    static constexpr int TX_TRAINING408 = 4007;
    static constexpr int TX_TRAINING409 = 4008;
    static constexpr int TX_TRAINING410 = 4009;

    // The same hints worded for tilt steering.
    static constexpr int TX_TRAINING101a = 11000;
    // A tilt hint has the number of its plain counterpart plus 10000: 1001 becomes 11001. Both
    // lists have the same entries, so a new hint needs a constant in each, at that distance.
    static constexpr int TX_TRAINING102a = 11001;
    static constexpr int TX_TRAINING103a = 11002;
    static constexpr int TX_TRAINING104a = 11003;
    static constexpr int TX_TRAINING105a = 11004;
    static constexpr int TX_TRAINING106a = 11005;
    static constexpr int TX_TRAINING107a = 11006;
    static constexpr int TX_TRAINING108a = 11007;
    static constexpr int TX_TRAINING109a = 11008;
    static constexpr int TX_TRAINING110a = 11009;
    static constexpr int TX_TRAINING111a = 11010;
    static constexpr int TX_TRAINING112a = 11011;
    static constexpr int TX_TRAINING113a = 11012;
    static constexpr int TX_TRAINING114a = 11013;
    static constexpr int TX_TRAINING115a = 11014;
    static constexpr int TX_TRAINING116a = 11015;
    static constexpr int TX_TRAINING117a = 11016;
    static constexpr int TX_TRAINING118a = 11017;
    static constexpr int TX_TRAINING119a = 11018;
    static constexpr int TX_TRAINING120a = 11019;
    static constexpr int TX_TRAINING121a = 11020;
    static constexpr int TX_TRAINING122a = 11021;
    static constexpr int TX_TRAINING123a = 11022;
    static constexpr int TX_TRAINING201a = 12000;
    static constexpr int TX_TRAINING202a = 12001;
    static constexpr int TX_TRAINING203a = 12002;
    static constexpr int TX_TRAINING204a = 12003;
    static constexpr int TX_TRAINING205a = 12004;
    static constexpr int TX_TRAINING206a = 12005;
    static constexpr int TX_TRAINING207a = 12006;
    static constexpr int TX_TRAINING208a = 12007;
    static constexpr int TX_TRAINING209a = 12008;
    static constexpr int TX_TRAINING210a = 12009;
    static constexpr int TX_TRAINING301a = 13000;
    static constexpr int TX_TRAINING302a = 13001;
    static constexpr int TX_TRAINING303a = 13002;
    static constexpr int TX_TRAINING304a = 13003;
    static constexpr int TX_TRAINING305a = 13004;
    static constexpr int TX_TRAINING306a = 13005;
    static constexpr int TX_TRAINING307a = 13006;
    static constexpr int TX_TRAINING308a = 13007;
    static constexpr int TX_TRAINING309a = 13008;
    static constexpr int TX_TRAINING310a = 13009;
    static constexpr int TX_TRAINING311a = 13010;
    // The offset holds to the end of the list: 4000 becomes 14000 and 4009 becomes 14009.
    static constexpr int TX_TRAINING401a = 14000;
    static constexpr int TX_TRAINING402a = 14001;
    static constexpr int TX_TRAINING403a = 14002;
    static constexpr int TX_TRAINING404a = 14003;
    static constexpr int TX_TRAINING405a = 14004;
    static constexpr int TX_TRAINING406a = 14005;
    static constexpr int TX_TRAINING407a = 14006;
    static constexpr int TX_TRAINING408a = 14007;
    static constexpr int TX_TRAINING409a = 14008;
    static constexpr int TX_TRAINING410a = 14009;

    // The enum is scoped, so a language does not convert silently to int and cannot be mistaken
    // for a text identifier in a call to LoadString.
    enum class Language {
        English,
        French,
    };

    // Returned for an identifier that has no text.
    static const std::string DEFAULT_VALUE;

    // The text of id in the language of the process locale, chosen at the first call.
    static const std::string& LoadString(int id);
    // The text of id in the given language.
    static const std::string& LoadString(int id, Language language);

    // The language chosen for this run.
    static Language getLanguageProperty();
    // French when the locale name starts with "fr" in any case, English otherwise.
    static Language LanguageOfLocaleName(std::string_view name);

    static void EnsureInitialized();

  private:
    // The texts of the desktop controls, added to a language's table.
    static void AddDesktopTexts(std::map<int, std::string>& texts, Language language);
    static void Init();
    static std::map<int, std::string> InitializeFR();
    static std::map<int, std::string> InitializeEN();
    static const std::map<int, std::string>& Texts(Language language);

    // Outside code can read this through getLanguageProperty, which returns a copy, but the class
    // offers no public setter.
    static Language language_;
};

} // namespace WindowsPhoneTorvelGlimo
