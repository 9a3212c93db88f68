#pragma once
// A time zone's rules: the offset of local time from UT at each instant. No Qt:
// the evaluation resolves local times with it, and the platform layer gives the
// system's rules (and any named zone's) from the time-zone database.
#include <cstdint>

namespace platform {

// An offset and the instants between which it holds, [from, until), in Unix
// seconds; the least or the greatest int64 for no end on that side.
struct OffsetSpan {
  std::int32_t offset = 0;
  std::int64_t from = 0, until = 0;
};

class ZoneRules {
 public:
  virtual ~ZoneRules() = default;
  // The offset in force at `utSeconds` (as OffsetAt) with the span it holds in.
  virtual OffsetSpan SpanAt(std::int64_t utSeconds) const = 0;
  // The offset in force at the instant `utSeconds` -- seconds since
  // 1970-01-01 00:00 UT, without leap seconds (Unix time) -- in seconds east
  // of Greenwich: local = UT + offset (19800 in Kolkata; 3600 or 7200 in Berlin).
  virtual std::int32_t OffsetAt(std::int64_t utSeconds) const = 0;
  // The zone's name for messages: "Europe/Berlin".
  virtual const char* Name() const = 0;
};

}  // namespace platform
