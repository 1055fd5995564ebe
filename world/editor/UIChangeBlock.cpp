/*
 * Looks up the current editor controls on each call and passes them this button's own values;
 * without controls the call changes nothing.
 */
#include "world/editor/UIChangeBlock.h"

#include "world/editor/LevelEditorControls.h"

namespace delve {

void UIChangeBlock::OnChangeBlock() {
    if (LevelEditorControls* controls = LevelEditorControls::Instance())
        controls->ChangeBlockType(m_blockType);
}

void UIChangeBlock::OnChangeSize() {
    if (LevelEditorControls* controls = LevelEditorControls::Instance())
        controls->ChangeBlockSize(m_blockSize);
}

void UIChangeBlock::OnChangeBlockAndSize() {
    OnChangeBlock();
    OnChangeSize();
}

}  // namespace delve
