/*
 * Checks the rules for numeric entries from both ends: keys typed one at a time into a double, and
 * complete strings judged in one go. The typed tests queue keys in a headless host, run
 * read_input_line on a target and then look at the text left on the screen, the value and the
 * cursor. The string tests call numeric_field_value, which gives a value or nothing, and
 * single_field, which unwraps one field from a line. The two ends differ on purpose: a refused key
 * just leaves no trace while typing goes on, whereas one bad character refuses a complete string.
 */
#include "entry_grammar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "headless_host.h"
#include "test_names.h"

namespace {

using screen::numeric_field_value;
using screen::single_field;

struct TypedNumber {
    // Without the closing Enter, which the test adds itself.
    std::string keys;
    std::string stays;  // the text left on the screen
    double value;
};

class TypedIntoDouble : public testing::TestWithParam<TypedNumber> {};

// The keys and Enter are queued before the run, because the host plays them back while
// read_input_line is waiting for input.
TEST_P(TypedIntoDouble, LeavesTheAcceptedTextAndItsValue) {
    const TypedNumber& row = GetParam();
    headless::HeadlessHost host;
    host.type(row.keys).type("\r");
    // Starts at a value no row expects, so the rows that expect 0 prove that the target was really
    // written.
    double target = -1;
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    EXPECT_EQ(host.row_trimmed(1), row.stays);
    EXPECT_EQ(target, row.value);
    // The comparison above treats -0 and +0 as equal, so an entry such as "-0" needs the sign bit
    // looked at separately.
    EXPECT_FALSE(std::signbit(target) && target == 0) << "zero entries give +0";
    // Enter must leave the cursor at the start of the next row even where the last keys were
    // refused.
    EXPECT_EQ(host.screen().row, 2);
    EXPECT_EQ(host.screen().column, 1);
}

// A refused key is dropped and typing goes on from the text before it. "2E308" would pass the
// largest double, so the 8 is dropped and 2E30 stays; "1E05" keeps "1E0", worth 1, because no
// digit may follow a leading 0 in the exponent. An unfinished tail adds nothing: "1E-" is worth 1.
// Names are built from the keys, so two rows must not have the same keys.
INSTANTIATE_TEST_SUITE_P(
    KeyByKey, TypedIntoDouble,
    testing::Values(TypedNumber{"", "", 0}, TypedNumber{"-", "-", 0}, TypedNumber{".", ".", 0},
                    TypedNumber{"05", "0", 0}, TypedNumber{"-0", "-0", 0},
                    TypedNumber{"0.5", "0.5", 0.5}, TypedNumber{".5", ".5", 0.5},
                    TypedNumber{"-.25", "-.25", -0.25}, TypedNumber{"+5", "5", 5},
                    TypedNumber{"1e3", "1e3", 1000}, TypedNumber{"1D3", "1D3", 1000},
                    TypedNumber{"1E", "1E", 1}, TypedNumber{"1E-", "1E-", 1},
                    TypedNumber{"1E05", "1E0", 1}, TypedNumber{"5.E", "5.", 5},
                    TypedNumber{"0.0E", "0.0", 0}, TypedNumber{"1E308", "1E308", 1e308},
                    TypedNumber{"2E308", "2E30", 2e30}, TypedNumber{"1E-324", "1E-32", 1e-32},
                    TypedNumber{"5E-324", "5E-324", std::numeric_limits<double>::denorm_min()},
                    TypedNumber{"&H1F", "&H1F", 31}, TypedNumber{"&O17", "&O17", 15},
                    TypedNumber{"&B101", "&B101", 5}, TypedNumber{"-&", "-", 0},
                    TypedNumber{"3,4", "34", 34}, TypedNumber{"1 2", "12", 12},
                    TypedNumber{"1.2345678901234567", "1.234567890123456", 1.234567890123456},
                    TypedNumber{"12345678901234567890", "12345678901234567890",
                                1.2345678901234567e19},
                    TypedNumber{"\"5\"", "\"5\"", 5}, TypedNumber{"\"5\"6", "\"5\"", 5},
                    TypedNumber{"1x\t", "1", 1}),
    [](const auto& info) { return test_names::spelled(info.param.keys); });

TEST(TypedIntoDouble, TargetFollowsTheTextAfterEveryKey) {
    headless::HeadlessHost host;
    double target = 99;
    std::vector<double> seen;
    // Records the target each time the host waits for a key, which shows the value between keys
    // and not just the final one.
    host.on_wait([&](headless::HeadlessHost&) { seen.push_back(target); });
    host.type("12\bx").type("\r");
    host.run([&](screen::Facility& io) { io.read_input_line(target); });
    // Cleared at the start, then 1, 12, 1 after Backspace, still 1 after the refused x.
    const std::vector<double> expected{0, 1, 12, 1, 1};
    // Must stop the test when there are too few waits, since the next line steps five elements
    // into the vector. Further waits are allowed and not compared.
    ASSERT_GE(seen.size(), expected.size());
    EXPECT_EQ(std::vector<double>(seen.begin(), seen.begin() + 5), expected);
    EXPECT_EQ(target, 1);
}

// An accepted field worth 0 and a refused field are different results, hence the optional.
struct Field {
    std::string text;
    std::optional<double> value;  // nothing: refused
};

// Found by GoogleTest through the argument's namespace; failures then show the text of the field.
void PrintTo(const Field& field, std::ostream* out) { *out << '"' << field.text << '"'; }

std::string repeated(char c, std::size_t count) { return std::string(count, c); }

constexpr double kLargest = std::numeric_limits<double>::max();
// The 64-bit value with all bits set has no exact double; this literal rounds to 2 to the power
// 64, as the converted fields must.
constexpr double kAllOnes = 18446744073709551615.0;

class NumericField : public testing::TestWithParam<Field> {};

std::string field_name(const testing::TestParamInfo<Field>& info) {
    return test_names::spelled(info.param.text);
}

// Two optionals are equal when both are empty or both hold equal doubles, so there is no tolerance
// for rounding.
TEST_P(NumericField, IsJudgedAndValued) {
    const Field& row = GetParam();
    EXPECT_EQ(numeric_field_value(row.text), row.value) << row.text;
}

// Near both ends of the range an entry is compared with the limit cut to as many digits as the
// entry has, up to eight. "4E-324" passes because 4 is not below 4, while "4940655E-330" fails
// because 4940655 is below 4940656. At the top "1797693E302" passes and "1797694E302" does not.
INSTANTIATE_TEST_SUITE_P(
    Limits, NumericField,
    testing::Values(
        // Sixteen digits once a fraction has digits; leading zeros of the fraction and a
        // lone 0 before the point are not counted, nor a fraction that is a single 0.
        Field{"1.234567890123456", 1.234567890123456}, Field{"1.2345678901234567", std::nullopt},
        Field{"1234567890123456.1", std::nullopt}, Field{".1234567890123456", .1234567890123456},
        Field{".12345678901234567", std::nullopt}, Field{"0.1234567890123456", .1234567890123456},
        Field{".0001234567890123456", .0001234567890123456},
        Field{".00012345678901234567", std::nullopt},
        Field{"12345678901234567.0", 12345678901234567.0},
        Field{"12345678901234567.00", std::nullopt}, Field{"1" + repeated('0', 300), 1e300},
        // At most 322 leading zeros in the fraction.
        Field{"." + repeated('0', 322), 0}, Field{"." + repeated('0', 322) + "1", 1e-323},
        Field{"." + repeated('0', 323), std::nullopt},
        // The top of the range: the leading digits of the largest double.
        Field{"1E308", 1e308}, Field{"1E309", std::nullopt}, Field{"2E308", std::nullopt},
        Field{".17976931E309", 1.7976931e308}, Field{"17976931E301", 1.7976931e308},
        Field{"17976932E301", std::nullopt}, Field{"1797694E302", std::nullopt},
        Field{"-18E307", std::nullopt}, Field{"1797693E302", 1.797693e308},
        Field{"1" + repeated('0', 308), 1e308}, Field{"1" + repeated('0', 309), std::nullopt},
        // Beyond the eight compared digits a value can pass the largest double: it takes
        // the nearest finite one.
        Field{"179769319E300", kLargest}, Field{"-179769319E300", -kLargest},
        // The bottom of the range: the leading digits of the smallest positive double.
        Field{"5E-324", std::numeric_limits<double>::denorm_min()},
        Field{"4E-324", std::numeric_limits<double>::denorm_min()}, Field{"3E-324", std::nullopt},
        Field{"1E-323", 1e-323}, Field{".1E-322", 1e-323}, Field{".01E-322", std::nullopt},
        Field{"4940656E-331", std::nullopt},
        Field{"4940656E-330", std::numeric_limits<double>::denorm_min()},
        Field{"4940655E-330", std::nullopt}, Field{"49406559E-331", std::nullopt},
        Field{"49406564E-331", std::numeric_limits<double>::denorm_min()}, Field{"1E-32", 1e-32},
        Field{"1E+5", 1e5}, Field{"1.0E5", 1e5}, Field{"0.5e1", 5}, Field{"-1D2", -100}),
    field_name);

// The limit is 64 bits: 16 hexadecimal digits, 64 binary digits, or 22 octal digits of which the
// first is at most 1. A leading zero uses up a digit, so the largest octal value with a 0 in front
// is refused. A bare prefix is worth 0, and no sign may stand before it.
INSTANTIATE_TEST_SUITE_P(
    Radix, NumericField,
    testing::Values(Field{"&", 0}, Field{"&H", 0}, Field{"&h1f", 31},
                    Field{"&HFFFFFFFFFFFFFFFF", kAllOnes},
                    Field{"&H1FFFFFFFFFFFFFFFF", std::nullopt}, Field{"&HG", std::nullopt},
                    Field{"&O1777777777777777777777", kAllOnes},
                    Field{"&o0777777777777777777777", 9223372036854775807.0},
                    Field{"&O2000000000000000000000", std::nullopt},
                    Field{"&O01777777777777777777777", std::nullopt}, Field{"&O8", std::nullopt},
                    Field{"&B" + repeated('1', 64), kAllOnes},
                    Field{"&B" + repeated('1', 65), std::nullopt}, Field{"&B102", std::nullopt},
                    Field{"&X1", std::nullopt}, Field{"&-1", std::nullopt},
                    Field{"-&H1", std::nullopt}, Field{"+&H1", std::nullopt}),
    field_name);

// An exponent needs a nonzero digit before it: "0.00E1" is refused and "0.01E1" gives 0.1. "+1" is
// refused here although typing "+5" leaves a valid 5, because the typed plus sign does not reach
// the text.
INSTANTIATE_TEST_SUITE_P(
    Shapes, NumericField,
    testing::Values(Field{"-.", 0}, Field{"0.", 0}, Field{"-0.0", 0}, Field{"0.0", 0},
                    Field{"00", std::nullopt}, Field{"0E1", std::nullopt},
                    Field{"-E1", std::nullopt}, Field{"E1", std::nullopt},
                    Field{".E1", std::nullopt}, Field{".5E1", 5}, Field{"0.00E1", std::nullopt},
                    Field{"0.01E1", 0.1}, Field{"1E+-1", std::nullopt}, Field{"1E00", std::nullopt},
                    Field{"1E0", 1}, Field{"1E1.5", std::nullopt}, Field{"1..", std::nullopt},
                    Field{"--1", std::nullopt}, Field{"1-", std::nullopt},
                    Field{" 1", std::nullopt}, Field{"1 ", std::nullopt}, Field{"1f", std::nullopt},
                    Field{"1EE", std::nullopt}, Field{"+1", std::nullopt}, Field{"1e-0", 1},
                    Field{"123.", 123}),
    field_name);

// A quote has a meaning only as the first character. It then protects commas, and its closing
// partner may be missing, but nothing may follow that partner. An empty line is one empty field,
// not a refusal.
TEST(SingleField, QuotesAndCommas) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"t,r", std::nullopt},    {"\"t,r\"", "t,r"}, {"\"t,r", "t,r"}, {"t\"", "t\""},
        {"a\"b\"", "a\"b\""},     {"\"\"", ""},       {"\"", ""},       {"\"5\"6", std::nullopt},
        {"\"5\",", std::nullopt}, {" t", " t"},       {"", ""},
    };
    for (const auto& [text, field] : cases) {
        // Copies the field to a string only when there is one, as an empty optional must not be
        // dereferenced.
        const auto got = single_field(text);
        EXPECT_EQ(got ? std::optional<std::string>(*got) : std::nullopt, field) << text;
    }
}

}  // namespace
