// Asking friends about a clue, from the puzzle screen: a share icon that peeks out at the right
// edge of the question frame and, once tapped, one button per installed app (Facebook, Twitter
// and Instagram, then WhatsApp only when fewer than three came before it). A network button
// snapshots the screen with the game's branded header in place of the usual one as "Q.png",
// shares it with the call for help 600 ms later and unlocks "askHelp" 5 s later. The two states
// alternate: the share icon out, or the network buttons out.
#pragma once

#include <string>
#include <vector>

#include "dialogs/share_button.h"
#include "engine/display/display_object.h"

struct GameContext;

namespace engine {
class Group;
class Scope;
}  // namespace engine

namespace play {

struct QuestionFrameGeometry {
    float contentWidth;
    float questionWidth;
    float questionTop;
    float clueTitleHeight;
    float questionCenter;  // the middle of the clue's text or picture, on screen
};

class QuestionShare {
public:
    static constexpr int slideOutDelayMs = 2000;

    // Makes the buttons in `view`, before the question frame goes in, so that where they are
    // tucked away they lie behind it.
    QuestionShare(GameContext& context, engine::Scope& scope, engine::Group& view);

    // Puts the buttons at their places; from level 2 on, the share icon slides out after 2 s.
    void place(const QuestionFrameGeometry& frame, int levelNum);
    // The branded header and the maker's logo that only the snapshot shows, over `header`.
    void buildShareHeader(engine::DisplayObject& header, float headerHeight, float headerMiddle,
                          float questionBottom);
    // false: the network buttons come out and the share icon goes in; true: the other way.
    void toggleShareAppear(bool shareIconOut);

    dialogs::ShareButton* shareIcon() const { return shareIcon_.get(); }
    const std::vector<engine::Ref<dialogs::ShareButton>>& networkIcons() const { return networkIcons_; }

private:
    void share(const std::string& network);
    void slide(dialogs::ShareButton& button, bool out);

    GameContext& context_;
    engine::Scope& scope_;
    engine::Group& view_;
    engine::Ref<dialogs::ShareButton> shareIcon_;
    std::vector<engine::Ref<dialogs::ShareButton>> networkIcons_;
    engine::Ref<engine::DisplayObject> header_;
    engine::Ref<engine::Group> shareHeader_;
    engine::Ref<engine::DisplayObject> makerLogo_;
};

}  // namespace play
