#include "WindowsPhoneTorvelGlimo/DecimalText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace DecimalText = WindowsPhoneTorvelGlimo::DecimalText;

namespace {

// Restores the C locale a test changed, so that no other test sees it.
class NumericLocale {
  public:
    NumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {}
    ~NumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }
    bool Use(const char* name) { return std::setlocale(LC_NUMERIC, name) != nullptr; }

  private:
    std::string saved_;
};

const double formatted[] = {0.0,     -0.0,   1.0,     -2.5,     0.1,      1.0 / 3.0, 123456789012345.0, 1e-300,
                            1.5e300, 1e15,   1e16,    6.25e-5,  -9.75e22, 3.14159265358979, 42.000001,
                            std::numeric_limits<double>::denorm_min(), 1.5e308};

} // namespace

// The browser build writes and reads worlds through the stream forms: a world
// written there must be the same text, and read back as the same number.
TEST(DecimalText, StreamFormsAgreeWithTheLibraryForms)
{
    for (const double value : formatted) {
        SCOPED_TRACE(value);
        const std::string text = DecimalText::Format(value);
        EXPECT_EQ(DecimalText::FormatWithStreams(value), text);
        double viaLibrary = -1.0;
        double viaStreams = -2.0;
        ASSERT_TRUE(DecimalText::Parse(text, viaLibrary));
        ASSERT_TRUE(DecimalText::ParseWithStreams(text, viaStreams));
        EXPECT_EQ(viaLibrary, viaStreams);
        EXPECT_EQ(std::signbit(viaLibrary), std::signbit(value));
    }
}

TEST(DecimalText, FifteenDigitsComeBackExactly)
{
    for (const double value : {0.1, 2.675, -1234.5678, 99999.9999999, 1e-7, 7e22}) {
        double back = 0.0;
        ASSERT_TRUE(DecimalText::ParseWithStreams(DecimalText::FormatWithStreams(value), back));
        EXPECT_EQ(back, value);
        ASSERT_TRUE(DecimalText::Parse(DecimalText::Format(value), back));
        EXPECT_EQ(back, value);
    }
}

TEST(DecimalText, BothFormsRefuseWhatIsNotANumberAlone)
{
    for (const char* text : {"", "-", ".", "1.5x", "1e", "1e+", "1.2.3", "--1", " 1", "1 ", "1e999", "-1e999"}) {
        SCOPED_TRACE(text);
        double value = 7.0;
        EXPECT_FALSE(DecimalText::Parse(text, value));
        EXPECT_FALSE(DecimalText::ParseWithStreams(text, value));
        EXPECT_EQ(value, 7.0) << "a refused text leaves the value alone";
    }
}

// A French system writes "2,5" with printf; the world files must not change with it.
TEST(DecimalText, StreamFormsIgnoreTheLocale)
{
    NumericLocale locale;
    if (!locale.Use("fr_FR.UTF-8") && !locale.Use("de_DE.UTF-8")) {
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    EXPECT_EQ(DecimalText::FormatWithStreams(2.5), "2.5");
    double value = 0.0;
    ASSERT_TRUE(DecimalText::ParseWithStreams("2.5", value));
    EXPECT_EQ(value, 2.5);
}
