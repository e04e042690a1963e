// The screens over a run: the grey pause scene, the win, the revive offer, the settings and the quit.
#pragma once
#include "engine/base/ref.h"
#include "engine/fx/render_texture.h"
#include "engine/nodes/scene.h"
#include "game/sidegames/runner/banana_counter.h"
#include "game/app/popup.h"

namespace engine {
namespace ui {
class Button;
}
}  // namespace engine

namespace game {



inline constexpr const char* kRunReviveName = "LayerRunRevive";
inline constexpr const char* kRunQuitName = "LayerRunQuitLevel";
inline constexpr const char* kRunShopOnRunName = "LayerMiniGameShop";
constexpr int kRunVideoKind = 4;

// A frozen grey picture of the run (flipped, as a texture reads) under a popup named "Layer".
class RunPauseScene : public engine::Scene {
public:
    static engine::RefPtr<RunPauseScene> create(engine::RenderTexture* snapshot, engine::Node* popup);
    const char* typeName() const override { return "RunPauseScene"; }
    engine::Sprite* picture() const { return picture_; }
    // The scene that was running when this one was made (the paused run), or null.
    engine::Scene* sceneBelow() const { return below_.get(); }

private:
    engine::Sprite* picture_ = nullptr;
    engine::RefPtr<engine::Scene> below_;
};

// The node rendered into a texture of the visible size.
engine::RefPtr<engine::RenderTexture> runSnapshotOf(engine::Node* node);
// Pushes a pause scene over the running one with a snapshot of `run` and the popup.
bool pushRunPauseScene(engine::Node* run, engine::Node* popup);

class RunWinPopup : public Popup {
public:
    enum Tag { kCollect = 1, kVideo = 2 };
    bool init();
    const char* typeName() const override { return "RunWinPopup"; }
    int multiplier() const { return multiplier_; }
    engine::Node* needle() const { return needle_; }
    BananaCounter* counter() const { return counter_.get(); }
    bool collected() const { return collected_; }

private:
    void setMultiplier(int m);
    void swingNeedle();
    void stopNeedle();
    void onVideoWatched();
    void collect();
    void confetti();
    int multiplier_ = 1;
    int bananas_ = 0;
    bool collected_ = false;
    bool videoAsked_ = false;
    engine::Node* needle_ = nullptr;
    engine::Node* countTexts_[3] = {nullptr, nullptr, nullptr};
    engine::ui::Button* buttons_[3] = {nullptr, nullptr, nullptr};  // plain collect, companion, video
    engine::RefPtr<BananaCounter> counter_;
};

class RunRevivePopup : public Popup {
public:
    enum Tag { kClose = 0, kQuit = 1, kCoins = 2, kBananas = 3 };
    static constexpr int kCoinPrice = 3000, kBananaPrice = 600;
    bool init();
    const char* typeName() const override { return "RunRevivePopup"; }
    engine::ui::Button* bananaButton() const { return bananas_; }

private:
    void onButton(int tag);
    void revive();
    engine::ui::Button* bananas_ = nullptr;
    engine::RefPtr<BananaCounter> counter_;
};

class RunSettingsPopup : public Popup {
public:
    enum Tag { kClose = 0, kLanguage = 1, kSound = 2, kMusic = 3, kQuit = 4 };
    // The run's background music: -1 until first started; one value for the program.
    static int musicId;
    static bool isMusicOn();
    // Plays the music unless it is off or already playing.
    static void startBackgroundMusic();
    bool init();
    const char* typeName() const override { return "RunSettingsPopup"; }
    void close() override;
    void refresh();

private:
    void onButton(int tag);
    bool resumed_ = false;
};

class RunQuitPopup : public Popup {
public:
    enum Tag { kStay = 0, kQuit = 1 };
    bool init();
    const char* typeName() const override { return "RunQuitPopup"; }
    void close() override;

private:
    void quit();
    bool quitting_ = false;
};

// Adds the quit question to parent under "LayerRunQuitLevel" (once).
void openRunQuitPopup(engine::Node* parent);

}  // namespace game
