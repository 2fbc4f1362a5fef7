// Turns a bare application into the game.
#pragma once

namespace engine {
class Application;
}

// Reads the settings and the tables, makes sure that the profile can be read, opens the saves and asks for the start-up
// scene, which the first update builds. When any of that fails it throws a one-line engine::FatalError, and no save has
// been touched.
void Start_Game(engine::Application& application);
