/*
 * Moves display objects and plain numbers over time along easing curves. `to`, `from` and
 * `animate` each add one entry to `running_`, and `step`, called repeatedly, brings every due
 * entry to the clock's present time. Removal is in two stages: an entry is first marked cancelled
 * and then erased, at once outside a step or at its end during one. This lets callbacks add and
 * cancel transitions while the list is being walked. An entry whose target has gone is dropped
 * without its `onComplete`.
 */
#include "engine/anim/transitions.h"

#include <algorithm>

#include "engine/display/image.h"
#include "engine/display/rect.h"
#include "engine/display/text.h"

namespace engine {

struct Transitions::Running {
    TransitionId id;
    std::uint64_t scope = 0;
    Ref<> target;  // the tweened object, or the owner of a value tween
    // False only for a value tween started without an owner; such a tween runs with no object to
    // depend on.
    bool owned = true;
    Tween tween;                      // property tweens
    std::optional<ValueTween> value;  // value tweens
    std::int64_t start = 0;           // when the delay ends
    // Whether `from` and `to` are filled in; value tweens do not use it.
    bool begun = false;
    // Also set on finished entries, so it means "to be erased" in general.
    bool cancelled = false;
    Values from, to;
};

namespace {

// Gives access to the one colour a tween can change on each kind of object; null means there is
// none. The casts rely on `type()` matching the real class.
Color* colorOf(DisplayObject& object) {
    switch (object.type()) {
        case NodeType::image:
            return &static_cast<Image&>(object).tint;
        case NodeType::text:
            return &static_cast<Text&>(object).color;
        case NodeType::rect:
        case NodeType::roundedRect:
            return &static_cast<Rect&>(object).fillColor;
        case NodeType::group:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

Transitions::Transitions(const Clock& clock) : clock_(clock) {}

Transitions::~Transitions() = default;

Transitions::Values Transitions::read(const DisplayObject& object) {
    Values v;
    v.x = object.x;
    v.y = object.y;
    v.alpha = object.alpha;
    v.xScale = object.xScale;
    v.yScale = object.yScale;
    v.rotation = object.rotation;
    v.width = object.width();
    v.height = object.height();
    if (object.type() == NodeType::image) v.desaturation = static_cast<const Image&>(object).desaturation;
    // The const is cast away only to share `colorOf`; nothing is written through the pointer.
    if (auto* color = colorOf(const_cast<DisplayObject&>(object))) v.color = *color;
    return v;
}

// `mask` tells only which properties to touch, and its numbers are ignored; the values come from
// `v`. A property the object's type lacks is passed over.
void Transitions::write(DisplayObject& object, const Tween& mask, const Values& v) {
    if (mask.x) object.x = v.x;
    if (mask.y) object.y = v.y;
    if (mask.alpha) object.alpha = v.alpha;
    if (mask.xScale) object.xScale = v.xScale;
    if (mask.yScale) object.yScale = v.yScale;
    if (mask.rotation) object.rotation = v.rotation;
    // Both dimensions are set in one call, so the one not being tweened is given its current
    // value.
    if ((mask.width || mask.height) && object.type() != NodeType::group && object.type() != NodeType::text)
        object.setSize(mask.width ? v.width : object.width(), mask.height ? v.height : object.height());
    if (mask.desaturation && object.type() == NodeType::image)
        static_cast<Image&>(object).desaturation = v.desaturation;
    if (mask.color)
        if (auto* color = colorOf(object)) *color = v.color;
}

namespace {

// The tween's values over `base`: targets, or changes from base when delta is set.
template <class Values>
Values targets(const Tween& tween, const Values& base) {
    // Properties the tween leaves out keep their base value. With base x = 100, a tween x of 20
    // gives 20, or 120 when `delta` is set.
    Values v = base;
    auto set = [&](const std::optional<float>& value, float& field, float start) {
        if (value) field = tween.delta ? start + *value : *value;
    };
    set(tween.x, v.x, base.x);
    set(tween.y, v.y, base.y);
    set(tween.alpha, v.alpha, base.alpha);
    set(tween.xScale, v.xScale, base.xScale);
    set(tween.yScale, v.yScale, base.yScale);
    set(tween.rotation, v.rotation, base.rotation);
    set(tween.width, v.width, base.width);
    set(tween.height, v.height, base.height);
    set(tween.desaturation, v.desaturation, base.desaturation);
    if (tween.color) {
        const Color& c = *tween.color;
        v.color = tween.delta
                      ? Color{base.color.r + c.r, base.color.g + c.g, base.color.b + c.b, base.color.a + c.a}
                      : c;
    }
    return v;
}

}  // namespace

// Easing functions take a start and a change, not two ends, hence the subtraction. Only the
// properties named by the tween are computed, and the back and elastic curves may carry them past
// either end.
Transitions::Values Transitions::blend(const Running& r, double t, double d) {
    const Easing e = r.tween.easing;
    auto mix = [&](float from, float to) {
        return static_cast<float>(e(t, d, from, static_cast<double>(to) - from));
    };
    Values v = r.to;
    const Tween& w = r.tween;
    if (w.x) v.x = mix(r.from.x, r.to.x);
    if (w.y) v.y = mix(r.from.y, r.to.y);
    if (w.alpha) v.alpha = mix(r.from.alpha, r.to.alpha);
    if (w.xScale) v.xScale = mix(r.from.xScale, r.to.xScale);
    if (w.yScale) v.yScale = mix(r.from.yScale, r.to.yScale);
    if (w.rotation) v.rotation = mix(r.from.rotation, r.to.rotation);
    if (w.width) v.width = mix(r.from.width, r.to.width);
    if (w.height) v.height = mix(r.from.height, r.to.height);
    if (w.desaturation) v.desaturation = mix(r.from.desaturation, r.to.desaturation);
    if (w.color)
        v.color = {mix(r.from.color.r, r.to.color.r), mix(r.from.color.g, r.to.color.g),
                   mix(r.from.color.b, r.to.color.b), mix(r.from.color.a, r.to.color.a)};
    return v;
}

TransitionId Transitions::add(Running running) {
    running.id = TransitionId{nextId_++};
    TransitionId id = running.id;
    // This can move the whole list in memory, so no reference into `running_` may be used after an
    // entry has been added.
    running_.push_back(std::move(running));
    return id;
}

// The object's values are not read here but in the first step after the delay, so the tween sets
// out from wherever the object is by then.
TransitionId Transitions::to(std::uint64_t scope, DisplayObject& object, Tween tween) {
    Running running;
    running.scope = scope;
    running.target = Ref<>(object);
    running.start = clock_.now() + std::max(tween.delay, 0);
    running.tween = std::move(tween);
    return add(std::move(running));
}

TransitionId Transitions::from(std::uint64_t scope, DisplayObject& object, Tween tween) {
    Running running;
    running.scope = scope;
    running.target = Ref<>(object);
    running.start = clock_.now() + std::max(tween.delay, 0);
    // The present state is the destination, so the object must already look as it should at the
    // end. A second `from` on the same property during the first would take a half-way value as
    // its end.
    running.to = read(object);
    running.from = targets(tween, running.to);
    running.begun = true;  // both ends are known now
    // Applied at once, before any delay has passed, so the object is not seen in its final state
    // first. Fading in with alpha 0 on an object at 1 sets 0 now and runs up to 1.
    write(object, tween, running.from);
    running.tween = std::move(tween);
    return add(std::move(running));
}

TransitionId Transitions::animate(std::uint64_t scope, ValueTween tween, Ref<> owner) {
    Running running;
    running.scope = scope;
    // An owner that was given but has already been removed still counts as one, so the next due
    // step drops the tween instead of running it ownerless. This must be asked before the handle
    // is moved away.
    running.owned = owner.getEvenIfRemoved() != nullptr;
    running.target = std::move(owner);
    running.start = clock_.now() + std::max(tween.delay, 0);
    // Timing is copied to the place where `step` reads it for both kinds, before the tween is
    // moved into `value`.
    running.tween.time = tween.time;
    running.tween.easing = tween.easing;
    running.tween.iterations = tween.iterations;
    running.value = std::move(tween);
    return add(std::move(running));
}

// The object stays as it is and `onComplete` is not called. An unknown id changes nothing.
void Transitions::cancel(TransitionId id) {
    for (auto& running : running_)
        if (running.id == id) running.cancelled = true;
    // During a step the erasing waits, because it would shift the entries under the index loop.
    if (!stepping_) std::erase_if(running_, [](const Running& r) { return r.cancelled; });
}

void Transitions::cancelAll(const DisplayObject& object) {
    // Value tweens are left running even when this object owns them; `cancelScope` stops both
    // kinds.
    for (auto& running : running_)
        if (!running.value && running.target.sameAs(object)) running.cancelled = true;
    if (!stepping_) std::erase_if(running_, [](const Running& r) { return r.cancelled; });
}

void Transitions::cancelScope(std::uint64_t scope) {
    for (auto& running : running_)
        if (running.scope == scope) running.cancelled = true;
    if (!stepping_) std::erase_if(running_, [](const Running& r) { return r.cancelled; });
}

// Entries still waiting out their delay count as live; finished ones do not, even before they are
// erased.
bool Transitions::live(const Running& running) {
    return !running.cancelled && (!running.owned || running.target);
}

bool Transitions::isActive(TransitionId id) const {
    return std::any_of(running_.begin(), running_.end(),
                       [id](const Running& r) { return r.id == id && live(r); });
}

std::size_t Transitions::count() const {
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live));
}

std::size_t Transitions::countScope(std::uint64_t scope) const {
    return static_cast<std::size_t>(std::count_if(
        running_.begin(), running_.end(), [scope](const Running& r) { return r.scope == scope && live(r); }));
}

void Transitions::step() {
    // Read once so that all entries in this step share the same time.
    const std::int64_t now = clock_.now();
    stepping_ = true;
    // Index loop: onComplete may add transitions (they wait for the next step) and the vector
    // may grow under us.
    const std::size_t present = running_.size();
    for (std::size_t i = 0; i < present; ++i) {
        Running& r = running_[i];
        // Also skips entries that an earlier callback in this same step has cancelled.
        if (r.cancelled || now < r.start) continue;
        DisplayObject* object = r.target.get();
        if (r.owned && !object) {
            r.cancelled = true;
            continue;
        }
        const int time = std::max(r.tween.time, 0);
        // Property tweens are always owned, so `object` is not null here.
        if (!r.value && !r.begun) {
            r.from = read(*object);
            r.to = targets(r.tween, r.from);
            r.begun = true;
        }
        std::int64_t elapsed = now - r.start;
        bool done = elapsed >= time;
        const int iterations = std::max(r.tween.iterations, 0);
        // Zero iterations means endless repetition. A zero duration finishes at once instead,
        // which also avoids dividing by it.
        if (done && time > 0 && iterations != 1) {
            // A late step may skip whole rounds. With time 100, 3 iterations and 250 elapsed, 2
            // rounds are over: the start moves by 200, 50 remain elapsed and 1 iteration is left.
            // At 320 elapsed, 3 rounds are over and the tween is done.
            const std::int64_t rounds = elapsed / time;
            if (iterations == 0 || rounds < iterations) {
                // Another round has begun: restart from the start values.
                r.start += rounds * time;
                elapsed -= rounds * time;
                if (iterations > 0) r.tween.iterations = static_cast<int>(iterations - rounds);
                done = false;
            }
        }
        const double t = done ? time : static_cast<double>(elapsed);
        if (r.value) {
            const ValueTween& value = *r.value;
            // The last value is the stated end itself, so no rounding from the curve remains.
            const double v = done ? value.to : r.tween.easing(t, time, value.from, value.to - value.from);
            if (value.onUpdate) {
                auto onUpdate = value.onUpdate;  // it may add transitions and move `r`
                onUpdate(v);
            }
        } else {
            write(*object, r.tween, done ? r.to : blend(r, t, time));
        }
        if (done) {
            // Looked up again by index, since `onUpdate` may have moved the list and left `r`
            // dangling.
            Running& finished = running_[i];
            finished.cancelled = true;
            // Moved out of the entry first, so the function stays valid while it runs even if it
            // adds transitions. The entry is already marked, so `isActive` is false for it inside
            // the callback.
            std::function<void()> onComplete =
                finished.value ? std::move(finished.value->onComplete) : std::move(finished.tween.onComplete);
            if (onComplete) onComplete();
        }
    }
    stepping_ = false;
    // Clears finished and cancelled entries together, now that no index depends on their places.
    std::erase_if(running_, [](const Running& r) { return r.cancelled; });
}

}  // namespace engine
