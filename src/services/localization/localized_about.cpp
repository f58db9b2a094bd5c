/*
 * Shows the current language's About text, and leaves the label as it is when there is no manager
 * or no text.
 */
#include "services/localization/localized_about.h"

#include "services/localization/localization_manager.h"

namespace purrlo::services {

void LocalizedAbout::UpdateTranslation(const std::string*) {
  const LocalizationManager* manager = LocalizationManager::Instance();
  if (manager == nullptr) return;
  std::optional<std::string> about = manager->GetAboutUsTextAsset();
  if (!about) return;
  Text().SetText(std::move(*about));
  // Forced, because WriteTranslation, which clears the font flag, is not called on this path.
  UpdateFont(printOnTextChange, true);
}

}  // namespace purrlo::services
