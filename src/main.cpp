#include "game/Game.h"

int main() {
    Game::RegisterTypes();
    return 0;
}
