#include "engine/render/RenderTypes.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/ImageFile.h"
#include "engine/render/gl/Texture.h"

namespace engine {

namespace {

std::shared_ptr<Sprite> LoadSpriteFile(const std::filesystem::path& file, std::string_view path) {
    // The art id is the file's path under assets/ with its extension.
    const std::string name = file.filename().string();
    const std::string ext = name.size() > 12 && name.ends_with(".sprite.json") ? ".sprite.json" : file.extension().string();
    SpriteLibrary* lib = SpriteLibrary::current();
    if (!lib) {
        LogError("Resources: sprite '{}' needs a running engine", path);
        return nullptr;
    }
    std::shared_ptr<Sprite> sprite = lib->Get(std::string(path) + ext);
    if (!sprite) return nullptr;
    // The resource cache gets its own count of users, which holds one use of the library's
    // sprite: the two must not count each other as users, or neither ever lets a level's art go.
    Sprite* raw = sprite.get();
    return std::shared_ptr<Sprite>(raw, [hold = std::move(sprite)](Sprite*) mutable { hold.reset(); });
}

std::shared_ptr<gl::Texture> LoadTextureFile(const std::filesystem::path& file, std::string_view path) {
    std::string error;
    auto image = gl::LoadImageFile(file.string(), &error);
    if (!image) {
        LogError("Resources: texture '{}': {}", path, error);
        return nullptr;
    }
    return gl::Texture::FromImage(std::move(*image));
}

}  // namespace

void RegisterRenderTypes() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Renderer>("Renderer");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<MeshFilter>("MeshFilter");
    RegisterComponent<MeshRenderer>("MeshRenderer");
    RegisterComponent<SortingGroup>("SortingGroup");
    RegisterComponent<SpriteMask>("SpriteMask");
    if (!Resources::HasLoader<Sprite>()) Resources::RegisterLoader<Sprite>({".png", ".sprite.json"}, &LoadSpriteFile);
    if (!Resources::HasLoader<gl::Texture>()) Resources::RegisterLoader<gl::Texture>({".png"}, &LoadTextureFile);
}

}  // namespace engine
