#pragma once
// The running game: the loaded scene and the objects that survive scene loads, the frame loop and
// its order, time, routines, pointer and back-key input, trigger areas and deferred destruction.
//
// One frame, in order: main-thread posts -> Start of new components -> input (pointer, back key)
// -> due routines -> Updates -> trigger enter/stay/exit -> destroy queue -> pending scene load.
// Drawing is separate (Render), after the frame. The routine step is a RoutineScheduler's, the input
// step a PointerRouter's; both belong to the world.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/MainThreadQueue.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {

class Canvas;
class TextMetrics;
class MusicPlayer;
class PointerRouter;
class RoutineScheduler;

class World {
    friend class GameObject;

public:
    // Becomes the current world until destroyed.
    explicit World(Vec2 screenSize = {1080, 1920});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();
    static World* Current();

    // --- Objects
    // A new empty object under `parent` (null: a root of the scene), live and active at once.
    GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
    // Takes a built tree (from scene data or a copy) under `parent` and brings it to life:
    // Awake and OnEnable on every active object before this returns.
    GameObject* Adopt(std::unique_ptr<GameObject> root, GameObject* parent);
    // A copy of a live object (fields, components, children) named "<name>(Clone)".
    GameObject* Instantiate(const GameObject& original, GameObject* parent);
    // A template from "prefab/..." named "<name>(Clone)"; null (logged) when it cannot be built.
    GameObject* Instantiate(const std::string& prefabPath, GameObject* parent);
    // Removes the object and its subtree at the end of the frame. Safe during any handler.
    void Destroy(GameObject* object);
    // Moves a root object to the survivors: it is kept when a scene loads.
    void KeepAcrossLoads(GameObject* object);

    const std::vector<std::unique_ptr<GameObject>>& SceneRoots() const { return sceneRoots; }
    const std::vector<std::unique_ptr<GameObject>>& Survivors() const { return survivors; }
    // Every root: the scene's, then the survivors'.
    std::vector<GameObject*> Roots() const;
    // An object by "Root/Child/..." path from a root, hidden ones included.
    GameObject* FindPath(std::string_view path) const;
    // First active object with the tag, survivors included.
    GameObject* FindWithTag(const std::string& tag) const;
    // First object with the name anywhere, hidden ones included; a second one is a logged content error.
    GameObject* FindGlobal(const std::string& name) const;
    template <class T>
    T* FindFirst(bool includeInactive) const {
        for (GameObject* r : Roots())
            if (T* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* r : Roots()) {
            auto part = r->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }

    // --- Scenes
    // Replaces the whole scene (all but the survivors) at the end of this frame.
    void LoadScene(const std::string& name);
    const std::string& SceneName() const { return sceneName; }
    // Builds the scene now, replacing the current one (used at start-up). False, logged, on failure.
    bool LoadSceneNow(const std::string& name);

    // --- Frame loop
    // Runs one frame of `unscaledDelta` seconds.
    void Step(double unscaledDelta);
    void Render(Canvas& canvas);
    double DeltaTime() const { return deltaTime; }
    double UnscaledDeltaTime() const { return unscaledDelta; }
    double TimeScale() const { return timeScale; }
    void SetTimeScale(double s) { timeScale = s < 0 ? 0 : s; }
    double Time() const { return scaledTime; }
    uint64_t FrameCount() const { return frameCount; }

    // --- Routines (normally through Component::StartRoutine)
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines(const Component& owner);
    size_t RoutineCount() const;

    // --- Input, in canvas pixels with y up
    void PointerDown(Vec2 pos);
    void PointerMove(Vec2 pos);
    void PointerUp(Vec2 pos);
    // The back key's level for the frames to come. A press is held for at least the next frame: a
    // release that comes before any frame has run (a quick tap while a frame was slow) lets go
    // after that frame, so the tap is not lost.
    void SetBackHeld(bool held);
    bool BackHeld() const { return backHeld; }
    // The front-most object under the point that takes hits, or null.
    GameObject* HitTest(Vec2 pos) const;
    // Whether a touch at `pos` lands on `target` or on something inside it, nothing else in front.
    bool TouchReaches(const GameObject& target, Vec2 pos) const;
    Vec2 ScreenSize() const { return screenSize; }
    // The screen turned or the window was resized.
    void SetScreenSize(Vec2 size) { screenSize = size; }

    // --- Application
    void NotifyPause(bool paused);
    void NotifyQuit();
    // Work the game needs done at the end of every frame of every world, and at a pause and a quit
    // (the save files that changed in the frame are written); a hook given twice runs once.
    static void AtEveryFrameEnd(void (*hook)());
    void QuitApp() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    // Runs `fn` on the main thread at the start of the next frame; thread-safe. With an owner,
    // it is dropped when the owner is gone by then.
    void PostToMain(std::function<void()> fn, ObjectId owner = {});
    // The same queue, for a worker thread to keep: posting to it after the world is gone drops the work.
    std::shared_ptr<MainThreadQueue> MainThread() const { return mainQueue; }

    // --- Services the backend provides (may be null in tests)
    void SetTextMetrics(TextMetrics* m) { textMetrics = m; }
    TextMetrics* GetTextMetrics() const { return textMetrics; }
    void SetMusic(MusicPlayer* m) { music = m; }
    MusicPlayer* GetMusic() const { return music; }

    // --- Object registry behind ObjectId
    ObjectId Register(GameObject* object);
    void Unregister(ObjectId id);
    GameObject* Resolve(ObjectId id) const;

    // Called by objects when a subtree goes inactive or dies.
    void KillRoutinesBelow(GameObject& object);
    void QueueStart(Component& component);

private:
    void RunPosts();
    void RunStarts();
    void RunUpdates();
    void RunTriggers();
    void FlushDestroyQueue();
    void DestroyNow(GameObject* object);
    void ClearScene();
    void ForEachActiveComponent(const std::function<void(Component&)>& fn);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& from);
    std::vector<std::unique_ptr<GameObject>>* OwnerList(GameObject* root);
    // Draws the subtree, leaving out what is drawn before `cover` (null: nothing is covered); `reached`
    // turns true once the walk comes to the cover.
    void DrawTree(Canvas& canvas, GameObject& object, const GameObject* cover, bool& reached);

    Vec2 screenSize;
    std::vector<std::unique_ptr<GameObject>> sceneRoots;
    std::vector<std::unique_ptr<GameObject>> survivors;
    std::string sceneName;
    std::string pendingScene;

    struct Slot {
        GameObject* object = nullptr;
        uint32_t generation = 1;
    };
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;

    std::vector<ObjectId> destroyQueue;
    std::vector<std::pair<ObjectId, Component*>> startQueue;

    std::unique_ptr<RoutineScheduler> routines;
    std::unique_ptr<PointerRouter> pointer;
    bool backHeld = false;
    bool backPressUnseen = false;  // pressed since the last frame
    bool backReleaseDue = false;   // released before a frame saw the press

    std::set<std::pair<ObjectId, ObjectId>> overlaps;

    std::shared_ptr<MainThreadQueue> mainQueue = std::make_shared<MainThreadQueue>();

    double deltaTime = 0, unscaledDelta = 0, timeScale = 1, scaledTime = 0;
    uint64_t frameCount = 0;
    bool quitRequested = false;

    TextMetrics* textMetrics = nullptr;
    MusicPlayer* music = nullptr;
};

}  // namespace engine
