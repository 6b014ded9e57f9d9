/*
 * Passes a tap on a home-screen activity to the HUD manager, asking for the costume or paint scene
 * by scene type; while a popup is open the tap is ignored.
 */
#include "home/HomeScreenMenuItem.h"

#include "engine/core/Assert.h"
#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

void HomeScreenMenuItem::OnTap(Engine::Vector3) {
    MOONCAP_ASSERT(m_MainMenuHUDManager && "the home scene gives each menu item its HUD manager");
    if (m_MainMenuHUDManager->IsAnyPopupOpned()) return;
    switch (m_SceneType) {
    case SceneType::DressUp: m_MainMenuHUDManager->OpenCostumeScene(); break;
    case SceneType::Paint: m_MainMenuHUDManager->OpenPaintScene(); break;
    }
}

} // namespace Mooncap::Home
