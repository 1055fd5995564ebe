/*
 * Starts the adventure on a click and polls the camp state every frame to show or hide the button.
 */
#include "screens/components/UIStartAdventure.h"

#include "state/record/PlayerData.h"
#include "world/chunks/ChunkRunner.h"

namespace delve {

void UIStartAdventure::OnClick() {
    if (ChunkRunner* chunks = ChunkRunner::Instance()) chunks->StartAdventure();
}

void UIStartAdventure::Update() {
    if (!m_button) return;
    const ChunkRunner* chunks = ChunkRunner::Instance();
    const bool atCamp = chunks != nullptr && chunks->Blocks().empty() &&
                        PlayerData::Instance().MainChunk.Value() == 0;
    // SetActive is called only when the state changes, not every frame.
    if (m_button->activeSelf() != atCamp) m_button->SetActive(atCamp);
}

}  // namespace delve
