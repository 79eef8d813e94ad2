#pragma once
// A linked GLSL program and the locations of its uniforms, looked up once.
#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/render/gl/GlShaderSources.h"

namespace engine::gl {

class GlProgram {
public:
    // Check ok() afterwards; `error` names the program and the compiler's complaint.
    // `defines` go between the version line and the source.
    GlProgram(std::string_view name, const ShaderSource& source, std::string& error,
              const std::string& defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool ok() const { return program_ != 0; }
    void Use() const { glUseProgram(program_); }

    // -1 (and every setter a no-op) for a uniform the program does not have.
    GLint Location(const char* uniform);
    void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
    void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
    void Set(const char* uniform, const Vec2& value) { glUniform2f(Location(uniform), value.x, value.y); }
    void Set(const char* uniform, const Vec3& value) {
        glUniform3f(Location(uniform), value.x, value.y, value.z);
    }
    void Set(const char* uniform, const Vec4& value) {
        glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
    }
    void Set(const char* uniform, const Mat3& value) {
        glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
    }
    void Set(const char* uniform, const Mat4& value) {
        glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
    }

private:
    GLuint program_ = 0;
    // Keyed by the literal's address: every caller passes a string literal.
    std::unordered_map<const char*, GLint> locations_;
};

}  // namespace engine::gl
