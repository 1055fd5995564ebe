/*
 * Turns a Show call into a stored record and its callbacks, kept in two lists at the same index,
 * which is the dialog's id. Shown files the pair and, when the front of the script fits, hands
 * that answer to Respond, the one place where an answer is set and a callback runs. RespondLatest
 * just picks the id.
 */
#include "platform/sdk/system/NativeDialogsLocal.h"

#include <utility>

namespace delve::sdk {

void NativeDialogsLocal::ShowMessage(std::string title, std::string message, std::string button,
                                     ClosedCallback onClosed) {
    Dialog dialog;
    dialog.kind = Kind::Message;
    dialog.title = std::move(title);
    dialog.message = std::move(message);
    dialog.button = std::move(button);
    Shown(std::move(dialog), Callbacks{std::move(onClosed), {}});
}

void NativeDialogsLocal::ShowQuestion(std::string title, std::string message, std::string yesButton,
                                      std::string noButton, AnswerCallback onAnswer) {
    Dialog dialog;
    dialog.kind = Kind::Question;
    dialog.title = std::move(title);
    dialog.message = std::move(message);
    dialog.yesButton = std::move(yesButton);
    dialog.noButton = std::move(noButton);
    Shown(std::move(dialog), Callbacks{{}, std::move(onAnswer)});
}

void NativeDialogsLocal::Shown(Dialog dialog, Callbacks callbacks) {
    dialog.id = m_dialogs.size();
    // Copied now because the record is moved into the list before the script is checked.
    const std::size_t id = dialog.id;
    const Kind kind = dialog.kind;
    m_dialogs.push_back(std::move(dialog));
    m_callbacks.push_back(std::move(callbacks));
    // A scripted answer that does not fit this dialog stays queued for the next one.
    if (!m_script.empty() && Fits(kind, m_script.front())) {
        const Answer scripted = m_script.front();
        // Popped before Respond: the callback may show another dialog, which must meet the next
        // scripted answer and not this one again.
        m_script.pop_front();
        Respond(id, scripted);
    }
}

bool NativeDialogsLocal::Fits(Kind kind, Answer answer) {
    return kind == Kind::Message ? answer == Answer::Button : answer != Answer::Button;
}

bool NativeDialogsLocal::Respond(std::size_t id, Answer answer) {
    if (id >= m_dialogs.size()) return false;
    Dialog& dialog = m_dialogs[id];
    if (!dialog.IsOpen() || !Fits(dialog.kind, answer)) return false;
    dialog.answer = answer;
    // Read before the callback runs, since a dialog shown from it can reallocate m_dialogs and
    // leave the reference dangling.
    const Kind kind = dialog.kind;
    // Moved out first: the callback may show another dialog, which grows the lists.
    Callbacks callbacks = std::move(m_callbacks[id]);
    m_callbacks[id] = {};
    if (kind == Kind::Message) {
        if (callbacks.onClosed) callbacks.onClosed();
    } else if (callbacks.onAnswer) {
        callbacks.onAnswer(answer == Answer::Yes);
    }
    return true;
}

bool NativeDialogsLocal::RespondLatest(Answer answer) {
    // The test comes before the decrement, so with 3 dialogs i takes 2, 1, 0, and an empty list
    // skips the loop.
    for (std::size_t i = m_dialogs.size(); i-- > 0;) {
        if (m_dialogs[i].IsOpen()) return Respond(i, answer);
    }
    return false;
}

std::vector<NativeDialogsLocal::Dialog> NativeDialogsLocal::OpenDialogs() const {
    std::vector<Dialog> open;
    for (const Dialog& dialog : m_dialogs) {
        if (dialog.IsOpen()) open.push_back(dialog);
    }
    return open;
}

void NativeDialogsLocal::Clear() {
    // Ids start at 0 again after this, so an id kept from before may name a different dialog.
    m_dialogs.clear();
    m_callbacks.clear();
    m_script.clear();
}

}  // namespace delve::sdk
