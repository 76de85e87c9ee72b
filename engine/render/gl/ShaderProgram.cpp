/*
 * Compiles and links the sprite batch's two programs and sets their uniforms. Both share one
 * vertex shader and differ in the fragment shader. A program is tied to the device generation it
 * was built in; once that changes, resident() turns false and a new one has to be built. The
 * setters write to whichever program is current, so Use() must come before them.
 */
#include "engine/render/gl/ShaderProgram.h"

#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {
namespace {

// The attribute locations must match VertexAttribute. The version directive has to be the very
// first line of a shader, so the text starts right after the opening bracket.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aMaskUv;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vMaskUv;
void main() {
    vUv = aUv;
    vColor = aColor;
    vMaskUv = aMaskUv;
    gl_Position = uViewProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// Colours are premultiplied throughout; a cut-off below 0 never discards.
const char* kSpriteFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform float uAlphaCutoff;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    if (c.a <= uAlphaCutoff) discard;
    oColor = c;
}
)";

// The mask scales all four channels, which keeps the colour premultiplied. With mask alpha 0.25, m
// is 0.25, or 0.75 when uInvertMask is 1. The cut-off is tested after masking, so masked-out
// pixels can be discarded too.
const char* kMaskedFragment = R"(#version 300 es
precision highp float;
uniform sampler2D uTexture;
uniform sampler2D uMask;
uniform float uAlphaCutoff;
uniform float uInvertMask;
in vec2 vUv;
in vec4 vColor;
in vec2 vMaskUv;
out vec4 oColor;
void main() {
    float m = texture(uMask, vMaskUv).a;
    m = mix(m, 1.0 - m, uInvertMask);
    vec4 c = texture(uTexture, vUv) * vColor * m;
    if (c.a <= uAlphaCutoff) discard;
    oColor = c;
}
)";

const char* KindName(ProgramKind k) { return k == ProgramKind::Masked ? "masked sprite" : "sprite"; }

// Returns 0 after logging the compiler's message; otherwise the caller owns the shader.
GLuint Compile(GLenum type, const char* source, ProgramKind kind) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = GL_FALSE;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        LogError("GL: the {} {} shader does not compile: {}", KindName(kind),
                 type == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(ProgramKind kind) {
    if (Device::generation() == 0) {
        LogError("GL: cannot build the {} program without a device", KindName(kind));
        return nullptr;
    }
    const char* fragment = kind == ProgramKind::Masked ? kMaskedFragment : kSpriteFragment;
    GLuint vs = Compile(GL_VERTEX_SHADER, kVertex, kind);
    // Skipped when the vertex shader failed, so one failure logs one error.
    GLuint fs = vs ? Compile(GL_FRAGMENT_SHADER, fragment, kind) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return nullptr;
    }
    GLuint id = glCreateProgram();
    glAttachShader(id, vs);
    glAttachShader(id, fs);
    glLinkProgram(id);
    // An attached shader is just marked for deletion here and goes away with the program, so this
    // is right whether or not linking succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(id, sizeof log, nullptr, log);
        LogError("GL: the {} program does not link: {}", KindName(kind), log);
        glDeleteProgram(id);
        return nullptr;
    }
    auto p = std::unique_ptr<ShaderProgram>(new ShaderProgram());
    p->kind_ = kind;
    p->id_ = id;
    p->generation_ = Device::generation();
    p->viewProj_ = glGetUniformLocation(id, "uViewProjection");
    p->cutoff_ = glGetUniformLocation(id, "uAlphaCutoff");
    // Stays -1 for the plain sprite program, which has no such uniform.
    p->invert_ = glGetUniformLocation(id, "uInvertMask");
    // glUniform calls act on the current program, so it is bound first, and it stays bound when
    // Build returns.
    glUseProgram(id);
    // Fixes the texture units: the picture on 0 and the mask on 1. The batch must bind its
    // textures to match.
    glUniform1i(glGetUniformLocation(id, "uTexture"), 0);
    if (kind == ProgramKind::Masked) glUniform1i(glGetUniformLocation(id, "uMask"), 1);
    // Uniforms start at 0 after linking, which would discard fully transparent pixels; -1 lets
    // every pixel through until a cut-off is set.
    glUniform1f(p->cutoff_, -1.0f);
    CheckError("building a shader program");
    return p;
}

ShaderProgram::~ShaderProgram() {
    // After a context change the number could name another program, so it is not deleted.
    if (id_ && generation_ == Device::generation()) glDeleteProgram(id_);
}

bool ShaderProgram::resident() const { return id_ != 0 && generation_ == Device::generation(); }

void ShaderProgram::Use() const { glUseProgram(id_); }

// glm stores matrices by column, as GL expects, so no transpose is asked for.
void ShaderProgram::SetViewProjection(const Matrix4& m) const { glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(m)); }

void ShaderProgram::SetAlphaCutoff(float cutoff) const { glUniform1f(cutoff_, cutoff); }

void ShaderProgram::SetInvertMask(bool invert) const {
    if (invert_ >= 0) glUniform1f(invert_, invert ? 1.0f : 0.0f);
}

}  // namespace engine::gl
