#include "platform/sdk/system/NativeDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/system/NativeDialogsLocal.h"

namespace delve::sdk {
namespace {

using Answer = NativeDialogsLocal::Answer;

// Installs dialogs as the current instance and puts the former one back in TearDown, which runs
// before the members are destroyed, so the shared pointer never refers to a dead object.
class NativeDialogsTest : public ::testing::Test {
protected:
    void SetUp() override { m_previous = NativeDialogs::SetCurrent(&dialogs); }
    void TearDown() override { NativeDialogs::SetCurrent(m_previous); }

    void AskQuestion(const std::string& title) {
        // The callback writes to this fixture's log, and the title in each line tells which dialog
        // was answered.
        NativeDialogs::Current().ShowQuestion(title, "body", "Yes", "No", [this, title](bool yes) {
            log.push_back(title + (yes ? ":yes" : ":no"));
        });
    }
    void ShowMessage(const std::string& title) {
        NativeDialogs::Current().ShowMessage(title, "body", "OK",
                                             [this, title] { log.push_back(title + ":closed"); });
    }

    NativeDialogsLocal dialogs;
    std::vector<std::string> log;

private:
    NativeDialogs* m_previous = nullptr;
};

TEST_F(NativeDialogsTest, RecordsWhatItWasAskedAndKeepsDialogsOpenUntilAnswered) {
    NativeDialogs::Current().ShowMessage("Title", "Body", "Button",
                                         [this] { log.push_back("closed"); });
    NativeDialogs::Current().ShowQuestion("Q", "Sure?", "Yes!", "Nope",
                                          [this](bool yes) { log.push_back(yes ? "yes" : "no"); });
    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    const auto& message = dialogs.Dialogs()[0];
    EXPECT_EQ(message.kind, NativeDialogsLocal::Kind::Message);
    EXPECT_EQ(message.title, "Title");
    EXPECT_EQ(message.message, "Body");
    EXPECT_EQ(message.button, "Button");
    const auto& question = dialogs.Dialogs()[1];
    EXPECT_EQ(question.kind, NativeDialogsLocal::Kind::Question);
    EXPECT_EQ(question.yesButton, "Yes!");
    EXPECT_EQ(question.noButton, "Nope");
    EXPECT_EQ(dialogs.OpenDialogs().size(), 2u);
    EXPECT_TRUE(log.empty());

    // Respond takes the index into Dialogs(), so the later dialog can be answered first. The log
    // follows the order of the answers, not the order of showing.
    EXPECT_TRUE(dialogs.Respond(1, Answer::No));
    EXPECT_TRUE(dialogs.Respond(0, Answer::Button));
    EXPECT_EQ(log, (std::vector<std::string>{"no", "closed"}));
    EXPECT_TRUE(dialogs.OpenDialogs().empty());
    // An answered dialog leaves OpenDialogs() but stays in Dialogs() with its answer, which keeps
    // the indices of the others stable.
    EXPECT_EQ(dialogs.Dialogs()[1].answer, Answer::No);
}

TEST_F(NativeDialogsTest, RefusesAnswersThatDoNotFitOrComeTwice) {
    ShowMessage("m");
    AskQuestion("q");
    // Index 0 is a message and takes just Button, index 1 is a question and takes Yes or No, and
    // index 7 does not exist. A refused answer runs no callback and leaves the dialog open.
    EXPECT_FALSE(dialogs.Respond(0, Answer::Yes));
    EXPECT_FALSE(dialogs.Respond(1, Answer::Button));
    EXPECT_FALSE(dialogs.Respond(7, Answer::Yes));
    EXPECT_TRUE(dialogs.Respond(1, Answer::Yes));
    // The first answer closed the question, so a second one is refused and the log keeps its
    // single line.
    EXPECT_FALSE(dialogs.Respond(1, Answer::No));
    EXPECT_EQ(log, std::vector<std::string>{"q:yes"});
    EXPECT_TRUE(dialogs.Dialogs()[0].IsOpen());
}

TEST_F(NativeDialogsTest, ScriptedAnswersAreGivenInOrderAsDialogsAppear) {
    dialogs.RespondNext(Answer::Yes);
    dialogs.RespondNext(Answer::Button);
    AskQuestion("first");
    EXPECT_EQ(log, std::vector<std::string>{"first:yes"});  // before ShowQuestion returned
    ShowMessage("second");
    AskQuestion("third");  // nothing scripted is left: it stays open
    EXPECT_EQ(log, (std::vector<std::string>{"first:yes", "second:closed"}));
    // "third" is the one dialog still open; once it is answered, the next RespondLatest has
    // nothing to act on and returns false.
    EXPECT_TRUE(dialogs.RespondLatest(Answer::No));
    EXPECT_EQ(log.back(), "third:no");
    EXPECT_FALSE(dialogs.RespondLatest(Answer::No));
}

TEST_F(NativeDialogsTest, AScriptedAnswerThatDoesNotFitWaitsForADialogItFits) {
    dialogs.RespondNext(Answer::Button);
    AskQuestion("q");
    EXPECT_TRUE(log.empty());
    // The Button answer does not fit a question, so it stays in the queue, neither used up nor
    // dropped, until the message below takes it.
    EXPECT_EQ(dialogs.ScriptedAnswersLeft(), 1u);
    ShowMessage("m");
    EXPECT_EQ(log, std::vector<std::string>{"m:closed"});
}

TEST_F(NativeDialogsTest, ACallbackMayShowTheNextDialog) {
    NativeDialogs::Current().ShowQuestion("outer", "", "Yes", "No",
                                          [this](bool) { ShowMessage("inner"); });
    // The callback adds a dialog to the list while Respond is still dealing with the outer one, so
    // answering has to cope with the list growing. The inner dialog lands at index 1.
    EXPECT_TRUE(dialogs.RespondLatest(Answer::Yes));
    ASSERT_EQ(dialogs.Dialogs().size(), 2u);
    EXPECT_TRUE(dialogs.Dialogs()[1].IsOpen());
    EXPECT_TRUE(dialogs.Respond(1, Answer::Button));
    EXPECT_EQ(log, std::vector<std::string>{"inner:closed"});
}

TEST(NativeDialogsDefault, TheBuiltInDialogsRecordAndStayOpen) {
    // Null uninstalls whatever is current, so Current() falls back to the built-in instance.
    NativeDialogs* previous = NativeDialogs::SetCurrent(nullptr);
    auto* builtIn = dynamic_cast<NativeDialogsLocal*>(&NativeDialogs::Current());
    ASSERT_NE(builtIn, nullptr);
    // The built-in instance lives as long as the process and may already hold dialogs from other
    // tests, so the check is relative to this count.
    const std::size_t before = builtIn->Dialogs().size();
    bool closed = false;
    NativeDialogs::Current().ShowMessage("t", "m", "b", [&] { closed = true; });
    EXPECT_EQ(builtIn->Dialogs().size(), before + 1);
    EXPECT_FALSE(closed);
    // Drops the recorded dialog together with its callback, which refers to the local variable
    // closed and must not be run after this test returns.
    builtIn->Clear();
    NativeDialogs::SetCurrent(previous);
}

}  // namespace
}  // namespace delve::sdk
