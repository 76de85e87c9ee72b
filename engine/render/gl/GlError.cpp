/*
 * Drains pending GL errors into the log in debug builds, naming each by its constant. With NDEBUG
 * the check is a constant true, so callers that must detect a failure in release need a test of
 * their own.
 */
#include "engine/render/gl/Gl.h"

#include "engine/core/Log.h"

namespace engine::gl {

const char* ErrorName(GLenum error) {
    switch (error) {
        case GL_NO_ERROR: return "GL_NO_ERROR";
        case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
        case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
        case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
        default: return "unknown GL error";
    }
}

bool CheckError(const char* where) {
#ifdef NDEBUG
    (void)where;
    return true;
#else
    bool ok = true;
    // A lost context can report errors forever; cap the loop.
    for (int i = 0; i < 8; ++i) {
        // Each call returns and clears one error flag, and several can be pending at once.
        GLenum e = glGetError();
        if (e == GL_NO_ERROR) break;
        LogError("GL error {} (0x{:04x}) after {}", ErrorName(e), static_cast<unsigned>(e), where);
        ok = false;
    }
    return ok;
#endif
}

}  // namespace engine::gl
