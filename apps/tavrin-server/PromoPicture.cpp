/*
 * Paints a 640 by 400 card in memory and returns it as PNG bytes held in a string. PromoPicturePng
 * walks the rows and asks PixelAt for each colour, which depends on the coordinates alone, then
 * hands the packed RGB buffer to stb_image_write. Nothing is kept between calls, so a caller that
 * needs the picture often should hold on to the result.
 */
#include "apps/tavrin-server/PromoPicture.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace server {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

struct Colour {
    float r, g, b;
};

Colour Mix(Colour a, Colour b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A navy card lit from the top, a gold frame, and a gold ball with a highlight.
Colour PixelAt(int x, int y) {
    const Colour navyTop{24, 38, 78};
    const Colour navyBottom{8, 14, 34};
    const Colour gold{222, 178, 74};
    const Colour ivory{255, 244, 214};
    Colour colour = Mix(navyTop, navyBottom, static_cast<float>(y) / kHeight);
    // The distance to the nearest border, 0 on the outermost pixels, so the frame is the six-pixel
    // band from 10 to 15.
    const int edge = std::min({x, y, kWidth - 1 - x, kHeight - 1 - y});
    if (edge >= 10 && edge < 16) colour = gold;
    const float dx = static_cast<float>(x - kWidth / 2);
    const float dy = static_cast<float>(y - kHeight / 2);
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance < 110.0f) {
        // The light is centred 40 pixels up and left of the ball's centre, where it is 1; at the
        // ball's centre it is about 0.62. The clamp matters at the lower right, where the distance
        // passes 150: squaring a negative value would brighten the rim again.
        const float light = std::clamp(1.0f - std::hypot(dx + 40.0f, dy + 40.0f) / 150.0f, 0.0f, 1.0f);
        colour = Mix(Mix(gold, navyBottom, 0.35f), ivory, light * light);
    }
    return colour;
}

}  // namespace

std::string PromoPicturePng() {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Colour c = PixelAt(x, y);
            unsigned char* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 3];
            // The cast drops the fraction and cannot overflow, since each mix factor stays within
            // 0 to 1.
            p[0] = static_cast<unsigned char>(c.r);
            p[1] = static_cast<unsigned char>(c.g);
            p[2] = static_cast<unsigned char>(c.b);
        }
    }
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                                       static_cast<std::size_t>(size));
        },
        &png, kWidth, kHeight, 3, pixels.data(), kWidth * 3);
    return png;
}

}  // namespace server
