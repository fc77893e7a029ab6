// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/time_mask.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using lorvane::core::TimeMask;

namespace {

// Drives a TimeMask as a user would, with keys, selections, paste, cut and Escape, and compares
// its text, cursor and modified flag. The field has eight cells, with separators in cells 2 and 5,
// and cursor positions run from 0 to 8. Key sequences are plain strings in which these two control
// characters mean the editing keys; press() sends each character to the matching method and
// records whether it was accepted. Tables of cases use a new mask for each row, so no state passes
// from one row to the next.
constexpr char deleteKey = '\x7f';
constexpr char backspaceKey = '\b';

// Sends each key and returns one '1' (accepted) or '0' (refused) per key.
std::string press(TimeMask &mask, const std::string &keys)
{
    std::string results;
    for (const char key : keys) {
        bool accepted = false;
        // What is not one of the two editing keys is typed as a single byte. The cast through
        // unsigned char keeps a negative char from widening into a huge character code.
        if (key == deleteKey)
            accepted = mask.deleteForward();
        else if (key == backspaceKey)
            accepted = mask.backspace();
        else
            accepted = mask.type(static_cast<unsigned char>(key));
        results += accepted ? '1' : '0';
    }
    return results;
}

} // namespace

TEST(TimeMask, KeySequences)
{
    struct Case
    {
        const char *name;
        const char *initial; // setText() argument, nullptr for a fresh mask
        // The selection runs from here to selectionStart + selectionLength, and the cursor sits at
        // that second end. A negative length thus selects leftwards: 8 with -5 covers cells 3 to 7
        // and leaves the cursor at 3.
        int selectionStart;
        int selectionLength; // 0: just the cursor at selectionStart
        std::string keys;
        // Holds one character per entry in keys, so both strings must have the same length.
        const char *results;
        const char *text;
        int cursor;
    };
    // Two rows traced. "125:07": 1 and 2 fill the hours and the cursor steps over cell 2 to 3, 5
    // fills cell 3, the separator jumps from 4 to 6, and 0 and 7 fill the seconds. Three
    // backspaces from 8: cells 7 and 6 are blanked, then the cursor at 6 passes the separator in
    // cell 5, blanks cell 4 and stays there, which gives "12:3 :  ".
    const Case cases[] = {
        { "digits skip separators", nullptr, 0, 0, "123456", "111111", "12:34:56", 8 },
        { "typing at the end refused", nullptr, 0, 0, "1234567", "1111110", "12:34:56", 8 },
        { "separator jumps from hours", nullptr, 0, 0, "9:30", "1111", "9 :30:  ", 6 },
        { "separator on a separator cell", nullptr, 2, 0, ":", "1", "  :  :  ", 3 },
        { "separator jumps from minutes", nullptr, 0, 0, "125:07", "111111", "12:5 :07", 8 },
        { "separator refused in seconds", "12:34:56", 6, 0, ":", "0", "12:34:56", 6 },
        { "separator refused at the end", "12:34:56", 8, 0, ":", "0", "12:34:56", 8 },
        { "other characters refused", nullptr, 0, 0, "a -.1", "00001", "1 :  :  ", 1 },
        { "digit on a separator cell", nullptr, 2, 0, "7", "1", "  :7 :  ", 4 },
        { "digit replaces a selection", "12:34:56", 1, 3, "9", "1", "19: 4:56", 3 },
        { "separator drops a selection", "12:34:56", 0, 2, ":", "1", "12:34:56", 3 },
        // A separator acts from the start of a selection, whichever its direction.
        { "separator over the whole field", nullptr, 0, 8, ":3000", "11111", "  :30:00", 8 },
        { "separator over it leftwards", nullptr, 8, -8, ":3000", "11111", "  :30:00", 8 },
        { "separator over minutes on", "12:34:56", 3, 5, ":", "1", "12:34:56", 6 },
        { "separator over seconds leftwards", "12:34:56", 8, -5, ":", "1", "12:34:56", 6 },
        { "delete at the cursor", "12:34:56", 3, 0, "\x7f", "1", "12: 4:56", 3 },
        { "delete on a separator", "12:34:56", 2, 0, "\x7f", "1", "12:34:56", 2 },
        { "delete at the end", "12:34:56", 8, 0, "\x7f", "1", "12:34:56", 8 },
        { "delete over a separator", "12:34:56", 1, 3, "\x7f", "1", "1 : 4:56", 1 },
        { "delete leftwards selection", "12:34:56", 4, -3, "\x7f", "1", "1 : 4:56", 1 },
        { "backspace at the cursor", "12:34:56", 2, 0, "\b", "1", "1 :34:56", 1 },
        { "backspace across separators", "12:34:56", 8, 0, "\b\b\b", "111", "12:3 :  ", 4 },
        { "backspace at the start", "12:34:56", 0, 0, "\b", "1", "12:34:56", 0 },
        { "backspace over a separator", "12:34:56", 4, 3, "\b", "1", "12:3 : 6", 4 },
        { "retype after backspace", nullptr, 0, 0, "12\b\b98", "111111", "98:  :  ", 3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TimeMask mask;
        // The text goes in before the cursor is placed, because setText() leaves the cursor at the
        // end and would undo an earlier position.
        if (c.initial)
            mask.setText(c.initial);
        if (c.selectionLength == 0)
            mask.setCursor(c.selectionStart);
        else
            mask.setSelection(c.selectionStart, c.selectionLength);
        EXPECT_EQ(press(mask, c.keys), c.results);
        EXPECT_EQ(mask.text(), c.text);
        EXPECT_EQ(mask.cursor(), c.cursor);
        // An accepted key drops the selection, even a separator that changes no digit. The rows
        // with a refused key start without one; RefusedKeyKeepsSelection covers the other case.
        EXPECT_FALSE(mask.hasSelection());
    }
}

TEST(TimeMask, RefusedKeyKeepsSelection)
{
    TimeMask mask;
    mask.setText("12:34:56");
    mask.setSelection(6, 2);
    // The selection starts in the seconds, which have no following part to jump to, so even the
    // right separator is refused here.
    EXPECT_FALSE(mask.type(U':'));
    EXPECT_FALSE(mask.type(U'x'));
    EXPECT_EQ(mask.selectionStart(), 6);
    EXPECT_EQ(mask.selectionLength(), 2);
    EXPECT_EQ(mask.text(), "12:34:56");
    EXPECT_FALSE(mask.modified());
}

TEST(TimeMask, CursorAndSelectionClamp)
{
    TimeMask mask;
    mask.setCursor(-3);
    EXPECT_EQ(mask.cursor(), 0);
    mask.setCursor(12);
    EXPECT_EQ(mask.cursor(), 8);
    EXPECT_FALSE(mask.hasSelection());

    // The far end, 6 + 10 = 16, is cut to 8, which leaves two cells selected.
    mask.setSelection(6, 10);
    EXPECT_EQ(mask.selectionStart(), 6);
    EXPECT_EQ(mask.selectionLength(), 2);
    EXPECT_EQ(mask.cursor(), 8);

    // Start and length are reported left to right whatever the direction: 4 - 3 = 1 is the start,
    // the length is positive, and the cursor stays at the end that moved.
    mask.setSelection(4, -3);
    EXPECT_EQ(mask.selectionStart(), 1);
    EXPECT_EQ(mask.selectionLength(), 3);
    EXPECT_EQ(mask.cursor(), 1);

    mask.setSelection(3, 0);
    EXPECT_FALSE(mask.hasSelection());
    EXPECT_EQ(mask.cursor(), 3);
}

TEST(TimeMask, EscapeRestoresFocusInText)
{
    TimeMask mask;
    mask.setText("08:15:00");
    EXPECT_FALSE(mask.modified()) << "setText is not a user edit";
    EXPECT_FALSE(mask.escape()) << "nothing to undo";

    // Takes the current text as what escape() will restore, so it has to come before the edits
    // below.
    mask.focusIn();
    mask.setCursor(0);
    mask.type(U'0');
    EXPECT_EQ(mask.text(), "08:15:00");
    EXPECT_TRUE(mask.modified()) << "an accepted edit counts even when the text is unchanged";

    // The cursor is at 1 after the 0, so 9 fills cell 1 and moves it to 3. The two backspaces then
    // blank cells 1 and 0, leaving "  :15:00" for escape() to undo.
    mask.type(U'9');
    mask.backspace();
    mask.backspace();
    EXPECT_TRUE(mask.escape());
    EXPECT_EQ(mask.text(), "08:15:00");
    EXPECT_EQ(mask.cursor(), 0);
    EXPECT_FALSE(mask.modified());
    EXPECT_FALSE(mask.escape());
}

TEST(TimeMask, EscapeWithoutFocusInRestoresInitialText)
{
    TimeMask mask;
    mask.setText("11:11:11");
    mask.setCursor(0);
    mask.type(U'2');
    // setText() does not set what escape() restores. Without focusIn() that is still the blank
    // text of a new mask, not "11:11:11".
    EXPECT_TRUE(mask.escape());
    EXPECT_EQ(mask.text(), "  :  :  ");
}

TEST(TimeMask, KeysThatChangeNoDigitLeaveModifiedClear)
{
    TimeMask mask;
    mask.setText("12:34:56");
    mask.setCursor(0);
    mask.type(U':'); // cursor jump only
    // Cell 2 is a separator: deleting there is accepted as a key but removes nothing, and neither
    // does the backspace at 0 below.
    mask.setCursor(2);
    mask.deleteForward();
    mask.setCursor(0);
    mask.backspace();
    mask.type(U'a');
    // With nothing selected, cut() returns an empty text and must not count as an edit.
    EXPECT_EQ(mask.cut(), "");
    EXPECT_FALSE(mask.modified());
    EXPECT_EQ(mask.text(), "12:34:56");
}

TEST(TimeMask, Completeness)
{
    const struct
    {
        const char *text;
        // The first cell that must be filled and is blank, or -1 when there is none. Cell 0 may
        // stay blank, so an empty time reports 1 rather than 0, while the tens of the minutes are
        // required and report 3.
        int firstBlank;
    } cases[] = {
        { "  :  :  ", 1 }, { " 9:05:00", -1 }, // the hour tens is optional
        { "09:05:00", -1 }, { "9 :05:00", 1 }, { "12: 5:00", 3 }, { "12:05: 0", 6 },
        { "12:05:0 ", 7 }, { "12:05", 6 }, // missing cells are blank
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        TimeMask mask;
        mask.setText(c.text);
        EXPECT_EQ(mask.firstBlankRequired(), c.firstBlank);
        EXPECT_EQ(mask.isComplete(), c.firstBlank < 0);
    }
}

TEST(TimeMask, TextAndDisplayText)
{
    TimeMask mask;
    EXPECT_EQ(mask.text(), "  :  :  ");
    EXPECT_EQ(mask.displayText(), "__:__:__");

    mask.setText(" 9:05");
    EXPECT_EQ(mask.text(), " 9:05:  ");
    EXPECT_EQ(mask.displayText(), "_9:05:__");
    EXPECT_EQ(mask.cursor(), 8);

    // Cells are taken by position; non-digits and the separator cells' content are dropped.
    mask.setText("ab:12:x4");
    EXPECT_EQ(mask.text(), "  :12: 4");
    // The characters 3 and 6 fall on cells 2 and 5 and are lost, leaving 12, 45 and 78.
    mask.setText("12345678");
    EXPECT_EQ(mask.text(), "12:45:78");
    mask.setText("");
    EXPECT_EQ(mask.text(), "  :  :  ");
}

TEST(TimeMask, MultiByteSeparator)
{
    const std::string dot = "\xc2\xb7"; // U+00B7 MIDDLE DOT, two bytes
    TimeMask mask(dot);
    EXPECT_EQ(mask.separator(), dot);
    EXPECT_EQ(mask.text(), "  " + dot + "  " + dot + "  ");
    EXPECT_EQ(mask.displayText(), "__" + dot + "__" + dot + "__");

    EXPECT_TRUE(mask.type(U'7'));
    EXPECT_TRUE(mask.type(U'\u00b7'));
    EXPECT_EQ(mask.cursor(), 3);
    EXPECT_FALSE(mask.type(U':'));
    mask.setCursor(0);
    // Pasted characters move the cursor as typed ones do: after 08 it stands at 3, so the
    // separator skips the minutes to 6 and 05 lands in the seconds.
    EXPECT_TRUE(mask.paste("08" + dot + "05"));
    EXPECT_EQ(mask.text(), "08" + dot + "  " + dot + "05");
    EXPECT_EQ(mask.cursor(), 8);

    // Positions count characters, so the second separator is cell 5 whatever its byte size.
    mask.setText("12" + dot + "34" + dot + "56");
    EXPECT_TRUE(mask.isComplete());
    // Cells 4 to 6 are the 4, the separator and the 5. The cut text includes the separator, but
    // its cell stays in the field.
    mask.setSelection(4, 3);
    EXPECT_EQ(mask.cut(), "4" + dot + "5");
    EXPECT_EQ(mask.text(), "12" + dot + "3 " + dot + " 6");
    EXPECT_EQ(mask.cursor(), 4);

    // A regional change keeps the digits and switches the accepted separator.
    mask.setSeparator("h");
    EXPECT_EQ(mask.text(), "12h3 h 6");
    mask.setCursor(0);
    EXPECT_FALSE(mask.type(U'\u00b7'));
    EXPECT_TRUE(mask.type(U'h'));
    EXPECT_EQ(mask.cursor(), 3);
}

TEST(TimeMask, SeparatorIsOneCharacterOfOneUtf16Unit)
{
    // Any other text would make a cell more than one character of the field's text.
    const std::pair<std::string, std::string> cases[] = {
        { "", ":" }, { ".", "." }, { "\xc2\xb7", "\xc2\xb7" }, // U+00B7, two bytes, one UTF-16 unit
        { "::", ":" }, { "h.", ":" }, { "\xf0\x9f\x95\x90", ":" }, // U+1F550, two UTF-16 units
    };
    // An empty text, several characters or a character beyond U+FFFF leaves the mask with ":".
    // What counts is one UTF-16 unit, not one byte, so the middle dot is kept.
    for (const auto &[given, kept] : cases) {
        TimeMask mask(given);
        EXPECT_EQ(mask.separator(), kept) << given;
        mask.setSeparator(given);
        EXPECT_EQ(mask.separator(), kept) << given;
    }
}

TEST(TimeMask, Paste)
{
    struct Case
    {
        const char *name;
        int selectionStart;
        int selectionLength;
        const char *pasted;
        bool accepted;
        const char *text;
        int cursor;
    };
    // A text of the full eight-cell shape replaces the whole field wherever the cursor is, and may
    // hold spaces or underscores as blanks. Anything shorter acts from the cursor or the start of
    // the selection. A paste is taken whole or not at all: a seventh digit has no cell, so the
    // first six are not entered either.
    const Case cases[] = {
        { "digits at the cursor", 0, 0, "1234", true, "12:34:  ", 6 },
        { "digits and separators", 0, 0, "9:30", true, "9 :30:  ", 6 },
        { "replaces the selection", 3, 2, "7", true, "12:7 :56", 4 },
        { "whole text anywhere", 4, 0, "23:59:01", true, "23:59:01", 8 },
        { "whole text with blanks", 7, 0, " 9:0_:  ", true, " 9:0 :  ", 8 },
        { "letter refuses all", 0, 0, "12a4", false, "  :  :  ", 0 },
        { "overflow refuses all", 0, 0, "1234567", false, "  :  :  ", 0 },
        { "separator in seconds", 6, 0, "1:2", false, "  :  :  ", 6 },
        { "wrong separator", 0, 0, "12.34.56", false, "  :  :  ", 0 },
        { "malformed UTF-8", 0, 0, "1\xff", false, "  :  :  ", 0 },
        { "blank only in whole text", 0, 0, "1 2", false, "  :  :  ", 0 },
        { "refused keeps selection", 0, 8, "x", false, "12:34:56", 8 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TimeMask mask;
        if (c.selectionLength != 0)
            mask.setText("12:34:56");
        mask.setSelection(c.selectionStart, c.selectionLength);
        EXPECT_EQ(mask.paste(c.pasted), c.accepted);
        EXPECT_EQ(mask.text(), c.text);
        EXPECT_EQ(mask.cursor(), c.cursor);
        EXPECT_EQ(mask.modified(), c.accepted);
        // A refused paste must leave the selection for the user to try again; an accepted one uses
        // it up.
        EXPECT_EQ(mask.hasSelection(), !c.accepted && c.selectionLength != 0);
    }
}

TEST(TimeMask, Cut)
{
    TimeMask mask;
    mask.setText("12:34:56");
    mask.setSelection(1, 3);
    EXPECT_EQ(mask.cut(), "2:3");
    EXPECT_EQ(mask.text(), "1 : 4:56");
    EXPECT_EQ(mask.cursor(), 1);
    EXPECT_FALSE(mask.hasSelection());
    EXPECT_TRUE(mask.modified());

    // Blank digit cells are cut as spaces, so the text keeps its eight characters and each digit
    // its position.
    mask.setSelection(0, 8);
    EXPECT_EQ(mask.cut(), "1 : 4:56");
    EXPECT_EQ(mask.text(), "  :  :  ");
}
