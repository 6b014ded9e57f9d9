#pragma once
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace Mooncap::Data {

// The rule of every catalogue lookup by key: exactly one element of the list may match. A key found
// twice is not resolved to its first occurrence; it fails like a key that is missing.
struct LookupFailure {
    std::string message; // "found no record for Frog", "found 2 records for Frog", "has no list"
    // The failure as a log line tells it: its kind, then its message.
    std::string Description() const { return "LookupFailure: " + message; }
};

template <typename T> struct SingleMatch {
    T* record = nullptr;   // set when exactly one element matched
    LookupFailure failure; // otherwise why not
    explicit operator bool() const { return record != nullptr; }
};

// `what` names the key in the failure message ("Frog", "colour ColorRed").
template <typename List, typename Matches> auto FindSingle(List* list, Matches matches, const std::string& what) {
    using Element = std::remove_reference_t<decltype(*std::begin(*list))>;
    SingleMatch<Element> result;
    if (!list) {
        result.failure.message = "has no list to find " + what + " in";
        return result;
    }
    size_t count = 0;
    for (auto& element : *list) {
        if (!matches(element)) continue;
        ++count;
        result.record = &element;
    }
    if (count == 1) return result;
    result.record = nullptr;
    result.failure.message =
        count == 0 ? "found no record for " + what : "found " + std::to_string(count) + " records for " + what;
    return result;
}

} // namespace Mooncap::Data
