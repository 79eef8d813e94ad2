#include "engine/render/gl/GlShaderSources.h"

#include <epoxy/gl.h>

namespace engine::gl {
namespace {

// Attribute slots shared by every vertex layout.
#define ATTRIBUTES                               \
    "layout(location = 0) in vec3 a_position;\n" \
    "layout(location = 1) in vec3 a_normal;\n"   \
    "layout(location = 2) in vec2 a_uv;\n"       \
    "layout(location = 3) in vec4 a_colour;\n"

// What the mesh vertex shader hands every mesh fragment shader, and their one output.
#define MESH_FRAGMENT_INPUTS \
    "in vec3 v_world;\n"     \
    "in vec3 v_normal;\n"    \
    "in vec2 v_uv;\n"        \
    "in vec4 v_colour;\n"    \
    "out vec4 o_colour;\n"

const char* const kMeshVertex = ATTRIBUTES R"(
uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform mat3 u_normalMatrix;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = u_viewProjection * world;
}
)";

// Compiled once per set of the material's features (HAS_MAIN_TEX, HAS_DETAIL, HAS_CUBE, HAS_PLANAR,
// HAS_SPECULAR): a software rasteriser pays for every sample and power a branch would skip.
const char* const kLitFragment = MESH_FRAGMENT_INPUTS R"(
uniform vec3 u_eye;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientEquator;
uniform vec3 u_ambientGround;
uniform vec4 u_color;
uniform vec4 u_innerColor;
uniform float u_alpha;
#ifdef HAS_MAIN_TEX
uniform sampler2D u_mainTex;
uniform vec4 u_mainTexST;
#endif
#ifdef HAS_DETAIL
uniform sampler2D u_detailTex;
uniform vec4 u_detailTexST;
#endif
#ifdef HAS_CUBE
uniform samplerCube u_cube;
uniform vec4 u_reflColor;
uniform float u_fresnel;
#endif
#ifdef HAS_SPECULAR
uniform vec4 u_specColor;
uniform float u_shininess;
#endif
#ifdef HAS_PLANAR
uniform sampler2D u_reflectionTex;
uniform float u_reflStrength;
uniform vec2 u_targetSize;
// Where the target's first pixel lies on the screen: a picture drawn in bands sees band-local
// fragment positions.
uniform vec2 u_fragOffset;
#endif

vec3 Ambient(vec3 n) {
    return n.y >= 0.0 ? mix(u_ambientEquator, u_ambientSky, n.y) : mix(u_ambientEquator, u_ambientGround, -n.y);
}

void main() {
    vec3 n = normalize(v_normal);
    vec3 v = normalize(u_eye - v_world);
    vec4 base = u_color;
#ifdef HAS_MAIN_TEX
    base *= texture(u_mainTex, v_uv * u_mainTexST.xy + u_mainTexST.zw);
#endif
#ifdef HAS_DETAIL
    vec4 detail = texture(u_detailTex, v_uv * u_detailTexST.xy + u_detailTexST.zw);
    base.rgb = mix(base.rgb, detail.rgb, detail.a);
#endif
    vec3 l = -u_lightDirection;
    float diffuse = max(dot(n, l), 0.0);
    vec3 colour = base.rgb * (Ambient(n) + u_lightColour * diffuse);
#ifdef HAS_SPECULAR
    vec3 h = normalize(l + v);
    float lit = diffuse > 0.0 ? 1.0 : 0.0;
    colour += lit * u_specColor.rgb * u_lightColour * pow(max(dot(n, h), 0.0), u_shininess);
#endif
#ifdef HAS_CUBE
    // Schlick's approximation: surfaces mirror more at a glancing angle.
    float glance = pow(1.0 - max(dot(n, v), 0.0), 5.0);
    float fresnel = mix(1.0, 0.15 + 0.85 * glance, u_fresnel);
    colour += texture(u_cube, reflect(-v, n)).rgb * u_reflColor.rgb * fresnel;
#endif
#ifdef HAS_PLANAR
    colour += texture(u_reflectionTex, (gl_FragCoord.xy + u_fragOffset) / u_targetSize).rgb * u_reflStrength;
#endif
    colour += u_innerColor.rgb * u_innerColor.a;
    o_colour = vec4(colour, base.a * u_alpha);
}
)";

const char* const kUnlitFragment = MESH_FRAGMENT_INPUTS R"(
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform vec4 u_mainTexST;
uniform float u_alpha;
void main() {
    vec4 colour = texture(u_mainTex, v_uv * u_mainTexST.xy + u_mainTexST.zw) * u_color * v_colour;
    o_colour = vec4(colour.rgb, colour.a * u_alpha);
}
)";

const char* const kShadowBlobFragment = MESH_FRAGMENT_INPUTS R"(
uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform float u_hasMainTex;
uniform float u_alpha;
void main() {
    float coverage;
    if (u_hasMainTex > 0.5) {
        coverage = texture(u_mainTex, v_uv).a;
    } else {
        float r = length(v_uv * 2.0 - 1.0);
        coverage = 1.0 - smoothstep(0.0, 1.0, r);
        coverage *= coverage;
    }
    o_colour = vec4(u_color.rgb, u_color.a * coverage * u_alpha);
}
)";

// One triangle that covers the whole target, made from the vertex number alone.
const char* const kFullScreenVertex = R"(
uniform vec2 u_uvScale;
out vec2 v_uv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    v_uv = corner * u_uvScale;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Linear light to the display values the window stores.
#define SRGB_ENCODE                                                               \
    "vec3 Encode(vec3 linear) {\n"                                                \
    "    vec3 c = clamp(linear, 0.0, 1.0);\n"                                     \
    "    vec3 high = 1.055 * pow(c, vec3(1.0 / 2.4)) - 0.055;\n"                  \
    "    return mix(high, c * 12.92, vec3(lessThanEqual(c, vec3(0.0031308))));\n" \
    "}\n"

// For the last pass onto the window, which stores display values: encode, with half a step of
// 8-bit noise that hides the banding of smooth gradients on the cloth.
#define ENCODE_SRGB                                                                                      \
    SRGB_ENCODE                                                                                          \
    "uniform float u_encodeSrgb;\n"                                                                      \
    "vec4 Shown(vec4 colour) {\n"                                                                        \
    "    if (u_encodeSrgb < 0.5) return colour;\n"                                                       \
    "    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));\n" \
    "    return vec4(Encode(colour.rgb) + (noise - 0.5) / 255.0, 1.0);\n"                                \
    "}\n"

const char* const kCopyFragment = ENCODE_SRGB R"(
in vec2 v_uv;
out vec4 o_colour;
uniform sampler2D u_source;
void main() {
    o_colour = Shown(texture(u_source, v_uv));
}
)";

// The kept picture onto the window pixel for pixel, each stored value as it was: the read decodes
// it and encoding gives every 8-bit value back exactly, so this draws what a blit copies.
const char* const kPictureFragment = SRGB_ENCODE R"(
out vec4 o_colour;
uniform sampler2D u_source;
void main() {
    vec4 stored = texelFetch(u_source, ivec2(gl_FragCoord.xy), 0);
    o_colour = vec4(Encode(stored.rgb), stored.a);
}
)";

const char* const kDownsampleFragment = R"(
in vec2 v_uv;
out vec4 o_colour;
uniform sampler2D u_source;
uniform vec2 u_offset;
void main() {
    o_colour = 0.25 * (texture(u_source, v_uv + u_offset) + texture(u_source, v_uv - u_offset) +
                       texture(u_source, v_uv + vec2(u_offset.x, -u_offset.y)) +
                       texture(u_source, v_uv + vec2(-u_offset.x, u_offset.y)));
}
)";

// Seven taps, weights 0.324, 0.232, 0.0855 and 0.0205 from the middle out, read in five: the taps one
// and two steps out are one bilinear read between them, weighted by their sum, so a software
// rasteriser samples the picture ten times a pixel rather than fourteen for the same blur.
const char* const kBlurFragment = R"(
in vec2 v_uv;
out vec4 o_colour;
uniform sampler2D u_source;
// One tap's step, in texture coordinates.
uniform vec2 u_step;
// The middle of the last pixel of the picture read, which may fill only a corner of the texture.
uniform vec2 u_uvMax;
vec4 At(vec2 uv) { return texture(u_source, min(uv, u_uvMax)); }
void main() {
    vec2 near = u_step * (0.232 + 2.0 * 0.0855) / (0.232 + 0.0855);
    vec2 far = u_step * 3.0;
    o_colour = At(v_uv) * 0.324 + (At(v_uv + near) + At(v_uv - near)) * (0.232 + 0.0855) +
               (At(v_uv + far) + At(v_uv - far)) * 0.0205;
}
)";

const char* const kScreenQuadVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_colour;
uniform vec2 u_screenSize;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kScreenQuadFragment = R"(
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;
uniform sampler2D u_mainTex;
void main() {
    o_colour = texture(u_mainTex, v_uv) * v_colour;
}
)";

}  // namespace

const ShaderSource kLitShader{kMeshVertex, kLitFragment};
const ShaderSource kUnlitShader{kMeshVertex, kUnlitFragment};
const ShaderSource kShadowBlobShader{kMeshVertex, kShadowBlobFragment};
const ShaderSource kCopyShader{kFullScreenVertex, kCopyFragment};
const ShaderSource kPictureShader{kFullScreenVertex, kPictureFragment};
const ShaderSource kDownsampleShader{kFullScreenVertex, kDownsampleFragment};
const ShaderSource kBlurShader{kFullScreenVertex, kBlurFragment};
const ShaderSource kScreenQuadShader{kScreenQuadVertex, kScreenQuadFragment};

std::string LitDefines(unsigned features) {
    std::string defines;
    if (features & kLitMainTexture) defines += "#define HAS_MAIN_TEX\n";
    if (features & kLitDetail) defines += "#define HAS_DETAIL\n";
    if (features & kLitCube) defines += "#define HAS_CUBE\n";
    if (features & kLitPlanar) defines += "#define HAS_PLANAR\n";
    if (features & kLitSpecular) defines += "#define HAS_SPECULAR\n";
    return defines;
}

std::string GlslHeader() {
    if (!epoxy_is_desktop_gl()) return "#version 300 es\nprecision highp float;\n";
    return "#version 330 core\n";
}

}  // namespace engine::gl
