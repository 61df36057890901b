// The native alert of the desktop build: a modal box drawn on the stage's top layer with a
// title, a message and one to three buttons; the first button sits on the right, as in a
// right-to-left interface. One alert at a time: a new one replaces the one showing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/display/display_object.h"

namespace engine {

class Group;
class Stage;

class Alerts {
public:
    explicit Alerts(Stage& stage) : stage_(stage) {}
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    // `onComplete` gets the 1-based index of the button pressed; an alert replaced or
    // dismissed before a press gets 0. Without buttons the alert shows one "OK" button.
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons,
                   std::function<void(int index)> onComplete = {});
    bool isShowing() const { return static_cast<bool>(view_); }
    void dismiss();

    std::string font;  // logical font name; empty: the default font

private:
    void close(int index);

    Stage& stage_;
    Ref<Group> view_;
    std::function<void(int)> onComplete_;
};

}  // namespace engine
