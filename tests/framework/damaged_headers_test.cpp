// Sounds and pictures whose headers lie: each must be refused with the loader's
// own message naming the file, before SDL_mixer or SDL_image trusts the header
// (one changed byte made the mixer divide by zero, a 71-byte picture asked
// for gigabytes).
#include "HeadlessSdl.h"
#include "LoadError.h"
#include "Microsoft/Xna/Framework/Audio/SoundEffect.h"
#include "XELO/Internal/Graphics/ImageLoader.h"
#include "sound_test_wav.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using Microsoft::Xna::Framework::Audio::SoundEffect;
using XELO::Internal::Graphics::ImageLoader;

// A file that cannot be opened gives an empty vector and no error, so callers have to check the
// content themselves.
Bytes ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::string& path, const Bytes& bytes)
{
    // The cases below reuse one file name, so old content must be dropped or a shorter case would
    // keep the tail of a longer one. The stream closes on return, before a loader opens the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Writes the low 16 bits with the low byte first, as WAV, BMP and GIF store them: 256 becomes 0
// then 1. It overwrites in place and does not grow the vector, so at + 1 must already exist.
void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// The low half comes first, so 0x7FFFFFF0 is stored as F0 FF FF 7F.
void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

using TestSupport::ErrorOf;

// Offsets in the canonical 44-byte header of the tone file.
constexpr std::size_t kFormat = 20, kChannels = 22, kRate = 24, kByteRate = 28, kBlockAlign = 32, kBits = 34,
                      kDataId = 36, kDataSize = 40;

TEST(DamagedHeaders, AWavWhoseHeaderLiesIsRefusedWithItsReason)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir("torvel-wav");
    const std::string good = dir.file("good.wav");
    sound_test::WriteToneWav(good, 0.05);
    const Bytes tone = ReadAll(good);
    // The undamaged file must load, otherwise the refusals below could have a cause other than the
    // damage.
    ASSERT_EQ(ErrorOf([&] { SoundEffect effect(good); }), "");

    // Each case changes one thing in a good file. Block size and byte rate follow from the
    // channels, sample width and rate, so altering one of them alone makes the header contradict
    // itself. The 256-channel case has a zero low byte, so it tells a full 16-bit read from a
    // one-byte read. Cutting at 30 bytes ends inside the format fields, which run from 20 to 36.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
        const char* reason;
    } cases[] = {
        {"no channels", [](Bytes& b) { Put16(b, kChannels, 0); }, "declares 0 channels"},
        {"256 channels", [](Bytes& b) { Put16(b, kChannels, 256); }, "declares 256 channels"},
        {"rate 0", [](Bytes& b) { Put32(b, kRate, 0); }, "rate of 0 Hz"},
        {"12-bit samples", [](Bytes& b) { Put16(b, kBits, 12); }, "12 bits per sample"},
        {"compressed samples", [](Bytes& b) { Put16(b, kFormat, 2); }, "sample format 2 is not supported"},
        {"block size", [](Bytes& b) { Put16(b, kBlockAlign, 3); }, "sizes do not match"},
        {"byte rate", [](Bytes& b) { Put32(b, kByteRate, 1); }, "sizes do not match"},
        {"data past the end", [](Bytes& b) { Put32(b, kDataSize, 0x7FFFFFF0); }, "WAV data is truncated"},
        {"cut in the data", [](Bytes& b) { b.resize(b.size() / 2); }, "WAV data is truncated"},
        {"cut in the format", [](Bytes& b) { b.resize(30); }, "format chunk is truncated"},
        {"no data chunk", [](Bytes& b) { b[kDataId] = 'x'; }, "has no data"},
        {"empty file", [](Bytes& b) { b.clear(); }, "not a WAV file"},
        {"a picture", [](Bytes& b) { b.assign({'B', 'M', 0, 0, 0, 0}); }, "not a WAV file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh copy, so damage does not add up from one case to the next.
        Bytes bytes = tone;
        c.damage(bytes);
        const std::string path = dir.file("damaged.wav");
        WriteAll(path, bytes);
        const std::string message = ErrorOf([&] { SoundEffect effect(path); });
        // The message must begin with the file's path, and the specific reason may stand anywhere
        // after it.
        EXPECT_EQ(message.rfind("Failed to load sound: " + path + " Error: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

// A 71-byte BMP, the size of the file that once asked for 24 GB.
Bytes BmpHeader(std::int32_t width, std::int32_t height)
{
    // The two BMP headers take 14 + 40 = 54 bytes, which leaves 17 bytes for pixels, far too few
    // for the sizes the tests declare.
    Bytes b(71, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, 71);
    Put32(b, 10, 54);
    Put32(b, 14, 40);
    // The casts keep the bit pattern of negative numbers: a height of -2000000000 is stored as
    // 2294967296. In a BMP a negative height means that the rows run from top to bottom, so its
    // sign alone is no damage.
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, 32);
    return b;
}

Bytes PngHeader(std::uint32_t width, std::uint32_t height)
{
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the high byte first, the reverse of Put32, so the bytes are pushed
    // from the top down: 20000 becomes 00 00 4E 20.
    for (std::uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<unsigned char>(v >> shift));
        }
    }
    // The two sizes take 8 of the chunk's 13 bytes, and the first five values here fill the rest.
    // The file ends without any pixel data.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return b;
}

// A GIF screen of the given size with one frame of its own size (a 2 x 2 one decodes).
Bytes GifHeader(std::uint32_t screenW, std::uint32_t screenH, std::uint32_t frameW, std::uint32_t frameH)
{
    Bytes b = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0, 0};
    // Only the low 16 bits of each size are kept, which is all that a GIF has room for.
    Put16(b, 6, screenW);
    Put16(b, 8, screenH);
    Bytes frame = {0x2C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 0x4C, 0x01, 0, 0x3B};
    Put16(frame, 5, frameW);
    Put16(frame, 7, frameH);
    b.insert(b.end(), frame.begin(), frame.end());
    return b;
}

TEST(DamagedHeaders, APictureAskingForTooMuchIsRefusedBeforeDecoding)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir("torvel-image");
    // The limit holds for each side and not for the area: 20000 x 10 is only 200000 pixels and is
    // still refused. A height of 0xFFFFFFFF must be compared as unsigned, since as a signed number
    // it would be -1 and pass an upper limit.
    const struct {
        const char* what;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"BMP of 100000 x 60000", BmpHeader(100000, 60000), "BMP picture of 100000 x 60000 is larger than 16384"},
        {"BMP stored upside down", BmpHeader(20, -2000000000), "larger than 16384 x 16384"},
        {"BMP of no width", BmpHeader(0, 5), "has no pixels"},
        {"PNG of 20000 x 10", PngHeader(20000, 10), "PNG picture of 20000 x 10 is larger"},
        {"PNG of 4294967295 rows", PngHeader(10, 0xFFFFFFFF), "is larger than 16384"},
        {"PNG cut in its header", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0}, "PNG header is damaged"},
        // Even a small, well-formed GIF: its decoder is not safe on damaged data.
        {"GIF", GifHeader(2, 2, 2, 2), "GIF pictures are not loaded"},
        {"JPEG", Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}, "not a PNG or BMP picture"},
        {"empty file", Bytes{}, "not a PNG or BMP picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case is saved under a .png name, yet the expected reasons speak of BMP, GIF or
        // PNG, so the format has to be found from the first bytes.
        const std::string path = dir.file("sheet.png");
        WriteAll(path, c.bytes);
        const std::string message = ErrorOf([&] { ImageLoader::Load(path); });
        EXPECT_EQ(message.rfind("Failed to load image: " + path + " Error: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
}

TEST(DamagedHeaders, APictureOfAnotherCheckedFormatStillLoads)
{
    TestSupport::UseHeadlessDrivers();
    TestSupport::TempDir dir("torvel-image");
    SDL_Surface* surface = SDL_CreateSurface(3, 2, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_FillSurfaceRect(surface, nullptr, SDL_MapSurfaceRGBA(surface, 10, 20, 30, 255));
    const std::string path = dir.file("sheet.png");
    // A BMP is written under a .png name on purpose, so this load too depends on the content and
    // not on the extension.
    ASSERT_TRUE(SDL_SaveBMP(surface, path.c_str())) << SDL_GetError();
    SDL_DestroySurface(surface);

    const auto image = ImageLoader::Load(path);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    // Four bytes for each of 3 x 2 pixels make 24. This is an ASSERT because the checks below
    // index into the vector.
    ASSERT_EQ(image.pixels.size(), 3u * 2u * 4u);
    // The surface was made as ARGB8888, but the loader hands out red, green, blue in that order.
    EXPECT_EQ(image.pixels[0], 10);
    EXPECT_EQ(image.pixels[1], 20);
    EXPECT_EQ(image.pixels[2], 30);
}

} // namespace
