// The store pages the game links to: one of the maker's other games, and the one the main menu
// promotes.
#pragma once

#include <string>

namespace platform {

class StoreLinks {
public:
    virtual ~StoreLinks() = default;
    virtual void open(const std::string& link) = 0;
    virtual void openPromotedGame() = 0;
};

// Desktop stand-in until the store links are built: says on the console what it would have
// opened.
class ConsoleStoreLinks final : public StoreLinks {
public:
    void open(const std::string& link) override;
    void openPromotedGame() override;
};

}  // namespace platform
