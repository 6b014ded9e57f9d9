#pragma once
#include "studio/MessageBoxTypes.h"

namespace Corvane::CommonMessageBox {

// Listener of the message boxes' answers. Every listener hears the answers of every box type and keeps to the
// types it asked for.
class ICommonMessageEvents {
public:
    virtual ~ICommonMessageEvents() = default;
    virtual void OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType button) = 0;
    virtual void OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType button) = 0;
    virtual void OnLaterTriggered(MessageBoxTye box, ButtonType button) = 0;
    virtual void OnCloseTriggered(MessageBoxTye box, ButtonType button) = 0;
};

} // namespace Corvane::CommonMessageBox
