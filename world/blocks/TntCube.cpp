/*
 * Each enabling starts a routine that waits out the fuse, queues the sound, hides the cube and
 * then has the host deal the blast.
 */
#include "world/blocks/TntCube.h"

#include "platform/engine/routines/Wait.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "sound/AudioController.h"
#include "sound/events/AudioEvent.h"
#include "sound/events/AudioEventAction.h"
#include "world/blocks/BlockHost.h"

namespace delve {

void TntCube::OnEnable() {
    StartRoutine(Burn());
}

engine::Routine TntCube::Burn() {
    co_await engine::WaitForSeconds(m_fuse);
    const engine::Vector3 at = transform().position();
    if (!m_explosionSound.empty())
        AudioController::QueueEvent(AudioEvent(m_explosionSound, AUDIOEVENTACTION::Play));
    // Hidden first: the blast may clear the chunk, which empties the playfield.
    gameObject().SetActive(false);
    // The host is looked up after the wait; with none current, the cube goes without a blast.
    if (BlockHost* host = BlockHost::Current()) host->CauseTntCubeBlast(at, m_reach);
}

}  // namespace delve
