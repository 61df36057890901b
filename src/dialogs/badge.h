// A number badge: a red disc with a number that pops in when the number becomes positive and
// vanishes at 0, as on the maker's logo while there is news.
#pragma once

#include <string>

#include "engine/display/display_object.h"

class AppSettings;

namespace engine {
class Group;
class Scope;
class Text;
}  // namespace engine

namespace dialogs {

class Badge {
public:
    // In `parent` at (x, y), `size` the number's size (the disc is twice as wide); pops in after
    // `delayMs` when `number` is positive. Its animations run on `scope`.
    Badge(engine::Scope& scope, const AppSettings& settings, engine::Group& parent, float x, float y, float size,
          int number, int delayMs);

    void setNumber(int number);
    engine::Group* group() const { return group_.get(); }

private:
    engine::Scope& scope_;
    engine::Ref<engine::Group> group_;
    engine::Ref<engine::Text> text_;
    float size_;
    int delayMs_;
};

}  // namespace dialogs
