#pragma once

#include "engine/core/DateTime.h"

namespace torqlet {

/// The device's wall clock and time zone, which DateTime::Now() reads. It is the system's unless another is installed
/// in the Runtime. An object of this class itself needs no Runtime and is safe from any thread.
class Clock {
 public:
  virtual ~Clock() = default;

  static Clock& Instance();

  virtual DateTime UtcNow() const;
  /// How far local time is ahead of UTC at that instant.
  virtual TimeSpan UtcOffset(DateTime utc) const;

  DateTime ToLocal(DateTime utc) const { return utc + UtcOffset(utc); }
  DateTime Now() const { return ToLocal(UtcNow()); }
};

/// A clock that moves only when told to, for the driver and for tests.
class VirtualClock final : public Clock {
 public:
  explicit VirtualClock(DateTime local, TimeSpan utcOffset = {}) : m_utc(local - utcOffset), m_utcOffset(utcOffset) {}

  /// Makes a new one the clock of this run.
  static VirtualClock& Install(DateTime local, TimeSpan utcOffset = {});

  DateTime UtcNow() const override { return m_utc; }
  TimeSpan UtcOffset(DateTime) const override { return m_utcOffset; }

  void Set(DateTime local);
  void Advance(TimeSpan span) { m_utc = m_utc + span; }
  /// Carries fractions of a millisecond over, so that sixty steps of 1/60 s make exactly one second.
  void AdvanceSeconds(double seconds);
  /// Changes the time zone; the instant stays the same.
  void SetUtcOffset(TimeSpan utcOffset) { m_utcOffset = utcOffset; }

 private:
  DateTime m_utc;
  TimeSpan m_utcOffset;
  double m_carriedSeconds = 0;
};

}  // namespace torqlet
