/*
 * Both calls put the same permission string to the current platform; the request checks first, so
 * a permission already held causes no further request.
 */
#include "core/PermissionRequestHelper.h"

#include "engine/platform/Platform.h"

namespace Mooncap::Utilities {

bool PermissionRequestHelper::IsStorageWritePermissionGranted() {
    return Engine::Platform::Current().IsPermissionGranted(STORAGE_WRITE_PERMISSION);
}

void PermissionRequestHelper::RequestForStorageWritePermission() {
    if (IsStorageWritePermissionGranted()) return;
    Engine::Platform::Current().RequestPermission(STORAGE_WRITE_PERMISSION);
}

} // namespace Mooncap::Utilities
