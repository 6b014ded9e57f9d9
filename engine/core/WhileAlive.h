#pragma once
#include <utility>

#include "engine/core/WeakRef.h"

namespace Engine {

// Wraps a callback so that it runs only while `owner` (a scene object, usually the component that asked for
// the callback) has not been destroyed; once it has, a call does nothing. For callbacks handed to something
// that outlives the owner: a persistent manager, a tween, a platform answer that comes frames later.
template <typename Fn> auto WhileAlive(const Object* owner, Fn fn) {
    return [life = WeakRef<const Object>(owner), fn = std::move(fn)](auto&&... args) mutable {
        if (life) fn(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
