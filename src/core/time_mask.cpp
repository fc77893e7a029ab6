// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_mask.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lorvane::core {

namespace {

constexpr char blankCell = ' ';

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

} // namespace

TimeMask::TimeMask(std::string separator)
{
    cells_.fill(blankCell);
    snapshot_ = cells_;
    setSeparator(std::move(separator));
}

void TimeMask::setSeparator(std::string separator)
{
    // Built from a char, not a literal: g++ 12 warns falsely (-Wrestrict) on the literal.
    separator_ = separator.empty() ? std::string(1, ':') : std::move(separator);
    separatorCode_ = decodeUtf8(separator_).front();
}

void TimeMask::setCursor(int position)
{
    cursor_ = std::clamp(position, 0, length);
    selectionStart_ = cursor_;
    selectionLength_ = 0;
}

void TimeMask::setSelection(int start, int length)
{
    start = std::clamp(start, 0, TimeMask::length);
    // Computed in long long so huge lengths cannot overflow.
    const auto end = static_cast<int>(std::clamp(
        static_cast<long long>(start) + length, 0LL, static_cast<long long>(TimeMask::length)));
    selectionStart_ = std::min(start, end);
    selectionLength_ = std::abs(end - start);
    cursor_ = end;
}

void TimeMask::blankSelection()
{
    for (int p = selectionStart_; p < selectionStart_ + selectionLength_; ++p) {
        if (!isSeparatorCell(p))
            cells_[p] = blankCell;
    }
    setCursor(selectionStart_);
    modified_ = true;
}

bool TimeMask::typeDigit(char digit)
{
    if (hasSelection())
        blankSelection();
    int position = cursor_;
    if (isSeparatorCell(position))
        ++position;
    if (position >= length)
        return false;
    cells_[position] = digit;
    ++position;
    if (isSeparatorCell(position))
        ++position;
    setCursor(position);
    modified_ = true;
    return true;
}

bool TimeMask::typeSeparator()
{
    // Jumps to the start of the next field; there is none after the seconds.
    if (cursor_ <= 2)
        setCursor(3);
    else if (cursor_ <= 5)
        setCursor(6);
    else
        return false;
    return true;
}

bool TimeMask::type(char32_t c)
{
    if (isDigit(c))
        return typeDigit(static_cast<char>(c));
    if (c == separatorCode_)
        return typeSeparator();
    return false;
}

bool TimeMask::deleteForward()
{
    if (hasSelection()) {
        blankSelection();
    } else if (cursor_ < length && !isSeparatorCell(cursor_)) {
        cells_[cursor_] = blankCell;
        modified_ = true;
    }
    return true;
}

bool TimeMask::backspace()
{
    if (hasSelection()) {
        blankSelection();
    } else if (cursor_ > 0) {
        int position = cursor_ - 1;
        if (isSeparatorCell(position))
            --position;
        cells_[position] = blankCell;
        setCursor(position);
        modified_ = true;
    }
    return true;
}

bool TimeMask::escape()
{
    if (!modified_)
        return false;
    cells_ = snapshot_;
    modified_ = false;
    setCursor(0);
    return true;
}

bool TimeMask::pasteWholeText(std::u32string_view text)
{
    if (text.size() != static_cast<std::size_t>(length))
        return false;
    Cells cells;
    for (int p = 0; p < length; ++p) {
        const char32_t c = text[p];
        if (isSeparatorCell(p)) {
            if (c != separatorCode_)
                return false;
            cells[p] = blankCell;
        } else if (isDigit(c)) {
            cells[p] = static_cast<char>(c);
        } else if (c == U' ' || c == U'_') {
            cells[p] = blankCell;
        } else {
            return false;
        }
    }
    cells_ = cells;
    setCursor(length);
    modified_ = true;
    return true;
}

bool TimeMask::paste(std::string_view utf8)
{
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty())
        return true;
    if (pasteWholeText(text))
        return true;
    // Typed into a copy so that a refused character leaves this mask untouched.
    TimeMask trial = *this;
    if (trial.hasSelection())
        trial.blankSelection();
    for (const char32_t c : text) {
        if (!trial.type(c))
            return false;
    }
    *this = std::move(trial);
    modified_ = true;
    return true;
}

std::string TimeMask::cut()
{
    if (!hasSelection())
        return {};
    const std::string all = text();
    // Byte offsets differ from cell positions when the separator is multi-byte.
    auto byteOffset = [this](int position) {
        std::size_t offset = 0;
        for (int p = 0; p < position; ++p)
            offset += isSeparatorCell(p) ? separator_.size() : 1;
        return offset;
    };
    const std::size_t begin = byteOffset(selectionStart_);
    const std::string selected
        = all.substr(begin, byteOffset(selectionStart_ + selectionLength_) - begin);
    blankSelection();
    return selected;
}

void TimeMask::focusIn()
{
    snapshot_ = cells_;
}

bool TimeMask::isComplete() const
{
    return firstBlankRequired() < 0;
}

int TimeMask::firstBlankRequired() const
{
    // Cell 0 (hour tens) is optional.
    for (int p = 1; p < length; ++p) {
        if (!isSeparatorCell(p) && cells_[p] == blankCell)
            return p;
    }
    return -1;
}

std::string TimeMask::render(char blank) const
{
    std::string out;
    for (int p = 0; p < length; ++p) {
        if (isSeparatorCell(p))
            out += separator_;
        else
            out += cells_[p] == blankCell ? blank : cells_[p];
    }
    return out;
}

std::string TimeMask::text() const
{
    return render(blankCell);
}

std::string TimeMask::displayText() const
{
    return render('_');
}

void TimeMask::setText(std::string_view utf8)
{
    const std::u32string text = decodeUtf8(utf8);
    for (int p = 0; p < length; ++p) {
        const bool given = static_cast<std::size_t>(p) < text.size();
        if (isSeparatorCell(p))
            continue;
        cells_[p] = given && isDigit(text[p]) ? static_cast<char>(text[p]) : blankCell;
    }
    setCursor(length);
}

} // namespace lorvane::core
