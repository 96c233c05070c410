#pragma once

#include <string>

#include <GLES3/gl3.h>

/// Compiles and links a program of a vertex and a fragment shader in the current context. A shader that does not
/// compile or a program that does not link throws a `StartError` with the driver's log.
GLuint LinkShaderProgram(const std::string& vertex, const std::string& fragment);
