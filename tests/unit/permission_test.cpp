/*
 * Checks that the helper asks the platform for the storage write permission just when it is not
 * granted yet. A NullPlatform stands in for the device: the tests set its answer and read back the
 * list of requests it received.
 */
#include "core/PermissionRequestHelper.h"

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

using Mooncap::Utilities::PermissionRequestHelper;

namespace {

class PermissionTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Platform::SetCurrent(&m_Platform); }
    // The current platform is a pointer to a member of this fixture, so it must be cleared before
    // the fixture is destroyed.
    void TearDown() override { Engine::Platform::SetCurrent(nullptr); }
    Engine::NullPlatform m_Platform;
};

TEST_F(PermissionTest, AGrantedPermissionIsNotAskedForAgain) {
    // NullPlatform grants a permission unless told otherwise, so no set-up is needed here.
    EXPECT_TRUE(PermissionRequestHelper::IsStorageWritePermissionGranted());
    PermissionRequestHelper::RequestForStorageWritePermission();
    EXPECT_TRUE(m_Platform.RequestedPermissions().empty());
}

TEST_F(PermissionTest, ADeniedPermissionIsRequestedFromThePlatformByItsAndroidName) {
    // Spelled out instead of using the helper's constant, so a wrong constant would be noticed.
    m_Platform.SetPermissionGranted("android.permission.WRITE_EXTERNAL_STORAGE", false);
    EXPECT_FALSE(PermissionRequestHelper::IsStorageWritePermissionGranted());
    PermissionRequestHelper::RequestForStorageWritePermission();
    EXPECT_EQ(m_Platform.RequestedPermissions(),
              (std::vector<std::string>{"android.permission.WRITE_EXTERNAL_STORAGE"}));

    // The user said yes.
    m_Platform.SetPermissionGranted(PermissionRequestHelper::STORAGE_WRITE_PERMISSION, true);
    EXPECT_TRUE(PermissionRequestHelper::IsStorageWritePermissionGranted());
    PermissionRequestHelper::RequestForStorageWritePermission();
    // Still the one request from before: once granted, the second call adds none.
    EXPECT_EQ(m_Platform.RequestedPermissions().size(), 1u);
}

} // namespace
