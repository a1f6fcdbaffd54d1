/*
 * Turns analytics events and reminder requests into records for StandIn to write, and drops them
 * while the settings make that service fail. Nothing here delivers a reminder; a launch from one
 * is imitated through a setting.
 */
#include "platform/desktop/recorded_services.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/strings.h"

namespace velmora::platform {

void RecordedAnalytics::CheckDependencies(std::function<void(bool)> answer) {
    _standIn.answers.Post(std::move(answer), !_standIn.Fails("analytics"));
}

void RecordedAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (_standIn.Fails("analytics")) return;
    auto values = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) values[key] = value;
    _standIn.Record("analytics.jsonl", {{"event", name}, {"parameters", values}});
}

void RecordedReminders::Initialize(std::function<void()> initialized, std::function<void(int)> opened) {
    _standIn.answers.Post(std::move(initialized));
    const int id = ParseInt(_standIn.settings.Text("reminders.started_from"));
    // An id of 0 stands for no reminder and leaves the flag unset. Otherwise the launch is
    // reported once per object, after initialized, even if Initialize is called again.
    if (id != 0 && !std::exchange(_launchReported, true)) _standIn.answers.Post(std::move(opened), id);
}

void RecordedReminders::Schedule(const Reminder& reminder) {
    Record({{"action", "schedule"},
            {"id", reminder.id},
            {"title", reminder.title},
            {"body", reminder.body},
            {"delay_seconds", reminder.delaySeconds},
            {"repeat_seconds", reminder.repeatSeconds}});
}

void RecordedReminders::CancelAll() {
    Record({{"action", "cancel_all"}});
}

void RecordedReminders::SetBadge(int number) {
    // Only changes are recorded: 3, 3, 0 gives two lines. The number is remembered even when
    // Record drops the line.
    if (std::exchange(_badge, number) != number) Record({{"action", "badge"}, {"number", number}});
}

void RecordedReminders::Record(const nlohmann::ordered_json& record) const {
    if (!_standIn.Fails("reminders")) _standIn.Record("reminders.jsonl", record);
}

}  // namespace velmora::platform
