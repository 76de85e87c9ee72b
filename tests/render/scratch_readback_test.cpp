// The mask's constant-time mean against the GPU measurement of the same mask: one fragment
// averaging every texel of the uploaded texture into a 1x1 RGBA8 target, read back as a byte.
// The texture is made before the stamps, so what the GPU sees arrived as dirty rectangles.
#include <array>
#include <cstdint>
#include <memory>
#include <random>

#include <gtest/gtest.h>

#include "engine/render/ScratchBrush.h"
#include "engine/render/ScratchMask.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Texture.h"

namespace {

constexpr const char* kVertex = R"(#version 300 es
void main() {
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    gl_Position = vec4(p, 0.0, 1.0);
})";

// The mean of the red channel over the whole mask, as the progress measurement draws it.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
precision highp int;
uniform highp sampler2D uMask;
out vec4 color;
void main() {
    ivec2 size = textureSize(uMask, 0);
    float sum = 0.0;
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x) sum += texelFetch(uMask, ivec2(x, y), 0).r;
    color = vec4(sum / float(size.x * size.y), 0.0, 0.0, 1.0);
})";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
        ADD_FAILURE() << log.data();
    }
    return s;
}

class ScratchReadback : public ::testing::Test {
protected:
    void SetUp() override {
        device = engine::gl::Device::CreateHeadless(16, 16);
        ASSERT_NE(device, nullptr) << "no OpenGL ES 3 context: run with SDL_VIDEODRIVER=offscreen (Mesa llvmpipe)";
        program = glCreateProgram();
        const GLuint vs = Compile(GL_VERTEX_SHADER, kVertex), fs = Compile(GL_FRAGMENT_SHADER, kFragment);
        glAttachShader(program, vs);
        glAttachShader(program, fs);
        glLinkProgram(program);
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        ASSERT_TRUE(ok);
        glGenVertexArrays(1, &vao);
        target = engine::gl::RenderTarget::Create(1, 1);
    }
    void TearDown() override {
        if (device) {
            glDeleteVertexArrays(1, &vao);
            glDeleteProgram(program);
        }
        target.reset();
        device.reset();
    }

    /// The GPU's 8-bit mean of the mask's texture.
    int GpuMeanByte(engine::ScratchMask& mask) {
        mask.Upload();
        const GLuint texture = mask.texture()->handle();
        glBindFramebuffer(GL_FRAMEBUFFER, target->handle());
        glViewport(0, 0, 1, 1);
        glDisable(GL_BLEND);
        glUseProgram(program);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture);
        glUniform1i(glGetUniformLocation(program, "uMask"), 0);
        glBindVertexArray(vao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        std::array<std::uint8_t, 4> pixel{};
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixel[0];
    }

    std::unique_ptr<engine::gl::Device> device;
    std::unique_ptr<engine::gl::RenderTarget> target;
    GLuint program = 0, vao = 0;
};

TEST_F(ScratchReadback, TheConstantTimeMeanEqualsTheGpuMeasurementOfTheSameMask) {
    engine::ScratchMask mask(48, 40);
    mask.texture()->handle();  // resident from the start: every stamp below goes up as a dirty rectangle
    EXPECT_EQ(GpuMeanByte(mask), mask.MeanByte());
    const engine::ScratchBrush disc = engine::ScratchBrush::Disc(12);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(-6.0f, 48.0f), y(-6.0f, 40.0f);
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 15; ++i)
            mask.Stamp(disc, {x(random), y(random), 12.0f, 12.0f},
                       round == 4 ? engine::ScratchBlend::Subtract : engine::ScratchBlend::Add);
        SCOPED_TRACE(round);
        EXPECT_EQ(GpuMeanByte(mask), mask.MeanByte()) << "CPU mean " << mask.MeanByte();
    }
    mask.Fill(255);
    EXPECT_EQ(GpuMeanByte(mask), 255);
    EXPECT_EQ(mask.MeanByte(), 255);
}

}  // namespace
