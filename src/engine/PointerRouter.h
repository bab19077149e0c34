#pragma once
// The pointer in a world: the presses, moves and releases the backend queued, and their delivery in
// the frame's input step as clicks and drags to the objects under the pointer. World owns one.
//
// A press goes to the front-most active object that takes hits. A release on that same object is a
// click, offered to its components and then its ancestors' until one takes it. A press that moves
// past a small threshold becomes a drag instead: begin, moves and end go to the component that took
// the begin, on the pressed object or its nearest ancestor, wherever the pointer goes.

#include <memory>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class World;

class PointerRouter {
public:
    explicit PointerRouter(World& world);
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;

    // Queued for the next input step, in canvas pixels with y up.
    void Down(Vec2 pos);
    void Move(Vec2 pos);
    void Up(Vec2 pos);

    // Delivers the queued events in order. Events queued by their handlers wait for the next frame.
    void Dispatch();

    // The front-most object under the point that takes hits, or null: survivors before the scene,
    // later siblings before earlier ones, children before their parent.
    GameObject* HitTest(Vec2 pos) const;

private:
    struct Event {
        enum class Kind { Down, Move, Up } kind;
        Vec2 pos;
    };
    struct Press;

    void OnDown(Vec2 pos);
    void OnMove(Vec2 pos);
    void OnUp(Vec2 pos);
    GameObject* HitTestTree(GameObject& object, Vec2 pos) const;

    World& world;
    std::vector<Event> events;
    std::unique_ptr<Press> press;
};

}  // namespace engine
