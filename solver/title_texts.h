#pragma once
// The title screen's own wording: who made the program, how to check its signature,
// the emblem captions and the blinking notice. Kept together so that a distributor can
// put in their own; each text has a fixed place on the screen and must keep its length.
#include <string_view>

namespace solver::title_texts {

// Row 11 from column 20: the year, the author's name and e-mail address.
inline constexpr std::string_view kAuthorLine = "2024 - Example Author <author@example.org>";
// Row 16 from column 10: introduces the fingerprint and names the e-mail address.
inline constexpr std::string_view kFingerprintHeading =
    "The fingerprint of the signing key of author@example.org is:";
// Row 17 from column 16: ten groups of four capital hexadecimal digits (a placeholder).
inline constexpr std::string_view kFingerprint =
    "0000 1111 2222 3333 4444 AAAA BBBB CCCC DDDD EEEE";
// Row 20 from column 29, after "my public key from ".
inline constexpr std::string_view kKeyServer = "https://keys.example.org";
// Row 3, inside the left and the right emblem.
inline constexpr std::string_view kLeftCaption = "Made somewhere";
inline constexpr std::string_view kRightCaption = "Europe";
// Row 14 from column 41, blinking; 32 blanks erase it.
inline constexpr std::string_view kNotice = "All rights reserved by its maker";

static_assert(kAuthorLine.size() == 42, "the author line fills columns 20 to 61");
static_assert(kFingerprintHeading.size() == 60, "the heading fills columns 10 to 69");
static_assert(kFingerprint.size() == 49, "ten groups of four and nine blanks");
static_assert(kKeyServer.size() == 24, "the address fills columns 29 to 52");
static_assert(kLeftCaption.size() == 14, "the caption fills its strip, columns 22 to 35");
static_assert(kRightCaption.size() == 6, "the caption fills its strip, columns 56 to 61");
static_assert(kNotice.size() == 32, "the 32 blanks of the blink must cover the notice");

}  // namespace solver::title_texts
