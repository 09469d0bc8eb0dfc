/*
 * Holds the game's texts in English and French and finds them by number. Each language is a map
 * built on first use and then kept, so the references LoadString returns stay valid while the
 * program runs. A map is made in layers: the base list with its silent hints, a tilt variant for
 * each training hint, the reworded variants over those, and last the desktop texts. The language
 * comes from the system locale, read once, on the first call that does not name a language itself.
 * Control characters within the texts mark pictures of the controls and must be kept as they are.
 */
#include "WindowsPhoneTorvelGlimo/MyResource.h"

#include <algorithm>
#include <cctype>
#include <locale>
#include <utility>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

using namespace std::string_literals;

namespace {

using TextList = std::vector<std::pair<int, std::string>>;

// Tilt steering shows the tilted phone (character 11) where the keys show the
// directional wheel (character 0).
constexpr char wheelGlyph = '\x00';
constexpr char tiltGlyph = '\x0b';
// A tilt variant is found under the number of its hint plus this offset. The numbers of the
// reworded lists have to follow the same rule, or their texts would stand beside the swapped ones
// instead of replacing them.
constexpr int tiltVariantOffset = 10000;

bool IsTrainingId(int id)
{
    // The range is half open: it ends just before the first tilt number, so a tilt variant never
    // counts as a hint that needs a variant itself.
    return id >= MyResource::TX_TRAINING101 && id < MyResource::TX_TRAINING101a;
}

// The texts of a language: the base list, then for every training hint its tilt
// variant, taken from the reworded list or else made by swapping the wheel for the phone.
std::map<int, std::string> BuildTexts(const TextList& texts, const TextList& reworded)
{
    std::map<int, std::string> result(texts.begin(), texts.end());
    for (const auto& [id, text] : texts) {
        // Every training hint gets a tilt entry, even one without a wheel, whose copy is simply
        // identical. A caller can therefore add the offset to any hint of the list without
        // checking whether its wording differs.
        if (IsTrainingId(id)) {
            std::string tilted = text;
            // Only the wheel is swapped. Hints that show other directions, such as \x03 or \x04,
            // keep them here, and so need an entry in the reworded list.
            std::replace(tilted.begin(), tilted.end(), wheelGlyph, tiltGlyph);
            result.emplace(id + tiltVariantOffset, std::move(tilted));
        }
    }
    for (const auto& [id, text] : reworded) {
        // Assignment replaces the swapped text already stored under that number; emplace would
        // leave the old one in place.
        result[id] = text;
    }
    return result;
}

// Hints whose zones exist in the training missions but that show nothing.
void AddSilentHints(TextList& texts)
{
    for (int id : {MyResource::TX_TRAINING106, MyResource::TX_TRAINING109, MyResource::TX_TRAINING111,
                   MyResource::TX_TRAINING112}) {
        texts.emplace_back(id, std::string());
    }
    // The loops count through the numbers, so the constants from 206 to 210, and from 406 to 410
    // below, must follow each other without a gap.
    for (int id = MyResource::TX_TRAINING206; id <= MyResource::TX_TRAINING210; id++) {
        texts.emplace_back(id, std::string());
    }
    for (int id = MyResource::TX_TRAINING406; id <= MyResource::TX_TRAINING410; id++) {
        texts.emplace_back(id, std::string());
    }
}

// A composite locale name ("LC_CTYPE=fr_FR.UTF-8;LC_NUMERIC=C;...") names the
// language in its messages category; a plain name is the language itself.
std::string_view LanguagePartOfLocaleName(std::string_view name)
{
    if (name.find('=') == std::string_view::npos) {
        return name;
    }
    std::string_view key = "LC_MESSAGES=";
    std::size_t at = name.find(key);
    // Without a messages category the character type decides: "LC_CTYPE=fr_FR.UTF-8;LC_NUMERIC=C"
    // gives "fr_FR.UTF-8".
    if (at == std::string_view::npos) {
        key = "LC_CTYPE=";
        at = name.find(key);
    }
    if (at == std::string_view::npos) {
        return name;
    }
    std::string_view value = name.substr(at + key.size());
    // The last category has no semicolon after it. find then returns npos, and substr takes
    // everything up to the end.
    return value.substr(0, value.find(';'));
}

} // namespace

// LoadString returns this by reference for an unknown number, so it has to be a lasting object and
// not a temporary.
const std::string MyResource::DEFAULT_VALUE = "???";

MyResource::Language MyResource::language_ = MyResource::Language::English;

const std::string& MyResource::LoadString(int id)
{
    // This must come before language_ is read, which holds plain English until Init has run. The
    // overload that names a language does not need it and never looks at the locale.
    EnsureInitialized();
    return LoadString(id, language_);
}

const std::string& MyResource::LoadString(int id, Language language)
{
    const std::map<int, std::string>& texts = Texts(language);
    const auto found = texts.find(id);
    // Both sides of the choice are stored strings of the same const type, so the returned
    // reference leads to the stored text and not to a copy that would die here.
    return found == texts.end() ? DEFAULT_VALUE : found->second;
}

MyResource::Language MyResource::getLanguageProperty()
{
    EnsureInitialized();
    return language_;
}

// The first two letters decide, in either case: "fr_FR.UTF-8" and "French_France.1252" are both
// French. "C", "POSIX", an empty name and any other language give English.
MyResource::Language MyResource::LanguageOfLocaleName(std::string_view name)
{
    const std::string_view part = LanguagePartOfLocaleName(name);
    if (part.size() < 2) {
        return Language::English;
    }
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    const bool french = lower(part[0]) == 'f' && lower(part[1]) == 'r';
    return french ? Language::French : Language::English;
}

void MyResource::EnsureInitialized()
{
    // A local static is initialised once, and other threads wait until it is done. Init must
    // therefore not call anything that comes back here, such as LoadString without a language:
    // entering the initialisation again from within is undefined.
    static const bool initialized = [] {
        Init();
        return true;
    }();
    (void)initialized;
}

void MyResource::Init()
{
    Language language = Language::English;
    try {
        // The empty name asks for the locale set by the user's environment. The object is used
        // only for its name; the program's global locale stays unchanged.
        language = LanguageOfLocaleName(std::locale("").name());
    } catch (...) {
        // A locale the system cannot build (for instance a LANG naming an
        // uninstalled locale) leaves the game in English.
        language = Language::English;
    }
    language_ = language;
    // Builds the chosen language's map now instead of at the first text drawn. The other language
    // is built only if someone asks for it.
    Texts(language_);
}

const std::map<int, std::string>& MyResource::Texts(Language language)
{
    if (language == Language::French) {
        static const std::map<int, std::string> french = InitializeFR();
        return french;
    }
    static const std::map<int, std::string> english = InitializeEN();
    return english;
}

std::map<int, std::string> MyResource::InitializeEN()
{
    // A text that holds \x00 needs the s suffix. Built from a plain literal, the string would end
    // at the zero and lose the picture with everything behind it. The other control characters,
    // such as \x08 or \t, do no such harm.
    TextList texts = {
        {TX_BUTTON_PLAY, "Play"},
        {TX_BUTTON_MENU, "Home"},
        {TX_BUTTON_BACK, "Back"},
        {TX_BUTTON_RESTART, "Restart"},
        {TX_BUTTON_CONTINUE, "Continue"},
        {TX_BUTTON_SETUP, "Setup"},
        {TX_BUTTON_SETUP_SOUNDS, "Sound and music"},
        {TX_BUTTON_SETUP_JUMP, "Jump button on the right"},
        {TX_BUTTON_SETUP_ZOOM, "Automatic zoom on action"},
        {TX_BUTTON_SETUP_ACCEL, "Accelerometer"},
        {TX_BUTTON_SETUP_RESET, "Player {0} :\nErase progress"},
        {TX_GAMER_TITLE, "Player {0}"},
        {TX_GAMER_MDOORS, "Main gates : {0}/12"},
        {TX_GAMER_SDOORS, "Secondary gates : {0}/52"},
        {TX_GAMER_LIFES, "Glimo : {0}"},
        {TX_SCREEN_LOST, "Mission lost"},
        {TX_SCREEN_WON, "Mission won!"},
        {TX_SCREEN_TREASURES, "Treasures: {0}"},
        {TX_TRAINING101, "Use the directional wheel \x00."s},
        {TX_TRAINING102, "Press Jump \x08."s},
        {TX_TRAINING103, "Press Right \x00 and Jump \x08."s},
        {TX_TRAINING104, "Press Right \x00 and Jump \x08."s},
        {TX_TRAINING105, "Don't fall into the water \x00 \x08 !"s},
        {TX_TRAINING107, "Take the elevator quietly, without jumping \x00."s},
        {TX_TRAINING108, "Jump on the elevator."},
        {TX_TRAINING110, "Move forward without jumping nor stopping \x00 !"s},
        {TX_TRAINING113, "Move forward on the platform \x00."s},
        {TX_TRAINING114, "Leave the platform \x00."s},
        {TX_TRAINING115, "Once again, but faster..."},
        {TX_TRAINING116, "Move forward on the platform \x00, then jump \x00 \x08."s},
        {TX_TRAINING117, "Jump when you are on the platform \x00 \x08."s},
        {TX_TRAINING118, "Choose the upper path \x00 \x08."s},
        {TX_TRAINING119, "Eggs give you extra lives."},
        {TX_TRAINING120, "Once on the top, move forward on the other platform without delay..."},
        {TX_TRAINING121, "Catch the second and last treasure."},
        {TX_TRAINING122, "Reach the gold cup."},
        {TX_TRAINING201, "Push the box onto the purple crystals with \x00."s},
        {TX_TRAINING202, "Practical, right?"},
        {TX_TRAINING203, "Pull the box back onto the purple crystals with \x03."s},
        {TX_TRAINING204, "Stack both boxes up on the purple crystals to move on."},
        {TX_TRAINING205, "Stack the three boxes up on the purple crystals to move on."},
        {TX_TRAINING301, "Take a helicopter with \t."},
        {TX_TRAINING302, "Use \x06 or \x08 to take off. Direct with \x04 and \x00."s},
        {TX_TRAINING303, "Leave the helicopter with \t, it dislikes water!"},
        {TX_TRAINING304, "Plunge. Use \x04 \x00 \x02 \x06 to direct."s},
        {TX_TRAINING305, "Take a helicopter \t then take off with \x06 or \x08."},
        {TX_TRAINING306, "Grab the three treasures, then go up."},
        {TX_TRAINING307, "Go and get a skate in the top left corner."},
        {TX_TRAINING308, "Take a skate with \t."},
        {TX_TRAINING309, "You can move on with your skate without fear \x00."s},
        {TX_TRAINING310, "Your skate dislikes water! Jump!"},
        {TX_TRAINING311, "Leave your skate with \t."},
        {TX_TRAINING401, "Take the dynamite sticks with \t."},
        {TX_TRAINING402, "Do not put down the dynamite here!"},
        {TX_TRAINING403, "Go and get the dynamite sticks on the left."},
        {TX_TRAINING404, "Put down the dynamite with \t, then clear off!"},
        {TX_TRAINING405, "Put down another stick of dynamite here to move on."},
    };
    AddSilentHints(texts);
    // No wheel appears in these texts, so they need no s suffix. A hex escape takes in every hex
    // digit that follows, so a letter from a to f placed right after \x0b would become part of it;
    // a space or a full stop keeps them apart.
    const TextList reworded = {
        {TX_TRAINING101a, "Tilt the phone \x0b."},
        {TX_TRAINING103a, "\x0b and Jump \x08."},
        {TX_TRAINING104a, "\x0b and Jump \x08."},
        {TX_TRAINING203a, "Pull the box back onto the purple crystals with \x0c and \n."},
        {TX_TRAINING302a, "Use \x08 to take off. Direct with \x0c and \x0b."},
        {TX_TRAINING304a, "Plunge. Use \x0c \x0b \x08 \n to direct."},
        {TX_TRAINING305a, "Take a helicopter \t then take off with \x08."},
    };
    std::map<int, std::string> result = BuildTexts(texts, reworded);
    // Added after BuildTexts, so the desktop wordings get no tilt variants and win over anything
    // already stored under their numbers.
    AddDesktopTexts(result, Language::English);
    return result;
}

std::map<int, std::string> MyResource::InitializeFR()
{
    TextList texts = {
        {TX_BUTTON_PLAY, "Jouer"},
        {TX_BUTTON_MENU, "Menu"},
        {TX_BUTTON_BACK, "Retour"},
        {TX_BUTTON_RESTART, "Recommencer"},
        {TX_BUTTON_CONTINUE, "Continuer"},
        {TX_BUTTON_SETUP, "Réglages"},
        {TX_BUTTON_SETUP_SOUNDS, "Sons et musique"},
        {TX_BUTTON_SETUP_JUMP, "Bouton de saut à droite"},
        {TX_BUTTON_SETUP_ZOOM, "Zoom automatique sur l'action"},
        {TX_BUTTON_SETUP_ACCEL, "Accéléromètre"},
        {TX_BUTTON_SETUP_RESET, "Joueur {0} :\nEffacer la progression"},
        {TX_GAMER_TITLE, "Joueur {0}"},
        {TX_GAMER_MDOORS, "Portes principales : {0}/12"},
        {TX_GAMER_SDOORS, "Portes secondaires : {0}/52"},
        {TX_GAMER_LIFES, "Glimo : {0}"},
        {TX_SCREEN_LOST, "Mission perdue"},
        {TX_SCREEN_WON, "Mission réussie !"},
        {TX_SCREEN_TREASURES, "Trésors : {0}"},
        {TX_TRAINING101, "Utilise la roue directionnelle \x00."s},
        {TX_TRAINING102, "Appuie maintenant sur Saut \x08."s},
        {TX_TRAINING103, "Appuie à droite sur la roue directionnelle \x00 et sur Saut \x08."s},
        {TX_TRAINING104, "Appuie sur Droite \x00 et Saut \x08."s},
        {TX_TRAINING105, "Essaie de ne pas te mouiller avec \x00 \x08 !"s},
        {TX_TRAINING107, "Prend l'ascenseur calmement, sans sauter \x00."s},
        {TX_TRAINING108, "Saute sur l'ascenseur."},
        {TX_TRAINING110, "Avance sans sauter et sans t'arrêter \x00 !"s},
        {TX_TRAINING113, "Avance sur la plateforme \x00."s},
        {TX_TRAINING114, "Quitte la plateforme \x00."s},
        {TX_TRAINING115, "Encore une fois, mais plus vite..."},
        {TX_TRAINING116, "Avance sur la plateforme \x00 puis saute \x00 \x08."s},
        {TX_TRAINING117, "Saute lorsque tu es sur la plateforme \x00 \x08."s},
        {TX_TRAINING118, "Passe par en haut \x00 \x08."s},
        {TX_TRAINING119, "Les oeufs te redonnent des vies."},
        {TX_TRAINING120, "Arrivé en haut, avance sur l'autre plateforme sans tarder..."},
        {TX_TRAINING121, "Attrape le deuxième et dernier trésor."},
        {TX_TRAINING122, "Pour terminer, va jusqu'à la coupe d'or."},
        {TX_TRAINING201, "Pousse la caisse sur les cristaux violets avec \x00."s},
        {TX_TRAINING202, "Pratique, cette caisse, non ?"},
        {TX_TRAINING203, "Tire la caisse sur les cristaux violets avec \x03."s},
        {TX_TRAINING204, "Empile les 2 caisses sur les cristaux violets pour passer."},
        {TX_TRAINING205, "Empile 3 caisses sur les cristaux violets pour passer."},
        {TX_TRAINING301, "Prend un hélico avec \t."},
        {TX_TRAINING302, "Utilise \x06 ou \x08 pour décoller. Dirige avec \x04 et \x00."s},
        {TX_TRAINING303, "Quitte l'hélico avec \t, il n'aime pas l'eau !"},
        {TX_TRAINING304, "Plonge. Utilise \x04 \x00 \x02 \x06 pour te diriger."s},
        {TX_TRAINING305, "Prend un hélico \t puis décole avec \x06 ou \x08."},
        {TX_TRAINING306, "Attrape les 3 trésors puis monte."},
        {TX_TRAINING307, "Pour passer, va chercher un skate en haut à gauche."},
        {TX_TRAINING308, "Prend un skate avec \t."},
        {TX_TRAINING309, "Tu peux passer sans crainte avec ton skate \x00."s},
        {TX_TRAINING310, "Ton skate n'aime pas l'eau ! Utilise \x00 \x08."s},
        {TX_TRAINING311, "Pose ton skate avec \t."},
        {TX_TRAINING401, "Prend la dynamite avec \t."},
        {TX_TRAINING402, "Ne pose surtout pas la dynamite ici avec \t !"},
        {TX_TRAINING403, "Va chercher de la dynamite à gauche."},
        {TX_TRAINING404, "Pose la dynamite avec \t, puis barre-toi !"},
        {TX_TRAINING405, "Pose encore de la dynamite pour passer."},
    };
    AddSilentHints(texts);
    // As in English, these replace the variants made by the swap, for the same hints.
    const TextList reworded = {
        {TX_TRAINING101a, "Incline le téléphone à droite \x0b."},
        {TX_TRAINING103a, "\x0b et appuie sur Saut \x08."},
        {TX_TRAINING104a, "\x0b et Saut \x08."},
        {TX_TRAINING203a, "Tire la caisse sur les cristaux violets avec \x0c et \n."},
        {TX_TRAINING302a, "Utilise \x08 pour décoller. Dirige avec \x0c et \x0b."},
        {TX_TRAINING304a, "Plonge. Utilise \x0c \x0b \x08 \n pour te diriger."},
        {TX_TRAINING305a, "Prend un hélico \t puis décole avec \x08."},
    };
    std::map<int, std::string> result = BuildTexts(texts, reworded);
    AddDesktopTexts(result, Language::French);
    return result;
}

} // namespace WindowsPhoneTorvelGlimo
