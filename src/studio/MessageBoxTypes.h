#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/EnumNames.h"

namespace Engine {
class GameObject;
namespace UI {
class Text;
}
} // namespace Engine

namespace Corvane::CommonMessageBox {

// The kinds of box, each with its own buttons. "Tye" is spelt as the catalogue names the type.
enum class MessageBoxTye : int32_t {
    None = -1,
    YesNoClose = 0,
    OKCancel = 1,
    OK = 2,
    YesNoLater = 3,
    RateUs = 4,
    AllowDontAllow = 5,
};

enum class ButtonType : int32_t {
    Yes = 0,
    No = 1,
    OK = 2,
    Cancel = 3,
    Later = 4,
    RateUs = 5,
    Allow = 6,
    DontAllow = 7,
    Close = 8,
};

// The count is part of the array's type: a new enumerator needs both the 7 raised and an entry
// added.
inline constexpr std::array<Mooncap::Helper::EnumEntry<MessageBoxTye>, 7> MESSAGE_BOX_TYE_NAMES{{
    {MessageBoxTye::None, "None"},
    {MessageBoxTye::YesNoClose, "YesNoClose"},
    {MessageBoxTye::OKCancel, "OKCancel"},
    {MessageBoxTye::OK, "OK"},
    {MessageBoxTye::YesNoLater, "YesNoLater"},
    {MessageBoxTye::RateUs, "RateUs"},
    {MessageBoxTye::AllowDontAllow, "AllowDontAllow"},
}};
// The argument's value is unused; its type alone selects the table.
constexpr const auto& EnumNameTable(MessageBoxTye) { return MESSAGE_BOX_TYE_NAMES; }
constexpr std::string_view ToString(MessageBoxTye value) { return Mooncap::Helper::EnumName(value); }

inline constexpr std::array<Mooncap::Helper::EnumEntry<ButtonType>, 9> BUTTON_TYPE_NAMES{{
    {ButtonType::Yes, "Yes"},
    {ButtonType::No, "No"},
    {ButtonType::OK, "OK"},
    {ButtonType::Cancel, "Cancel"},
    {ButtonType::Later, "Later"},
    {ButtonType::RateUs, "RateUs"},
    {ButtonType::Allow, "Allow"},
    {ButtonType::DontAllow, "DontAllow"},
    {ButtonType::Close, "Close"},
}};
constexpr const auto& EnumNameTable(ButtonType) { return BUTTON_TYPE_NAMES; }
constexpr std::string_view ToString(ButtonType value) { return Mooncap::Helper::EnumName(value); }

// One box of the scene: its type, its text label and its object (which carries the box's animator).
struct MessageBoxData {
    MessageBoxTye MessageBoxType = MessageBoxTye::None;
    // Plain pointers: the record owns neither the label nor the object.
    Engine::UI::Text* MessageText = nullptr;
    Engine::GameObject* MessageBoxGO = nullptr;
};

// One queued request.
struct MessageData {
    ::Corvane::CommonMessageBox::MessageBoxTye MessageBoxTye = ::Corvane::CommonMessageBox::MessageBoxTye::None;
    std::string Message;
};

} // namespace Corvane::CommonMessageBox
