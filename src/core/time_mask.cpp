// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_mask.h"

#include "core/utf8.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace lorvane::core {

namespace {

// Keeps an eight-cell clock text that is edited by overwriting cells, never by shifting them.
// Typing, deleting and pasting write the cells and move the cursor through setCursor, which also
// drops the selection. Separator cells stay blank in m_cells; render puts the separator in their
// place. Edits set m_modified, focusIn stores the cells in m_snapshot, and escape goes back to
// that snapshot while m_modified is set.
constexpr char blankCell = ' ';

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// A cell position (0..7) as an index.
std::size_t at(int position)
{
    return static_cast<std::size_t>(position);
}

} // namespace

TimeMask::TimeMask(std::string separator)
{
    m_cells.fill(blankCell);
    // Gives escape an empty mask to return to until focusIn takes the first snapshot.
    m_snapshot = m_cells;
    setSeparator(std::move(separator));
}

void TimeMask::setSeparator(std::string separator)
{
    // One character of the Basic Multilingual Plane, so that each cell is one character of the
    // text, and one UTF-16 unit in a widget.
    const std::u32string decoded = decodeUtf8(separator);
    if (decoded.size() != 1 || decoded.front() > 0xFFFF) {
        // Built from a char, not a literal: g++ 12 warns falsely (-Wrestrict) on the literal.
        separator = std::string(1, ':');
    }
    m_separator = std::move(separator);
    // Exactly one character is left after the check above, so front() is valid. Input is compared
    // with this code, while render writes the UTF-8 form.
    m_separatorCode = decodeUtf8(m_separator).front();
}

void TimeMask::setCursor(int position)
{
    m_cursor = std::clamp(position, 0, length);
    m_selectionStart = m_cursor;
    m_selectionLength = 0;
}

void TimeMask::setSelection(int start, int span)
{
    start = std::clamp(start, 0, length);
    // Computed in long long so huge spans cannot overflow.
    const auto end = static_cast<int>(
        std::clamp(static_cast<long long>(start) + span, 0LL, static_cast<long long>(length)));
    // A negative span selects backwards: start 5 with span -3 covers cells 2 to 4 and leaves the
    // cursor at 2.
    m_selectionStart = std::min(start, end);
    m_selectionLength = std::abs(end - start);
    m_cursor = end;
}

void TimeMask::blankSelection()
{
    for (int p = m_selectionStart; p < m_selectionStart + m_selectionLength; ++p) {
        if (!isSeparatorCell(p))
            m_cells[at(p)] = blankCell;
    }
    // Must follow the loop, since setCursor resets the selection that the loop runs over.
    setCursor(m_selectionStart);
    m_modified = true;
}

bool TimeMask::typeDigit(char digit)
{
    if (hasSelection())
        blankSelection();
    int position = m_cursor;
    if (isSeparatorCell(position))
        ++position;
    // With the cursor after the last cell there is nothing to overwrite, and the index would leave
    // the array.
    if (position >= length)
        return false;
    m_cells[at(position)] = digit;
    ++position;
    // A digit typed in cell 1 puts the cursor at 3, past the separator.
    if (isSeparatorCell(position))
        ++position;
    setCursor(position);
    m_modified = true;
    return true;
}

bool TimeMask::typeSeparator()
{
    // Jumps to the start of the next field; there is none after the seconds. Like a digit, it
    // acts from the start of a selection, whichever way it was made.
    const int from = m_selectionStart;
    // Only the cursor moves: after "7" and a separator, the 7 stays in the hour tens and the units
    // stay blank.
    if (from <= 2)
        setCursor(3);
    else if (from <= 5)
        setCursor(6);
    else
        return false;
    return true;
}

bool TimeMask::type(char32_t c)
{
    if (isDigit(c))
        return typeDigit(static_cast<char>(c));
    if (c == m_separatorCode)
        return typeSeparator();
    return false;
}

bool TimeMask::deleteForward()
{
    if (hasSelection()) {
        blankSelection();
    } else if (m_cursor < length && !isSeparatorCell(m_cursor)) {
        m_cells[at(m_cursor)] = blankCell;
        m_modified = true;
    }
    // True even when nothing was blanked, as on a separator or after the last cell.
    return true;
}

bool TimeMask::backspace()
{
    if (hasSelection()) {
        blankSelection();
    } else if (m_cursor > 0) {
        int position = m_cursor - 1;
        // From cursor 3 this steps over the separator in cell 2 and blanks cell 1.
        if (isSeparatorCell(position))
            --position;
        m_cells[at(position)] = blankCell;
        setCursor(position);
        m_modified = true;
    }
    return true;
}

bool TimeMask::escape()
{
    // Without an edit to undo, cells and cursor stay as they are and the caller gets false.
    if (!m_modified)
        return false;
    m_cells = m_snapshot;
    m_modified = false;
    setCursor(0);
    return true;
}

bool TimeMask::pasteWholeText(std::u32string_view text)
{
    if (text.size() != static_cast<std::size_t>(length))
        return false;
    // Filled apart from m_cells and copied over only once all eight positions have passed, so a
    // refusal halfway changes nothing.
    Cells cells;
    for (int p = 0; p < length; ++p) {
        const char32_t c = text[at(p)];
        if (isSeparatorCell(p)) {
            if (c != m_separatorCode)
                return false;
            cells[at(p)] = blankCell;
        } else if (isDigit(c)) {
            cells[at(p)] = static_cast<char>(c);
        } else if (c == U' ' || c == U'_') {
            cells[at(p)] = blankCell;
        } else {
            return false;
        }
    }
    m_cells = cells;
    setCursor(length);
    m_modified = true;
    return true;
}

bool TimeMask::paste(std::string_view utf8)
{
    const std::u32string text = decodeUtf8(utf8);
    if (text.empty())
        return true;
    // A text that fits the whole mask replaces every cell, whatever the cursor and selection.
    if (pasteWholeText(text))
        return true;
    // Typed into a copy so that a refused character leaves this mask untouched.
    TimeMask trial = *this;
    if (trial.hasSelection())
        trial.blankSelection();
    // Shorter texts follow the typing rules: "7:30" from cell 0 puts 7 in cell 0, jumps to 3, and
    // fills cells 3 and 4. Digits beyond the last cell make the whole paste fail.
    for (const char32_t c : text) {
        if (!trial.type(c))
            return false;
    }
    *this = std::move(trial);
    // Separators alone move the cursor without setting the flag, so it is set here for every
    // accepted paste.
    m_modified = true;
    return true;
}

std::string TimeMask::cut()
{
    if (!hasSelection())
        return {};
    // Taken before blankSelection, which empties the cells and resets the selection.
    const std::string all = text();
    // Byte offsets differ from cell positions when the separator is multi-byte.
    auto byteOffset = [this](int position) {
        std::size_t offset = 0;
        for (int p = 0; p < position; ++p)
            offset += isSeparatorCell(p) ? m_separator.size() : 1;
        return offset;
    };
    // With a two-byte separator, cell 3 starts at byte 4.
    const std::size_t begin = byteOffset(m_selectionStart);
    const std::string selected
        = all.substr(begin, byteOffset(m_selectionStart + m_selectionLength) - begin);
    blankSelection();
    return selected;
}

void TimeMask::focusIn()
{
    m_snapshot = m_cells;
}

bool TimeMask::isComplete() const
{
    // A blank in the hour tens does not count: " 7:30:00" is complete.
    return firstBlankRequired() < 0;
}

int TimeMask::firstBlankRequired() const
{
    // Cell 0 (hour tens) is optional.
    for (int p = 1; p < length; ++p) {
        if (!isSeparatorCell(p) && m_cells[at(p)] == blankCell)
            return p;
    }
    return -1;
}

std::string TimeMask::render(char blank) const
{
    std::string out;
    for (int p = 0; p < length; ++p) {
        if (isSeparatorCell(p))
            out += m_separator;
        else
            out += m_cells[at(p)] == blankCell ? blank : m_cells[at(p)];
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
        // Characters go to the cell of the same position, and those at separator cells are
        // ignored: "12-34" fills hours and minutes and blanks the seconds. A text without its
        // leading zero or blank, such as "7:30:00", lands one cell off.
        m_cells[at(p)] = given && isDigit(text[at(p)]) ? static_cast<char>(text[at(p)]) : blankCell;
    }
    // m_modified keeps its value, so a text set this way does not count as an edit for escape.
    setCursor(length);
}

} // namespace lorvane::core
