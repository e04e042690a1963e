// The magic pair popups: ticket shop, help, the board's quit question, the short win, the round start.
#pragma once
#include "game/app/popup.h"

namespace engine {
class Scene;
}

namespace game {

// Offers tag 1..3: the purchase target selector goes to 0, Java message 75 + tag; the shop stays.
class LayerMagicPairShop : public Popup {
public:
    const char* typeName() const override { return "LayerMagicPairShop"; }
    bool init();

private:
    friend class Popup;
    LayerMagicPairShop() = default;
};

class LayerMagicPairHelp : public Popup {
public:
    const char* typeName() const override { return "LayerMagicPairHelp"; }
    bool init();

private:
    friend class Popup;
    LayerMagicPairHelp() = default;
};

// Keep playing closes; quit removes the board at once and opens the event panel as it goes.
class LayerMagicPairQuit : public Popup {
public:
    const char* typeName() const override { return "LayerMagicPairQuit"; }
    bool init();

private:
    friend class Popup;
    LayerMagicPairQuit() = default;
    void quit();
    bool quitting_ = false;
};

// No buttons: plays and removes itself after 3 s.
class LayerMagicPairWin : public engine::Node {
public:
    static engine::RefPtr<LayerMagicPairWin> create();
    const char* typeName() const override { return "LayerMagicPairWin"; }

private:
    LayerMagicPairWin() = default;
    bool init();
    engine::RefPtr<engine::Node> root_;
};

// After level 8: either button starts the next round and refreshes the panel.
class MagicPairStartPopup : public Popup {
public:
    static engine::RefPtr<MagicPairStartPopup> create() { return Popup::create<MagicPairStartPopup>(); }
    const char* typeName() const override { return "MagicPairStartPopup"; }
    bool init();
    void close() override;

private:
    friend class Popup;
    MagicPairStartPopup() = default;
    bool reset_ = false;
};

// The purchase group of items 26..28 while the selector is 0: each pending pack granted with its counter.
int payMagicPairPurchases(engine::Scene* scene);

}  // namespace game
