#pragma once
// A demonstration scene shown until the game's own scene exists: texts in three
// scripts, a grid of letter tiles, the generated pictures, and a button that
// changes colour each time it is pressed.
#include <string>

namespace tilvora {

class AudioOutput;
class Engine;
class GameObject;

// Builds the scene into the engine; returns the canvas root. Clicking the button
// plays the "click" clip through `audio`.
GameObject* BuildDemoScene(Engine& engine, AudioOutput& audio);

// Builds the demo scene called `name` ("" or "engine": the scene above; "ring": the
// progress ring at 0, 25, 50, 75 and 100 %; "icon" and "icon-maskable": the game's icon,
// square at the screen's size, for the web build's manifest). An unknown name is logged as an error
// and builds nothing: returns false.
bool BuildDemo(const std::string& name, Engine& engine, AudioOutput& audio);

}  // namespace tilvora
