#pragma once
#include "engine/core/Component.h"

namespace Corvane::LoadingManager {

// The full-screen loading overlay: a background that covers the screen and a picture spinning clockwise on it
// while it is shown. One persistent instance; it begins hidden.
class Loading : public Engine::Component {
public:
    static constexpr float LOADING_SPEED = -100.0f; // degrees per second about the screen's axis; negative is clockwise

    // None while a scene runs without the persistent objects (tests, the sandboxes): callers skip an absent one.
    static inline Loading* Instance = nullptr;

    Loading(Engine::Transform* image, Engine::GameObject* background) : m_Image(image), m_Background(background) {}

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetShown(bool shown);

    Engine::Transform* m_Image;
    Engine::GameObject* m_Background;
};

} // namespace Corvane::LoadingManager
