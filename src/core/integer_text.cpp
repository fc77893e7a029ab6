// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/integer_text.h"

#include "core/errors.h"
#include "core/messages.h"

#include <charconv>
#include <optional>

namespace lorvane::core {
namespace {

// Turns a field's text into a signed 32-bit integer and an integer back into decimal text.
// TextToInteger hands the text to readInteger, which skips leading spaces and picks the
// hexadecimal or the decimal reader. A refusal travels back as an empty optional, and
// TextToInteger alone turns it into an exception. Both readers build the value in an unsigned
// accumulator and test it before taking a digit, so no step wraps around.
std::optional<int> hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

// The digits after "$"; the guard before each digit keeps the value within 32 bits.
std::optional<std::int32_t> readHex(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        const auto digit = hexDigit(c);
        // Leading zeros never trip this limit, since it looks at the value and not at the digit
        // count.
        if (!digit || value > 0x0FFFFFFFu)
            return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(*digit);
    }
    // Patterns from 80000000 up come out negative: FFFFFFFF gives -1.
    return static_cast<std::int32_t>(value);
}

// The digits after the sign. The magnitude limit is the same for both signs, which is why
// the decimal text of -2147483648 is refused.
std::optional<std::int32_t> readDecimal(std::string_view digits, bool negative)
{
    if (digits.empty())
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits) {
        // 214748364 * 10 + 9 is 2147483649, which still fits 32 unsigned bits; the exact limit is
        // tested after the loop.
        if (c < '0' || c > '9' || value > 214748364u)
            return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (value > 2147483647u)
        return std::nullopt;
    const auto magnitude = static_cast<std::int32_t>(value);
    return negative ? -magnitude : magnitude;
}

std::optional<std::int32_t> readInteger(std::string_view text)
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    // start is a found position, so rest holds at least one character and front() is valid.
    std::string_view rest = text.substr(start);
    if (rest.front() == '$')
        return readHex(rest.substr(1));
    const bool negative = rest.front() == '-';
    if (negative || rest.front() == '+')
        rest.remove_prefix(1);
    return readDecimal(rest, negative);
}

} // namespace

std::int32_t TextToInteger(std::string_view text)
{
    if (const auto value = readInteger(text))
        return *value;
    throw ConvertError(msg::fillIn(msg::notAnInteger, text));
}

std::string IntegerToText(std::int64_t value)
{
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room and its error code needs no check.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

} // namespace lorvane::core
