// How PPManager keeps each kind of value. For its own source files only.
#pragma once

#include <string_view>

#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "platform/services.h"

namespace velmora::stored {

/// A change that waits reaches the device with the next save of any key.
enum class Commit { Now, Later };

inline platform::PreferenceStore& Store() {
    return platform::Current().preferences;
}

inline void Finish(Commit commit) {
    if (commit == Commit::Now) Store().Save();
}

inline void Delete(std::string_view key, Commit commit = Commit::Now) {
    Store().DeleteKey(key);
    Finish(commit);
}

inline void SetInt(std::string_view key, int value, Commit commit = Commit::Now) {
    Store().SetInt(key, value);
    Finish(commit);
}

// Reading a missing key also stores `initial`, so the first caller's default sticks: after
// `Int(key, 5)`, `Int(key, 7)` still returns 5.
inline int Int(std::string_view key, int initial = 0, Commit commit = Commit::Now) {
    if (!Store().HasKey(key)) SetInt(key, initial, commit);
    return Store().GetInt(key, initial);
}

// Only a stored 1 counts as true; a missing key is stored as 0 and reads as false.
inline bool Flag(std::string_view key, Commit commit = Commit::Now) {
    return Int(key, 0, commit) == 1;
}

inline void SetText(std::string_view key, std::string_view text, Commit commit = Commit::Now) {
    Store().SetString(key, text);
    Finish(commit);
}

inline std::optional<DateTime> FindDate(std::string_view key) {
    return DateTime::TryParse(Store().GetString(key));
}

// Text that does not parse is overwritten like a missing date. The result is read back from the
// store, so whatever `pattern` leaves out is lost even on the first call, and a pattern whose text
// `TryParse` cannot read makes `value()` throw.
inline DateTime Date(std::string_view key, DateTime initial, Commit commit = Commit::Now,
                     std::string_view pattern = DateTime::kGeneralPattern) {
    if (!FindDate(key)) SetText(key, initial.ToString(pattern), commit);
    return FindDate(key).value();
}

template <class T>
std::optional<T> FindJson(std::string_view key) {
    return TryFromJson<T>(Store().GetString(key));
}

template <class T>
void SetJson(std::string_view key, const T& value) {
    // There is no `Commit` to choose: this saves at once, and carries along any change that was
    // left for later.
    SetText(key, ToJson(value));
}

// Stored text that cannot be read as a `T` is replaced by `initial`, just as if there were none.
template <class T>
T JsonOr(std::string_view key, T initial) {
    if (auto found = FindJson<T>(key)) return *std::move(found);
    SetJson(key, initial);
    return initial;
}

// The keys that the unused operations share with the others.
inline constexpr char kStageStatistics[] = "StageBattleStas";
inline constexpr char kPvPStatistics[] = "PvPBattleStas";
inline constexpr char kEliteStatistics[] = "EliteBattleStas";
// The spelling is part of the key: a different one would no longer find the value stored under
// this one.
inline constexpr char kAnchorTime[] = "DateTimeAtElaspedRealTime";
inline constexpr char kAnchorUptime[] = "ElapsedRealtime";

}  // namespace velmora::stored
