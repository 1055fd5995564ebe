// Trigger volumes: enter and exit notices to both sides.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/physics/TriggerListener.h"
#include "platform/engine/scene/GameObject.h"

namespace delve::engine {
namespace {

using Log = std::vector<std::string>;

class Listener : public Behaviour, public TriggerListener {
public:
    // The label names the hearer, so lines read "volume+a" and can tell apart listeners on
    // different objects.
    Listener(Log* log, std::string label) : m_log(log), m_label(std::move(label)) {}
    void OnTriggerEnter(Collider& other) override {
        m_log->push_back(m_label + "+" + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        m_log->push_back(m_label + "-" + other.gameObject().name());
    }

private:
    Log* m_log;
    std::string m_label;
};

class TriggerTest : public ::testing::Test {
protected:
    TriggerTest() {
        volume.transform().SetPosition({0, 0, 0});
        // The volume spans -1.5 to 1.5 on each axis.
        volume.AddComponent<BoxCollider>(Vector3{3, 3, 3}).isTrigger = true;
        volume.AddComponent<Listener>(&log, "volume");
    }
    GameObject& Block(const char* name, const Vector3& at) {
        // Blocks get no listener here, so unless a test adds one, the log holds the volume's side
        // alone.
        GameObject& o = GameObject::Create(name);
        o.transform().SetPosition(at);
        o.AddComponent<BoxCollider>();
        return o;
    }
    Engine engine;
    Log log;
    // Members are built in the order they are declared, so the engine and the log exist before
    // this object is created, and the object before the constructor body uses it.
    GameObject& volume = GameObject::Create("volume");
};

TEST_F(TriggerTest, CollidersEnterAndLeaveAsTheyMoveOrGo) {
    GameObject& a = Block("a", {0, 0, 0});
    GameObject& b = Block("b", {5, 0, 0});
    GameObject& c = Block("c", {1, 0, 0});
    engine.Step();
    EXPECT_EQ(log, (Log{"volume+a", "volume+c"}));
    log.clear();
    engine.Step();
    EXPECT_TRUE(log.empty());                 // staying inside says nothing
    // Now b spans 1.4 to 2.4 along x, which reaches the volume's face at 1.5.
    b.transform().SetPosition({1.9f, 0, 0});  // touching the volume's face
    a.transform().SetPosition({0, 9, 0});
    engine.Step();
    // The exit comes first although b was moved before a: leaving is told ahead of entering.
    EXPECT_EQ(log, (Log{"volume-a", "volume+b"}));
    log.clear();
    b.SetActive(false);  // deactivated: leaves
    c.GetComponent<BoxCollider>()->SetEnabled(false);
    engine.Step();
    // Switching off the object or just its collider ends the contact alike. The order does not
    // follow the time of entry, as c had been inside longer than b.
    EXPECT_EQ(log, (Log{"volume-b", "volume-c"}));
    log.clear();
    b.SetActive(true);
    engine.Step();
    // c stays out because its collider is still disabled.
    EXPECT_EQ(log, (Log{"volume+b"}));
    log.clear();
    Object::DestroyImmediate(b);  // destroyed: gone without a notice
    engine.Step();
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, TheOtherSideAndItsBodyHearOfTheVolume) {
    GameObject& body = GameObject::Create("body");
    body.AddComponent<Rigidbody>().isKinematic = true;
    body.AddComponent<Listener>(&log, "body");
    GameObject& part = body.AddChild("part");
    part.AddComponent<BoxCollider>();
    part.AddComponent<Listener>(&log, "part");
    engine.Step();
    // The trigger's side hears first, then the object with the collider, then the body above it.
    // The body has no collider of its own and hears through its part.
    EXPECT_EQ(log, (Log{"volume+part", "part+volume", "body+volume"}));
    log.clear();
    volume.GetComponent<Listener>()->SetEnabled(false);  // a disabled listener hears nothing
    // Moving the parent carries the part out of the volume.
    body.transform().SetPosition({0, 10, 0});
    engine.Step();
    // The volume's line is missing because its listener is off; the other two are still told.
    EXPECT_EQ(log, (Log{"part-volume", "body-volume"}));
}

TEST_F(TriggerTest, AListenerMayDestroyWhatEnteredWhileBeingTold) {
    GameObject& a = Block("a", {0, 0, 0});
    a.AddComponent<Listener>(&log, "a");
    class Breaker : public Behaviour, public TriggerListener {
    public:
        void OnTriggerEnter(Collider& other) override {
            // Destroys the object in the middle of the notices, while its own listener is still
            // waiting to be told.
            Object::DestroyImmediate(other.gameObject());
        }
    };
    // Added after the fixture's Listener on the same object, so the log gets its line before the
    // destruction.
    volume.AddComponent<Breaker>();
    engine.Step();
    // The volume's own listener heard first; the object was then gone before it could be told.
    EXPECT_EQ(log, (Log{"volume+a"}));
    log.clear();
    engine.Step();
    // The destroyed object must leave neither an exit nor a repeated enter behind.
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace delve::engine
