// The desktop icons and the window icon as the desktop reads them: each size
// of the icon theme is a square of that size with the rounded tile's corners
// clear and its middle drawn, the scalable icon is vectors, not a picture
// wrapped in SVG.
#include "XELO/Internal/Graphics/ImageLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using XELO::Internal::Graphics::ImageData;
using XELO::Internal::Graphics::ImageLoader;

const fs::path kTheme = fs::path(TORVEL_BINARY_DIR) / "icons" / "hicolor";

int alphaAt(const ImageData& image, int x, int y)
{
    return image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + 3];
}

void expectTile(const fs::path& file, int size)
{
    SCOPED_TRACE(file.string());
    const ImageData image = ImageLoader::Load(file.string());
    ASSERT_EQ(image.width, size);
    ASSERT_EQ(image.height, size);
    EXPECT_EQ(alphaAt(image, 0, 0), 0) << "the tile's corner is not clear";
    EXPECT_EQ(alphaAt(image, size - 1, size - 1), 0) << "the tile's corner is not clear";
    EXPECT_EQ(alphaAt(image, size / 2, size / 2), 255) << "the tile's middle is not drawn";
}

TEST(AppIcons, EveryThemeSizeIsItsSquare)
{
    for (const int size : {48, 64, 128, 256}) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        expectTile(kTheme / folder / "apps" / "torvel-glimo.png", size);
    }
}

TEST(AppIcons, TheWindowIconIsInTheContent)
{
    expectTile(fs::path(TORVEL_CONTENT_DIR) / "window" / "icon.png", 64);
}

TEST(AppIcons, TheScalableIconIsVectors)
{
    std::ifstream in(kTheme / "scalable" / "apps" / "torvel-glimo.svg");
    ASSERT_TRUE(in) << "no scalable icon";
    std::stringstream text;
    text << in.rdbuf();
    const std::string svg = text.str();
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("viewBox=\"0 0 128 128\""), std::string::npos);
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_EQ(svg.find("<image"), std::string::npos) << "the scalable icon holds a raster picture";
}

} // namespace
