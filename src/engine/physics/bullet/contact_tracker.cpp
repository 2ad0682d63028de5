/*
 * Turns the contact points and trigger overlaps of a step into enter, stay and exit callbacks.
 * Both finders append to one list; `Report` cuts it to one contact per pair, compares it by
 * serials with the list of the last step, and then keeps it as the next one to compare with. It
 * therefore has to run after both finders, once per step.
 */
#include "engine/physics/bullet/contact_tracker.h"

#include "engine/physics/bullet/narrow_phase.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/scene/guard.h"

namespace vq {
namespace {

/// Resting bodies hover this far apart and still count as touching, in metres.
constexpr float kContactGap = 0.01f;

// A body's user pointer is its `BodyProxy`, and the child index picks one of its colliders. Any
// other object stands for a single collider, so the index is ignored.
const ColliderProxy* ColliderOf(const btCollisionObject& object, int child) {
    if (btRigidBody::upcast(&object)) return &static_cast<BodyProxy*>(object.getUserPointer())->ColliderAt(child);
    return static_cast<ColliderProxy*>(object.getUserPointer());
}

Vec3 VelocityOf(const ColliderProxy& collider) {
    return collider.Body() ? collider.Body()->velocity : Vec3(0);
}

}  // namespace

void ContactTracker::FindCollisions(btDispatcher& dispatcher) {
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A point counts if it is close or if it pushed. At 0.005 m apart with no impulse it
            // stays, at 0.02 m with none it is dropped, and at 0.02 m with an impulse of 3 it
            // stays.
            if (point.getDistance() > kContactGap && point.getAppliedImpulse() == 0) continue;
            const ColliderProxy* a = ColliderOf(*manifold.getBody0(), point.m_index0);
            const ColliderProxy* b = ColliderOf(*manifold.getBody1(), point.m_index1);
            Vec3 normal = FromBullet(point.m_normalWorldOnB);
            // The lower serial goes first, so serials 7 and 3 give the key {3, 7} whichever way
            // round Bullet holds them. The normal points from the second object towards the first
            // and has to turn with the swap.
            if (a->serial > b->serial) {
                std::swap(a, b);
                normal = -normal;
            }
            current_.push_back({{a->serial, b->serial},
                                &a->owner,
                                &b->owner,
                                FromBullet(point.getPositionWorldOnB()),
                                normal,
                                VelocityOf(*b) - VelocityOf(*a),
                                point.getAppliedImpulse()});
        }
    }
}

void ContactTracker::FindTriggers(PhysicsWorld& world) {
    // The bounds read below must be current before they are passed to `Within`, whose own catch-up
    // would come too late for them.
    world.CatchUp();
    for (const BodyProxy* body : world.bodies) {
        for (const ColliderProxy* mover : body->Colliders()) {
            // The span is this thread's shared candidate list, so nothing inside the loop may
            // start another query.
            for (const ColliderProxy* other : world.Within(mover->WorldBounds())) {
                // Comparing bodies also rules out the mover itself. Two colliders on different
                // bodies are found once from each side, and `Report` drops the repeat.
                if (!(mover->owner.isTrigger || other->owner.isTrigger) || other->Body() == mover->Body()) continue;
                if (!Touch(mover->Solid(), other->Solid())) continue;
                const auto [a, b] = std::ranges::minmax({mover, other}, {}, &ColliderProxy::serial);
                current_.push_back({{a->serial, b->serial}, &a->owner, &b->owner});
            }
        }
    }
}

void ContactTracker::Report() {
    // A pair may touch at several points; the hardest stands for it.
    std::ranges::sort(current_, {},
                      [](const Contact& contact) { return std::pair(contact.serials, -contact.impulse); });
    // Only the first contact of each run survives. If one pair has impulses 2 and 5, the negated
    // key has sorted the 5 to the front. The order by serials is also what the binary search below
    // relies on, in this list and in the last one.
    const auto repeats = std::ranges::unique(current_, {}, &Contact::serials);
    current_.erase(repeats.begin(), repeats.end());

    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
    };
    for (const Contact& contact : previous_) {
        if (!holds(current_, contact)) Tell(contact, Stage::Exit);
    }
    for (const Contact& contact : current_) Tell(contact, holds(previous_, contact) ? Stage::Stay : Stage::Enter);
    previous_.swap(current_);
    current_.clear();
}

void ContactTracker::Tell(const Contact& contact, Stage stage) {
    // This is checked anew for each contact, since an earlier callback may have stopped a
    // collider. A pair with a stopped collider gets no callback, not even an exit.
    const auto running = [](const Collider* collider) { return collider && collider->IsRunning(); };
    if (!running(contact.first) || !running(contact.second)) return;
    const bool trigger = contact.first->isTrigger || contact.second->isTrigger;
    // The stored vectors are as the first collider sees them, so `side` is -1 for the second and
    // flips them. The impulse is a plain size and stays as it is.
    const auto tell = [&](Collider& self, Collider& other, float side) {
        const Collision collision{other, contact.point, contact.normal * side, contact.relativeVelocity * side,
                                  contact.impulse};
        Tell(self.Object(), collision, trigger, stage);
        const RigidBody* body = self.AttachedBody();
        // A collider on another object than its body's reports to both objects. If they are the
        // same, the test keeps it from being told twice.
        if (body && &body->Object() != &self.Object()) Tell(body->Object(), collision, trigger, stage);
    };
    tell(*contact.first, *contact.second, 1);
    tell(*contact.second, *contact.first, -1);
}

void ContactTracker::Tell(SceneObject& object, const Collision& collision, bool trigger, Stage stage) {
    // Both tables are indexed by `Stage` and must keep its order: enter, stay, exit.
    static constexpr std::array kTriggers{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                          &Component::OnTriggerExit};
    static constexpr std::array kCollisions{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                            &Component::OnCollisionExit};
    // By index, as a callback may add a component.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsRunning()) continue;
        Guard::Run(component.GetType().Name(), [&] {
            trigger ? (component.*kTriggers[size_t(stage)])(collision.other)
                    : (component.*kCollisions[size_t(stage)])(collision);
        });
    }
}

}  // namespace vq
