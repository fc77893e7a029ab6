// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace lorvane::core {

// Base of every error the program raises; what() is the message shown to the user (UTF-8).
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A text that does not convert to a time of day or to an integer.
class ConvertError : public Error
{
public:
    using Error::Error;
};

// A masked field that refuses to lose the focus.
class EditError : public Error
{
public:
    using Error::Error;
};

} // namespace lorvane::core
