#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// The programs of the sprite batch.
enum class ProgramKind : int {
    /// texture x vertex colour (premultiplied), with an optional alpha cut-off (discard).
    Sprite,
    /// as Sprite, then every channel x the mask texture's alpha (or 1 - alpha when inverted).
    Masked,
};
inline constexpr int kProgramKindCount = 2;

/// Vertex attribute slots shared by every program.
enum VertexAttribute : GLuint { kAttrPosition = 0, kAttrUv = 1, kAttrColor = 2, kAttrMaskUv = 3 };

/// A linked GLSL ES 3.00 program with the batch's uniforms looked up once.
class ShaderProgram {
public:
    /// Compiles and links the program of `kind`; null with one logged error (the info log) on failure.
    static std::unique_ptr<ShaderProgram> Build(ProgramKind kind);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    ProgramKind kind() const { return kind_; }
    /// True while the program belongs to the current context.
    bool resident() const;
    /// Makes the program current (if its context is current).
    void Use() const;
    void SetViewProjection(const Matrix4& m) const;
    void SetAlphaCutoff(float cutoff) const;
    void SetInvertMask(bool invert) const;

private:
    ShaderProgram() = default;
    ProgramKind kind_ = ProgramKind::Sprite;
    GLuint id_ = 0;
    std::uint64_t generation_ = 0;
    GLint viewProj_ = -1, cutoff_ = -1, invert_ = -1;
};

}  // namespace engine::gl
