#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "input/IDraggable.h"
#include "input/ITapable.h"

// Touchable components that write down every call they receive, for tests of the drag-and-tap input.
namespace FakeTouchables {

// Calls received in order, as "<call> <x> <y>" in whole pixels, followed by the drag state at the call.
using CallLog = std::vector<std::string>;

std::string Entry(const char* call, Engine::Vector3 position, std::string_view state = {});

class FakeDraggable : public Engine::Component, public Corvane::Inputs::IDraggable {
public:
    Corvane::Inputs::DraggingState State() const override { return m_State; }
    void SetState(Corvane::Inputs::DraggingState state) override { m_State = state; }
    bool IsDraggable() const override { return m_Draggable; }
    void SetIsDraggable(bool draggable) override { m_Draggable = draggable; }
    void DragStarted(Engine::Vector3 p) override { calls.push_back(Entry("DragStarted", p, ToString(m_State))); }
    void Dragging(Engine::Vector3 p) override { calls.push_back(Entry("Dragging", p, ToString(m_State))); }
    void DragEnded(Engine::Vector3 p) override { calls.push_back(Entry("DragEnded", p, ToString(m_State))); }
    void ResetAtInitialPlace() override { calls.push_back("ResetAtInitialPlace"); }

    CallLog calls;

private:
    Corvane::Inputs::DraggingState m_State = Corvane::Inputs::DraggingState::None;
    bool m_Draggable = true;
};

class FakeTapable : public Engine::Component, public Corvane::Inputs::ITapable {
public:
    bool IsTapable() const override { return m_Tapable; }
    void SetIsTapable(bool tapable) override { m_Tapable = tapable; }
    void OnTap(Engine::Vector3 p) override { calls.push_back(Entry("OnTap", p)); }

    CallLog calls;

private:
    bool m_Tapable = true;
};

} // namespace FakeTouchables
