#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

// What a quoted key or path prints: readable text as it is, anything a terminal or a log reader
// would act on spelled out, so one log entry stays one line of plain text.
TEST(LogTest, QuotedTextCannotForgeALineOrDriveTheTerminal) {
    const struct {
        std::string text;
        std::string printed;
    } cases[] = {
        {"save.dat", "\"save.dat\""},
        {"Bø €😀", "\"Bø €😀\""},
        {"a \"b\" \\c", R"("a \"b\" \\c")"},
        {"\x1b[31mred\nerror: fake line\r", R"("\u001b[31mred\u000aerror: fake line\u000d")"},
        {std::string("nul\0tab\tdel\x7f", 12), R"("nul\u0000tab\u0009del\u007f")"},
        // C1 controls, the Unicode line separators and a right-to-left override, as UTF-8.
        {"\xc2\x85\xc2\x9b\xe2\x80\xa8\xe2\x80\xa9\xe2\x80\xae", R"("\u0085\u009b\u2028\u2029\u202e")"},
        // Bytes that are not UTF-8: a Latin-1 name, a stray continuation, a cut sequence.
        {"caf\xe9 \x80 \xe2\x82", R"("caf\xe9 \x80 \xe2\x82")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printed);
        EXPECT_EQ(engine::QuotedForLog(c.text), c.printed);
    }
}

}  // namespace
