// Sound groups: who registers, what is lent, and the volume and pitch passed down the tree.
#include <gtest/gtest.h>

#include "platform/audio/AudioMixer.h"
#include "sound/players/AudioGroupComponent.h"
#include "sound/players/AudioRandomComponent.h"
#include "sound/players/AudioRandomSimpleComponent.h"
#include "tests/sound/SoundTestSupport.h"

namespace delve {
namespace {

using engine::GameObject;

class GroupTest : public testing::SoundTest {
protected:
    // A top group is returned inactive, so a test can set fields and add children before it calls
    // Wake. A nested group is switched on right away, but it sleeps as long as a parent above it
    // is inactive.
    AudioGroupComponent& Group(const std::string& name, GameObject* parent = nullptr) {
        GameObject& o = Inactive(name, parent);
        auto& g = o.AddComponent<AudioGroupComponent>();
        if (parent != nullptr) o.SetActive(true);
        return g;
    }
    // The clip is set before the object is switched on, because under a group that is already
    // awake the player starts immediately.
    AudioComponent& PlayerUnder(GameObject& parent, const std::string& name) {
        GameObject& o = Inactive(name, &parent);
        auto& p = o.AddComponent<AudioComponent>();
        p.m_audioClip = Clip(name);
        o.SetActive(true);
        return p;
    }
};

// The first five values go into the group; the last two are what its child must receive.
struct ClampCase {
    float volume, parentVolume, setVolume, pitch, setPitch;
    float childVolume, childPitch;
};

class GroupClampTest : public GroupTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(GroupClampTest, ChildrenGetTheClampedProduct) {
    const ClampCase& c = GetParam();
    AudioGroupComponent& group = Group("Group");
    AudioComponent& player = PlayerUnder(group.gameObject(), "p");
    group.m_volume = c.volume;
    // Written by hand to stand in for a parent group; this group has none that would overwrite it.
    group.m_parentVolume = c.parentVolume;
    group.SetVolume(c.setVolume);
    group.m_pitch = c.pitch;
    group.SetPitch(c.setPitch);
    Wake(group.gameObject());
    Step();
    EXPECT_EQ(group.m_setVolume, c.setVolume);  // stored unclamped
    // Exact comparison works because halving and doubling lose nothing in binary floats: 0.8 x 0.5
    // x 2 gives back 0.8.
    EXPECT_EQ(player.m_parentVolume, c.childVolume);
    EXPECT_EQ(player.m_parentPitch, c.childPitch);
}

// Volume is held to 0..1 and pitch to -3..3. The second row gives 0.8 x 0.5 x 3 = 1.2, capped at
// 1; the fourth gives -2 x 2 = -4, capped at -3, so the sign survives.
INSTANTIATE_TEST_SUITE_P(Table, GroupClampTest,
                         ::testing::Values(ClampCase{0.8f, 0.5f, 2.0f, 1.0f, 1.0f, 0.8f, 1.0f},
                                           ClampCase{0.8f, 0.5f, 3.0f, 1.0f, 1.0f, 1.0f, 1.0f},
                                           ClampCase{1.0f, 1.0f, 1.0f, 2.0f, 2.0f, 1.0f, 3.0f},
                                           ClampCase{1.0f, 1.0f, 1.0f, -2.0f, 2.0f, 1.0f, -3.0f},
                                           ClampCase{1.0f, 1.0f, 0.0f, 1.0f, 1.3f, 0.0f, 1.3f}));

TEST_F(GroupTest, TheUserFactorOfATopGroupSilencesAndRestoresWhatIsHeard) {
    AudioGroupComponent& master = Group("Master");
    AudioGroupComponent& music = Group("Music", &master.gameObject());
    AudioGroupComponent& inner = Group("Inner", &music.gameObject());
    AudioComponent& player = PlayerUnder(inner.gameObject(), "song");
    // Looping keeps the voice alive over all the frames below; a clip that ended would leave
    // nothing to measure.
    player.m_settings.loop = true;
    Wake(master.gameObject());
    Step();
    player.Play(nullptr);
    Step();
    ASSERT_EQ(heard().Audible().at(0).gain, 1.0f);
    master.SetVolume(0.0f);
    Step(3);  // three levels down: at most three frames
    // The voice is silenced, not stopped: it is still listed with gain 0, which is why raising the
    // factor later brings it back without a new play.
    EXPECT_EQ(heard().Audible().at(0).gain, 0.0f);
    master.SetVolume(1.0f);
    Step(3);
    EXPECT_EQ(heard().Audible().at(0).gain, 1.0f);
}

TEST_F(GroupTest, AGroupRegistersTheFirstSoundComponentKindOfAChild) {
    AudioGroupComponent& group = Group("Group");
    Wake(group.gameObject());
    // Left inactive, so its components do not register on their own and the explicit calls below
    // are the only ones.
    GameObject& both = Inactive("Both", &group.gameObject());
    auto& simple = both.AddComponent<AudioRandomSimpleComponent>();
    auto& single = both.AddComponent<AudioComponent>();
    GameObject& nothing = Inactive("Nothing", &group.gameObject());
    EXPECT_TRUE(group.RegisterComponent(both));
    // The single player wins although the simple one was added first: the choice goes by kind, not
    // by the order of the components on the object.
    EXPECT_EQ(group.ChildComponent(both), &single);
    // Refused because the object is already registered; the next call is refused because it has no
    // sound component at all.
    EXPECT_FALSE(group.RegisterComponent(both));
    EXPECT_FALSE(group.RegisterComponent(nothing));
    EXPECT_TRUE(group.UnRegisterComponent(both));
    EXPECT_FALSE(group.UnRegisterComponent(both));
    (void)simple;
}

TEST_F(GroupTest, AllFourKindsRegisterWithAGroupInOrder) {
    AudioGroupComponent& group = Group("Group");
    PlayerUnder(group.gameObject(), "p");
    GameObject& r = Inactive("Random", &group.gameObject());
    r.AddComponent<AudioRandomComponent>();
    r.SetActive(true);
    GameObject& s = Inactive("Simple", &group.gameObject());
    s.AddComponent<AudioRandomSimpleComponent>();
    s.SetActive(true);
    Group("Sub", &group.gameObject());
    Wake(group.gameObject());
    Step();
    ASSERT_EQ(group.ChildCount(), 4u);
    std::vector<std::string> names;
    // m_hashKeys gives the order of registration, while m_childComponents is only used to look
    // each key up.
    for (auto key : group.m_hashKeys)
        names.push_back(group.m_childComponents.at(key).object->name());
    EXPECT_EQ(names, (std::vector<std::string>{"p", "Random", "Simple", "Sub"}));
}

TEST_F(GroupTest, OutputAndPositioningAreLentAtRegistrationUnlessOverridden) {
    audio::AudioMixer mixer("m");
    auto bus = mixer.CreateGroup("Bus");
    auto own = mixer.CreateGroup("Own");
    AudioGroupComponent& group = Group("Group");
    group.m_output = bus;
    AudioComponent& lent = PlayerUnder(group.gameObject(), "lent");
    AudioComponent& keeps = PlayerUnder(group.gameObject(), "keeps");
    // Output and positioning have separate override flags, and this player sets both, so it keeps
    // its own bus and its own record.
    keeps.m_overrideParentOutput = true;
    keeps.m_overrideParentPositioning = true;
    keeps.m_output = own;
    Wake(group.gameObject());
    Step();
    EXPECT_EQ(lent.m_output, bus);
    EXPECT_EQ(lent.m_positioning, group.m_positioning);  // the same record
    // The lent output must also reach the sources of the voices, not just the player's field.
    EXPECT_EQ(lent.m_instances.at(0)->audioSource->outputAudioMixerGroup(), bus);
    EXPECT_EQ(keeps.m_output, own);
    EXPECT_NE(keeps.m_positioning, group.m_positioning);
    // A later change of the group's output does not reach registered children.
    group.m_output = own;
    Step();
    EXPECT_EQ(lent.m_output, bus);
}

TEST_F(GroupTest, ADisabledChildLeavesAndComesBackWhenEnabled) {
    AudioGroupComponent& group = Group("Group");
    AudioComponent& player = PlayerUnder(group.gameObject(), "p");
    Wake(group.gameObject());
    Step();
    ASSERT_EQ(group.ChildCount(), 1u);
    EXPECT_TRUE(player.m_registeredWithParent);
    player.gameObject().SetActive(false);
    // No frame runs in between: leaving and rejoining take effect inside SetActive.
    EXPECT_EQ(group.ChildCount(), 0u);
    EXPECT_FALSE(player.m_registeredWithParent);
    // The reference is cleared along with the registration, so the player finds its group anew
    // when it is enabled again.
    EXPECT_FALSE(player.m_parentGroupComponent);
    player.gameObject().SetActive(true);
    EXPECT_EQ(group.ChildCount(), 1u);
    EXPECT_TRUE(player.m_registeredWithParent);
}

TEST_F(GroupTest, ATopGroupRegistersWithItsEditorSetParentGroup) {
    AudioGroupComponent& master = Group("Master");
    Wake(master.gameObject());
    GameObject& o = Inactive("Detached");
    auto& detached = o.AddComponent<AudioGroupComponent>();
    // This object has no parent in the scene tree, so the field is its only link to master.
    detached.m_parentGroupComponent = &master;
    Wake(o);
    Step();
    EXPECT_TRUE(detached.m_registeredWithParent);
    master.SetVolume(0.5f);
    Step();
    EXPECT_EQ(detached.m_parentVolume, 0.5f);
    o.SetActive(false);
    EXPECT_EQ(master.ChildCount(), 0u);
    // Unlike a player below a group, which drops the reference when disabled, this one could not
    // find its group again from the tree.
    EXPECT_TRUE(detached.m_parentGroupComponent);  // the reference stays
}

TEST_F(GroupTest, AChildJoiningAGroupWhoseValuesStayPutGetsThemInTheNextFrame) {
    AudioGroupComponent& group = Group("Group");
    group.m_volume = 0.5f;
    group.SetPitch(1.25f);
    Wake(group.gameObject());
    // Lets the group's values settle, so that the late child cannot rely on a change to receive
    // them.
    Step(5);
    AudioComponent& late = PlayerUnder(group.gameObject(), "late");
    Step();
    EXPECT_EQ(late.m_parentVolume, 0.5f);
    EXPECT_EQ(late.m_parentPitch, 1.25f);
    // Away while the group changes, it gets the new values when it comes back.
    late.gameObject().SetActive(false);
    // Changed while the child is away: nothing is sent to it now, and it must not come back with
    // the old 0.5.
    group.m_volume = 0.25f;
    Step();
    late.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(late.m_parentVolume, 0.25f);
}

}  // namespace
}  // namespace delve
