// Any bytes drawn and measured as bitmap text, used as a format and as an
// argument of the localised texts, and taken for a locale name.
#include "FuzzSupport.h"

#include "WindowsPhoneTorvelGlimo/Helper.h"
#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include <string>
#include <string_view>
#include <vector>

namespace {

using WindowsPhoneTorvelGlimo::Helper;
using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::Text;

// Texts with placeholders and without, in both languages.
constexpr int SomeTexts[] = {MyResource::TX_BUTTON_PLAY, MyResource::TX_GAMER_TITLE, MyResource::TX_GAMER_LIFES,
                             MyResource::TX_TRAINING101, MyResource::TX_TRAINING410a, -1, 999999};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TorvelFuzz::NullPixmap pixmap;
    if (size < 2) {
        return 0;
    }
    const double textSize = 0.25 + (data[0] % 16) * 0.25;
    const auto language = data[1] % 2 == 0 ? MyResource::Language::English : MyResource::Language::French;
    const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

    volatile int width = Text::GetTextWidth(text, textSize);
    (void)width;
    Text::DrawText(pixmap, TorvelFuzz::TinyPoint(10, 20), text, textSize);
    Text::DrawTextCenter(pixmap, TorvelFuzz::TinyPoint(320, 240), text, textSize);

    const std::vector<std::string> args = {"3", text.substr(0, 16)};
    std::string formatted = Helper::formatString(text, args);
    for (int id : SomeTexts) {
        formatted += Helper::formatString(MyResource::LoadString(id, language), {text});
    }
    Text::DrawText(pixmap, TorvelFuzz::TinyPoint(0, 0), formatted, textSize);
    volatile auto chosen = MyResource::LanguageOfLocaleName(std::string_view(text));
    (void)chosen;
    return 0;
}
