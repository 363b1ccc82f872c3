/*
 * Stores animation states by name, a later state replacing an earlier one of the same name, and
 * remembers the name last played.
 */
#include "platform/animator.h"

namespace tilvora {

void Animator::AddState(const std::string& name, AnimationState state) { states_[name] = std::move(state); }
void Animator::Play(const std::string& name) { current_ = name; }
void Animator::Stop() { playing_ = false; }
float Animator::normalizedTime() const { return 0; }
void Animator::Update() {}
void Animator::Sample(float) {}

}  // namespace tilvora
