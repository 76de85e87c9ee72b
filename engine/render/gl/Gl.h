#pragma once
// The one place that includes the OpenGL ES 3.0 API.
#include <GLES3/gl3.h>

namespace engine::gl {

/// In debug builds, logs every pending GL error as one line naming `where` and returns false when
/// there was one. Release builds skip the query and return true.
bool CheckError(const char* where);

/// Readable name of a GL error code ("GL_INVALID_OPERATION").
const char* ErrorName(GLenum error);

}  // namespace engine::gl
