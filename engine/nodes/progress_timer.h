// ProgressTimer: shows part of a sprite as a bar or a radial sweep by a percentage 0..100.
#pragma once
#include "engine/nodes/sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static RefPtr<ProgressTimer> create(Sprite* sprite);
    template <class T>
    static RefPtr<ProgressTimer> create(const RefPtr<T>& sprite) { return create(static_cast<Sprite*>(sprite.get())); }
    ProgressTimer();
    const char* typeName() const override { return "ProgressTimer"; }

    Type getType() const { return type_; }
    void setType(Type t) { type_ = t; }
    // Kept to 0..100.
    float getPercentage() const { return percentage_; }
    void setPercentage(float p);
    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    // Bar: where the bar grows from (0..1 each axis); radial: the centre of the sweep.
    Vec2 getMidpoint() const { return midpoint_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    // Bar: which axes grow (1, 0) horizontal, (0, 1) vertical.
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Vec2 r) { barChangeRate_ = r; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool r) { reverse_ = r; }
    // The part of the content rect shown by a bar (node space); the full rect for radial.
    Rect shownRect() const;

private:
    RefPtr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
