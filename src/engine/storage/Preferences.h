#pragma once

#include <string>

// Small settings by key, kept in the data folder. A damaged file gives the defaults.
namespace engine::Preferences {

int GetInt(const std::string& key, int fallback);
float GetFloat(const std::string& key, float fallback);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

// Writes what changed; the application also does so on pause and quit. A failure is logged as a warning.
void Save();

} // namespace engine::Preferences
