#pragma once
// The native-dialog stand-in for tests and headless runs: it records every dialog it is asked to
// show and answers as scripted. A scripted answer queued with RespondNext is given to the next
// dialog as soon as it is shown (its callback runs before the Show call returns); a dialog
// without one stays open until Respond is called. Answers that do not fit the dialog (yes or no
// for a message, the button for a question) are refused.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/system/NativeDialogs.h"

namespace delve::sdk {

class NativeDialogsLocal final : public NativeDialogs {
public:
    enum class Kind { Message, Question };
    enum class Answer { Button, Yes, No };

    // One dialog as it was asked for.
    struct Dialog {
        std::size_t id = 0;  // 0 for the first dialog shown, counting up
        Kind kind = Kind::Message;
        std::string title;
        std::string message;
        std::string button;     // a message's button
        std::string yesButton;  // a question's buttons
        std::string noButton;
        std::optional<Answer> answer;  // none while open
        [[nodiscard]] bool IsOpen() const { return !answer.has_value(); }
    };

    void ShowMessage(std::string title, std::string message, std::string button,
                     ClosedCallback onClosed) override;
    void ShowQuestion(std::string title, std::string message, std::string yesButton,
                      std::string noButton, AnswerCallback onAnswer) override;

    // Queues an answer for the next dialog shown (in order, one per dialog).
    void RespondNext(Answer answer) { m_script.push_back(answer); }
    // Answers an open dialog now and runs its callback; false (and nothing happens) when there
    // is no such open dialog or the answer does not fit it.
    bool Respond(std::size_t id, Answer answer);
    // Answers the most recent open dialog; false when none is open or the answer does not fit.
    bool RespondLatest(Answer answer);

    // Every dialog shown so far, oldest first.
    [[nodiscard]] const std::vector<Dialog>& Dialogs() const { return m_dialogs; }
    [[nodiscard]] std::vector<Dialog> OpenDialogs() const;
    [[nodiscard]] std::size_t ScriptedAnswersLeft() const { return m_script.size(); }
    // Forgets the dialogs, their callbacks and the script.
    void Clear();

private:
    struct Callbacks {
        ClosedCallback onClosed;
        AnswerCallback onAnswer;
    };

    void Shown(Dialog dialog, Callbacks callbacks);
    static bool Fits(Kind kind, Answer answer);

    std::vector<Dialog> m_dialogs;
    std::vector<Callbacks> m_callbacks;  // by dialog id
    std::deque<Answer> m_script;
};

}  // namespace delve::sdk
