#pragma once
// The game scene "Game" as a template: the camera, the board holder with its corner, node and ball
// parents, the borders, launcher, exchange backdrop and pots, the interface roots, the level screen's
// stand-in with its markers, the ball pool and GameManager. Also registers the ball template "Chess".

namespace zeph {

void RegisterGameScene();

}  // namespace zeph
