// Analytics and reminders, as JSON lines in analytics.jsonl and reminders.jsonl. Nothing leaves the machine.
#pragma once

#include "platform/analytics.h"
#include "platform/desktop/stand_in.h"
#include "platform/reminders.h"

namespace velmora::platform {

// Keeps no state of its own between events; whether analytics fails is asked anew at each call.
class RecordedAnalytics final : public Analytics {
public:
    explicit RecordedAnalytics(const StandIn& standIn) : _standIn(standIn) {}

    void CheckDependencies(std::function<void(bool)> answer) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    StandIn _standIn;
};

class RecordedReminders final : public Reminders {
public:
    explicit RecordedReminders(const StandIn& standIn) : _standIn(standIn) {}

    void Initialize(std::function<void()> initialized, std::function<void(int)> opened) override;
    void Schedule(const Reminder& reminder) override;
    void CancelAll() override;
    void SetBadge(int number) override;

private:
    // The one way to the file for all reminder actions, so that a simulated failure silences them
    // alike.
    void Record(const nlohmann::ordered_json& record) const;

    StandIn _standIn;
    // Starts at 0, so clearing a badge that was never set records nothing.
    int _badge = 0;
    // Lives in memory only, so a new object reports the launch again.
    bool _launchReported = false;
};

}  // namespace velmora::platform
