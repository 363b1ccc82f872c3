#pragma once
// Small shared operations of the UI that the game's Utilities forwards to: the wall
// clock that tweens read, the visible world size that screen slides use, and pointer
// helpers.
//
//   double ms = ui::SystemTimeInMilliseconds(engine());   // inside a component
//   float ww = ui::WorldWidth();                           // main camera's visible width
// (The example is compiled by tests/ui/header_examples_test.cpp.)
#include <glm/glm.hpp>

namespace tilvora {

class Engine;

namespace ui {

// Milliseconds from 1 January 1970 UTC to now, with fractions: the engine's clock, so
// headless runs (virtual clock) and tests are deterministic.
double SystemTimeInMilliseconds(const Engine& engine);
// The same for code without an engine at hand: the clock of the engine that runs the
// main camera; the system clock when there is none.
double SystemTimeInMilliseconds();

// Visible height of the scene in world units: 2 x the main camera's orthographic size.
// 0 (with a warning) when there is no main camera.
float WorldHeight();
// WorldHeight x the main camera's aspect ratio (width / height).
float WorldWidth();

// Pointer helpers over the engine of the first canvas helper (nothing in the game needs
// them; touch selection goes through drag events). Without a canvas helper they report
// no pointer.
// Screen position of the pointer while it is down; (0, 0) otherwise.
glm::vec2 MousePosition();
// The pointer went down / up in this frame.
bool MouseDown();
bool MouseUp();
// The pointer is not held.
bool MouseNone();

namespace detail {
// Records the pointer state of this frame (the first canvas helper calls it every frame).
void SamplePointer(Engine& engine);
}  // namespace detail

}  // namespace ui
}  // namespace tilvora
