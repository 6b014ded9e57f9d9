#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "parents/FamilyPictures.h"

namespace Mooncap::ParentSection {

// The work of the "Save pictures" button. A press sounds the click, covers the screen with the spinning
// loading picture and saves one step a frame, so that no frame holds the whole save (about 1.4 s of drawing
// and compressing at 1920x1080); then one log line and the common OK box saying where. A press while saving
// is ignored. Leaving the section while the files are being written finishes them at once; leaving while
// still drawing saves nothing.
class FamilyPicturesSaver : public Engine::Component {
public:
    explicit FamilyPicturesSaver(FamilyPicturesSettings settings) : m_Settings(std::move(settings)) {}

    void Save();
    bool IsSaving() const { return m_Job != nullptr; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void End(bool tell, const std::string& problem);

    FamilyPicturesSettings m_Settings;
    std::unique_ptr<FamilyPicturesJob> m_Job;
};

} // namespace Mooncap::ParentSection
