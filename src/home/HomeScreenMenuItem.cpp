/*
 * Passes a tap on a home-screen activity to the main menu controller, unless that is missing or
 * has a popup open.
 */
#include "home/HomeScreenMenuItem.h"

#include "home/MainMenuHUDManager.h"

namespace Mooncap::Home {

void HomeScreenMenuItem::OnTap(Engine::Vector3) {
    if (!m_MainMenuHUDManager || m_MainMenuHUDManager->IsAnyPopupOpned()) return;
    switch (m_SceneType) {
    case SceneType::DressUp: m_MainMenuHUDManager->OpenCostumeScene(); break;
    case SceneType::Paint: m_MainMenuHUDManager->OpenPaintScene(); break;
    }
}

} // namespace Mooncap::Home
