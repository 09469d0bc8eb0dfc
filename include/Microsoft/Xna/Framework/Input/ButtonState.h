/*
 * Two-state button value; Released is zero, so value-initialised buttons read as up.
 */
#pragma once

namespace Microsoft::Xna::Framework::Input {

enum class ButtonState : int { Released = 0, Pressed = 1 };

} // namespace Microsoft::Xna::Framework::Input
