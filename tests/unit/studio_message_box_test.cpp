/*
 * Tests the queue of message boxes and the reporting of their buttons. A request joins the queue,
 * and the box at its front is on screen with the background behind it; hiding that box removes the
 * request and brings up the next one at once. Pressing a button only tells the listeners, so
 * hiding is always a separate call in these tests. Fake animators stay in the state they are
 * given, which lets a test hide a box in the middle of its opening.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "studio/CommonMessageBoxManager.h"
#include "studio_fakes.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::CommonMessageBox;

struct RecordingListener : ICommonMessageEvents {
    void OnYesRateAllowOKTriggered(MessageBoxTye box, ButtonType button) override { Note("yes", box, button); }
    void OnNoCancelDontAllowTriggered(MessageBoxTye box, ButtonType button) override { Note("no", box, button); }
    void OnLaterTriggered(MessageBoxTye box, ButtonType button) override { Note("later", box, button); }
    void OnCloseTriggered(MessageBoxTye box, ButtonType button) override { Note("close", box, button); }
    // Gives entries such as "yes(OKCancel,OK) ", so a record shows which callback ran as well as
    // the box and button passed to it.
    void Note(const char* answer, MessageBoxTye box, ButtonType button) {
        heard += std::string(answer) + "(" + std::string(ToString(box)) + "," + std::string(ToString(button)) + ") ";
    }
    std::string heard;
};

// None is left out because it has no box. A type added here also needs an entry in the table of
// expected answers further down, where at() throws on a missing key.
constexpr MessageBoxTye ALL_TYPES[] = {MessageBoxTye::YesNoClose, MessageBoxTye::OKCancel,
                                       MessageBoxTye::OK,         MessageBoxTye::YesNoLater,
                                       MessageBoxTye::RateUs,     MessageBoxTye::AllowDontAllow};

class MessageBoxTest : public EngineFixture {
protected:
    // Builds one inactive box per type under a common root, each with its own animator, and hands
    // the list to the manager last. The animators start in "Appear", the state of a box that has
    // finished opening.
    void SetUp() override {
        EngineFixture::SetUp();
        Engine::GameObject* root = Engine::GameObject::Create("CommonMessageBox");
        m_Background = Engine::GameObject::Create("TransparentBG", root);
        m_Background->SetActive(false);
        std::vector<MessageBoxData> boxes;
        for (MessageBoxTye type : ALL_TYPES) {
            Engine::GameObject* box = Engine::GameObject::Create(std::string(ToString(type)), root);
            m_Animators[type] = box->AddComponent<FakePanelAnimator>();
            box->SetActive(false);
            boxes.push_back({type, nullptr, box});
        }
        m_Manager = root->AddComponent<CommonMessageBoxManager>(std::move(boxes), m_Background);
    }
    // Looks the box up in the manager's own list, and a type that is not there counts as not
    // shown.
    bool Shown(MessageBoxTye type) const {
        for (const MessageBoxData& box : m_Manager->MessageBoxes())
            if (box.MessageBoxType == type) return box.MessageBoxGO->ActiveSelf();
        return false;
    }

    CommonMessageBoxManager* m_Manager = nullptr;
    Engine::GameObject* m_Background = nullptr;
    std::map<MessageBoxTye, FakePanelAnimator*> m_Animators;
};

TEST_F(MessageBoxTest, TwoRequestsShowOneAfterTheOther) {
    m_Manager->ShowMessageBox(MessageBoxTye::RateUs, "rate");
    m_Manager->ShowMessageBox(MessageBoxTye::AllowDontAllow, "allow");
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::RateUs);
    EXPECT_TRUE(Shown(MessageBoxTye::RateUs));
    EXPECT_FALSE(Shown(MessageBoxTye::AllowDontAllow));
    EXPECT_TRUE(m_Background->ActiveSelf());
    // The box on screen stays in the queue until it is hidden, so two requests make two entries
    // even though one is already showing.
    ASSERT_EQ(m_Manager->Queue().size(), 2u);

    m_Manager->HideMessageBox(MessageBoxTye::RateUs);
    // The closing trigger is set because the animator is in "Appear". The box is nevertheless
    // inactive straight away, with no frame run in between.
    EXPECT_EQ(m_Animators[MessageBoxTye::RateUs]->triggers, std::vector<std::string>{"Close"});
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::AllowDontAllow);
    EXPECT_FALSE(Shown(MessageBoxTye::RateUs));
    EXPECT_TRUE(Shown(MessageBoxTye::AllowDontAllow));
    // The background stays on between two boxes and goes only when the queue is empty.
    EXPECT_TRUE(m_Background->ActiveSelf());
    ASSERT_EQ(m_Manager->Queue().size(), 1u);
    EXPECT_EQ(m_Manager->Queue().front().Message, "allow");

    m_Manager->HideMessageBox(MessageBoxTye::AllowDontAllow);
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_FALSE(m_Background->ActiveSelf());
    EXPECT_TRUE(m_Manager->Queue().empty());
}

TEST_F(MessageBoxTest, ABoxAnsweredDuringItsOpeningAnimationStillGoesAway) {
    // The child presses "Yes" 0.1 s after the box began to open: the box and its background must go, and the
    // next request comes on screen.
    m_Animators[MessageBoxTye::YesNoClose]->state = "Opening";
    RecordingListener listener;
    m_Manager->AddIMessageEvent(&listener);
    m_Manager->ShowMessageBox(MessageBoxTye::YesNoClose, "Love this paint?");
    m_Manager->ShowMessageBox(MessageBoxTye::RateUs, "rate");
    m_Manager->OnYesNoCloseMessageBoxButtonClicked(ButtonType::Yes);
    EXPECT_EQ(listener.heard, "yes(YesNoClose,Yes) ");
    // The answer above has left the box on screen, and this call is what takes it away. Since the
    // animator is not in "Appear", the box is hidden without the trigger.
    m_Manager->HideMessageBox(MessageBoxTye::YesNoClose);
    EXPECT_FALSE(Shown(MessageBoxTye::YesNoClose));
    EXPECT_TRUE(m_Animators[MessageBoxTye::YesNoClose]->triggers.empty()); // no closing animation from mid-opening
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::RateUs);
    EXPECT_TRUE(Shown(MessageBoxTye::RateUs));
    m_Manager->RemoveIMessageEvent(&listener);

    // Hiding again, or hiding a type that is not on screen, changes nothing.
    m_Manager->HideMessageBox(MessageBoxTye::YesNoClose);
    m_Manager->HideMessageBox(MessageBoxTye::OK);
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::RateUs);
    ASSERT_EQ(m_Manager->Queue().size(), 1u);

    m_Manager->HideMessageBox(MessageBoxTye::RateUs);
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::None);
    EXPECT_FALSE(m_Background->ActiveSelf());
}

TEST_F(MessageBoxTest, AQueuedBoxNotYetOnScreenCannotBeHidden) {
    m_Manager->ShowMessageBox(MessageBoxTye::OK, "net");
    m_Manager->ShowMessageBox(MessageBoxTye::RateUs, "rate");
    // Hiding applies to the box on screen and does not withdraw a waiting request, so both entries
    // remain.
    m_Manager->HideMessageBox(MessageBoxTye::RateUs);
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::OK);
    EXPECT_TRUE(Shown(MessageBoxTye::OK));
    EXPECT_EQ(m_Manager->Queue().size(), 2u);
}

TEST_F(MessageBoxTest, ATypeWithoutExactlyOneBoxIsLoggedAndNotQueued) {
    Engine::LogCapture log;
    m_Manager->ShowMessageBox(MessageBoxTye::None, "nothing");
    EXPECT_TRUE(log.Contains("FindMessageBox no message box of type None"));
    EXPECT_TRUE(m_Manager->Queue().empty());
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::None);

    // A scene with two boxes of one type (kept inactive: it is not the manager in charge).
    Engine::GameObject* other = Engine::GameObject::Create("OtherMessageBox");
    other->SetActive(false);
    Engine::GameObject* box = Engine::GameObject::Create("OK", other);
    // Both entries point to the same object: what counts is how many entries carry the type, not
    // how many objects there are.
    auto* doubled = other->AddComponent<CommonMessageBoxManager>(
        std::vector<MessageBoxData>{{MessageBoxTye::OK, nullptr, box}, {MessageBoxTye::OK, nullptr, box}}, nullptr);
    doubled->ShowMessageBox(MessageBoxTye::OK, "twice");
    EXPECT_TRUE(log.Contains("FindMessageBox several message boxes of type OK"));
    EXPECT_TRUE(doubled->Queue().empty());
}

TEST_F(MessageBoxTest, AListenerRegisteredTwiceIsCalledOnce) {
    RecordingListener first, second;
    Engine::LogCapture log;
    m_Manager->AddIMessageEvent(&first);
    m_Manager->AddIMessageEvent(&second);
    m_Manager->AddIMessageEvent(&first);
    EXPECT_TRUE(log.Contains("The ICommonMessageEvents you want to add, it's already added."));
    // No box has been requested here, so a button is reported whether or not its box is on screen.
    m_Manager->OnOKMessageBoxButtonClicked(ButtonType::OK);
    EXPECT_EQ(first.heard, "yes(OK,OK) ");
    EXPECT_EQ(second.heard, "yes(OK,OK) ");

    m_Manager->RemoveIMessageEvent(&first);
    // The second removal only logs a line, and the other listener goes on hearing events.
    m_Manager->RemoveIMessageEvent(&first);
    EXPECT_TRUE(log.Contains("The ICommonMessageEvents you want to remove, it's already removed."));
    m_Manager->OnOKMessageBoxButtonClicked(ButtonType::OK);
    EXPECT_EQ(first.heard, "yes(OK,OK) ");
    EXPECT_EQ(second.heard, "yes(OK,OK) yes(OK,OK) ");
}

TEST_F(MessageBoxTest, CloseIsReportedToEveryListenerAndNothingCloses) {
    RecordingListener first, second;
    m_Manager->AddIMessageEvent(&first);
    m_Manager->AddIMessageEvent(&second);
    m_Manager->ShowMessageBox(MessageBoxTye::YesNoClose, "Love this paint?");
    m_Manager->OnYesNoCloseMessageBoxButtonClicked(ButtonType::Close);
    EXPECT_EQ(first.heard, "close(YesNoClose,Close) ");
    EXPECT_EQ(second.heard, "close(YesNoClose,Close) ");
    // Even the Close button leaves the box in place: whoever listens has to hide it.
    EXPECT_EQ(m_Manager->CurrentMessageBox(), MessageBoxTye::YesNoClose);
    EXPECT_TRUE(Shown(MessageBoxTye::YesNoClose));
}

TEST_F(MessageBoxTest, EachBoxReportsItsOwnButtonsAndIgnoresTheOthers) {
    RecordingListener listener;
    m_Manager->AddIMessageEvent(&listener);
    // The answers stand in the order of the button values, since the loop below presses them by
    // number. That is why RateUs lists its "no" for Cancel before its "yes".
    const std::map<MessageBoxTye, std::string> expected{
        {MessageBoxTye::YesNoClose, "yes(YesNoClose,Yes) no(YesNoClose,No) close(YesNoClose,Close) "},
        {MessageBoxTye::OKCancel, "yes(OKCancel,OK) no(OKCancel,Cancel) "},
        {MessageBoxTye::OK, "yes(OK,OK) "},
        {MessageBoxTye::YesNoLater, "yes(YesNoLater,Yes) no(YesNoLater,No) later(YesNoLater,Later) "},
        {MessageBoxTye::RateUs, "no(RateUs,Cancel) yes(RateUs,RateUs) "},
        {MessageBoxTye::AllowDontAllow, "yes(AllowDontAllow,Allow) no(AllowDontAllow,DontAllow) "},
    };
    for (MessageBoxTye box : ALL_TYPES) {
        // Cleared for each box, so that the record holds the answers of this box alone.
        listener.heard.clear();
        // Presses every value from 0 up to Close, including buttons the box does not have, which
        // must add nothing. This relies on Close being the last of the enumeration; a value placed
        // after it would go untested.
        for (int button = 0; button <= static_cast<int>(ButtonType::Close); ++button)
            m_Manager->OnButtonClicked(box, static_cast<ButtonType>(button));
        EXPECT_EQ(listener.heard, expected.at(box)) << ToString(box);
    }
}

} // namespace
