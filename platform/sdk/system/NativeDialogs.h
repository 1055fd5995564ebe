#pragma once
// The phone's native dialogs: a message with one button, and a yes/no question. Both return at
// once; the answer arrives later through the callback, on the main thread. The game shows them
// through NativeDialogs::Current(), so tests and headless runs install a scripted stand-in
// (NativeDialogsLocal) and the desktop backend may install a real one.

#include <functional>
#include <string>

namespace delve::sdk {

class NativeDialogs {
public:
    using ClosedCallback = std::function<void()>;
    using AnswerCallback = std::function<void(bool yes)>;

    virtual ~NativeDialogs() = default;

    // A message with one button; `onClosed` (may be empty) runs when the button is pressed.
    virtual void ShowMessage(std::string title, std::string message, std::string button,
                             ClosedCallback onClosed) = 0;
    // A question with a yes and a no button; `onAnswer` (may be empty) gets true for yes.
    virtual void ShowQuestion(std::string title, std::string message, std::string yesButton,
                              std::string noButton, AnswerCallback onAnswer) = 0;

    // The dialogs in use: the installed ones, else a process-wide NativeDialogsLocal that
    // records what it is asked and leaves every dialog open.
    static NativeDialogs& Current();
    // Installs dialogs (not owned; they must outlive their use); nullptr restores the built-in
    // ones. Returns what was installed before (nullptr for the built-in ones).
    static NativeDialogs* SetCurrent(NativeDialogs* dialogs);
};

}  // namespace delve::sdk
