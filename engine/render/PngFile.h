#pragma once
// Pictures to and from PNG files, for screenshots and the tests that check them.
#include <filesystem>
#include <string>

#include "engine/render/ImageData.h"

namespace engine {

// False with a reason in `error` for an empty picture or a file that cannot be written.
bool WritePng(const ImageData& image, const std::filesystem::path& path, std::string& error);
// False with a reason in `error` for a file that cannot be read or is not a picture.
bool ReadPng(const std::filesystem::path& path, ImageData& image, std::string& error);

}  // namespace engine
