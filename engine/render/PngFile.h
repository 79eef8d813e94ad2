#pragma once
// Pictures to PNG files, for screenshots and tests.
#include <filesystem>
#include <string>

#include "engine/render/ImageData.h"

namespace engine {

// False with a reason in `error` for an empty picture or a file that cannot be written.
bool WritePng(const ImageData& image, const std::filesystem::path& path, std::string& error);

}  // namespace engine
