#pragma once

// MOONCAP_ASSERT(cond && "what the caller probably forgot"): a check of something the code cannot go on
// without, mostly a reference a scene builder must wire. When the condition is false it prints
// "file:line: assertion failed: <condition>" to stderr and aborts. On in every build but Release and
// MinSizeRel (the build defines MOONCAP_ASSERTS); off there, where the condition is not even evaluated.
// For a reference that may be absent by design, a plain `if (!x) return;` with a word saying so is right.
namespace Engine {
[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);
}

#if defined(MOONCAP_ASSERTS) && MOONCAP_ASSERTS
#define MOONCAP_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::Engine::AssertionFailed(#cond, __FILE__, __LINE__))
#else
#define MOONCAP_ASSERT(cond) static_cast<void>(sizeof(!(cond)))
#endif
