// Particle system node from our JSON description: emits for its duration, may remove itself when done.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/nodes/node.h"

namespace engine {

// The description file (JSON, under the ".plist" names the game uses):
//   { "duration": 1.5, "life": 0.6, "emissionRate": 40, "maxParticles": 60, "texture": "star.png" }
// duration -1 emits until stopped.
struct ParticleDesc {
    float duration = -1;
    float life = 1;
    float emissionRate = 10;
    int maxParticles = 100;
    std::string texture;
};

// Parsed descriptions, cached by file; null and a log line when missing or malformed.
std::shared_ptr<const ParticleDesc> loadParticleDesc(const std::string& file);
std::shared_ptr<const ParticleDesc> parseParticleDesc(std::string_view json, const std::string& file);

class ParticleSystem : public Node {
public:
    static constexpr float kDurationInfinity = -1;

    static RefPtr<ParticleSystem> create(const std::string& file);
    static RefPtr<ParticleSystem> create(std::shared_ptr<const ParticleDesc> desc, std::string file = {});
    explicit ParticleSystem(std::shared_ptr<const ParticleDesc> desc, std::string file);
    const char* typeName() const override { return "ParticleSystem"; }

    const std::string& getFile() const { return file_; }
    const std::string& getTexture() const { return desc_->texture; }
    float getDuration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds; }
    float getLife() const { return desc_->life; }
    // Seconds since the system (re)started, scaled by time.
    float getElapsed() const { return elapsed_; }
    // Emitting: from creation until the duration ends or stopSystem.
    bool isActive() const { return active_; }
    int getParticleCount() const { return static_cast<int>(births_.size()); }
    // Done: no longer emitting and every particle has died.
    bool isFinished() const { return !active_ && births_.empty(); }
    void stopSystem();
    void resetSystem();
    // When set, the node removes itself from its parent once finished.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void update(float dt) override;

private:
    std::shared_ptr<const ParticleDesc> desc_;
    std::string file_;
    float duration_;
    float elapsed_ = 0;
    double emitDebt_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    std::vector<float> births_;  // elapsed time at each live particle's birth, oldest first
};

}  // namespace engine
