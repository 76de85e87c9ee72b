#pragma once
#include <string>

namespace engine {

/// The text of a `.txt` or `.json` file under assets/, loaded with Resources::Load<TextAsset>.
struct TextAsset {
    /// File name without folder or extension.
    std::string name;
    /// Whole file contents.
    std::string text;
};

}  // namespace engine
