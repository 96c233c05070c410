/*
 * Sends a list's vertices to OpenGL in one buffer and draws its batches in their order, so later
 * ones cover earlier ones. Rendering first makes sure that the GL objects belong to the current
 * context, then brings the atlas texture up to date, and only then uploads and draws. The GL
 * objects live in one static record, which is reset when the context changes.
 */
#include "platform/ui/UiRenderer.h"

#include <cstddef>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>

#include "platform/core/Errors.h"
#include "platform/render/ShaderProgram.h"
#include "platform/text/Fonts.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/ui/UiDrawList.h"

namespace UiRenderer {
namespace {

// Pixels become clip space with the origin at the bottom left: on a screen 540 wide, x = 405 gives
// 0.5. The shape is flat because it is the same at a quad's corners and its sign picks the branch
// in the fragment shader.
const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 local;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 shape;
uniform vec2 screen;
out vec2 vLocal;
out vec4 vColor;
flat out vec4 vShape;
void main() {
    vLocal = local;
    vColor = color;
    vShape = shape;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Shapes: the signed distance to a rounded rectangle, smoothed over the soft edge. Pictures: premultiplied texels,
// tinted, greyed, or only their coverage in the tint (an outline).
const char* kFragmentShader = R"(#version 300 es
precision highp float;
in vec2 vLocal;
in vec4 vColor;
flat in vec4 vShape;
uniform sampler2D picture;
out vec4 fragment;
void main() {
    vec4 tint = vec4(vColor.rgb * vColor.a, vColor.a);
    if (vShape.x < -1.5) {
        fragment = tint * texture(picture, vLocal).a;
    } else if (vShape.x < 0.0) {
        vec4 texel = texture(picture, vLocal);
        texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.3, 0.5, 0.2))), vShape.y);
        fragment = texel * tint;
    } else {
        vec2 q = abs(vLocal) - vShape.xy + vShape.z;
        float distance = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
        fragment = tint * (1.0 - smoothstep(-vShape.w, vShape.w, distance));
    }
}
)";

// What was made in one context; the names mean nothing in another, so they are reset together.
struct Resources {
    SDL_GLContext context = nullptr;
    bool ready = false;
    bool failed = false;
    GLuint program = 0;
    GLint screen = -1;
    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLuint atlas = 0;
    std::uint32_t atlasVersion = 0;
    int drawCalls = 0;
};

Resources& Get() {
    static Resources resources;
    return resources;
}

bool Prepare() {
    Resources& gl = Get();
    // On first use the stored context is null, so this also runs then and marks the whole atlas
    // for upload.
    if (gl.context != SDL_GL_GetCurrentContext()) ContextLost();
    if (gl.ready || gl.failed) return gl.ready;
    // Stored before linking, so that a failure is remembered for this context and reported once
    // instead of each frame.
    gl.context = SDL_GL_GetCurrentContext();
    try {
        gl.program = LinkShaderProgram(kVertexShader, kFragmentShader);
    } catch (const StartError& error) {
        gl.failed = true;
        Errors::Report(std::string{"The interface cannot be drawn: "} + error.what());
        return false;
    }
    gl.screen = glGetUniformLocation(gl.program, "screen");
    glUseProgram(gl.program);
    glUniform1i(glGetUniformLocation(gl.program, "picture"), 0);

    glGenVertexArrays(1, &gl.vertexArray);
    glGenBuffers(1, &gl.buffer);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
    using Vertex = UiDrawList::Vertex;
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // The vertex array remembers these pointers together with the buffer bound now, so a frame
    // need only refill that buffer. The locations match those in the vertex shader.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, local)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, shape)));
    for (GLuint k = 0; k < 4; ++k) glEnableVertexAttribArray(k);
    glBindVertexArray(0);

    glGenTextures(1, &gl.atlas);
    glBindTexture(GL_TEXTURE_2D, gl.atlas);
    // Only reserves the storage; the pixels come with the next atlas upload.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.ready = true;
    return true;
}

void UploadAtlas() {
    Resources& gl = Get();
    GlyphAtlas& atlas = Fonts::Atlas();
    // The rows form a half-open range: 10 to 14 uploads four rows, from 10 to 13, and equal ends
    // mean that no pixels changed.
    const auto [first, last] = atlas.TakeChangedRows();
    if (atlas.Version() == gl.atlasVersion && first >= last) return;
    gl.atlasVersion = atlas.Version();
    glBindTexture(GL_TEXTURE_2D, gl.atlas);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    if (first < last) {
        // Whole rows are sent, so the source is only moved down to the first one, at four bytes a
        // texel.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, GlyphAtlas::kSize, last - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        atlas.Pixels() + static_cast<std::size_t>(first) * GlyphAtlas::kSize * 4);
    }
}

}  // namespace

bool HasContext() { return SDL_GL_GetCurrentContext() != nullptr; }

int LastDrawCalls() { return Get().drawCalls; }

void ContextLost() {
    // The names belonged to the old context, which took them with it.
    Get() = Resources{};
    // The next atlas texture starts without pixels, so the rows that were already sent are needed
    // again.
    Fonts::Atlas().MarkAllChanged();
}

void Render(const UiDrawList& list, Vec2 screen) {
    // The reference stays valid if preparing resets the record, since that assigns into the same
    // static object.
    Resources& gl = Get();
    // Reset before the early return, so that an empty list or a failed program counts as no draw
    // calls.
    gl.drawCalls = 0;
    if (list.Vertices().empty() || !Prepare()) return;
    UploadAtlas();
    glUseProgram(gl.program);
    glUniform2f(gl.screen, screen.x, screen.y);
    glBindVertexArray(gl.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gl.buffer);
    const auto& vertices = list.Vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiDrawList::Vertex)),
                 vertices.data(), GL_STREAM_DRAW);
    // The order of the list decides what is on top, not depth. These settings stay in force after
    // the return.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha: half-transparent white comes out as
    // 0.5 and keeps half of what is behind it. Multiplying by the source alpha here would darken
    // soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const UiDrawList::Batch& batch : list.Batches()) {
        if (batch.count == 0) continue;
        glBindTexture(GL_TEXTURE_2D, batch.texture ? batch.texture : gl.atlas);
        if (batch.clipped) {
            glEnable(GL_SCISSOR_TEST);
            // A clip turned inside out, as when two areas do not overlap, becomes empty; glScissor
            // rejects negative sizes.
            const Vec2 size = glm::max(batch.clip.Size(), Vec2{0});
            glScissor(static_cast<GLint>(batch.clip.min.x), static_cast<GLint>(batch.clip.min.y),
                      static_cast<GLsizei>(size.x + 0.5f), static_cast<GLsizei>(size.y + 0.5f));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++gl.drawCalls;
    }
    // The scissor would also cut later drawing and clearing, so it must not outlast the list.
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

}  // namespace UiRenderer
