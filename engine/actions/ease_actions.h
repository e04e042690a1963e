// Eases: reshape the time of an inner action (an ease may wrap another ease).
#pragma once
#include "engine/actions/action.h"

namespace engine {

// Wraps an interval action and bends its time: a concrete ease supplies only the curve, while the
// base class forwards start, stop and the eased update to the wrapped action. The concrete classes
// are produced by two macros, one for fixed curves and one for curves with a rate, and get their
// create functions from the factory templates. Since an ease is itself an interval action, it can
// be wrapped or put in a sequence like any other.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // Borrowed pointer, null if the ease was created without an action; the ease keeps its own
    // reference.
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The eased time for t in 0..1.
    virtual float ease(float t) const = 0;

protected:
    explicit ActionEase(RefPtr<ActionInterval> inner);
    // May be null: the ease then has duration 0 and its update does nothing.
    RefPtr<ActionInterval> inner_;
};

namespace detail {
// Self is the ease class that inherits this, so create returns the concrete type. It calls a
// private constructor, which is why each ease names its factory as a friend.
template <class Self>
struct EaseFactory {
    // Takes a RefPtr to any type that converts to ActionInterval, so callers need no cast.
    template <class A>
    static RefPtr<Self> create(const RefPtr<A>& inner) {
        return RefPtr<Self>(new Self(RefPtr<ActionInterval>(inner)));
    }
};
// Same scheme for eases whose constructor also takes a rate.
template <class Self>
struct RateEaseFactory {
    template <class A>
    static RefPtr<Self> create(const RefPtr<A>& inner, float rate) {
        return RefPtr<Self>(new Self(RefPtr<ActionInterval>(inner), rate));
    }
};
}  // namespace detail

// Declares ease but does not define it: a name added to the list below also needs its curve in the
// .cpp, or the program will not link.
#define ENGINE_DECLARE_EASE(Name)                                              \
    class Name : public ActionEase, public detail::EaseFactory<Name> {         \
    public:                                                                    \
        using detail::EaseFactory<Name>::create;                               \
        float ease(float t) const override;                                    \
                                                                               \
    private:                                                                   \
        friend struct detail::EaseFactory<Name>;                               \
        explicit Name(RefPtr<ActionInterval> inner) : ActionEase(std::move(inner)) {} \
    };

ENGINE_DECLARE_EASE(EaseSineIn)
ENGINE_DECLARE_EASE(EaseSineOut)
ENGINE_DECLARE_EASE(EaseSineInOut)
ENGINE_DECLARE_EASE(EaseCubicIn)
ENGINE_DECLARE_EASE(EaseCubicOut)
ENGINE_DECLARE_EASE(EaseCubicInOut)
ENGINE_DECLARE_EASE(EaseQuadIn)
ENGINE_DECLARE_EASE(EaseQuadOut)
ENGINE_DECLARE_EASE(EaseQuadInOut)
ENGINE_DECLARE_EASE(EaseBackIn)
ENGINE_DECLARE_EASE(EaseBackOut)
ENGINE_DECLARE_EASE(EaseBackInOut)
ENGINE_DECLARE_EASE(EaseBounceOut)
ENGINE_DECLARE_EASE(EaseElasticOut)
#undef ENGINE_DECLARE_EASE

// t^rate in, out and in-out.
#define ENGINE_DECLARE_RATE_EASE(Name)                                           \
    class Name : public ActionEase, public detail::RateEaseFactory<Name> {       \
    public:                                                                      \
        using detail::RateEaseFactory<Name>::create;                             \
        float ease(float t) const override;                                      \
        float getRate() const { return rate_; }                                  \
                                                                                 \
    private:                                                                     \
        friend struct detail::RateEaseFactory<Name>;                             \
        Name(RefPtr<ActionInterval> inner, float rate) : ActionEase(std::move(inner)), rate_(rate) {} \
        float rate_;                                                             \
    };

ENGINE_DECLARE_RATE_EASE(EaseIn)
ENGINE_DECLARE_RATE_EASE(EaseOut)
ENGINE_DECLARE_RATE_EASE(EaseInOut)
#undef ENGINE_DECLARE_RATE_EASE

}  // namespace engine
