#pragma once
// The boolean user preferences that threading and error reporting depend on, and their reading: the value
// the program registered and loaded, or the preference's default while it is not registered.

// Run long model computations on every hardware thread (registered as "Optimize for multi core CPUs 2").
constexpr unsigned multiCorePreference = 242;
constexpr bool multiCorePreferenceDefault = true;
// Send the crash report as soon as the message dialog opens ("Automatically Send Error Reports").
constexpr unsigned autoSendReportsPreference = 251;
constexpr bool autoSendReportsPreferenceDefault = false;

bool readBooleanPreference(unsigned number, bool defaultValue);
