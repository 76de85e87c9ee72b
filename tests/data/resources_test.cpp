// Resources: path resolution, caching, asynchronous and folder loads, unloading, data assets.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/data/LazyAssetRef.h"
#include "engine/data/ResourceCache.h"
#include "engine/data/Schema.h"
#include "tests/data/DataFixture.h"

using namespace engine;
using namespace datatest;

namespace {

/// An asset kind of another layer, loaded by a counting loader.
struct Blob {
    std::string bytes;
};

/// A component holding a prefab by path.
class Holder : public Component {
public:
    AssetRef<GameObject> prefab;
    // Naming Component as base brings its fields into the schema. The prefab field is read from
    // JSON as a path, and reading it loads that prefab straight away, which is what lets a prefab
    // run into itself further down.
    static void Describe(Schema<Holder>& s) {
        s.Base<Component>();
        s.Field("prefab", &Holder::prefab);
    }
};

/// A record naming a prefab to load on use.
struct Offer {
    LazyAssetRef<GameObject> level;
    static void Describe(Schema<Offer>& s) { s.Field("level", &Offer::level); }
};

// Gives each test a Blob loader that counts its calls. Comparing the count with the number of Load
// calls tells a cache hit from a real read.
class ResourcesTest : public DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The counter is static and outlives each fixture object, so without this reset the exact
        // counts expected below would include loads from earlier tests.
        loads = 0;
        // The list order is the search order: .blob is tried before .bin. The count rises before
        // the file is read, so a failed read is counted too.
        Resources::RegisterLoader<Blob>({".blob", ".bin"}, [](const fs::path& file, std::string_view) {
            ++loads;
            auto b = std::make_shared<Blob>();
            // Null reports failure to the cache. It is spelled as a typed pointer because both
            // returns of the lambda must have the same type; a bare nullptr would not compile
            // here.
            if (!Resources::ReadFile(file, b->bytes)) return std::shared_ptr<Blob>();
            return b;
        });
    }
    // Static, so the loader lambda can reach it without capturing the fixture, which is gone once
    // its test ends.
    static inline int loads = 0;
};

TEST_F(ResourcesTest, LoadTriesExtensionsInOrderAndCachesPerPath) {
    // Art/a exists with both extensions and must come from .blob; Art/b has only .bin and must
    // fall through to the second extension.
    Write("Art/a.bin", "from bin");
    Write("Art/a.blob", "from blob");
    Write("Art/b.bin", "only bin");
    auto a = Resources::Load<Blob>("Art/a");
    auto again = Resources::Load<Blob>("Art/a");
    auto b = Resources::Load<Blob>("Art/b");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->bytes, "from blob");
    EXPECT_EQ(b->bytes, "only bin");
    EXPECT_EQ(a.get(), again.get());
    // Three calls on two paths make two loads. A third would mean that the repeated path missed
    // the cache or that a.bin was loaded as well.
    EXPECT_EQ(loads, 2);
    EXPECT_EQ(a.path(), "Art/a");
    EXPECT_EQ(Resources::PathOf(a.get()), "Art/a");

    LogCapture capture;
    EXPECT_FALSE(Resources::Load<Blob>("Art/c"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    // The message lists the extensions in the order they were tried, so it depends on the
    // registration in SetUp.
    EXPECT_TRUE(capture.Contains("no Blob at 'Art/c' (tried .blob, .bin)", LogLevel::Error));
}

TEST_F(ResourcesTest, LoadAsyncIsReadyOnALaterFrame) {
    Write("Art/a.blob", "x");
    // The call only queues the work. Nothing is read until the engine steps, so the load count is
    // still zero below.
    auto request = Resources::LoadAsync<Blob>("Art/a");
    int completions = 0;
    request->OnCompleted([&](ResourceRequest<Blob>& r) {
        ++completions;
        EXPECT_TRUE(r.isDone());
    });
    EXPECT_FALSE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 0.0f);
    EXPECT_EQ(loads, 0);

    engine.Step(0.016f);
    EXPECT_TRUE(request->isDone());
    EXPECT_FLOAT_EQ(request->progress(), 1.0f);
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset().get(), Resources::Load<Blob>("Art/a").get());  // cached by the async load
    // A second step must leave a finished request alone; a callback that fired again would raise
    // the count to 2.
    engine.Step(0.016f);
    EXPECT_EQ(completions, 1);

    // A callback added after completion runs at once; a failed load completes with no asset.
    request->OnCompleted([&](ResourceRequest<Blob>&) { ++completions; });
    // The count goes from 1 to 2 with no step in between, so the new callback ran inside
    // OnCompleted itself.
    EXPECT_EQ(completions, 2);
    auto missing = Resources::LoadAsync<Blob>("Art/none");
    // The capture starts after the request is made, so the one error it counts comes from the step
    // that tries the load, not from LoadAsync.
    LogCapture capture;
    engine.Step(0.016f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, LoadAsyncRequestedDuringAFrameCompletesOnTheNext) {
    Write("Art/a.blob", "x");
    std::shared_ptr<ResourceRequest<Blob>> request;
    int frameDone = 0;
    // This step is frame 1. The request is made after it and finishes in the next step, so the
    // callback sees frame count 2. The initial 0 would remain if the callback never ran.
    engine.Step(0.016f);
    request = Resources::LoadAsync<Blob>("Art/a");  // as from an Update of frame 1
    request->OnCompleted([&](ResourceRequest<Blob>&) { frameDone = Time::frameCount(); });
    engine.Step(0.016f);
    EXPECT_EQ(frameDone, 2);
}

TEST_F(ResourcesTest, LoadAllFindsEveryAssetOfTheKindUnderAFolder) {
    // Two files should match: the .txt and the .json in the subfolder. The .png is not a text
    // extension, and Other lies outside the requested folder.
    Write("Texts/b.txt", "b");
    Write("Texts/sub/a.json", "{}");
    Write("Texts/c.png", "not text");
    Write("Other/d.txt", "d");
    auto all = Resources::LoadAll<TextAsset>("Texts");
    ASSERT_EQ(all.size(), 2u);
    // Results come in path order, with Texts/b before Texts/sub/a, and carry the same
    // extensionless paths that Load takes.
    EXPECT_EQ(all[0].path(), "Texts/b");
    EXPECT_EQ(all[1].path(), "Texts/sub/a");
    // The asset's name is the last part of its path, without folder or extension.
    EXPECT_EQ(all[1]->name, "a");

    LogCapture capture;
    // A folder that does not exist and one that climbs out with ".." both give an empty list and
    // one error each, hence two in total.
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Nope").empty());
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("../Texts").empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

TEST_F(ResourcesTest, UnloadUnusedAssetsDropsWhatNobodyHolds) {
    Write("Art/kept.blob", "k");
    Write("Art/dropped.blob", "d");
    Write("Prefabs/Thing.json", R"({"name": "Thing", "components": [{"type": "Test.Manager", "notes": "Art/text"}]})");
    Write("Art/text.txt", "held by the prefab");
    auto kept = Resources::Load<Blob>("Art/kept");
    // The returned handle is dropped at once, leaving the cache as the sole holder of this blob.
    Resources::Load<Blob>("Art/dropped");
    // The AssetRef returned by Load dies at the end of this statement. Ref observes the object
    // without keeping it loaded, so the template counts as unused although thing still points at
    // it.
    Ref<GameObject> thing = Resources::Load<GameObject>("Prefabs/Thing").get();
    ASSERT_TRUE(thing);
    // The four entries are the two blobs, the prefab, and the text that was loaded because the
    // prefab's component names it in "notes".
    EXPECT_EQ(engine.GetSystem<ResourceCache>().size(), 4);

    // The prefab template goes, and with it the last holder of the text it references.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3);
    // The three dropped entries are Art/dropped, the prefab and its text. The Ref notices that its
    // object is gone and tests false instead of dangling.
    EXPECT_FALSE(thing);
    EXPECT_EQ(engine.GetSystem<ResourceCache>().size(), 1);
    EXPECT_EQ(Resources::Load<Blob>("Art/kept").get(), kept.get());
    // Asking for Art/kept again was answered from the cache, so the count is still 2, one for each
    // blob. The dropped blob has to be read anew and makes it 3.
    EXPECT_EQ(loads, 2);
    Resources::Load<Blob>("Art/dropped");
    EXPECT_EQ(loads, 3);
}

TEST_F(ResourcesTest, DestroyedPrefabTemplateIsLoadedAgain) {
    Write("Prefabs/Thing.json", R"({"name": "Thing"})");
    auto first = Resources::Load<GameObject>("Prefabs/Thing");
    ASSERT_TRUE(first);
    // This destroys the template behind the cache's back while first still holds the asset. The
    // handle must turn false, and the next Load must not hand out the dead entry.
    engine.DestroyImmediate(first.get());
    EXPECT_FALSE(first);
    auto second = Resources::Load<GameObject>("Prefabs/Thing");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name, "Thing");
}

TEST_F(ResourcesTest, CachesDoNotOutliveTheirEngine) {
    Write("Art/a.blob", "x");
    {
        Engine other;  // a fresh engine is current until it goes
        Resources::Load<Blob>("Art/a");
        Resources::Load<Blob>("Art/a");
        // Within one engine the second call is a cache hit, so two calls give one load.
        EXPECT_EQ(loads, 1);
    }
    // The new engine starts with an empty cache, so the same path is read again and the count
    // reaches 2. The loader registered in SetUp still serves it, so registrations are not tied to
    // one engine.
    Engine next;
    Resources::Load<Blob>("Art/a");
    EXPECT_EQ(loads, 2);
}

TEST_F(ResourcesTest, PrefabReferringToItselfFailsInsteadOfLooping) {
    RegisterComponent<Holder>("Test.Holder");
    // The component's field names the very file being loaded. The outer load must still succeed,
    // with just the inner reference left null and one error logged.
    Write("Prefabs/Loop.json", R"({"name": "Loop", "components": [{"type": "Test.Holder", "prefab": "Prefabs/Loop"}]})");
    LogCapture capture;
    auto loop = Resources::Load<GameObject>("Prefabs/Loop");
    ASSERT_TRUE(loop);
    EXPECT_FALSE(loop->GetComponent<Holder>()->prefab);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("refers to itself", LogLevel::Error));
}

TEST_F(ResourcesTest, RecordsLoadAsDataAssets) {
    Write("Data/Levels.json", R"({"mode": "Drag", "levels": [
        {"level": 1, "prefab": "Prefabs/Level1", "times": [0.5, 1]},
        {"level": 2, "prefab": "Prefabs/Level2"}]})");
    LogCapture capture;
    auto table = Resources::Load<LevelTable>("Data/Levels");
    ASSERT_TRUE(table);
    // No line of any level is allowed, so the missing "times" of the second level must pass
    // silently and leave an empty list.
    EXPECT_EQ(capture.lines().size(), 0u);
    EXPECT_EQ(table->mode, Mode::Drag);
    ASSERT_EQ(table->levels.size(), 2u);
    EXPECT_EQ(table->levels[0].prefab, "Prefabs/Level1");
    // The JSON mixes 0.5 with the integer 1; both are read as floats.
    EXPECT_EQ(table->levels[0].times, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_TRUE(table->levels[1].times.empty());

    // Object references need a tree; a data asset holding one keeps the rest.
    Write("Data/Stray.json", R"({"stray": {"ref": "Somewhere"}, "mode": "Place"})");
    auto stray = Resources::Load<LevelTable>("Data/Stray");
    ASSERT_TRUE(stray);
    // "mode" stands after the refused reference in the file, so this shows that reading went on
    // past the error.
    EXPECT_EQ(stray->mode, Mode::Place);
    // The capture is still the one opened before the first table. That load logged nothing, so the
    // single error belongs to the stray reference.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_TRUE(capture.Contains("Data/Stray.json: stray: object references need an object tree", LogLevel::Error));
}

// A record's lazy prefab is only a path until it is used: reading the record makes nothing of the
// prefab, the first use loads it (with what it holds) once. Bad paths are refused when read; a
// missing prefab reads fine and logs once per failed use, and can be mended.
TEST_F(ResourcesTest, LazyPrefabLoadsOnFirstUse) {
    RegisterRecord<Offer>("Test.Offer");
    Write("Prefabs/Big.json", R"({"name": "Big", "components": [{"type": "Test.Manager", "notes": "Art/text"}]})");
    Write("Art/text.txt", "held by the prefab");
    Write("Data/Offer.json", R"({"level": "Prefabs/Big"})");
    LogCapture capture;
    auto offer = Resources::Load<Offer>("Data/Offer");
    ASSERT_TRUE(offer);
    // One entry: the record itself. Reading it has loaded neither the prefab nor the text behind
    // it.
    EXPECT_EQ(engine.GetSystem<ResourceCache>().size(), 1);
    EXPECT_FALSE(offer->level.loaded());
    EXPECT_EQ(offer->level.path(), "Prefabs/Big");
    GameObject* big = offer->level.get();
    ASSERT_TRUE(big);
    EXPECT_EQ(big->name, "Big");
    EXPECT_TRUE(offer->level.loaded());
    EXPECT_EQ(offer->level.get(), big);
    // Now there are three: the record, the prefab, and the text that the prefab's component holds.
    // The second get() returned the same object and added nothing.
    EXPECT_EQ(engine.GetSystem<ResourceCache>().size(), 3);
    EXPECT_EQ(capture.lines().size(), 0u);

    // Errors are counted by when they arise: readErrors while the JSON value is read, useErrors on
    // the single get() that follows.
    struct Case {
        const char* text;
        int readErrors, useErrors;
    };
    // A number is the wrong type and "../Outside" leaves the assets folder, so both fail while
    // reading and their later get() stays quiet. Prefabs/Missing is a well-formed path, so it
    // fails only on use.
    for (const Case& c : {Case{R"({"level": 5})", 1, 0}, Case{R"({"level": "../Outside"})", 1, 0},
                          Case{R"({"level": ""})", 0, 0}, Case{R"({"level": "Prefabs/Missing"})", 0, 1}}) {
        SCOPED_TRACE(c.text);
        LogCapture lines;
        Offer bad;
        ReadContext ctx("Data/Bad.json", false);
        ValueOps<LazyAssetRef<GameObject>>::Read(bad.level, Json::parse(c.text)["level"], ctx);
        EXPECT_EQ(ctx.errorCount(), c.readErrors);
        EXPECT_EQ(bad.level.get(), nullptr);
        // The total shows that no failure is reported twice: a path refused on reading gives 1 +
        // 0, a missing prefab 0 + 1.
        EXPECT_EQ(lines.Count(LogLevel::Error), c.readErrors + c.useErrors);
    }

    // A failed use is not remembered. The first get() finds no file and gives null; once the file
    // is written, the same reference loads it.
    Offer mended{LazyAssetRef<GameObject>("Prefabs/Late")};
    EXPECT_EQ(mended.level.get(), nullptr);
    Write("Prefabs/Late.json", R"({"name": "Late"})");
    ASSERT_TRUE(mended.level.get());
    EXPECT_EQ(mended.level.get()->name, "Late");
}

}  // namespace

namespace {

// A link inside the assets folder may lead elsewhere inside it, or into a folder trusted for it,
// but never anywhere else: the load is refused with one error naming the file.
TEST_F(ResourcesTest, LinksThatLeaveTheAssetsFolderAreRefused) {
    // The outside folder sits beside the root and its name begins with the root's full name, so a
    // check that merely compared leading characters of the paths would wrongly count it as inside.
    const fs::path outside = root_.string() + "-outside";
    fs::create_directories(outside);
    { std::ofstream(outside / "secret.blob") << "not an asset"; }
    Write("Art/real.blob", "inside");
    fs::create_directories(root_ / "Links");
    // Three links cover the cases: a file link leading out, a file link staying inside, and a
    // folder link leading out whose files look like ordinary assets by path.
    fs::create_symlink(outside / "secret.blob", root_ / "Links" / "escape.blob");
    fs::create_symlink(root_ / "Art" / "real.blob", root_ / "Links" / "inside.blob");
    fs::create_directory_symlink(outside, root_ / "Elsewhere");

    struct Case { const char* path; bool loads; };
    for (const Case& c : {Case{"Links/inside", true}, Case{"Links/escape", false}, Case{"Elsewhere/secret", false}}) {
        SCOPED_TRACE(c.path);
        LogCapture capture;
        EXPECT_EQ(static_cast<bool>(Resources::Load<Blob>(c.path)), c.loads);
        EXPECT_EQ(capture.Count(LogLevel::Error), c.loads ? 0 : 1);
        if (!c.loads) EXPECT_TRUE(capture.Contains("outside the assets folder", LogLevel::Error));
    }
    std::string text;
    // Reading text by full file name has to obey the same rule as Load, or the check could be
    // bypassed through this call.
    EXPECT_FALSE(Resources::ReadText("Links/escape.blob", text, nullptr));

    Resources::TrustFolder(outside);
    // The path refused a moment ago now loads, so a refusal is not cached, and trust is judged by
    // where the link leads.
    EXPECT_TRUE(Resources::Load<Blob>("Elsewhere/secret"));
    // Trust is set through static calls, so it is withdrawn here rather than left for later tests.
    Resources::ClearTrustedFolders();
    std::error_code ec;
    // The folder lies beside root_, not in it, so the test removes it itself. The error_code
    // overload keeps a failed removal from throwing.
    fs::remove_all(outside, ec);
}

}  // namespace
