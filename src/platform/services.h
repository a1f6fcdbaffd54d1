// The one access point to everything outside the game:
//
//     platform::Current().preferences.SetInt("EULA", 1);
//
// Services are called on the main thread. One that takes a callback answers it exactly once, on the main thread, at the
// start of a later frame. Each of those can be made to fail by its switch under [failures] in the settings.
#pragma once

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/preference_store.h"
#include "platform/reminders.h"
#include "platform/settings.h"
#include "platform/store.h"

namespace velmora::platform {

struct Services {
    Settings& settings;
    PreferenceStore& preferences;
    Files& files;
    Clock& clock;
    Device& device;
    Http& http;
    Links& links;
    Reminders& reminders;
    Analytics& analytics;
    Account& account;
    Leaderboards& leaderboards;
    Achievements& achievements;
    CloudSave& cloudSave;
    Store& store;
    Ads& ads;
};

/// Throws std::logic_error while no platform is running.
const Services& Current();

/// For a platform's implementation: makes its services the current ones, or with nullptr withdraws them.
void Install(const Services* services);

}  // namespace velmora::platform
