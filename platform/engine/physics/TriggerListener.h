#pragma once
// Implemented by behaviours that want to know what enters and leaves a trigger collider: the
// behaviours on the trigger's object hear of the other collider, and the behaviours on the other
// collider's object (and on its rigid body's object) hear of the trigger. Only active and enabled
// behaviours are told. A collider that is disabled or deactivated leaves; one that is destroyed
// leaves without a notice (there is no collider left to pass).
//
//   class Fuse : public Behaviour, public TriggerListener { void OnTriggerEnter(Collider&) ... };

namespace delve::engine {

class Collider;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace delve::engine
