// Steps every running action, per target node; safe while actions start, stop or remove their targets.
#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // A paused target's actions wait (nodes not in a running scene are paused).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Slot {
        RefPtr<Action> action;
        std::uint64_t frame = 0;  // update in which it was added; it first steps in a later one
    };
    struct Element {
        Node* target = nullptr;
        std::vector<Slot> actions;  // null slots are removed after the step
        bool paused = false;
        bool dead = false;
        bool hasHoles = false;
    };
    Element* find(const Node* target) const;
    void removeAt(Element* e, std::size_t index);
    void purge();

    std::unordered_map<const Node*, Element*> index_;
    std::vector<Element*> elements_;
    std::vector<Element*> freeList_;
    std::uint64_t frame_ = 0;
    int updating_ = 0;
    bool needsPurge_ = false;
};

}  // namespace engine
