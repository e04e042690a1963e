// Effect helpers over the particle, sprite and scene-file stand-ins.
#include "game/app/effect_helpers.h"

#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/fx/grey_scale.h"
#include "engine/fx/particle_system.h"
#include "engine/nodes/sprite.h"
#include "engine/platform/log.h"
#include "engine/scenefiles/scene_loader.h"

namespace game {

// Builds short-lived visual effects and grey sprite copies. The particle and timeline helpers
// attach their node to the parent, which then owns it, and arrange for it to remove itself. The
// pointers they return are therefore borrowed and must not be kept past the effect's end. The
// sprite copy is instead returned as an owning reference with no parent.
engine::Node* playParticleAt(engine::Node* parent, const std::string& plistFile, engine::Vec2 position,
                             engine::Vec2 anchor, float scale) {
    if (!parent) return nullptr;
    auto particle = engine::ParticleSystem::create(plistFile);
    if (!particle) {
        ENGINE_LOG_WARN("particle effect not played: %s", plistFile.c_str());
        return nullptr;
    }
    particle->setPosition(position);
    particle->setAnchorPoint(anchor);
    particle->setScale(scale);
    particle->setAutoRemoveOnFinish(true);
    parent->addChild(particle);
    return particle.get();
}

engine::RefPtr<engine::Sprite> createEffectSpriteFrom(const engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::RefPtr<engine::Sprite> copy;
    // A sprite with a frame is copied through that frame, which keeps its region of a shared
    // sheet; otherwise the texture is loaded by name.
    if (sprite->getSpriteFrame())
        copy = engine::Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    else
        copy = engine::Sprite::create(sprite->getTextureName());
    if (!copy) return nullptr;
    copy->setPosition(sprite->getPosition());
    // Both axes are copied separately, so a stretched or mirrored sprite keeps its shape.
    copy->setScale(sprite->getScaleX(), sprite->getScaleY());
    copy->setAnchorPoint(sprite->getAnchorPoint());
    engine::setGreyScale(copy.get(), true);
    return copy;
}

engine::Node* playTimelineOnce(engine::Node* parent, const std::string& sceneFile, engine::Vec2 position,
                               int lastFrame, float extraDelay) {
    if (!parent) return nullptr;
    auto loaded = engine::loadSceneWithTimeline(sceneFile);
    if (!loaded) return nullptr;
    loaded.root->setPosition(position);
    parent->addChild(loaded.root);
    // A negative lastFrame is treated as 0, which holds the first frame.
    loaded.timeline->gotoFrameAndPlay(0, lastFrame < 0 ? 0 : lastFrame, false);
    // Lifetime in seconds at 60 frames per second: lastFrame 90 with extraDelay 0.5 gives 2.0. The
    // timeline stops by itself, and the extra delay keeps its last frame on screen.
    const float life = static_cast<float>(lastFrame < 0 ? 0 : lastFrame) / 60.0f + extraDelay;
    loaded.root->runAction(engine::Sequence::create(engine::DelayTime::create(life), engine::RemoveSelf::create()));
    return loaded.root.get();
}

}  // namespace game
