#pragma once
// Time in network play: a 32-bit millisecond tick count that is allowed to
// wrap. Every elapsed-time test goes through these helpers, which compare
// differences, so a count that wraps past zero never freezes a pause or
// fires it early.
#include <cstdint>

namespace tarvello::net {

using Tick = uint32_t;

inline constexpr uint32_t elapsed(Tick from, Tick now) { return now - from; }
// True once `now` is at or past `deadline` (within half the counter's range).
inline constexpr bool reached(Tick now, Tick deadline) { return static_cast<int32_t>(now - deadline) >= 0; }
// The earlier of two deadlines, both in the future or just passed.
inline constexpr Tick earlier(Tick a, Tick b) { return static_cast<int32_t>(a - b) <= 0 ? a : b; }

}  // namespace tarvello::net
