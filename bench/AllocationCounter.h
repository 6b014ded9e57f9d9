#pragma once
// Counts every heap allocation of a benchmark program by replacing the global operator new.
// Include in exactly one source file per program (each bench/*.cpp is a program of its own).
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

inline std::atomic<std::size_t> g_Allocations{0};
// Called on every allocation while set (a benchmark hunting an allocation can print where it comes from).
inline void (*g_AllocationHook)() = nullptr;

// Kept out of line so the compiler does not pair an inlined free() with the caller's new expression.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (g_AllocationHook) g_AllocationHook();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
