#pragma once
// Counts the heap allocations of a benchmark program by replacing the global operator new, per thread: a
// benchmark's check counts what its own thread allocates, not what the engine's loader thread allocates meanwhile
// (decoding the sounds and pictures the scene asked for).
// Include in exactly one source file per program (each bench/*.cpp is a program of its own).
#include <cstddef>
#include <cstdlib>
#include <new>

inline thread_local std::size_t t_Allocations = 0;
// Allocations made so far by the calling thread.
inline std::size_t ThreadAllocations() { return t_Allocations; }
// Called on every allocation of the thread that set it, while set (a benchmark hunting an allocation can print where it comes from).
inline thread_local void (*g_AllocationHook)() = nullptr;

// Kept out of line so the compiler does not pair an inlined free() with the caller's new expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++t_Allocations;
    if (g_AllocationHook) g_AllocationHook();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
