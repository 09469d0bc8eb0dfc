// The texts of the desktop controls: the volume captions, the names written on
// the key caps, and the training hints as they read for the keyboard and the game
// pad, where the touch texts show the screen's wheel and buttons.
#include "Microsoft/Xna/Framework/Input/Keys.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"

#include <utility>
#include <vector>

namespace WindowsPhoneTorvelGlimo {

namespace {

using Microsoft::Xna::Framework::Input::Keys;

// One row holds both languages, so a text cannot be added in one and forgotten in the other. Plain
// C strings are enough here, as no text contains the zero character of the touch texts.
struct DesktopText {
    int id;
    const char* english;
    const char* french;
};

int KeyNameId(Keys key)
{
    // Each key's number is the base plus the key's own value, so a name can be looked up from a
    // key without a table. The numbers above the base must stay free up to the largest key value
    // used.
    return MyResource::TX_KEY_NAME + static_cast<int>(key);
}

int KeysHint(int id)
{
    // The keyboard wording lies at a fixed distance from its touch hint, as the tilt variants do
    // with their own offset. The two offsets must keep the ranges apart, because AddDesktopTexts
    // overwrites whatever it finds under a number.
    return id + MyResource::KeysHintOffset;
}

// Keys whose cap shows a word; letters and digits show themselves.
const std::vector<DesktopText>& KeyNames()
{
    static const std::vector<DesktopText> names = {
        {KeyNameId(Keys::Left), "Left", "Gauche"},
        {KeyNameId(Keys::Right), "Right", "Droite"},
        {KeyNameId(Keys::Up), "Up", "Haut"},
        {KeyNameId(Keys::Down), "Down", "Bas"},
        {KeyNameId(Keys::Space), "Space", "Espace"},
        {KeyNameId(Keys::Enter), "Enter", "Entrée"},
        {KeyNameId(Keys::Escape), "Esc", "Echap"},
        {KeyNameId(Keys::LeftControl), "Ctrl", "Ctrl"},
        {KeyNameId(Keys::RightControl), "Right Ctrl", "Ctrl droit"},
        {KeyNameId(Keys::LeftShift), "Shift", "Maj"},
        {KeyNameId(Keys::RightShift), "Right Shift", "Maj droite"},
    };
    return names;
}

// Only the hints whose touch text shows the wheel or a button have a wording of
// their own; the others read the same whatever the player holds.
const std::vector<DesktopText>& KeysHints()
{
    using R = MyResource;
    static const std::vector<DesktopText> hints = {
        {KeysHint(R::TX_TRAINING101), "Walk with {left} and {right}.", "Marche avec {left} et {right}."},
        {KeysHint(R::TX_TRAINING102), "Press {jump} to jump.", "Appuie sur {jump} pour sauter."},
        {KeysHint(R::TX_TRAINING103), "Hold {right} and press {jump}.", "Tiens {right} et appuie sur {jump}."},
        {KeysHint(R::TX_TRAINING104), "Hold {right} and press {jump}.", "Tiens {right} et appuie sur {jump}."},
        {KeysHint(R::TX_TRAINING105), "Don't fall into the water: {right} and {jump}!",
         "Essaie de ne pas te mouiller : {right} et {jump} !"},
        {KeysHint(R::TX_TRAINING107), "Take the elevator quietly, without jumping: {right}.",
         "Prend l'ascenseur calmement, sans sauter : {right}."},
        {KeysHint(R::TX_TRAINING110), "Move forward without jumping nor stopping: {right}!",
         "Avance sans sauter et sans t'arrêter : {right} !"},
        {KeysHint(R::TX_TRAINING113), "Move forward on the platform with {right}.",
         "Avance sur la plateforme avec {right}."},
        {KeysHint(R::TX_TRAINING114), "Leave the platform with {right}.", "Quitte la plateforme avec {right}."},
        {KeysHint(R::TX_TRAINING116), "Move forward on the platform {right}, then jump {right} {jump}.",
         "Avance sur la plateforme {right} puis saute {right} {jump}."},
        {KeysHint(R::TX_TRAINING117), "Jump when you are on the platform: {right} {jump}.",
         "Saute lorsque tu es sur la plateforme : {right} {jump}."},
        {KeysHint(R::TX_TRAINING118), "Choose the upper path: {right} {jump}.", "Passe par en haut : {right} {jump}."},
        {KeysHint(R::TX_TRAINING201), "Push the box onto the purple crystals with {right}.",
         "Pousse la caisse sur les cristaux violets avec {right}."},
        {KeysHint(R::TX_TRAINING203), "Hold {down} and {left} to pull the box onto the purple crystals.",
         "Tiens {down} et {left} pour tirer la caisse sur les cristaux violets."},
        {KeysHint(R::TX_TRAINING301), "Take a helicopter with {action}.", "Prend un hélico avec {action}."},
        {KeysHint(R::TX_TRAINING302), "Use {up} or {jump} to take off. Steer with {left} and {right}.",
         "Utilise {up} ou {jump} pour décoller. Dirige avec {left} et {right}."},
        {KeysHint(R::TX_TRAINING303), "Leave the helicopter with {action}, it dislikes water!",
         "Quitte l'hélico avec {action}, il n'aime pas l'eau !"},
        {KeysHint(R::TX_TRAINING304), "Dive. Steer with {left} {right} {down} {up}.",
         "Plonge. Dirige-toi avec {left} {right} {down} {up}."},
        {KeysHint(R::TX_TRAINING305), "Take a helicopter {action}, then take off with {up} or {jump}.",
         "Prend un hélico {action} puis décolle avec {up} ou {jump}."},
        {KeysHint(R::TX_TRAINING308), "Take a skate with {action}.", "Prend un skate avec {action}."},
        {KeysHint(R::TX_TRAINING309), "You can move on with your skate without fear: {right}.",
         "Tu peux passer sans crainte avec ton skate : {right}."},
        {KeysHint(R::TX_TRAINING310), "Your skate dislikes water! Jump: {right} {jump}.",
         "Ton skate n'aime pas l'eau ! Saute : {right} {jump}."},
        {KeysHint(R::TX_TRAINING311), "Leave your skate with {action}.", "Pose ton skate avec {action}."},
        {KeysHint(R::TX_TRAINING401), "Take the dynamite sticks with {action}.", "Prend la dynamite avec {action}."},
        {KeysHint(R::TX_TRAINING402), "Do not put down the dynamite here!",
         "Ne pose surtout pas la dynamite ici avec {action} !"},
        {KeysHint(R::TX_TRAINING404), "Put down the dynamite with {action}, then clear off!",
         "Pose la dynamite avec {action}, puis barre-toi !"},
    };
    return hints;
}

} // namespace

// Both language builders call this last, on their finished map. Entries are assigned, not
// inserted, so a number that is already present takes the desktop text.
void MyResource::AddDesktopTexts(std::map<int, std::string>& texts, Language language)
{
    const bool french = language == Language::French;
    // {0} stands for the volume, as a number without the percent sign, which is part of the
    // caption. French sets a space before the colon and the percent sign, so each language needs
    // the whole caption and not just a translated word.
    texts[TX_SETUP_MUSIC_VOLUME] = french ? "Musique : {0} %" : "Music: {0} %";
    texts[TX_SETUP_SOUND_VOLUME] = french ? "Bruitages : {0} %" : "Sound effects: {0} %";
    // Taking the addresses is fine because both functions return references to static lists, which
    // outlive this loop.
    for (const std::vector<DesktopText>* list : {&KeyNames(), &KeysHints()}) {
        for (const DesktopText& text : *list) {
            // The C string is copied into the map here. Another language would need its own column
            // in DesktopText and a choice between more than two at this point.
            texts[text.id] = french ? text.french : text.english;
        }
    }
}

} // namespace WindowsPhoneTorvelGlimo
