// A registry value whose program registrations survive process resets while test ones do not.
#pragma once
#include <optional>
#include <utility>

namespace game {

// Registrations made before the first process reset are the program's own (static ones); at each
// later reset the value goes back to them, dropping what tests added.
template <class T>
struct StaticRegistry {
    T items{};
    std::optional<T> programs;
    void resetToStatic() {
        if (!programs) programs = items;
        else items = *programs;
    }
};

}  // namespace game
