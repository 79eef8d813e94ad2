// Editing one line of text: typing at the caret, replacing a selection, backspace, the character
// limit and UTF-8 characters of more than one byte.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/controls/LineEditor.h"

namespace {

using engine::LineEditor;

// "é" and "€" are two and three bytes of UTF-8; "😀" is four.
constexpr const char* kE = "\xc3\xa9";
constexpr const char* kEuro = "\xe2\x82\xac";
constexpr const char* kSmile = "\xf0\x9f\x98\x80";

// One row of the table: a starting line, where the caret or selection goes, one edit, and what
// must be left. A limit of 0 means no limit.
struct EditCase {
    const char* name;
    std::string start;
    int limit;
    // Places the caret or the selection before the edit.
    std::function<void(LineEditor&)> place;
    // Returns what the editor's own call returns: whether the text changed.
    std::function<bool(LineEditor&)> edit;
    std::string text;
    // A byte offset into the UTF-8 text, not a count of characters: after three "é" it is 6.
    std::size_t caret;
    bool changed;
};

// Runs each row on a fresh editor. The limit is in characters while the caret is in bytes. With
// "ab", a limit of 4 and the caret at 1, typing "xyz" has room for two characters, which gives
// "axyb" and the caret at 3. A selection is removed before the room is counted, so a full line can
// still be replaced.
TEST(LineEditor, EditsAsATable) {
    // The inner lambda holds its own copy of the string, since it is called from the table long
    // after this one has returned. caretAt copies its offset for the same reason.
    const auto type = [](std::string typed) { return [typed](LineEditor& e) { return e.Insert(typed); }; };
    const auto backspace = [](LineEditor& e) { return e.Backspace(); };
    const auto caretAt = [](std::size_t offset) {
        return [offset](LineEditor& e) { e.MoveCaretTo(offset); };
    };
    const auto selectAll = [](LineEditor& e) { e.SelectAll(); };
    const std::string e = kE, euro = kEuro, smile = kSmile;

    // In the broken UTF-8 row the literal is split after \xc3 because a hex escape takes in every
    // hex digit that follows, and the next letter, b, is one.
    const EditCase cases[] = {
        {"typing at the end", "ab", 0, caretAt(2), type("cd"), "abcd", 4, true},
        {"typing in the middle", "ad", 0, caretAt(1), type("bc"), "abcd", 3, true},
        {"typing at the start", "cd", 0, caretAt(0), type("ab"), "abcd", 2, true},
        {"typing replaces the selection", "hello", 0, selectAll, type("x"), "x", 1, true},
        {"typing nothing over a selection still removes it", "hello", 0, selectAll, type(""), "", 0, true},
        {"typing nothing changes nothing", "ab", 0, caretAt(1), type(""), "ab", 1, false},
        {"backspace removes the character before the caret", "abc", 0, caretAt(2), backspace, "ac", 1, true},
        {"backspace at the start does nothing", "abc", 0, caretAt(0), backspace, "abc", 0, false},
        {"backspace on an empty line does nothing", "", 0, caretAt(0), backspace, "", 0, false},
        {"backspace removes the selection only", "abc", 0, selectAll, backspace, "", 0, true},
        {"the limit refuses a character past it", "abc", 3, caretAt(3), type("d"), "abc", 3, false},
        {"the limit keeps what fits of a paste", "ab", 4, caretAt(1), type("xyz"), "axyb", 3, true},
        {"a selection makes room under the limit", "abc", 3, selectAll, type("xyz"), "xyz", 3, true},
        {"the limit counts characters, not bytes", e + e, 3, caretAt(4), type(e + e), e + e + e, 6, true},
        {"backspace removes a whole two-byte character", "a" + e, 0, caretAt(3), backspace, "a", 1, true},
        {"backspace removes a whole three-byte character", euro + "b", 0, caretAt(3), backspace, "b", 0,
         true},
        {"backspace removes a whole four-byte character", "x" + smile, 0, caretAt(5), backspace, "x", 1,
         true},
        {"a caret inside a character moves to its start", "a" + euro, 0, caretAt(3), type("b"), "ab" + euro,
         2, true},
        {"a caret past the end stays at the end", "ab", 0, caretAt(99), type("c"), "abc", 3, true},
        {"line breaks and tabs are dropped", "", 0, caretAt(0), type("a\nb\tc\r"), "abc", 3, true},
        {"broken UTF-8 is dropped, whole characters kept", "", 0, caretAt(0),
         type(std::string("a\xc3") + "b\xa9" + e), "ab" + e, 4, true},
        {"overlong forms and surrogates are dropped", "", 0, caretAt(0),
         type("\xc0\xaf\xe0\x80\xafz\xed\xa0\x80"), "z", 1, true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        LineEditor editor;
        editor.SetText(c.start);
        editor.SetCharacterLimit(c.limit);
        // Placing comes last, since SetText moves the caret to the end and would undo it.
        c.place(editor);
        EXPECT_EQ(c.edit(editor), c.changed);
        EXPECT_EQ(editor.text(), c.text);
        EXPECT_EQ(editor.caret(), c.caret);
        // Holds for the select-all rows too: an edit uses the selection up, even when nothing is
        // typed over it.
        EXPECT_FALSE(editor.hasSelection());
    }
}

TEST(LineEditor, SettingTheTextCutsItToTheLimitAndPutsTheCaretAtTheEnd) {
    LineEditor editor;
    editor.SetCharacterLimit(12);
    editor.SetText("A name far too long for the field");
    EXPECT_EQ(editor.text(), "A name far t");
    EXPECT_EQ(editor.caret(), 12u);

    editor.SetText(std::string(kEuro) + kEuro);
    EXPECT_EQ(editor.caret(), 6u);
    // Lowering the limit cuts text that is already there, at a character boundary: two "€" of
    // three bytes each become one, and the caret moves back from 6 to 3.
    editor.SetCharacterLimit(1);
    EXPECT_EQ(editor.text(), kEuro);
    EXPECT_EQ(editor.caret(), 3u);
}

TEST(LineEditor, SelectAllSpansTheTextWithTheCaretAtItsEnd) {
    LineEditor editor;
    editor.SetText("snooker");
    editor.SelectAll();
    EXPECT_TRUE(editor.hasSelection());
    // The selection is a range of byte offsets whose end lies one past the last byte, so 0 to 7
    // covers all of "snooker".
    EXPECT_EQ(editor.selectionStart(), 0u);
    EXPECT_EQ(editor.selectionEnd(), 7u);
    EXPECT_EQ(editor.caret(), 7u);
    // Moving the caret drops the selection instead of extending it.
    editor.MoveCaretTo(3);
    EXPECT_FALSE(editor.hasSelection());
}

}  // namespace
