/*
 * Builds an OpenGL program from two shader sources and turns a failed compile or link into an
 * exception. A context must be current on the calling thread.
 */
#include "platform/render/ShaderProgram.h"

#include "platform/core/Errors.h"

namespace {

GLuint CompileShader(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        // The log has to be read before the shader is deleted, and a longer one is cut to fit the
        // buffer with its closing zero.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw StartError(std::string("a shader does not compile: ") + log);
    }
    return shader;
}

}  // namespace

GLuint LinkShaderProgram(const std::string& vertex, const std::string& fragment) {
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertex);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, fragment);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // An attached shader is only marked here; the driver frees it once the program that holds it
    // is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw StartError(std::string("a shader program does not link: ") + log);
    }
    return program;
}
