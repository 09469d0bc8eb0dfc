/*
 * Checks the colour, rectangle and vector value types against constants worked out by hand. Each
 * test builds its own values, so no state passes between tests and their order does not matter.
 */
#include "Microsoft/Xna/Framework/Color.h"
#include "Microsoft/Xna/Framework/Rectangle.h"
#include "Microsoft/Xna/Framework/Vector3.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Microsoft::Xna::Framework;

TEST(ColorTest, PacksRedInTheLowByte)
{
    const Color c(1, 2, 3, 4);
    // Red sits in bits 0-7 and alpha in bits 24-31, so (1, 2, 3, 4) reads backwards in hex.
    EXPECT_EQ(c.packedValue, 0x04030201u);
    EXPECT_EQ(CornflowerBlue, Color(100, 149, 237, 255));
    EXPECT_EQ(Green, Color(0, 128, 0, 255));
    EXPECT_EQ(White.packedValue, 0xFFFFFFFFu);
}

TEST(ColorTest, FromNonPremultipliedTruncatesEachChannel)
{
    struct Case {
        int r, g, b, a;
        Color expected;
    };
    const std::vector<Case> cases = {
        {200, 100, 50, 128, Color(100, 50, 25, 128)},
        {255, 255, 255, 255, Color(255, 255, 255, 255)},
        {255, 255, 255, 0, Color(0, 0, 0, 0)},
        {255, 255, 255, 127, Color(127, 127, 127, 127)}, // the icon opacity form: (a, a, a, a)
        {1, 254, 128, 254, Color(0, 253, 127, 254)},
    };
    // Each colour channel becomes channel * alpha / 255 with the fraction dropped: 1 * 254 / 255
    // is 0.996 and must give 0, where rounding would give 1.
    for (const Case& c : cases) {
        const Color got = Color::FromNonPremultiplied(c.r, c.g, c.b, c.a);
        EXPECT_EQ(got, c.expected) << c.r << "," << c.g << "," << c.b << "," << c.a << " -> " << int(got.getRProperty())
                                   << "," << int(got.getGProperty()) << "," << int(got.getBProperty()) << ","
                                   << int(got.getAProperty());
    }
}

TEST(RectangleTest, EdgesAndEmpty)
{
    const Rectangle r(10, 20, 30, 40);
    EXPECT_EQ(r.getLeftProperty(), 10);
    // Right is x + width (10 + 30) and bottom is y + height (20 + 40).
    EXPECT_EQ(r.getRightProperty(), 40);
    EXPECT_EQ(r.getTopProperty(), 20);
    EXPECT_EQ(r.getBottomProperty(), 60);
    EXPECT_EQ(Rectangle::getEmptyProperty(), Rectangle(0, 0, 0, 0));
}

TEST(Vector3Test, LengthNormalizeAndProducts)
{
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Length(), 5.0f);
    Vector3 zero;
    // A zero length must leave the vector at zero instead of dividing 0 by 0 into NaN.
    zero.Normalize();
    EXPECT_EQ(zero, Vector3::Zero);
    const Vector3 n = Vector3::Normalize(Vector3(0, 0, -7));
    EXPECT_EQ(n, Vector3::Forward);
    EXPECT_EQ(Vector3::Cross(Vector3::UnitX, Vector3::UnitY), Vector3::UnitZ);
    EXPECT_EQ(Vector3::Cross(Vector3(1, 2, 3), Vector3(4, 5, 6)), Vector3(-3, 6, -3));
    EXPECT_FLOAT_EQ(Vector3::Dot(Vector3(1, 2, 3), Vector3(4, 5, 6)), 32.0f);
    Vector3 v(1, 2, 3);
    v += Vector3::One;
    v *= 2.0f;
    v -= Vector3(4, 0, 0);
    // (1, 2, 3) goes to (2, 3, 4), then (4, 6, 8), then (0, 6, 8).
    EXPECT_EQ(v, Vector3(0, 6, 8));
    EXPECT_EQ(0.5f * v, Vector3(0, 3, 4));
    EXPECT_EQ(-v / 2.0f, Vector3(0, -3, -4));
}

} // namespace
