// Particle system: deterministic emission and ageing, finish detection and self-removal.
#include "engine/fx/particle_system.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/process_state.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

// Turns JSON particle descriptions into shared read-only settings and simulates emission by
// counting births, without positions or drawing. Loading goes through a cache keyed by file name;
// a node copies just the duration and reads the rest through its shared pointer. Each effective
// update advances one clock, drops particles that have reached their life, emits from a fractional
// debt and checks the duration. A system that has stopped emitting stays unfinished until its last
// particle dies, and may then leave its parent.
constexpr int kParticleCap = 10000;

std::unordered_map<std::string, std::shared_ptr<const ParticleDesc>>& descCache() {
    static std::unordered_map<std::string, std::shared_ptr<const ParticleDesc>> cache;
    static const bool kReg = (addResetHook("particle descriptions", [] { cache.clear(); }), true);
    (void)kReg;
    return cache;
}

// A missing key counts as success and leaves out at its default; a wrong type or range fills error
// and returns false, which ends the caller's && chain.
bool readNumber(const cJSON* obj, const char* key, double lo, double hi, float& out, std::string& error) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(obj, key);
    if (!item) return true;
    if (!cJSON_IsNumber(item) || !std::isfinite(item->valuedouble) || item->valuedouble < lo || item->valuedouble > hi) {
        error = std::string("\"") + key + "\" is not a number in range";
        return false;
    }
    out = static_cast<float>(item->valuedouble);
    return true;
}

}  // namespace

std::shared_ptr<const ParticleDesc> parseParticleDesc(std::string_view json, const std::string& file) {
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    std::string error;
    auto desc = std::make_shared<ParticleDesc>();
    if (!root || !cJSON_IsObject(root)) {
        error = "is not a JSON object";
    } else {
        float maxParticles = static_cast<float>(desc->maxParticles);
        bool rateGiven = cJSON_GetObjectItemCaseSensitive(root, "emissionRate") != nullptr;
        const cJSON* texture = cJSON_GetObjectItemCaseSensitive(root, "texture");
        if (!cJSON_GetObjectItemCaseSensitive(root, "duration")) {
            error = "has no \"duration\"";
        } else if (readNumber(root, "duration", -1, 1e6, desc->duration, error) &&
                   readNumber(root, "life", 0, 1e6, desc->life, error) &&
                   readNumber(root, "emissionRate", 0, 1e6, desc->emissionRate, error) &&
                   readNumber(root, "maxParticles", 0, kParticleCap, maxParticles, error)) {
            // The range check lets -0.5 through, so the gap between -1 and 0 is closed here.
            if (desc->duration < 0 && desc->duration != -1) error = "\"duration\" is neither -1 nor at least 0";
            desc->maxParticles = static_cast<int>(maxParticles);
            // Without a rate, the cap is spread over one life: 60 particles living 0.6 s give 100
            // per second.
            if (!rateGiven && desc->life > 0) desc->emissionRate = float(desc->maxParticles) / desc->life;
            if (texture && !cJSON_IsString(texture)) error = "\"texture\" is not a string";
            else if (texture) desc->texture = texture->valuestring;
        }
    }
    cJSON_Delete(root);
    if (!error.empty()) {
        ENGINE_LOG_ERROR("particle file \"%s\" %s", file.c_str(), error.c_str());
        return nullptr;
    }
    return desc;
}

std::shared_ptr<const ParticleDesc> loadParticleDesc(const std::string& file) {
    auto& cache = descCache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    auto text = Files::instance().readText(file);
    if (!text) {
        ENGINE_LOG_ERROR("particle file \"%s\" not found", file.c_str());
        return nullptr;
    }
    auto desc = parseParticleDesc(*text, file);
    // Failures aren't cached, so a later call reads the file and logs again.
    if (desc) cache[file] = desc;
    return desc;
}

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& file) {
    return create(loadParticleDesc(file), file);
}

RefPtr<ParticleSystem> ParticleSystem::create(std::shared_ptr<const ParticleDesc> desc, std::string file) {
    // The constructor dereferences the description, so null has to stop here.
    if (!desc) return nullptr;
    RefPtr<ParticleSystem> p(new ParticleSystem(std::move(desc), std::move(file)));
    p->scheduleUpdate();
    return p;
}

ParticleSystem::ParticleSystem(std::shared_ptr<const ParticleDesc> desc, std::string file)
    : desc_(std::move(desc)), file_(std::move(file)), duration_(desc_->duration) {}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitDebt_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
    // Births are times on the clock just set back to 0, so old ones can't be kept.
    births_.clear();
}

void ParticleSystem::update(float dt) {
    if (!(dt > 0)) return;
    elapsed_ += dt;
    const float life = desc_->life;
    // Births are in ascending order, so the dead form a prefix that ends at the first survivor.
    births_.erase(births_.begin(),
                  std::find_if(births_.begin(), births_.end(), [&](float b) { return elapsed_ - b < life - 1e-4f; }));
    if (active_) {
        // At rate 10 and dt 0.25 the debt is 2.5: two are born now and 0.5 carries over.
        emitDebt_ += double(desc_->emissionRate) * dt;
        while (emitDebt_ >= 1 && static_cast<int>(births_.size()) < desc_->maxParticles && life > 0) {
            births_.push_back(elapsed_);
            emitDebt_ -= 1;
        }
        // At the cap the debt is held to 1, so a long full spell doesn't end in a burst.
        if (static_cast<int>(births_.size()) >= desc_->maxParticles) emitDebt_ = std::min(emitDebt_, 1.0);
        if (duration_ >= 0 && elapsed_ >= duration_ - 1e-4f) stopSystem();
    }
    if (autoRemove_ && isFinished() && getParent()) {
        // Leaving the parent may drop the last reference; keep holds the node until the call has
        // returned.
        RefPtr<Node> keep(this);
        removeFromParent();
    }
}

}  // namespace engine
