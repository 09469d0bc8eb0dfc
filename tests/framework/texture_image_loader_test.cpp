/*
 * Checks that ImageLoader turns PNG files into tightly packed RGBA bytes whatever pixel format
 * they were saved from, and that a failed load throws with the path and a reason. The test images
 * are made on the spot: a surface is filled from a formula, saved to a temporary folder, loaded
 * back and compared with the same formula byte by byte.
 */
#include "HeadlessSdl.h"

#include "XELO/Internal/Graphics/ImageLoader.h"

#include <gtest/gtest.h>

#include <SDL3/SDL.h>
#include <SDL3_image/SDL_image.h>

#include <stdexcept>
#include <string>

namespace {

using XELO::Internal::Graphics::ImageLoader;

// Saves a PNG from a surface of the given pixel format: red grows with x, green with y, blue 200, opaque.
bool writeInFormat(const std::string& path, SDL_PixelFormat format, int w, int h)
{
    SDL_Surface* surface = SDL_CreateSurface(w, h, format);
    if (surface == nullptr) {
        return false;
    }
    const SDL_PixelFormatDetails* details = SDL_GetPixelFormatDetails(format);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The products must fit a byte, which limits the image to 7 columns (6 * 40 = 240) and
            // 5 rows (4 * 60 = 240).
            const Uint32 value =
                SDL_MapRGBA(details, nullptr, static_cast<Uint8>(x * 40), static_cast<Uint8>(y * 60), 200, 255);
            SDL_Rect cell{x, y, 1, 1};
            // Filling one-pixel rectangles leaves the byte layout and the row padding to SDL, so
            // one loop serves every format.
            SDL_FillSurfaceRect(surface, &cell, value);
        }
    }
    // The result is kept so that the surface is freed whether or not the save worked.
    const bool ok = IMG_SavePNG(surface, path.c_str());
    SDL_DestroySurface(surface);
    return ok;
}

TEST(ImageLoaderTest, AnyStoredFormatComesOutAsRgbaRowsTopToBottom)
{
    TestSupport::TempDir dir("torvel-image");
    // An odd width makes a padded source pitch for the 3-byte format.
    for (SDL_PixelFormat format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        const std::string path = dir.file(std::string(SDL_GetPixelFormatName(format)) + ".png");
        ASSERT_TRUE(writeInFormat(path, format, 5, 3)) << SDL_GetError();
        const auto image = ImageLoader::Load(path);
        ASSERT_EQ(image.width, 5);
        ASSERT_EQ(image.height, 3);
        ASSERT_EQ(image.pixels.size(), 5u * 3u * 4u);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 5; ++x) {
                // Rows follow each other without padding: the last pixel (4, 2) starts at (2 * 5 +
                // 4) * 4 = 56 of 60 bytes. Copying the 16-byte pitch of a 15-byte RGB24 row would
                // shift the later rows.
                const auto* p = &image.pixels[(static_cast<std::size_t>(y) * 5 + x) * 4];
                EXPECT_EQ(p[0], x * 40) << x << "," << y;
                EXPECT_EQ(p[1], y * 60) << x << "," << y;
                EXPECT_EQ(p[2], 200) << x << "," << y;
                EXPECT_EQ(p[3], 255) << x << "," << y;
            }
        }
    }
}

TEST(ImageLoaderTest, UnreadableFileNamesThePathAndSdlsReason)
{
    TestSupport::TempDir dir("torvel-image");
    const std::string path = dir.file("nothing-here.png");
    try {
        ImageLoader::Load(path);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        // rfind with position 0 matches only at the start, so the message must begin with this
        // text.
        EXPECT_EQ(message.rfind("Failed to load image: " + path + " Error: ", 0), 0u) << message;
        // Something must follow the prefix, or the reason is missing.
        EXPECT_GT(message.size(), ("Failed to load image: " + path + " Error: ").size());
    }
}

} // namespace
