/*
 * Shows hits through scale tweens, pooled particles and displaced mesh vertices. SetUp derives the
 * squash from the block's size. CrackUpdate counts hits and periodically has RandomizeDamageMesh
 * move the vertices, which first stores the originals that ResetMesh later restores. Hit and break
 * particles both pass through Particle, where a static frame number shared by all blocks limits
 * them.
 */
#include "world/feedback/BlockFeedback.h"

#include <stdexcept>

#include "core/helpers/EntityPoolManager.h"
#include "core/numbers/PredictableRandom.h"
#include "core/registries/BindingManager.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/animation/Tween.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Saturating.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/random/Random.h"
#include "platform/engine/rendering/Mesh.h"
#include "platform/engine/rendering/MeshFilter.h"
#include "platform/engine/scene/GameObject.h"
#include "platform/engine/scene/Transform.h"
#include "platform/engine/time/Time.h"
#include "world/feedback/FeedbackSwitches.h"

namespace delve {

namespace {

// A float cut toward zero and taken as an unsigned 32-bit seed: negative values wrap.
std::uint32_t SeedOf(float v) {
    // The detour through a signed integer matters, because converting a negative float directly to
    // unsigned is undefined. -250.7 becomes -250 and then 4294967046.
    return static_cast<std::uint32_t>(engine::TruncateSaturated<std::int64_t>(v));
}

}  // namespace

void BlockFeedback::SetUp(std::int32_t approximateSize) {
    // Sizes of zero or less count as 1, which keeps the division below valid.
    m_approximateSize = approximateSize > 0 ? approximateSize : 1;
    if (engine::Mesh* mesh = DamageMesh()) mesh->MarkDynamic();
    // Larger blocks deform less in proportion: size 2 gives k = 0.1, so the block stretches to
    // (0.9, 1.1, 0.9) and then flattens to (1.1, 0.9, 1.1).
    const float k = 0.2f / static_cast<float>(m_approximateSize);
    m_dmgAnimUp = {1.0f - k, 1.0f + k, 1.0f - k};
    m_dmgAnimDown = {1.0f + k, 1.0f - k, 1.0f + k};
}

engine::Mesh* BlockFeedback::DamageMesh() {
    // The search includes inactive children, so a hidden crack mesh is still found.
    engine::MeshFilter* filter =
        m_damageMesh ? m_damageMesh.Get() : GetComponentInChildren<engine::MeshFilter>(true);
    return filter != nullptr && filter->sharedMesh() ? &filter->mesh() : nullptr;
}

void BlockFeedback::ResetMesh() {
    // Nothing has been stored until the first crack, so the mesh is still as it was made.
    if (m_verticesOrig.empty()) return;
    if (engine::Mesh* mesh = DamageMesh()) mesh->SetVertices(m_verticesOrig);
}

void BlockFeedback::DamageFeedback() {
    if (!FeedbackSwitches::GameView()) return;
    engine::GameObject* target = scaleTransform ? scaleTransform.Get() : &gameObject();
    engine::Transform& t = target->transform();
    // Three steps of 0.067 seconds, about 0.2 in all. The last one sets the scale to exactly 1, so
    // the target is expected to rest at unit scale.
    engine::Tweens::NewSequence()
        .Append(engine::Tweens::Scale(t, m_dmgAnimUp, 0.067f))
        .Append(engine::Tweens::Scale(t, m_dmgAnimDown, 0.067f))
        .Append(engine::Tweens::Scale(t, engine::Vector3(1.0f, 1.0f, 1.0f), 0.067f));
    if (FeedbackSwitches::GraphicsDetail() >= 1) {
        // World forward stands in when there is no main camera. The negative factor moves the
        // particle against the view direction: a block of size 2 throws it 1.76 units towards the
        // viewer.
        engine::Vector3 forward(0.0f, 0.0f, 1.0f);
        if (const engine::Camera* camera = engine::Camera::main())
            forward = camera->transform().forward();
        Particle(
            m_hitParticleTemplate,
            transform().position() + forward * (static_cast<float>(m_approximateSize) * -0.88f));
    }
}

void BlockFeedback::OnDestroy() {
    // The squash may run on either object, so tweens are ended on both; one left running would go
    // on scaling a destroyed transform.
    engine::Tweens::Kill(gameObject());
    if (scaleTransform) engine::Tweens::Kill(*scaleTransform);
}

void BlockFeedback::CrackUpdate() {
    m_crackMeshCycle += 1;
    // Calls one to three only count; the fourth cracks the mesh and starts over.
    if (m_crackMeshCycle < CrackMeshCycle) return;
    m_crackMeshCycle = 0;
    engine::Random& random = engine::Random::Current();
    RandomizeDamageMesh(1.0f, random.Range(0, 100));
    // Only blocks below height 10 hop. The assignment replaces the whole velocity, sideways motion
    // included.
    if (transform().position().y < 10.0f)
        if (auto* body = GetComponent<engine::Rigidbody>())
            body->velocity = engine::Vector3::up() * random.Range(2.0f, 6.0f);
}

void BlockFeedback::RandomizeDamageMesh(float scale, std::int32_t seed) {
    engine::Mesh* mesh = DamageMesh();
    if (mesh == nullptr) return;
    // The originals are captured once, and each crack is computed from them, so displacements
    // don't add up over repeated cracks.
    if (m_verticesOrig.empty()) {
        m_verticesOrig = mesh->vertices();
        m_verticesNew = m_verticesOrig;
    }
    const float range = DamageScale * scale;
    for (std::size_t i = 0; i < m_verticesOrig.size(); ++i) {
        const engine::Vector3& v = m_verticesOrig[i];
        // Seeding from the vertex position gives vertices at the same point the same offset, so
        // faces that meet there don't split apart. The generator is static, so this reseeds it for
        // its other users as well.
        PredictableRandom::SetSeed(SeedOf(v.x * 100.0f * static_cast<float>(seed)),
                                   SeedOf(v.y * 100.0f + v.z));
        const float dx = PredictableRandom::GetNextRangeFloat(-range, range);
        const float dy = PredictableRandom::GetNextRangeFloat(-range, range);
        // Only x and y move; depth stays as modelled.
        m_verticesNew[i] = v + engine::Vector3(dx, dy, 0.0f);
    }
    mesh->SetVertices(m_verticesNew);
}

void BlockFeedback::BreakParticle() {
    if (!FeedbackSwitches::GameView() || FeedbackSwitches::GraphicsDetail() <= 0) return;
    Particle(m_breakParticleTemplate, transform().position());
}

void BlockFeedback::CriticalFeedback() {
    FeedbackSwitches::ShowCriticalText(transform().position());
    if (const BindingManager* binding = BindingManager::Instance())
        if (engine::Animator* bar = binding->ChunkProgressBar.Get()) bar->SetTrigger("CriticalHit");
}

void BlockFeedback::Particle(const std::string& path, const engine::Vector3& pos) {
    if (sm_lastParticleFrame == engine::Time::frameCount()) return;
    EntityPoolManager* pools = EntityPoolManager::Instance();
    if (path.empty() || pools == nullptr) return;
    // The frame is claimed before the pool is asked, so a template that turns out to be missing
    // still uses up this frame's particle. An empty path or absent pool returns earlier and leaves
    // it free.
    sm_lastParticleFrame = engine::Time::frameCount();
    try {
        engine::GameObject& particle = pools->GetOrCreateObject(path);
        particle.transform().SetPositionAndRotation(pos, transform().rotation());
        if (const BindingManager* binding = BindingManager::Instance())
            if (engine::GameObject* container = binding->BlockContainer.Get())
                particle.SetParent(container, true);
    } catch (const std::invalid_argument&) {
        // The scene has no such particle: the block goes without.
    }
}

}  // namespace delve
