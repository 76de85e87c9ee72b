/*
 * Walks a folder tree and turns each file with a wanted extension into a name and a path from the
 * assets root.
 */
#include "tools/authoring/AuthoringAsset.h"

#include <algorithm>
#include <system_error>

namespace fs = std::filesystem;

std::vector<AuthoringAsset> ListAssets(const fs::path& assetsRoot, const std::string& folder,
                                       const std::vector<std::string>& extensions) {
    std::vector<AuthoringAsset> out;
    std::error_code ec;
    const fs::path dir = assetsRoot / folder;
    if (!fs::is_directory(dir, ec)) return out;
    // Errors land in ec instead of being thrown; one while opening or advancing ends the walk, and
    // what was found so far is returned.
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string fileName = it->path().filename().string();
        for (const std::string& ext : extensions) {
            // The <= skips a file named only ".json", so no asset gets an empty name.
            if (fileName.size() <= ext.size() || fileName.compare(fileName.size() - ext.size(), ext.size(), ext) != 0)
                continue;
            out.push_back({fileName.substr(0, fileName.size() - ext.size()),
                           fs::relative(it->path(), assetsRoot, ec).generic_string()});
            // The first matching extension wins, so the caller's order decides the name.
            break;
        }
    }
    std::sort(out.begin(), out.end(), [](const AuthoringAsset& a, const AuthoringAsset& b) { return a.file < b.file; });
    return out;
}
