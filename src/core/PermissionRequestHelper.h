#pragma once

namespace Mooncap::Utilities {

// The external-storage write permission, asked from the parent section. The platform answers: a desktop
// always grants it (the data folder needs no permission); Android asks the user.
class PermissionRequestHelper {
public:
    PermissionRequestHelper() = delete;

    static constexpr const char* STORAGE_WRITE_PERMISSION = "android.permission.WRITE_EXTERNAL_STORAGE";

    static bool IsStorageWritePermissionGranted();
    // Asks the platform to request the permission from the user, only when it is not granted yet.
    static void RequestForStorageWritePermission();
};

} // namespace Mooncap::Utilities
