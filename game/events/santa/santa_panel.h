// The Santa event screen: the staircase run, the gifts, the pack with its purchase bar and lock.
#pragma once
#include <array>

#include "game/app/popup.h"
#include "engine/ui/button.h"
#include "game/events/santa/santa_run.h"

namespace engine {
class SkeletonNode;
class Timeline;
}  // namespace engine

namespace game {

// Animation states of the Santa figure.
enum class JollySantaType { Start = 0, Jump = 1, Jump1 = 2, Fail1 = 3, Fail2 = 4, Miss = 5 };

class SantaEventPanel : public Popup {
public:
    // Set only while the third purchase's reward popup is built.
    static bool checkLevelReward;

    const char* typeName() const override { return "SantaEventPanel"; }
    bool init();
    void close() override;

    void onSantaPanelButton(int tag);
    // The touch end: a jump while a run goes on and nothing else is busy.
    void santaJump();
    // 0 slides the stages in, 1 stops them, 2 pauses, 3 resumes.
    void santaScrollStages(int mode);
    // clearRecord false: the record was already cleared (the third purchase's bonus).
    void startNewSantaBoard(bool clearRecord = true);
    void drawSantaPanel();
    void relaySantaStages();
    void refreshSantaGiftMarks();
    void refreshSantaPanelTexts();
    void finishSantaCelebration();
    void setSantaAnimation(JollySantaType type);

    // The pack.
    void showSantaGiftBubble(int tier);
    void showSantaPackInfo();
    // The bar catches up with the stored step (the delivery advanced it); past the third step the
    // bonus popup opens.
    void advanceSantaPurchaseBar();
    void startSantaPackLock();
    void tickSantaPackLock();
    void endSantaPackLock();

    bool isBusy() const { return busy_; }
    bool isRunning() const { return running_; }
    bool isInAir() const { return flight_.inAir; }
    float santaHeight() const { return flight_.y; }
    int stage() const { return stage_; }
    int gifts() const { return gifts_; }
    int purchaseBarStep() const { return purchaseBarStep_; }
    bool isPackLocked() const { return packLocked_; }
    engine::Node* stageNode(int i) const;
    engine::Node* santa() const;
    engine::Node* goButton() const { return goButton_; }
    engine::Node* buyButton() const { return buyButton_; }
    engine::Node* infoButton() const { return infoButton_; }
    engine::Node* lockCountdown() const { return lockCountdown_; }
    engine::Node* purchaseBar() const { return barLoading_; }
    engine::Node* ticketText() const { return ticketText_; }
    engine::Node* goText() const { return goText_; }
    engine::Node* jumpHint() const { return jumpHint2_; }

private:
    friend class Popup;
    SantaEventPanel() = default;
    void buildLayout();
    void buildPack(engine::Node* packArea);
    void startSantaRun();
    void step(float dt);
    void tick();
    void land();
    void fail();
    void rollSantaGold();
    void celebrateSantaGift();
    void playSantaEffectNode(engine::Node* parent, engine::Vec2 position, const std::string& file, int frames);
    void openRunReward();
    void openBonus();
    void drawPurchaseBar();
    void showGiftButton(int tier);
    void showPackPicture(int n);
    void showJumpHints(bool show);
    engine::Vec2 santaWorld() const;
    template <class T>
    void openOnParent(int nameEntry);

    bool busy_ = true;
    bool running_ = false;
    SantaFlight flight_;
    float carry_ = 0;
    float guideTimer_ = 0;
    int stage_ = 0;
    int gifts_ = 0;
    int purchaseBarStep_ = 0;
    bool hintShown_ = false;
    bool infoBubbleShown_ = false;
    bool giftBubbleShown_ = false;
    bool packLocked_ = false;

    engine::ui::Button* closeButton_ = nullptr;
    engine::Node* board_ = nullptr;
    engine::Node* anchor_ = nullptr;
    engine::SkeletonNode* santa_ = nullptr;
    engine::Node* strip_ = nullptr;
    std::array<engine::Node*, 31> stages_{};
    engine::Node* giftRow_ = nullptr;
    engine::Timeline* giftRowTimeline_ = nullptr;
    engine::Node* hint_ = nullptr;
    engine::Timeline* hintTimeline_ = nullptr;
    engine::Node* jumpHint1_ = nullptr;
    engine::Node* jumpHint2_ = nullptr;
    engine::Node* goArea_ = nullptr;
    engine::Timeline* goTimeline_ = nullptr;
    engine::ui::Button* goButton_ = nullptr;
    engine::Node* goText_ = nullptr;
    engine::Node* ticketText_ = nullptr;
    std::array<engine::Node*, 4> progressIcons_{};
    engine::Node* progressBar_ = nullptr;
    std::array<engine::Node*, 4> giftBoxes_{};
    std::array<engine::Timeline*, 4> giftBoxTimelines_{};

    engine::Node* packArea_ = nullptr;
    engine::Node* packStrip_ = nullptr;
    engine::Timeline* packTimeline_ = nullptr;
    std::array<engine::Node*, 4> packPictures_{};
    engine::Timeline* barTimeline_ = nullptr;
    std::array<engine::Node*, 2> marks_{};
    engine::Node* barLoading_ = nullptr;
    std::array<engine::Node*, 5> giftButtons_{};
    engine::Node* effectAnchor_ = nullptr;
    engine::Node* bubbleAnchor_ = nullptr;
    engine::ui::Button* buyButton_ = nullptr;
    engine::Node* infoAnchor_ = nullptr;
    engine::Node* infoButton_ = nullptr;
    engine::Node* priceArea_ = nullptr;
    engine::Timeline* lockTimeline_ = nullptr;
    engine::Node* lockCountdown_ = nullptr;
    engine::Node* lockText_ = nullptr;
};

// Adds the screen to home under pool entry 87 unless one is open; the screen or null.
SantaEventPanel* openSantaEventPanel(engine::Node* home);

}  // namespace game
