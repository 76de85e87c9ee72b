/*
 * Collects numbered level templates and pictures into three lists, lets the caller reorder them in
 * step, and renames the files on disk to match their positions. getLevelNames fills the lists,
 * MoveElementInLists changes their order, and RenameAll turns each position into a new name.
 * ApplyRenames then checks every target before it touches the disk and updates the list entries as
 * files reach their new names.
 */
#include "tools/authoring/NameChangeHelper.h"

#include <algorithm>
#include <charconv>
#include <regex>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kPrefabExtensions = {".json"};
// Longer extensions first, so "X.sprite.json" is named "X".
const std::vector<std::string> kPictureExtensions = {".sprite.json", ".png"};

// Puts a backslash before each regex metacharacter so the text matches literally: "a.b" becomes
// "a\.b".
std::string EscapeForPattern(const std::string& text) {
    static const std::string special = R"(\^$.|?*+()[]{})";
    std::string out;
    for (char c : text) {
        if (special.find(c) != std::string::npos) out += '\\';
        out += c;
    }
    return out;
}

/// The assets whose name matches `pattern` (one number group), sorted by that number (stable).
std::vector<AuthoringAsset> SortedByNumber(std::vector<AuthoringAsset> assets, const std::regex& pattern) {
    std::vector<std::pair<unsigned long long, AuthoringAsset>> numbered;
    for (AuthoringAsset& a : assets) {
        std::smatch m;
        // regex_match needs the whole name to fit, so "Level3b" is passed over without a message.
        if (!std::regex_match(a.name, m, pattern)) continue;
        const std::string digits = m[1].str();
        unsigned long long n = 0;
        // Fails when the digits exceed unsigned long long; that asset is logged and dropped rather
        // than sorted under a wrong number.
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        if (ec != std::errc() || end != digits.data() + digits.size()) {
            engine::LogError("{}: the number in its name is too large; left out", a.file);
            continue;
        }
        // The match points into a.name, so the digits had to be copied before this move.
        numbered.emplace_back(n, std::move(a));
    }
    // Comparing numbers puts 2 before 10, which path order would not. Equal numbers, as in
    // "Level01" and "Level1", keep their path order.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<AuthoringAsset> out;
    for (auto& [n, a] : numbered) out.push_back(std::move(a));
    return out;
}

// Both indices must be inside the list. `to` is the final position, counted after the erase:
// moving 0 to 2 in A B C D leaves B C D, then gives B C A D.
template <typename T>
void MoveElement(std::vector<T>& list, int from, int to) {
    T item = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

}  // namespace

NameChangeHelper::NameChangeHelper(fs::path assetsRoot) : root_(std::move(assetsRoot)) {}

// Collecting again discards any reordering that has not been written out by RenameAll.
void NameChangeHelper::getLevelNames() {
    levelNames.clear();
    levelNames = GetLevelTemplatesSorted();
    GetHintSprites();
    GetWidgetsSprites();
}

std::vector<AuthoringAsset> NameChangeHelper::GetLevelTemplatesSorted() const {
    static const std::regex pattern(R"(^Level(\d+)$)");
    return SortedByNumber(ListAssets(root_, "Prefabs", kPrefabExtensions), pattern);
}

void NameChangeHelper::GetHintSprites() {
    engine::Log::Info("GetHintSprites");
    hintSprites.clear();
    hintSprites = GetHintSpritesSorted("hints", "Hint");
}

void NameChangeHelper::GetWidgetsSprites() {
    widgetsSprites.clear();
    widgetsSprites = GetHintSpritesSorted("Widgets", "Widget");
}

std::vector<AuthoringAsset> NameChangeHelper::GetHintSpritesSorted(const std::string& path,
                                                                   const std::string& prefix) const {
    const std::regex pattern("^" + EscapeForPattern(prefix) + R"((\d+)$)");
    return SortedByNumber(ListAssets(root_, "Sprites/" + path, kPictureExtensions), pattern);
}

void NameChangeHelper::MoveElementInLists(int fromIndex, int toIndex) {
    // An index must fit the shortest list: with sizes 5, 4 and 5 only 0 to 3 pass. Checking all
    // lists before moving anything keeps them in step.
    auto inside = [&](int i) {
        return i >= 0 && i < static_cast<int>(levelNames.size()) && i < static_cast<int>(hintSprites.size()) &&
               i < static_cast<int>(widgetsSprites.size());
    };
    if (!inside(fromIndex) || !inside(toIndex)) {
        engine::Log::Error("Invalid indices provided.");
        return;
    }
    MoveElement(levelNames, fromIndex, toIndex);
    MoveElement(hintSprites, fromIndex, toIndex);
    MoveElement(widgetsSprites, fromIndex, toIndex);
    engine::LogInfo("Moved element from index {0} to {1} in all lists.", fromIndex, toIndex);
}

// The position in the list decides the new number, not the old one. Each Rename points into these
// vectors, so they must not grow or shrink until ApplyRenames returns.
bool NameChangeHelper::RenameAll() {
    std::vector<Rename> renames;
    for (size_t i = 0; i < levelNames.size(); ++i) renames.push_back({&levelNames[i], "Level" + std::to_string(i + 1)});
    for (size_t i = 0; i < hintSprites.size(); ++i) renames.push_back({&hintSprites[i], std::to_string(i + 1)});
    for (size_t i = 0; i < widgetsSprites.size(); ++i) renames.push_back({&widgetsSprites[i], std::to_string(i + 1)});
    return ApplyRenames(renames);
}

bool NameChangeHelper::ApplyRenames(std::vector<Rename>& renames) {
    struct Move {
        fs::path from, temp, to;
        AuthoringAsset* asset;
        std::string newName, newFile;
    };
    std::vector<Move> moves;
    std::set<fs::path> sources;
    // Gathered in full first, so that a name held by another listed file can be told from one held
    // by an outsider.
    for (const Rename& r : renames) sources.insert(root_ / r.asset->file);
    std::set<fs::path> targets;
    std::error_code ec;
    for (const Rename& r : renames) {
        const std::string& file = r.asset->file;
        const size_t slash = file.rfind('/');
        // For "Prefabs/Level3.json" with the new name "Level1", dir is "Prefabs/", ext is ".json"
        // and newFile is "Prefabs/Level1.json".
        const std::string dir = slash == std::string::npos ? "" : file.substr(0, slash + 1);
        const std::string fileName = file.substr(dir.size());
        const std::string ext = fileName.substr(r.asset->name.size());  // the name is the file name's start
        const std::string newFile = dir + r.newName + ext;
        const fs::path to = root_ / newFile;
        // Refuses a target claimed twice or held by an unlisted file. No file has moved yet, so
        // returning here leaves the disk unchanged.
        if (!targets.insert(to).second || (fs::exists(to, ec) && !sources.count(to))) {
            engine::LogError("Rename: {} is taken; nothing was renamed", newFile);
            return false;
        }
        // A file that keeps its name needs no move, but its path is already in targets and stays
        // reserved.
        if (newFile == file) continue;
        fs::path temp;
        // No temporary file exists yet, so moves.size() keeps the names of this batch apart, while
        // k steps past files already on disk.
        for (int k = 0; temp.empty() || fs::exists(temp, ec); ++k)
            temp = root_ / (dir + ".renaming-" + std::to_string(moves.size()) + "-" + std::to_string(k) + ext);
        moves.push_back({root_ / file, temp, to, r.asset, r.newName, newFile});
    }
    // Two passes through temporary names, so swapping numbers never overwrites a file.
    for (size_t i = 0; i < moves.size(); ++i) {
        fs::rename(moves[i].from, moves[i].temp, ec);
        if (ec) {
            engine::LogError("Rename: cannot move {}: {}; nothing was renamed", moves[i].asset->file, ec.message());
            // Undoes the i moves already made; the message above is logged first because ec is
            // reused here.
            for (size_t k = 0; k < i; ++k) fs::rename(moves[k].temp, moves[k].from, ec);
            return false;
        }
    }
    bool ok = true;
    for (Move& m : moves) {
        fs::rename(m.temp, m.to, ec);
        if (ec) {
            engine::LogError("Rename: cannot move {} to {}: {}", m.asset->file, m.newFile, ec.message());
            fs::rename(m.temp, m.from, ec);
            // The loop carries on after a failure, since stopping would strand the remaining files
            // under their temporary names.
            ok = false;
            continue;
        }
        // Updated only once the file has arrived, so an entry whose move failed keeps its old name
        // and path.
        m.asset->name = m.newName;
        m.asset->file = m.newFile;
    }
    return ok;
}
