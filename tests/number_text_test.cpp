// The texts of numbers as the user reads them: the four-decimal cut of doubles, the
// 16-digit double layout with its 15-digit fallback, and the 7-digit single layout.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include "number_text.h"
#include "solver.h"
#include "test_names.h"

namespace {

using solver::kDisplayFactor;
using solver::Rounding;

// The cut and its text are held separately because the text can show more than the cut suggests:
// 70.0002 stays the double 70.0002, yet it reads 70.00020000000001.
struct CutCase {
    double value;
    Rounding rounding;
    double cut;
    const char* item;  // the number text with its trailing blank
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CutCase. The rounding is printed too, since one value can stand in two rows.
void PrintTo(const CutCase& c, std::ostream* out) {
    *out << c.value << (c.rounding == Rounding::Down ? " down" : " toward zero");
}

class CutAndText : public testing::TestWithParam<CutCase> {};

TEST_P(CutAndText, CutValueAndItem) {
    const CutCase& c = GetParam();
    const double cut = solver::cut_for_display(c.value, c.rounding, kDisplayFactor);
    // Compared exactly, with no tolerance. As -0.0 equals 0 here, only the text check below shows
    // that -0.00001 cut toward zero prints without a minus sign.
    EXPECT_EQ(cut, c.cut) << "value " << c.value;
    // The text is made from the computed cut, not from the table's, so the two steps are tested as
    // a chain. format_double returns no trailing blank; it is added here.
    EXPECT_EQ(screen::format_double(cut) + " ", c.item) << "value " << c.value;
}

constexpr Rounding kZero = Rounding::TowardZero;
constexpr Rounding kDown = Rounding::Down;

// With a factor of 10000, 36.86989764584402 becomes 368698.97..., loses its fraction and is
// divided back to 36.8698. The two roundings part only below zero: -3.14159 becomes -31415.9,
// which goes to -31415 toward zero but to -31416 down.
constexpr CutCase kCutCases[] = {
    {36.86989764584402, kZero, 36.8698, " 36.8698 "},
    {53.13010235415598, kZero, 53.1301, " 53.1301 "},
    {59.99999999999999, kZero, 59.9999, " 59.9999 "},
    {60.00000000000002, kZero, 60, " 60 "},
    {90, kZero, 90, " 90 "},
    {104.47751218592992, kZero, 104.4775, " 104.4775 "},
    {28.955024371859846, kZero, 28.955, " 28.955 "},
    {6, kZero, 6, " 6 "},
    {0.5, kZero, 0.5, " .5 "},
    {0.4330127018922193, kZero, 0.433, " .433 "},
    {0.00001, kZero, 0, " 0 "},
    {-0.00001, kZero, -0.0, " 0 "},
    {-0.00001, kDown, -0.0001, "-.0001 "},
    {-3.25, kZero, -3.25, "-3.25 "},
    {-3.25, kDown, -3.25, "-3.25 "},
    {-3.14159, kZero, -3.1415, "-3.1415 "},
    {-3.14159, kDown, -3.1416, "-3.1416 "},
    {12345678.9, kZero, 12345678.9, " 12345678.9 "},
    {123456789012345.6, kZero, 123456789012345.6, " 123456789012345.6 "},
    // 6 / 10000, whose 16th digit is 9.
    {0.00061, kZero, 0.0006, " .0006 "},
    // The product of the double 0.0006 itself rounds to 5.999999999999999.
    {0.0006, kZero, 0.0005, " .0005 "},
    {64.0007, kZero, 64.0007, " 64.0007 "},
    {70.0002, kZero, 70.0002, " 70.00020000000001 "},
    {0.5066, kZero, 0.5066, " .5066000000000001 "},
    {0.07, kZero, 0.07, " 7.000000000000001D-02 "},
    {1e16, kZero, 1e16, " 1D+16 "},
    {1.5e20, kZero, 1.5e20, " 1.5D+20 "},
    {36.869899999, kZero, 36.8698, " 36.8698 "},
    {-10, kZero, -10, "-10 "},
};

// GoogleTest needs unique test names made of letters, digits and underscores. The suffix keeps
// rows such as -3.25, listed once for each rounding, from clashing.
INSTANTIATE_TEST_SUITE_P(Doubles, CutAndText, testing::ValuesIn(kCutCases), [](const auto& info) {
    return test_names::spelled_number(info.param.value) +
           (info.param.rounding == Rounding::Down ? "_down" : "_toward_zero");
});

TEST(CutForDisplay, PassesInfinityAndNanThrough) {
    const double inf = std::numeric_limits<double>::infinity();
    for (Rounding rounding : {kZero, kDown}) {
        EXPECT_EQ(solver::cut_for_display(inf, rounding, kDisplayFactor), inf);
        EXPECT_EQ(solver::cut_for_display(-inf, rounding, kDisplayFactor), -inf);
        // NaN is unequal even to itself, so EXPECT_EQ could not be used here.
        EXPECT_TRUE(std::isnan(solver::cut_for_display(std::nan(""), rounding, kDisplayFactor)));
        // Beyond about 1.8e304 the product overflows.
        EXPECT_EQ(solver::cut_for_display(1e305, rounding, kDisplayFactor), inf);
    }
}

struct TextCase {
    double value;
    const char* text;
};

TEST(FormatDouble, LayoutEdges) {
    // Small values turn on e - n, the decimal exponent less the number of digits: -17 is still
    // plain, -18 is not. So .0006 (-4 - 1) stays plain, while its upper neighbour needs 16 digits
    // (-4 - 16) and takes the D form.
    const TextCase cases[] = {
        {std::nextafter(1.0, 0.0), " 1"},  // 15 digits carry into the next power of ten
        {-0.0, " 0"},
        {0.0, " 0"},
        {-0.5, "-.5"},
        {-0.25, "-.25"},
        {1e15, " 1000000000000000"},
        {9999999999999998.0, " 9999999999999998"},
        {1e-16, " .0000000000000001"},  // e - n = -17: still plain
        {1e-17, " 1D-17"},
        {1.234567890123e20, " 1.234567890123D+20"},
        {-1.5e20, "-1.5D+20"},
        {1e100, " 1D+100"},
        {-2.5e-300, "-2.5D-300"},
        {std::numeric_limits<double>::max(), " 1.797693134862316D+308"},
        {0.0006, " .0006"},
        {std::nextafter(0.0006, 1.0), " 6.000000000000001D-04"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(screen::format_double(c.value), c.text) << c.value;
}

// Seven digits are kept and trailing zeros dropped, so 11.547004 reads 11.547. Large values change
// form at the eighth digit: 1e6 is still plain, 1e7 becomes 1E+07.
TEST(FormatSingle, ValuesAsTheSelfCheckShowsThem) {
    const struct {
        float value;
        const char* item;
    } cases[] = {
        {5.0f, " 5 "},
        {5.773502f, " 5.773502 "},
        {3.023715f, " 3.023715 "},
        {11.547004f, " 11.547 "},
        {1234567.25f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {0.000123f, " .000123 "},
        {-2.5f, "-2.5 "},
        {0.0f, " 0 "},
        {-0.0f, " 0 "},
        {0.1f, " .1 "},
        {1e-7f, " .0000001 "},  // e - n = -8: still plain
        {1e-8f, " 1E-08 "},
        {1e6f, " 1000000 "},
        {1e7f, " 1E+07 "},
        {-3.4028235e38f, "-3.402823E+38 "},
    };
    // The exact values the table is written for.
    EXPECT_EQ(static_cast<double>(5.773502f), 5.773501873016357);
    // The excess over .000123 starts at the ninth significant digit, so rounding to seven removes
    // it.
    EXPECT_EQ(static_cast<double>(0.000123f), 0.0001230000052601099);
    for (const auto& c : cases)
        EXPECT_EQ(screen::format_single(c.value) + " ", c.item) << c.value;
}

TEST(NumberText, InfinityAndNanShowSignPositionThenWord) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(screen::format_double(inf), " INF");
    EXPECT_EQ(screen::format_double(-inf), "-INF");
    EXPECT_EQ(screen::format_double(nan), " NAN");
    // Negating sets the sign bit of the NaN, but the sign position stays blank, unlike that of
    // -INF.
    EXPECT_EQ(screen::format_double(-nan), " NAN");
    const float finf = std::numeric_limits<float>::infinity();
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(screen::format_single(finf), " INF");
    EXPECT_EQ(screen::format_single(-finf), "-INF");
    EXPECT_EQ(screen::format_single(fnan), " NAN");
    EXPECT_EQ(screen::format_single(-fnan), " NAN");
}

}  // namespace
