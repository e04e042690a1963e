// Steps every running action, per target node; safe while actions start, stop or remove their targets.
#pragma once
#include <cstddef>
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
    struct Element {
        Node* target = nullptr;
        std::vector<RefPtr<Action>> actions;  // null slots are removed after the step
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
    int updating_ = 0;
    bool needsPurge_ = false;
};

}  // namespace engine
