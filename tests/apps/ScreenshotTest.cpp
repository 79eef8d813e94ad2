// --screenshot through the real binary in a real window on a virtual X server.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>

#include "tests/support/RunProcess.h"
#include "tests/support/SharedDisplay.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the binary with a window for a few frames and checks the picture it leaves, or the error
// when it cannot write one. ReadPngHeader reads just the first 24 bytes and returns a default
// header, with valid false, when the file is missing, too short or not a PNG.
struct PngHeader {
    bool valid = false;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t BigEndian(const unsigned char* bytes) {
    // Widened before shifting, because a byte of 0x80 or more moved up 24 bits would not fit a
    // signed int. Bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// The signature and the size in the IHDR chunk that every PNG starts with.
PngHeader ReadPngHeader(const std::filesystem::path& path) {
    std::array<unsigned char, 24> bytes{};
    std::ifstream file(path, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size())) return {};
    const std::array<unsigned char, 8> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature.begin(), signature.end(), bytes.begin())) return {};
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width is at 16 and
    // the height at 20.
    return {true, BigEndian(&bytes[16]), BigEndian(&bytes[20])};
}

TEST(Screenshot, TheLastFrameIsWrittenAtTheWindowSize) {
    support::TempDir dir;
    const std::filesystem::path png = dir / "last.png";
    const support::ProcessResult run =
        support::RunProcess(TAVRIN_BINARY,
                            {"--frames", "3", "--size", "640x360", "--data-dir", (dir / "data").string(),
                             "--screenshot", png.string()},
                            {{"ASAN_OPTIONS", "detect_leaks=0"}, {"DISPLAY", support::SharedDisplay()}});
    // Leak detection is turned off above, so in a sanitized build a leak does not change this exit
    // code.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const PngHeader header = ReadPngHeader(png);
    ASSERT_TRUE(header.valid) << png;
    EXPECT_EQ(header.width, 640u);
    EXPECT_EQ(header.height, 360u);
}

TEST(Screenshot, AFileThatCannotBeWrittenIsAnErrorThatNamesIt) {
    support::TempDir dir;
    // The folder "missing" is never created here, so the file cannot be opened.
    const std::string png = (dir / "missing" / "shot.png").string();
    const support::ProcessResult run = support::RunProcess(
        TAVRIN_BINARY, {"--frames", "1", "--data-dir", (dir / "data").string(), "--screenshot", png},
        {{"ASAN_OPTIONS", "detect_leaks=0"}, {"DISPLAY", support::SharedDisplay()}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find(png), std::string::npos) << run.output;
}

}  // namespace
