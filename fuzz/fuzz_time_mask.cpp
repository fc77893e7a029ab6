// SPDX-License-Identifier: GPL-3.0-or-later
// The masked time field's model fed random key sequences, compared after every key with a
// reference of its eight cells written from the field's rules. Whatever the keys, the text has
// eight cells with the separator at 2 and 5, the shown text matches it, and Escape brings back
// the text of the last focus-in when the field was changed.
#include "fuzz_input.h"

#include "core/time_mask.h"

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

using namespace lorvane;
using fuzz::require;

namespace {

// Turns the input bytes into calls on a core::TimeMask and applies the same operations to a State,
// a plain second implementation of the field. The first byte picks a separator, then each pass of
// the loop picks one operation and reads its operands. State::type, blankSelection and pasteWhole
// hold the editing rules that several operations share. After the switch the two return values are
// compared first, then the visible state, then what the model derives from its text. The local
// separator, the mask's own and State::separatorCode have to change together, since later keys and
// pasted texts are drawn from the first.
constexpr int length = core::TimeMask::length;

// A cell position (0..7) as an index.
std::size_t at(int position)
{
    return static_cast<std::size_t>(position);
}

// One character in both forms the model takes: utf8 goes into paste and setText, code into type.
// The two must name the same character, or the model and the reference would be given different
// input.
struct Character
{
    const char *utf8;
    char32_t code;
};

// Separators of one to four bytes as given, and the one the field then shows: ":" for an empty
// one, a longer one, or one beyond the Basic Multilingual Plane.
struct Separator
{
    const char *given;
    Character shown;
};
const Separator separators[] = { { ":", { ":", U':' } }, { ".", { ".", U'.' } },
    { "h", { "h", U'h' } }, { "", { ":", U':' } },
    { "\xE2\x88\xB6", { "\xE2\x88\xB6", U'\u2236' } }, { "\xC2\xB7", { "\xC2\xB7", U'\u00B7' } },
    { "\xF0\x9F\x95\x91", { ":", U':' } }, { "h.", { ":", U':' } }, { " ", { " ", U' ' } } };

// What a key or a pasted text may hold besides digits and the separator. The byte 0xFF is
// never valid UTF-8 and reads as U+FFFD, which no cell accepts.
const Character others[] = { { " ", U' ' }, { "_", U'_' }, { "a", U'a' }, { ":", U':' },
    { ".", U'.' }, { "\xE2\x88\xB6", U'\u2236' }, { "\xF0\x9F\x95\x91", U'\U0001F551' },
    { "\xFF", U'\uFFFD' } };

bool isSeparatorCell(int p)
{
    return p == 2 || p == 5;
}

bool isDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Everything the model shows, as the reference expects it.
struct State
{
    // The '|' stands for a separator of whatever byte length, so cells keep one char per position
    // and need no change when the separator does.
    std::array<char, length> cells {}; // digits or ' '; the separator cells hold '|'
    std::array<char, length> focusCells {};
    char32_t separatorCode = U':';
    int cursor = 0;
    // The lower end of the selection, while the cursor may sit at either end. Start plus length
    // stays within 8.
    int selectionStart = 0;
    int selectionLength = 0;
    // Set by edits and accepted pastes, cleared by Escape; focusIn and setText leave it as it is.
    bool modified = false;

    void setCursor(int p)
    {
        // Position 8, behind the last cell, is valid, so the range has nine values.
        cursor = std::clamp(p, 0, length);
        selectionStart = cursor;
        selectionLength = 0;
    }
    // Separator cells inside the selection survive. The field counts as modified even when the
    // selected cells were blank already.
    void blankSelection()
    {
        for (int p = selectionStart; p < selectionStart + selectionLength; ++p)
            cells[at(p)] = isSeparatorCell(p) ? '|' : ' ';
        setCursor(selectionStart);
        modified = true;
    }
    // Gives false for a refused key, in which case the state is left untouched; the paste trial
    // and the check after the switch rely on the result.
    bool type(char32_t c)
    {
        if (isDigit(c)) {
            if (selectionLength > 0)
                blankSelection();
            // A digit typed on a separator lands behind it: at cursor 2 it fills cell 3.
            int p = isSeparatorCell(cursor) ? cursor + 1 : cursor;
            // Reached only with the cursor at 8 and no selection, because a selection starts at 7
            // or before. A refusal here therefore cannot follow a blanking.
            if (p >= length)
                return false;
            cells[at(p)] = static_cast<char>(c);
            ++p;
            // Steps over a separator at once: after cell 1 the cursor is 3, not 2. After cell 7 it
            // is 8, where the next digit is refused.
            setCursor(isSeparatorCell(p) ? p + 1 : p);
            modified = true;
            return true;
        }
        // From the start of a selection, whichever way it runs.
        if (c != separatorCode || selectionStart > 5)
            return false;
        // Only moves: a selection is dropped without blanking its cells, and modified stays as it
        // was. Typing "1:2" into a blank field puts 1 in cell 0, jumps from 1 to 3 and puts 2 in
        // cell 3.
        setCursor(selectionStart <= 2 ? 3 : 6);
        return true;
    }
    bool operator==(const State &) const = default;
};

State blankState()
{
    State s;
    for (int p = 0; p < length; ++p)
        s.cells[at(p)] = isSeparatorCell(p) ? '|' : ' ';
    // Makes Escape before the first focusIn bring back a blank field.
    s.focusCells = s.cells;
    return s;
}

// Reads the model's cells from its text, checking the text's shape on the way.
std::array<char, length> cellsOf(const std::string &text, const std::string &separator)
{
    std::array<char, length> cells {};
    // Six one-byte digit cells and two separators: 8 bytes with ":", 12 with a three-byte
    // separator. Checked first because the loop below indexes by byte.
    require(text.size() == 6 + 2 * separator.size(), "text has eight cells", text);
    std::size_t byte = 0;
    for (int p = 0; p < length; ++p) {
        if (isSeparatorCell(p)) {
            require(text.compare(byte, separator.size(), separator) == 0,
                "separators at cells 2 and 5", text);
            cells[at(p)] = '|';
            byte += separator.size();
        } else {
            const char c = text[byte++];
            require(c == ' ' || (c >= '0' && c <= '9'), "a digit cell is a digit or blank", text);
            cells[at(p)] = c;
        }
    }
    return cells;
}

// The model's visible state; focusCells cannot be seen and are taken from the reference.
State observed(const core::TimeMask &mask, const State &reference)
{
    // The separator code is copied too, so the final comparison says nothing about it; the
    // separator is checked through the text and after setSeparator.
    State s = reference;
    s.cells = cellsOf(mask.text(), mask.separator());
    s.cursor = mask.cursor();
    s.selectionStart = mask.selectionStart();
    s.selectionLength = mask.selectionLength();
    s.modified = mask.modified();
    return s;
}

std::string describe(const State &s)
{
    return std::string(s.cells.begin(), s.cells.end()) + " cursor " + std::to_string(s.cursor)
        + " selection " + std::to_string(s.selectionStart) + "+" + std::to_string(s.selectionLength)
        + (s.modified ? " modified" : "");
}

// Works from the model's own text, not the reference, and so tests that the derived queries agree
// with that text. The loop calls it once the cells are known to match.
void checkShown(const core::TimeMask &mask)
{
    std::string display = mask.text();
    std::string expected;
    const auto cells = cellsOf(mask.text(), mask.separator());
    int firstBlank = -1;
    for (int p = 0; p < length; ++p) {
        if (isSeparatorCell(p)) {
            expected += mask.separator();
            continue;
        }
        expected += cells[at(p)] == ' ' ? '_' : cells[at(p)];
        // Cell 0 may stay blank, so " 9:30:00" is complete, while "1 :30:00" has its first
        // required blank at cell 1.
        if (p > 0 && cells[at(p)] == ' ' && firstBlank < 0)
            firstBlank = p;
    }
    require(mask.displayText() == expected, "displayText is text with '_' for blanks",
        mask.displayText());
    require(mask.firstBlankRequired() == firstBlank, "first blank required cell", mask.text());
    require(mask.isComplete() == (firstBlank < 0), "complete when no required cell is blank");
    require(mask.hasSelection() == (mask.selectionLength() > 0), "hasSelection");
    require(mask.selectionLength() > 0 || mask.selectionStart() == mask.cursor(),
        "without a selection its start is the cursor");
}

int position(fuzz::Input &input)
{
    // Read as signed so that negative positions occur. The two extreme bytes become the int
    // limits, to test clamping and overflow; the others fall in -10..10, on both sides of the
    // valid 0..8.
    const auto value = static_cast<std::int8_t>(input.byte());
    if (value == INT8_MAX)
        return INT_MAX;
    if (value == INT8_MIN)
        return INT_MIN;
    return value % 11;
}

// A short text of characters drawn from digits, the separator and the others.
std::vector<Character> characters(fuzz::Input &input, const Character &separator)
{
    // Lengths 0 to 11 cover the empty text and those shorter than, equal to and longer than the
    // eight cells.
    std::vector<Character> text(input.byte() % 12);
    static const char *const digits[] = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
    for (auto &c : text) {
        // The remainder by 3 picks the kind and the quotient the entry: 11 gives kind 2 and
        // quotient 3, the digit "3"; 3 gives kind 0 and quotient 1, the "_".
        const std::uint8_t choice = input.byte();
        if (choice % 3 == 0)
            c = others[choice / 3 % std::size(others)];
        else if (choice % 3 == 1)
            c = separator;
        else
            c = { digits[choice / 3 % 10], static_cast<char32_t>(U'0' + choice / 3 % 10) };
    }
    return text;
}

std::string utf8Of(const std::vector<Character> &text)
{
    std::string out;
    for (const auto &c : text)
        out += c.utf8;
    return out;
}

// Replaces the whole field whatever the cursor or selection, with '_' read as a blank: "1_:30:00"
// gives cells "1 |30|00". On false s is unchanged, as the work is done on a copy, and the caller
// goes on to type the text instead.
bool pasteWhole(State &s, const std::vector<Character> &text)
{
    if (text.size() != static_cast<std::size_t>(length))
        return false;
    State next = s;
    for (int p = 0; p < length; ++p) {
        const char32_t c = text[at(p)].code;
        if (isSeparatorCell(p) ? c != s.separatorCode : !(isDigit(c) || c == U' ' || c == U'_'))
            return false;
        if (!isSeparatorCell(p))
            next.cells[at(p)] = isDigit(c) ? static_cast<char>(c) : ' ';
    }
    next.setCursor(length);
    next.modified = true;
    s = next;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::Input input(data, size);
    Separator separator = separators[input.byte() % std::size(separators)];
    core::TimeMask mask(separator.given);
    State expected = blankState();
    expected.separatorCode = separator.shown.code;

    while (!input.empty()) {
        const State before = expected;
        // The reference's verdict, against answer from the model. Both stay true for operations
        // without a result; backspace, deleteForward and an empty paste must answer true even when
        // they change nothing.
        bool accepted = true;
        bool answer = true;
        std::string what;
        switch (input.byte() % 14) {
        case 0: {
            const int p = position(input);
            mask.setCursor(p);
            expected.setCursor(p);
            what = "setCursor";
            break;
        }
        case 1: {
            const int given = position(input);
            const int count = position(input);
            mask.setSelection(given, count);
            // The start is clamped before the count is added, and the sum is made in long long
            // because the count may be INT_MAX. A start of 5 with count -3 ends at 2: selection
            // 2+3, cursor 2.
            const int start = std::clamp(given, 0, length);
            const int end = static_cast<int>(std::clamp(
                static_cast<long long>(start) + count, 0LL, static_cast<long long>(length)));
            expected.selectionStart = std::min(start, end);
            expected.selectionLength = std::abs(end - start);
            expected.cursor = end;
            what = "setSelection";
            break;
        }
        case 2:
        case 3: {
            const auto digit = static_cast<char32_t>(U'0' + input.byte() % 10);
            answer = mask.type(digit);
            accepted = expected.type(digit);
            what = "type digit";
            break;
        }
        case 4:
            answer = mask.type(separator.shown.code);
            accepted = expected.type(separator.shown.code);
            what = "type separator";
            break;
        case 5: {
            // Some of these can be the current separator, such as ":", so the reference decides
            // and no refusal is assumed.
            const Character c = others[input.byte() % std::size(others)];
            answer = mask.type(c.code);
            accepted = expected.type(c.code);
            what = "type other";
            break;
        }
        case 6:
            answer = mask.backspace();
            if (expected.selectionLength > 0) {
                expected.blankSelection();
            } else if (expected.cursor > 0) {
                // Steps back over a separator to the digit before it: from cursor 3 it blanks cell
                // 1 and leaves the cursor there.
                int p = expected.cursor - 1;
                if (isSeparatorCell(p))
                    --p;
                expected.cells[at(p)] = ' ';
                expected.setCursor(p);
                expected.modified = true;
            }
            what = "backspace";
            break;
        case 7:
            answer = mask.deleteForward();
            if (expected.selectionLength > 0) {
                expected.blankSelection();
            } else if (expected.cursor < length && !isSeparatorCell(expected.cursor)) {
                // The cursor stays put. On a separator or at the end nothing changes.
                expected.cells[at(expected.cursor)] = ' ';
                expected.modified = true;
            }
            what = "deleteForward";
            break;
        case 8:
            answer = mask.escape();
            // Clearing modified means a second Escape in a row is refused.
            accepted = expected.modified;
            if (accepted) {
                expected.cells = expected.focusCells;
                expected.modified = false;
                expected.setCursor(0);
            }
            what = "escape";
            break;
        case 9: {
            const auto text = characters(input, separator.shown);
            what = "paste " + utf8Of(text);
            answer = mask.paste(utf8Of(text));
            if (!text.empty() && !pasteWhole(expected, text)) {
                // Typed on a copy, so that one refused character drops the whole paste, including
                // the blanked selection.
                State trial = expected;
                if (trial.selectionLength > 0)
                    trial.blankSelection();
                for (const auto &c : text)
                    accepted = accepted && trial.type(c.code);
                if (accepted) {
                    expected = trial;
                    // Needed for a text of separators alone, which typing does not count as a
                    // change.
                    expected.modified = true;
                }
            }
            break;
        }
        case 10: {
            // Collected before the reference blanks the selection. Blanks are given as ' ', not as
            // the '_' of the displayed text; without a selection the result is empty.
            std::string selected;
            for (int p = expected.selectionStart;
                 p < expected.selectionStart + expected.selectionLength; ++p)
                selected += isSeparatorCell(p) ? mask.separator()
                                               : std::string(1, expected.cells[at(p)]);
            const std::string cut = mask.cut();
            require(cut == selected, "cut gives the selected cells as text shows them", cut);
            if (expected.selectionLength > 0)
                expected.blankSelection();
            what = "cut";
            break;
        }
        case 11:
            mask.focusIn();
            expected.focusCells = expected.cells;
            what = "focusIn";
            break;
        case 12:
            separator = separators[input.byte() % std::size(separators)];
            mask.setSeparator(separator.given);
            expected.separatorCode = separator.shown.code;
            require(
                mask.separator() == separator.shown.utf8, "separator as shown", mask.separator());
            what = "setSeparator";
            break;
        case 13: {
            const auto text = characters(input, separator.shown);
            mask.setText(utf8Of(text));
            // Takes characters strictly by position and refuses nothing: those at 2 and 5 or past
            // 7 are ignored, and a missing or non-digit one leaves a blank. "9:30:00" gives "9 |0
            // |0 ".
            for (int p = 0; p < length; ++p) {
                if (!isSeparatorCell(p)) {
                    const bool digit
                        = static_cast<std::size_t>(p) < text.size() && isDigit(text[at(p)].code);
                    expected.cells[at(p)] = digit ? static_cast<char>(text[at(p)].code) : ' ';
                }
            }
            expected.setCursor(length);
            what = "setText " + utf8Of(text);
            break;
        }
        }
        require(answer == accepted, "key accepted or refused as the rules say", what);
        // Tests the reference itself; the comparison below then carries the same rule over to the
        // model.
        if (!accepted)
            require(expected == before, "a refused key changes nothing", what);
        const State seen = observed(mask, expected);
        require(seen == expected, "cells, cursor and selection as expected",
            what + ": " + describe(seen) + " instead of " + describe(expected));
        checkShown(mask);
    }
    return 0;
}
