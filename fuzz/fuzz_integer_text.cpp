// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger and IntegerToText, and the field helpers built on them, against a reference
// parser written from the integer rules step by step.
#include "fuzz_input.h"

#include "core/errors.h"
#include "core/integer_text.h"
#include "core/messages.h"
#include "core/time_fields.h"

#include <limits>
#include <optional>

using namespace lorvane;
using fuzz::require;

namespace {

// Reads the fuzzer's bytes once as text and once more as numbers, and compares the core
// conversions with slow, plain reference versions. checkText() takes the reference's verdict
// first, then expects the core functions either to give that value or to throw an error whose
// message quotes the text; converted() turns such a throw into an empty optional so both sides
// compare directly. checkNumber() goes the other way, from a value to its text and back where the
// range allows it. The functions share no state.
std::optional<int> hexValue(char c)
{
    const std::string_view digits = "0123456789abcdef";
    const char lower = (c >= 'A' && c <= 'F') ? static_cast<char>(c - 'A' + 'a') : c;
    const auto at = digits.find(lower);
    if (at == std::string_view::npos)
        return std::nullopt;
    return static_cast<int>(at);
}

// The integer rules, one step after the other.
std::optional<std::int32_t> referenceTextToInteger(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    std::size_t i = 0;
    // Only leading spaces are skipped. A tab, or a space after the digits, reaches the digit loop
    // and is refused: " 12" is 12, "12 " is not a number.
    while (i < text.size() && text[i] == ' ')
        ++i;
    if (i == text.size())
        return std::nullopt;
    bool negative = false;
    if (text[i] == '-' || text[i] == '+') {
        // After a sign only decimal digits may follow, so "-$10" is refused at the "$".
        negative = text[i] == '-';
        ++i;
    } else if (text[i] == '$') {
        ++i;
        if (i == text.size())
            return std::nullopt;
        std::int64_t value = 0;
        for (; i < text.size(); ++i) {
            const auto digit = hexValue(text[i]);
            // 268435455 is 0x0FFFFFFF, the largest value that can take one more hexadecimal digit
            // within 32 bits. "$FFFFFFFF" passes and becomes -1, while a ninth F is refused;
            // leading zeros do not count towards the limit.
            if (!digit || value > 268435455)
                return std::nullopt;
            value = value * 16 + *digit;
        }
        // The 32-bit pattern read as two's complement.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }
    // A sign with nothing after it is no number.
    if (i == text.size())
        return std::nullopt;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        // Tested before the multiplication, so value stays at or below 2147483649 and a long run
        // of digits cannot overflow it.
        if (text[i] < '0' || text[i] > '9' || value > 214748364)
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    // The limit applies to the magnitude, before the sign. "-2147483647" is therefore accepted and
    // "-2147483648" refused.
    if (value > 2147483647)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string referenceIntegerToText(std::int64_t value)
{
    // The magnitude in unsigned arithmetic, which also holds that of the smallest value.
    std::uint64_t magnitude
        = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string reversed;
    // The body runs at least once, so that 0 gives "0" and not an empty text.
    do {
        reversed += static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        reversed += '-';
    // The digits were gathered from the lowest up with the sign last: -120 is held as "021-" and
    // turned round here.
    return { reversed.rbegin(), reversed.rend() };
}

// True when error carries the conversion error's message for the whole of text.
bool namesText(const core::ConvertError &error, std::string_view text)
{
    // The expected message is the pattern with its "%s" replaced by the full text, whatever bytes
    // that text holds.
    const std::string_view pattern = core::msg::notAnInteger;
    const auto at = pattern.find("%s");
    std::string message(pattern.substr(0, at));
    message.append(text).append(pattern.substr(at + 2));
    return error.message() == message;
}

// Runs call, which must either give a value or throw the conversion error naming text.
template <typename Call>
auto converted(std::string_view text, Call call) -> std::optional<decltype(call())>
{
    try {
        return call();
    } catch (const core::ConvertError &error) {
        // The message is checked at the moment of the throw, so callers need only look at whether
        // a value came back. Other exception types are not caught here.
        require(namesText(error, text), "conversion error names the whole text", error.message());
        return std::nullopt;
    }
}

std::string hexText(std::uint32_t pattern)
{
    // Always eight digits, highest first: 10 gives "$0000000A" and -1 gives "$FFFFFFFF".
    std::string text = "$";
    for (int shift = 28; shift >= 0; shift -= 4)
        text += "0123456789ABCDEF"[(pattern >> shift) & 0xF];
    return text;
}

void checkText(std::string_view text)
{
    const auto expected = referenceTextToInteger(text);
    const auto value = converted(text, [&] { return core::TextToInteger(text); });
    require(value == expected, "TextToInteger agrees with the reference", text);

    const auto normalized = converted(text, [&] { return core::NormalizeField(text); });
    require(normalized.has_value() == expected.has_value(), "NormalizeField accepts the same texts",
        text);
    if (expected) {
        const std::string canonical = core::IntegerToText(*expected);
        // normalized can be read here because the check above has shown it holds a value whenever
        // expected does.
        require(*normalized == canonical, "NormalizeField writes the canonical text", text);
        // Only the "$" form reaches the smallest value; its decimal text is refused.
        const auto reread = converted(canonical, [&] { return core::TextToInteger(canonical); });
        if (*expected == std::numeric_limits<std::int32_t>::min())
            require(!reread, "the decimal text of -2147483648 is refused", canonical);
        else
            require(reread == expected, "canonical text reads back", canonical);
        const std::string hex = hexText(static_cast<std::uint32_t>(*expected));
        // The hexadecimal form covers the full 32-bit range, including the smallest value that the
        // decimal form cannot reach.
        require(core::TextToInteger(hex) == *expected, "hexadecimal pattern reads back", hex);
    }

    // "5" becomes "05"; "12", "-1" and the empty text must come back unchanged.
    const bool singleDigit = text.size() == 1 && text[0] >= '0' && text[0] <= '9';
    require(core::PadSingleDigits(text) == (singleDigit ? std::string { '0', text[0] } : text),
        "PadSingleDigits pads exactly one digit", text);

    // The same text cut at its first two tabs gives three fields, read in order.
    const auto firstTab = text.find('\t');
    const auto secondTab
        = firstTab == std::string_view::npos ? firstTab : text.find('\t', firstTab + 1);
    if (secondTab != std::string_view::npos) {
        // Later tabs stay in the third field, so "1\t2\t3\t4" ends with the field "3\t4", which is
        // refused.
        const std::string_view fields[3] = { text.substr(0, firstTab),
            text.substr(firstTab + 1, secondTab - firstTab - 1), text.substr(secondTab + 1) };
        std::optional<core::TimeTriple> triple;
        try {
            triple = core::readTimeTriple(fields[0], fields[1], fields[2]);
        } catch (const core::ConvertError &error) {
            // The first field the reference refuses, in reading order. It stays null when all
            // three are good, and then the throw itself fails the check below.
            const std::string_view *firstBad = nullptr;
            for (const auto &field : fields) {
                if (!referenceTextToInteger(field)) {
                    firstBad = &field;
                    break;
                }
            }
            require(firstBad && namesText(error, *firstBad),
                "readTimeTriple fails at the first bad field", text);
        }
        // On success the reference must accept all three fields too, so a bad field that was let
        // through is caught here.
        if (triple) {
            const auto h = referenceTextToInteger(fields[0]);
            const auto m = referenceTextToInteger(fields[1]);
            const auto s = referenceTextToInteger(fields[2]);
            require(h && m && s && triple->hours == *h && triple->minutes == *m
                    && triple->seconds == *s,
                "readTimeTriple reads hours, minutes, seconds", text);
        }
    }
}

void checkNumber(std::int64_t value)
{
    const std::string text = core::IntegerToText(value);
    require(
        text == referenceIntegerToText(value), "IntegerToText is the shortest decimal text", text);
    // The smallest 32-bit value is left out as well, since its decimal text is refused; larger
    // 64-bit values have a text but no way back.
    if (value > std::numeric_limits<std::int32_t>::min()
        && value <= std::numeric_limits<std::int32_t>::max())
        require(core::TextToInteger(text) == value, "IntegerToText reads back", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkText({ reinterpret_cast<const char *>(data), size });
    fuzz::Input input(data, size);
    // input starts at the first byte again, so the numbers reuse bytes already checked as text:
    // eight for this one, the next two for the small one.
    checkNumber(input.raw<std::int64_t>());
    // Small numbers are the common ones in fields.
    checkNumber(input.raw<std::int16_t>());
    return 0;
}
