#pragma once
#include "engine/core/Component.h"
#include "home/SceneType.h"
#include "input/ITapable.h"

namespace Mooncap::Home {

class MainMenuHUDManager;

// One of the two tappable activities standing on the home screen (face paint, dress-up).
class HomeScreenMenuItem : public Engine::Component, public Corvane::Inputs::ITapable {
public:
    HomeScreenMenuItem(SceneType sceneType, MainMenuHUDManager* mainMenuHUDManager)
        : m_SceneType(sceneType), m_MainMenuHUDManager(mainMenuHUDManager) {}

    bool IsTapable() const override { return m_IsTapable; }
    void SetIsTapable(bool tapable) override { m_IsTapable = tapable; }
    void OnTap(Engine::Vector3 mousePosition) override;

    SceneType GetSceneType() const { return m_SceneType; }

private:
    SceneType m_SceneType;
    MainMenuHUDManager* m_MainMenuHUDManager;
    bool m_IsTapable = true;
};

} // namespace Mooncap::Home
