/*
 * Keeps the interface language as an index into GamePrefs::langs and passes the matching code to
 * the localization, either from the stored preference or from a newly chosen index.
 */
#include "ui/GameUIManager.h"

#include "host/Host.h"
#include "start/GamePrefs.h"

namespace zk {

namespace {

constexpr int kEnglish = 1;
constexpr int kLanguages = static_cast<int>(GamePrefs::langs.size());

}  // namespace

std::string GameUIManager::storedLanguage() const {
  const int stored = host_.prefs.getInt(GamePrefs::LANGUAGE, kEnglish);
  if (stored < 0 || stored >= kLanguages) {
    host_.log.line("preference Language: " + std::to_string(stored) +
                   " names no language; English is used");
    return std::string(GamePrefs::langs[kEnglish]);
  }
  return std::string(GamePrefs::langs[stored]);
}

bool GameUIManager::controlSystemLanguage() {
  const std::string code = storedLanguage();
  host_.log.line("language " + code);
  return host_.localization.setLanguage(code);
}

bool GameUIManager::switchLanguage(int index) {
  if (index < 0 || index >= kLanguages) return false;
  // The preference is written only after setLanguage() succeeds, so a failed switch leaves the
  // stored choice as it was.
  if (!host_.localization.setLanguage(std::string(GamePrefs::langs[index]))) return false;
  host_.prefs.setInt(GamePrefs::LANGUAGE, index);
  return true;
}

}  // namespace zk
