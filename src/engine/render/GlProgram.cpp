/*
 * Compiles two shader stages and links them into a program, with 0 standing for failure at any
 * step. Build runs Compile once per stage and stops at the first failure, so `error` receives a
 * single log and stays untouched on success. Each failing path deletes the GL objects made before
 * it.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

namespace GlProgram {

namespace {

/// The compiled stage, or 0 with its log in `error`.
GLuint Compile(GLenum stage, std::span<const char* const> parts, std::string& error) {
    GLuint shader = glCreateShader(stage);
    // The null length array makes GL read each part up to its terminating zero.
    glShaderSource(shader, static_cast<GLsizei>(parts.size()), parts.data(), nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
    glDeleteShader(shader);
    return 0;
}

}  // namespace

unsigned Build(std::span<const char* const> vertexParts, std::span<const char* const> fragmentParts,
               std::string& error) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexParts, error);
    if (!vertex) return 0;
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentParts, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader deleted while attached is only flagged; GL frees it once the program holding it
    // goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program);
    return 0;
}

}  // namespace GlProgram
