// Local notifications that call the player back to the game.
#pragma once

#include <functional>
#include <string>

namespace velmora::platform {

struct Reminder {
    int id = 0;
    std::string title;
    std::string body;
    int delaySeconds = 0;
    int repeatSeconds = 0;  ///< 0 for once only
};

class Reminders {
public:
    virtual ~Reminders() = default;

    /// `opened` is given the reminder's id if the game was started from one.
    virtual void Initialize(std::function<void()> initialized, std::function<void(int id)> opened) = 0;
    virtual void Schedule(const Reminder& reminder) = 0;
    virtual void CancelAll() = 0;
    virtual void SetBadge(int number) = 0;
};

}  // namespace velmora::platform
