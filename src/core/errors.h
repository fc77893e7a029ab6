// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

namespace lorvane::core {

// Base of every error the program raises, carrying the message shown to the user (UTF-8).
class Error : public std::exception
{
public:
    explicit Error(std::string message)
        : m_message(std::move(message))
    { }
    // The whole message, a NUL in the user's text included.
    const std::string &message() const noexcept { return m_message; }
    // The message as a C string: it ends at the first NUL. Show message() instead.
    const char *what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
};

// A text that does not convert to a time of day or to an integer.
class ConvertError : public Error
{
public:
    using Error::Error;
};

// The message of any error: all of ours, what() of the others.
inline std::string_view messageOf(const std::exception &error) noexcept
{
    if (const auto *own = dynamic_cast<const Error *>(&error))
        return own->message();
    return error.what();
}

} // namespace lorvane::core
