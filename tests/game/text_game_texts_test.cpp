#include "WindowsPhoneTorvelGlimo/MyResource.h"
#include "WindowsPhoneTorvelGlimo/Text.h"

#include "pixmap_recorder.h"

#include <gtest/gtest.h>

using TorvelTest::PixmapRecorder;
using WindowsPhoneTorvelGlimo::MyResource;
using WindowsPhoneTorvelGlimo::Text;
using WindowsPhoneTorvelGlimo::TinyPoint;

// Every letter of every text the game shows has a picture in the font: the only
// blank icons drawn are those the texts ask for with an ASCII code that has none.
TEST(TextGameTexts, EveryLetterOfTheGamesTextsHasAnIcon)
{
    int texts = 0;
    for (MyResource::Language language : {MyResource::Language::French, MyResource::Language::English}) {
        for (int id = 0; id < 20000; ++id) {
            const std::string& text = MyResource::LoadString(id, language);
            if (&text == &MyResource::DEFAULT_VALUE || text.empty()) {
                continue;
            }
            ++texts;
            PixmapRecorder pixmap;
            Text::DrawText(pixmap, TinyPoint(0, 0), text, 1.0);
            int blanks = 0;
            for (const auto& call : pixmap.chars) {
                blanks += call.rank == 1 ? 1 : 0;
            }
            int asciiBlanks = 0;
            for (char c : text) {
                const int code = static_cast<unsigned char>(c);
                asciiBlanks += code == 1 || code == 13 || (code >= 15 && code <= 31) ? 1 : 0;
            }
            EXPECT_EQ(blanks, asciiBlanks) << "text " << id << ": " << text;
        }
    }
    EXPECT_GT(texts, 100);
}
