#include "host/host_services.h"

#include <cstring>

namespace {

HostResolver keptResolver = nullptr;

// Entry points kept after their first successful lookup; null until then.
HostRegisterMethodProc cachedRegisterMethod = nullptr;
HostBuildStringProc cachedBuildString = nullptr;
HostMessageBoxProc cachedMessageBox = nullptr;

HostProc resolve(const char* name) { return keptResolver != nullptr ? keptResolver(name) : nullptr; }

// Gives the kept entry point, looking it up when none is kept yet; a null answer is not
// kept, so the next use asks the resolver again.
template <typename Proc>
Proc lookUp(Proc& cache, const char* name) {
  if (cache == nullptr) cache = reinterpret_cast<Proc>(resolve(name));
  return cache;
}

}  // namespace

void hostSetResolver(HostResolver resolver) {
  keptResolver = resolver;
  cachedRegisterMethod = nullptr;
  cachedBuildString = nullptr;
  cachedMessageBox = nullptr;
}

void hostRegisterPluginVersion(std::int32_t version) {
  auto registerVersion = reinterpret_cast<HostRegisterVersionProc>(resolve(TESSAN_HOST_REGISTER_VERSION));
  if (registerVersion != nullptr) registerVersion(version);
}

void hostRegisterMethod(const HostMethodRecord* record) {
  HostRegisterMethodProc registerMethod = lookUp(cachedRegisterMethod, TESSAN_HOST_REGISTER_METHOD);
  if (registerMethod != nullptr) registerMethod(record);
}

HostString hostBuildString(const char* bytes, std::size_t length) {
  if (length > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  HostBuildStringProc buildString = lookUp(cachedBuildString, TESSAN_HOST_BUILD_STRING);
  if (buildString == nullptr) return nullptr;
  HostString text = buildString(nullptr, static_cast<std::int32_t>(length));
  if (text == nullptr || text->buffer == nullptr) return nullptr;
  if (length != 0) std::memcpy(text->buffer + 1, bytes, length);
  return text;
}

bool hostReadString(HostString text, char* dest, std::size_t capacity) {
  if (capacity == 0) return false;
  const char* chars = (text != nullptr && text->buffer != nullptr) ? text->buffer + 1 : "";
  // Find the terminating zero within the first `capacity` bytes, reading no further.
  std::size_t length = 0;
  while (length < capacity && chars[length] != '\0') ++length;
  if (length == capacity) return false;
  std::memcpy(dest, chars, length + 1);
  return true;
}

void showError(const char* text) {
  HostString message = hostBuildString(text, std::strlen(text));
  if (message == nullptr) return;
  HostMessageBoxProc messageBox = lookUp(cachedMessageBox, TESSAN_HOST_MESSAGE_BOX);
  if (messageBox != nullptr) messageBox(message);
}
