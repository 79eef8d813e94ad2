/*
 * Compiles a vertex and a fragment shader, links them into one program and remembers the uniform
 * locations asked of it. A failure at any stage leaves program_ at 0 and the message in `error`,
 * which success leaves untouched. The Set overloads write to whichever program is in use, so Use()
 * has to come before them.
 */
#include "engine/render/gl/GlProgram.h"

#include <vector>

namespace engine::gl {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating NUL. With no log it is 0, and the single zero
    // byte makes the result an empty string.
    std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(GLenum stage, const char* body, const std::string& defines, std::string& error) {
    const std::string source = GlslHeader() + defines + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        error =
            (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(std::string_view name, const ShaderSource& source, std::string& error,
                     const std::string& defines) {
    std::string stageError;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, source.vertex, defines, stageError);
    // Skipped after a vertex failure, so stageError still holds the vertex message; on either
    // failure only the vertex shader can be left to delete.
    const GLuint fragment = vertex ? Compile(GL_FRAGMENT_SHADER, source.fragment, defines, stageError) : 0;
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        error = std::string(name) + " " + stageError;
        return;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // Attached shaders live on until the program is deleted; this only marks them to go with it.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = std::string(name) + " link: " + InfoLog(program_, true);
        glDeleteProgram(program_);
        program_ = 0;
    }
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

GLint GlProgram::Location(const char* uniform) {
    const auto found = locations_.find(uniform);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, uniform);
    // A -1 is kept too, so a missing uniform is asked for only once.
    locations_.emplace(uniform, location);
    return location;
}

}  // namespace engine::gl
