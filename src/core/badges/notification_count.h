#pragma once

#include <string>
#include <string_view>

#include "core/badges/notification_type.h"
#include "core/popups/text_face.h"
#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace purrlo::core {

// The red badge on a button or a tab that tells how many items of its kind are new or waiting. It
// counts when it starts and whenever its kind is asked to recount, and not merely for becoming
// active again. Its static half keeps, for each item, whether the player has seen it and whether
// it was announced.
class NotificationCount : public Component {
 public:
  static constexpr std::string_view KeyNotification = "notificationCleared.";
  static constexpr std::string_view KeyNotificationAdded = "notificationAdded.";

  struct Options {
    NotificationType type;
    bool showNumber = true;
  };
  // The badge is shown with a count above zero. It must not be the node of this component, which
  // would then stop hearing the recounts.
  struct Parts {
    Node& badge;
    Node& number;
    TextFace& numberText;
  };

  static inline Event<> OnNotificationUpdateAll;
  static inline Event<NotificationType> OnNotificationUpdateType;

  NotificationCount(const Options& options, const Parts& parts);

  static bool IsNotificationCleared(NotificationType type, std::string_view id);
  // Stores and saves the flag the first time; no badge recounts.
  static void ClearNotification(NotificationType type, std::string_view id);
  static void RemoveNotification(NotificationType type, std::string_view id) {
    ClearNotification(type, id);
  }
  static bool CheckAddNotification(NotificationType type, std::string_view id);
  static void AddNotification(NotificationType type, std::string_view id);
  static void UpdateAll() { OnNotificationUpdateAll.Raise(); }
  static void UpdateByNotificationType(NotificationType type) {
    OnNotificationUpdateType.Raise(type);
  }

  // How many items of that kind wait; `songCategory` counts for SongCategory alone.
  static int CountOf(NotificationType type, const std::string& songCategory);

  NotificationType Type() const { return type_; }
  // The category whose new songs a SongCategory badge counts.
  std::string songCategory;

  void UpdateCount();
  void UpdateNotificationCountByType(NotificationType type);
  // Without counting.
  void ShowNotification(bool isShown);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnStart() override { UpdateCount(); }

  NotificationType type_;
  bool showNumber_;
  Ref<Node> badge_;
  Ref<Node> number_;
  TextFace& numberText_;
};

}  // namespace purrlo::core
