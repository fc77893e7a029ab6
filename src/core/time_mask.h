// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lorvane::core {

// Model of an eight-cell masked field "hh:mm:ss" (hour tens optional, other digits required).
//
// Cells 0,1 hold the hours, 3,4 the minutes, 6,7 the seconds; cells 2 and 5 are fixed
// separators. Positions count cells: each cell is one character of text(), and one UTF-16 unit,
// since the separator is one character of the Basic Multilingual Plane; so a line edit's
// positions over the text are the model's.
// A cursor sits between cells (0..8); a selection covers [selectionStart, +selectionLength).
//
// Cursor after each edit:
// - digit typed: just past the written cell, skipping a separator (1 -> 3, 4 -> 6, 7 -> 8);
// - separator typed: 3 from the hours part, 6 from the minutes part (over a selection, from its
//   start, which it leaves as it was);
// - Delete, or any key over a selection: selection start, selection cleared;
// - Backspace: on the digit cell it blanked;
// - paste: as if its characters were typed; a whole "hh:mm:ss" text leaves it at 8;
// - escape(): 0; setText(): 8, as a line edit does. A refused key changes nothing.
class TimeMask
{
public:
    static constexpr int length = 8;

    // Empty field using the given one-character UTF-8 separator (":" for any other text: empty,
    // longer, or a character beyond the Basic Multilingual Plane).
    explicit TimeMask(std::string separator = ":");

    // Changes the separator shown in cells 2 and 5 (as the constructor takes it); digits, cursor
    // and modified are kept.
    void setSeparator(std::string separator);
    // The separator as given, in UTF-8.
    const std::string &separator() const { return m_separator; }

    // Puts the cursor at position (clamped to 0..8) and clears the selection.
    void setCursor(int position);
    // Selects from start over span cells (a negative span selects leftwards), clamped to the
    // field; the cursor goes to start + span, as in a line edit.
    void setSelection(int start, int span);
    // Cursor position, 0..8.
    int cursor() const { return m_cursor; }
    // Leftmost selected cell; equals cursor() when nothing is selected.
    int selectionStart() const { return m_selectionStart; }
    // Number of selected cells, 0 when nothing is selected.
    int selectionLength() const { return m_selectionLength; }
    // True when at least one cell is selected.
    bool hasSelection() const { return m_selectionLength > 0; }

    // Handles a typed code point (digit or separator); false when refused.
    bool type(char32_t c);
    // Delete key: blanks the selection or the digit at the cursor; always accepted.
    bool deleteForward();
    // Backspace key: blanks the selection or the digit before the cursor; always accepted.
    bool backspace();
    // Restores the focus-in text and clears modified; false when there was nothing to undo.
    bool escape();
    // Inserts UTF-8 text as if typed, or sets every cell from a whole "hh:mm:ss"; all or nothing.
    bool paste(std::string_view utf8);
    // Returns the selected cells as text() shows them and blanks them; "" without a selection.
    std::string cut();

    // Remembers the current text for escape().
    void focusIn();
    // True once the user edited a digit cell since construction or the last escape().
    bool modified() const { return m_modified; }

    // True when no required cell (all but the hour tens) is blank.
    bool isComplete() const;
    // Position of the first blank required cell, or -1 when complete.
    int firstBlankRequired() const;

    // The eight cells in UTF-8, blanks as ' ' and separators as separator().
    std::string text() const;
    // Like text() but with '_' for blanks, as the field shows while being edited.
    std::string displayText() const;
    // Program-set text (not an edit): cell i takes the i-th character if it is a digit and the
    // cell is a digit cell, else stays blank; separators in the input are ignored.
    void setText(std::string_view utf8);

private:
    using Cells = std::array<char, length>; // '0'..'9' or ' '; separator cells unused

    static bool isSeparatorCell(int position) { return position == 2 || position == 5; }
    std::string render(char blank) const;
    void blankSelection();
    bool typeDigit(char digit);
    bool typeSeparator();
    bool pasteWholeText(std::u32string_view text);

    std::string m_separator;
    char32_t m_separatorCode = U':';
    Cells m_cells;
    Cells m_snapshot;
    int m_cursor = 0;
    int m_selectionStart = 0;
    int m_selectionLength = 0;
    bool m_modified = false;
};

} // namespace lorvane::core
