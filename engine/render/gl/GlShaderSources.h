#pragma once
// The GLSL of every program, written once for GLSL 3.30 core and GLSL ES 3.00: only the version
// line differs, so nothing here may use what either lacks.
#include <string>

namespace engine::gl {

struct ShaderSource {
    const char* vertex;
    const char* fragment;
};

extern const ShaderSource kLitShader;
extern const ShaderSource kUnlitShader;
extern const ShaderSource kShadowBlobShader;
extern const ShaderSource kCopyShader;
extern const ShaderSource kPictureShader;
extern const ShaderSource kDownsampleShader;
extern const ShaderSource kBlurShader;
extern const ShaderSource kScreenQuadShader;

// What a lit material samples and shades; each set is its own program.
enum LitFeature : unsigned {
    kLitMainTexture = 1,
    kLitDetail = 2,
    kLitCube = 4,
    kLitPlanar = 8,
    // Highlights: a light, pixel lights allowed and a specular colour that is not black.
    kLitSpecular = 16,
    kLitFeatureSets = 32,
};
std::string LitDefines(unsigned features);

// The version line and default precision this context takes.
std::string GlslHeader();

}  // namespace engine::gl
