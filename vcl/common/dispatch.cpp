#include "application.h"
#include "common/announcement.h"

void Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  const AnnouncementScope announcing;
  try {
    handler();
  } catch (const Exception& exception) {
    Application->ShowException(exception);
  } catch (const std::exception& exception) {
    Application->ShowException(Exception(exception.what()));
  }
}
